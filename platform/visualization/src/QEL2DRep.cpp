/*
 * Base of the reps. It keeps an own bound with an infinite flag, a link to its parent bag and a
 * link to the visu adapter that keeps it. Accept hands the render the rep's set and the box from
 * the virtual GetBoundingElement, so subclasses that compute their own box are culled by it. The
 * destructor unlinks the rep from both its bag and its adapter.
 */
#include "QEL2DRep.h"

#include "QEL2DBagRep.h"
#include "QELExtIVisu.h"
#include "QELGPInput.h"
#include "QELRender.h"

QEL2DRep::~QEL2DRep() {
  // RemoveChild is told not to delete, since this rep is already being destroyed. A bag's
  // destructor clears the parent first, so this step is skipped there.
  if (auto* bag = dynamic_cast<QEL2DBagRep*>(_parent)) bag->RemoveChild(this, 0);
  if (_adapter) _adapter->ForgetRep(this);
}

void QEL2DRep::SetBoundingElement(const QELMathBox2D& box) {
  // An empty box is accepted without checks. Setting any box also clears the infinite flag.
  if (!box.IsEmpty())
    for (double value : {box.GetLow().GetX(), box.GetLow().GetY(), box.GetHigh().GetX(), box.GetHigh().GetY()})
      QELCheckFinite(value, "QEL2DRep::SetBoundingElement");
  _bound = box;
  _infinite = 0;
}

void QEL2DRep::SetBoundingSphere(const QELMathPoint2D& centre, double radius) {
  QELMathBox2D box;
  // The sphere becomes a square of side 2r. Centre (1, 1) with radius 2 gives (-1, -1) to (3, 3).
  box.AddInside(centre - QELMathVector2D(radius, radius));
  box.AddInside(centre + QELMathVector2D(radius, radius));
  SetBoundingElement(box);
}

int QEL2DRep::GetBoundingElement(QELMathBox2D& box) const { return GetOwnBound(box); }

void QEL2DRep::AddToBound(const QELMathBox2D& box) {
  QELMathBox2D grown = _bound;
  grown.AddInside(box);
  // This goes through SetBoundingElement, so the grown box is checked for finiteness and the
  // infinite flag is cleared.
  SetBoundingElement(grown);
}

// The base rep draws nothing; it only offers itself to the render through Accept.
void QEL2DRep::DrawShading(QELRender& render, int /*mode*/) { Accept(render); }

void QEL2DRep::DrawPath(QELRender& render, int mode, QELPathElement* /*path*/) { DrawShading(render, mode); }

int QEL2DRep::Accept(QELRender& render) {
  QELMathBox2D bound;
  int infinite = GetBoundingElement(bound);
  // GetBoundingElement is virtual, so bags and image reps pass their computed box here, not only
  // the own bound.
  return render.AcceptRep(*this, _set, bound, infinite);
}
