// A 2D viewpoint: the reps a viewer shows through it, in the order they were added.
// It does not own them: their owners (the objects' visualisation adapters, or whoever
// built them) keep them.
#pragma once

#include <vector>

class QEL2DRep;
class QELRender;

class QEL2DViewpoint {
 public:
  QEL2DViewpoint() = default;
  QEL2DViewpoint(const QEL2DViewpoint&) = delete;
  QEL2DViewpoint& operator=(const QEL2DViewpoint&) = delete;

  // A null rep raises std::invalid_argument; a rep shown already is not added twice.
  void AddRep(QEL2DRep* rep);
  // Answers 0 when the rep was not shown.
  int RemoveRep(QEL2DRep* rep);
  // Shows replacement where rep was (rep is only compared, never read: it may be gone
  // already). Answers 0 when rep was not shown; a null replacement removes rep.
  int ReplaceRep(const QEL2DRep* rep, QEL2DRep* replacement);
  const std::vector<QEL2DRep*>& GetReps() const { return _reps; }
  // Draws every rep in the order they were added.
  void Draw(QELRender& render) const;

 private:
  std::vector<QEL2DRep*> _reps;
};
