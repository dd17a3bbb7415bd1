/*
 * Groups reps into an ordered tree. A bag holds its children by pointer, and each child knows its
 * bag through its parent link; an optional 3x3 matrix places the children. Drawing pushes the
 * matrix, brackets the children between BeginChildren and EndChildren and draws them in order.
 * Bounding adds the children's boxes and carries the sum through the matrix, unless the bag has a
 * bound of its own. AddChild, RemoveChild and both destructors keep the child list and the parent
 * links in step, so a rep sits in at most one bag and never inside itself.
 */
#include "QEL2DBagRep.h"

#include <algorithm>
#include <stdexcept>

#include "QEL3x3Matrix.h"
#include "QELMathTransformation2D.h"
#include "QELRender.h"

namespace {
// Maps an axis-aligned box through the matrix. The coefficients in column 3 are the translation.
// All four corners are mapped because under a turn the extremes can come from any corner.
QELMathBox2D Through(const QEL3x3Matrix* matrix, const QELMathBox2D& box) {
  if (!matrix || box.IsEmpty()) return box;
  QELMathTransformation2D m(matrix->GetCoef(1, 1), matrix->GetCoef(1, 2), matrix->GetCoef(2, 1),
                            matrix->GetCoef(2, 2), QELMathVector2D(matrix->GetCoef(1, 3), matrix->GetCoef(2, 3)));
  const QELMathPoint2D &low = box.GetLow(), &high = box.GetHigh();
  QELMathBox2D out;
  for (const QELMathPoint2D& corner :
       {low, high, QELMathPoint2D(low.GetX(), high.GetY()), QELMathPoint2D(high.GetX(), low.GetY())})
    out.AddInside(m * corner);
  return out;
}
}  // namespace

// Only children that no visu adapter keeps are deleted; the others stay with their adapters. The
// matrix reference taken in SetMatrix is released here.
QEL2DBagRep::~QEL2DBagRep() {
  // Taken out first, so that a dying child does not look for itself in this bag.
  QELRepList children;
  children.swap(_children);
  for (QEL2DRep* child : children) {
    // Clearing the link stops the child's own destructor from calling RemoveChild on this bag
    // while it is being torn down.
    child->SetParent(nullptr);
    if (!child->GetVisuAdapter()) delete child;
  }
  if (_matrix) _matrix->Release();
}

void QEL2DBagRep::AddChild(QEL2DRep* child) { AddChild(child, static_cast<int>(_children.size())); }

void QEL2DBagRep::AddChild(QEL2DRep* child, int position) {
  if (!child) throw std::invalid_argument("QEL2DBagRep::AddChild: null child");
  if (child->GetParent()) throw std::invalid_argument("QEL2DBagRep::AddChild: the child is in a bag already");
  // Walks up from this bag through the parents. Adding the bag itself or any bag above it would
  // make a cycle.
  for (QEL2DRep* owner = this; owner; owner = owner->GetParent())
    if (owner == child) throw std::invalid_argument("QEL2DBagRep::AddChild: a bag cannot hold itself or an owner");
  // An out-of-range position is clamped rather than rejected. With 2 children, -3 becomes 0 (the
  // front) and 99 becomes 2 (the end).
  position = std::clamp(position, 0, static_cast<int>(_children.size()));
  _children.insert(_children.begin() + position, child);
  child->SetParent(this);
}

int QEL2DBagRep::GetChildPosition(const QEL2DRep* child) const {
  auto found = std::find(_children.begin(), _children.end(), child);
  // The position counts from 0; -1 means the rep is not a direct child.
  return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

int QEL2DBagRep::RemoveChild(QEL2DRep* child, int destroy) {
  auto found = std::find(_children.begin(), _children.end(), child);
  if (found == _children.end()) return 0;
  _children.erase(found);
  // The parent is cleared before the delete, so the child's destructor does not look for itself in
  // this bag again.
  child->SetParent(nullptr);
  if (destroy) delete child;
  return 1;
}

void QEL2DBagRep::SetMatrix(QEL3x3Matrix* matrix) {
  // The new matrix takes its reference before the old one is released, so setting the matrix a bag
  // already holds never drops it to zero. Null clears the matrix.
  if (matrix) matrix->AddRef();
  if (_matrix) _matrix->Release();
  _matrix = matrix;
}

int QEL2DBagRep::GetBoundingElement(QELMathBox2D& box) const {
  // An own bound that is infinite or non-empty wins as it is, without the matrix. Only when there
  // is none is the bound built from the children.
  if (GetOwnBound(box) || !box.IsEmpty()) return GetOwnBound(box);
  QELMathBox2D inner;
  for (QEL2DRep* child : _children) {
    QELMathBox2D childBox;
    // One infinite child makes the whole bag infinite. In that case the box is left as GetOwnBound
    // wrote it.
    if (child->GetBoundingElement(childBox)) return 1;
    inner.AddInside(childBox);
  }
  box = Through(_matrix, inner);
  return 0;
}

void QEL2DBagRep::DrawShading(QELRender& render, int mode) {
  // A bag the render does not accept is skipped along with all its children.
  if (!Accept(render)) return;
  if (_matrix) render.PushMatrix(*_matrix);
  render.BeginChildren(*this);
  for (QEL2DRep* child : _children) child->DrawShading(render, mode);
  render.EndChildren();
  if (_matrix) render.PopMatrix();
}
