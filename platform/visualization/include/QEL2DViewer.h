// A 2D viewer: its main viewpoint, which holds the reps it shows (not owned: their
// owners keep them), and its colour map, through which renders colour the indexed
// colours.
#pragma once

#include <vector>

#include "QEL2DViewpoint.h"
#include "QELColorMap.h"

class QEL2DRep;
class QELRender;

class QEL2DViewer {
 public:
  QELColorMap& GetColorMap() { return _colors; }
  const QELColorMap& GetColorMap() const { return _colors; }

  // The viewpoint to which the visualisation manager attaches what the viewer shows.
  QEL2DViewpoint* GetMain2DViewpoint() { return &_main; }

  // The main viewpoint's reps (see QEL2DViewpoint).
  void AddRep(QEL2DRep* rep) { _main.AddRep(rep); }
  int RemoveRep(QEL2DRep* rep) { return _main.RemoveRep(rep); }
  const std::vector<QEL2DRep*>& GetReps() const { return _main.GetReps(); }
  // Draws every rep of the main viewpoint in the order they were added.
  void Draw(QELRender& render) const { _main.Draw(render); }

 private:
  QELColorMap _colors;
  QEL2DViewpoint _main;
};
