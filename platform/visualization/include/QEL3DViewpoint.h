// A 3D viewpoint: the 3D reps a viewer shows through it, in the order they were added,
// not owned. It records every change for those who read back what was shown.
#pragma once

#include <vector>

#include "QELRepChange.h"

class QEL3DRep;

class QEL3DViewpoint {
 public:
  QEL3DViewpoint() = default;
  ~QEL3DViewpoint();
  QEL3DViewpoint(const QEL3DViewpoint&) = delete;
  QEL3DViewpoint& operator=(const QEL3DViewpoint&) = delete;

  // A null rep raises std::invalid_argument; a rep shown already is not added twice
  // (answers 0 then, 1 when added).
  int AddRep(QEL3DRep* rep);
  // Answers 0 when the rep was not shown.
  int RemoveRep(QEL3DRep* rep);
  int IsShown(const QEL3DRep* rep) const;
  const std::vector<QEL3DRep*>& GetReps() const { return _reps; }
  // Every addition and removal that took place, oldest first.
  const std::vector<QELRepChange>& GetChanges() const { return _changes; }

 private:
  friend class QEL3DRep;
  void Forget(const QEL3DRep* rep);

  std::vector<QEL3DRep*> _reps;
  std::vector<QELRepChange> _changes;
};
