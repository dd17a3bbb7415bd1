// A 2D viewer: the reps it shows (not owned: their owners keep them) and its colour
// map, through which renders colour the indexed colours.
#pragma once

#include <vector>

#include "QELColorMap.h"

class QEL2DRep;
class QELRender;

class QEL2DViewer {
 public:
  QELColorMap& GetColorMap() { return _colors; }
  const QELColorMap& GetColorMap() const { return _colors; }

  // A null rep raises std::invalid_argument; a rep shown already is not added twice.
  void AddRep(QEL2DRep* rep);
  // Answers 0 when the rep was not shown.
  int RemoveRep(QEL2DRep* rep);
  const std::vector<QEL2DRep*>& GetReps() const { return _reps; }
  // Draws every rep in the order they were added.
  void Draw(QELRender& render) const;

 private:
  QELColorMap _colors;
  std::vector<QEL2DRep*> _reps;
};
