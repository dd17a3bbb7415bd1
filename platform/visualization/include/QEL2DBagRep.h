// A bag of representations: children drawn in the order they were added, under one
// matrix (a shared QEL3x3Matrix: linear part in the first two columns, translation in
// the third). The bag owns its children, except those a visualisation adapter keeps
// (the reps of objects shown under the bag's object): a dying bag lets go of them.
#pragma once

#include <vector>

#include "QEL2DRep.h"

class QEL3x3Matrix;

using QELRepList = std::vector<QEL2DRep*>;

class QEL2DBagRep : public QEL2DRep {
 public:
  QEL2DBagRep() = default;
  explicit QEL2DBagRep(const QELModelIdentificator& identificator) : QEL2DRep(identificator) {}
  ~QEL2DBagRep() override;

  // Takes ownership. A null child, the bag itself, one of its owners or a child
  // already in a bag raise std::invalid_argument.
  void AddChild(QEL2DRep* child);
  // The same at a position from 0 (clamped to the children's range).
  void AddChild(QEL2DRep* child, int position);
  // The child's position from 0, or -1 (the child is only compared, never read).
  int GetChildPosition(const QEL2DRep* child) const;
  // Takes the child out; destroy 1 deletes it (a kept child too: its adapter forgets
  // it), 0 hands it back to the caller.
  // Answers 0 when it is not a child.
  int RemoveChild(QEL2DRep* child, int destroy = 1);
  const QELRepList& GetChildren() const { return _children; }

  // Shares the matrix (one more reference); null removes it.
  void SetMatrix(QEL3x3Matrix* matrix);
  // The matrix or null; no reference is added.
  QEL3x3Matrix* GetMatrix() const { return _matrix; }

  // The bound set on the bag, or else the union of the children's bounds through the
  // matrix; infinite when a child's is.
  int GetBoundingElement(QELMathBox2D& box) const override;
  void DrawShading(QELRender& render, int mode) override;

 private:
  QELRepList _children;
  QEL3x3Matrix* _matrix = nullptr;
};
