// The result of a pick as the visualisation hands it to the object picked: the reps
// from the root to the picked one, a cursor along them, and the reference code of the
// picked primitive (the sub-element; 0 for none).
#pragma once

#include "QEL2DBagRep.h"

class QELPickRender;

class QELPickPath {
 public:
  QELPickPath() = default;
  // The path of a pick that found something (empty otherwise); the cursor on the leaf.
  explicit QELPickPath(const QELPickRender& pick);

  const QELRepList& GetReps() const { return _reps; }
  int GetCurrentSubElement() const { return _subElement; }
  // Cursor position from 0 (the root); the rep there, or null outside the path.
  int GetCursor() const { return _cursor; }
  void SetCursor(int position) { _cursor = position; }
  QEL2DRep* GetCurrentRep() const;

 private:
  QELRepList _reps;
  int _subElement = 0;
  int _cursor = -1;
};
