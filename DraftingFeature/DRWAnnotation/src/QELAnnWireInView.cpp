/*
 * Finds how a face appears in a generated drawing view and derives 2D annotation geometry from it.
 * Callers first supply the view or ready-made draw items, the product, and an optional placement
 * transformation. FindDrawItems then fetches the face's draw items once, and GetAxisLine2D and
 * GetCircle2D fit a line or a circle to them and cache the result. Draw items found here are
 * allocated and freed by this object, while items passed to Set2DItems stay the caller's. ToView
 * carries 3D points into view coordinates through the transformation.
 */
#include "QELAnnWireInView.h"

#include "QELAnnAnnotable.h"
#include "QELAnnCircle2D.h"
#include "QELAnnDrawItemFit.h"
#include "QELAnnLine.h"
#include "QELAnnLine2D.h"
#include "QELAnnOrienter.h"
#include "QELAnnWRevol.h"
#include "QELDrwTolerance.h"
#include "QELIDrwResult.h"
#include "QELIHlrView.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELMathBox.h"
#include "QELMathPlane.h"
#include "QELMathPoint2D.h"
#include "QELMathTransformation.h"

namespace {

// Yields an empty handle when the annotable is null or its geometry is not a face.
QELFace_var FaceOf(const QELAnnAnnotable* annotable) {
  QELBaseUnknown_var element;
  if (annotable) annotable->GetGeometry(element);
  return QELFace_var(element);
}

}  // namespace

QELAnnWireInView::QELAnnWireInView() = default;

QELAnnWireInView::QELAnnWireInView(const QELAnnAnnotable* annotable) : face(FaceOf(annotable)) {}

// The transformation pointer is only forgotten, not deleted, and only draw items this object
// allocated are freed.
QELAnnWireInView::~QELAnnWireInView() {
  view = QELIView_var();
  DropOwnedItems();
  product = QELIProduct_var();
  transformation = nullptr;
}

HRESULT QELAnnWireInView::SetView(const QELIView_var& newView) {
  if (!newView) return E_FAIL;
  view = newView;
  return S_OK;
}

HRESULT QELAnnWireInView::SetProduct(const QELIProduct_var& newProduct) {
  if (!newProduct) return E_FAIL;
  product = newProduct;
  return S_OK;
}

HRESULT QELAnnWireInView::SetTransformation(QELMathTransformation* newTransformation) {
  if (!newTransformation) return E_FAIL;
  transformation = newTransformation;
  return S_OK;
}

// Null or empty lists are refused and leave any current list in place. An accepted list is
// borrowed, so DropOwnedItems will not delete it.
HRESULT QELAnnWireInView::Set2DItems(QELListValQELIDrawItem_var* items) {
  if (!items || items->Size() == 0) return E_FAIL;
  DropOwnedItems();
  drawItems = items;
  ownsDrawItems = 0;
  return S_OK;
}

// The pointer is cleared in every case, so a later FindDrawItems searches the view again.
void QELAnnWireInView::DropOwnedItems() {
  if (drawItems && ownsDrawItems) {
    drawItems->RemoveAll();
    delete drawItems;
  }
  drawItems = nullptr;
}

// The items are searched once; a view generated again later is not searched again.
HRESULT QELAnnWireInView::FindDrawItems() {
  if (!face) return E_FAIL;
  if (!drawItems) {
    if (!view) return E_FAIL;
    QELIDrwResult_var result(view);
    QELIHlrView_var generated(result ? result->GetResult() : QELBaseUnknown_var());
    if (!generated) return E_FAIL;
    generated->InitSearch(0);  // the searches read the table, built once per generation
    drawItems =
        new QELListValQELIDrawItem_var(generated->SearchListDrawItemFromFace(face, product));
    ownsDrawItems = 1;
  }
  // A search that finds nothing still leaves an owned empty list, so later calls fail at once
  // without searching again.
  return drawItems->Size() > 0 ? S_OK : E_FAIL;
}

QELMathPoint2D QELAnnWireInView::ToView(const QELMathPlane& viewPlane,
                                        const QELMathPoint& point) const {
  // The point is placed by the transformation before projection. The 2D coordinates are the
  // projected point's position, taken from the world origin, dotted with the plane's two
  // directions.
  const QELMathPoint placed = transformation ? *transformation * point : point;
  const QELMathPoint seen = viewPlane.Project(placed);
  const QELMathVector x(seen.GetX(), seen.GetY(), seen.GetZ());
  return QELMathPoint2D(viewPlane.GetFirstDirection().Dot(x),
                        viewPlane.GetSecondDirection().Dot(x));
}

bool QELAnnWireInView::MeetsFaceBox(const QELMathPlane& viewPlane,
                                    const QELAnnSegment2D& segment) const {
  QELMathBox box;
  // face is non-null here because this runs only after FindDrawItems succeeded. An unreadable or
  // empty box counts as not meeting the segment.
  if (FAILED(face->GetBoundingBox(box)) || box.IsEmpty()) return false;
  QELMathPoint corners[8];
  box.GetCorners(corners);
  QELMathBox2D seen;
  // The 2D box spans all eight projected corners. For example, a unit cube at the origin seen in
  // an xy plane gives the square (0,0)-(1,1).
  for (const QELMathPoint& corner : corners) seen.AddInside(ToView(viewPlane, corner));
  return QELAnnSegmentMeetsBox(segment, seen);
}

HRESULT QELAnnWireInView::GetAxisLine2D(const QELAnnWRevol& wire, const QELMathPlane& viewPlane,
                                        bool faceBox, QELAnnLine2D& line) {
  // Once cached, the line is returned whatever viewPlane or faceBox later calls pass.
  if (axisLine2D) {
    line = *axisLine2D;
    return S_OK;
  }
  if (const HRESULT found = FindDrawItems(); FAILED(found)) return found;
  QELAnnLine axis;
  wire.GetAxisLine(axis);
  const QELMathPoint2D start = ToView(viewPlane, axis.GetStartPoint().AsPoint());
  const QELMathVector2D along = ToView(viewPlane, axis.GetEndPoint().AsPoint()) - start;
  const double length = along.Norm();
  // The direction is made unit length and the length is kept apart. For example, ends projected at
  // (0,0) and (3,4) give direction (0.6,0.8) and length 5. A zero-length axis keeps the zero
  // vector.
  QELAnnSegment2D segment{start, length > 0 ? along * (1 / length) : along, length};
  HRESULT fitted = QELAnnFitSegmentToItems(drawItems, segment);
  // A lone item may be a short piece of the face: the face's own extent decides.
  if (fitted == 1 && faceBox && drawItems->Size() < 2)
    fitted = MeetsFaceBox(viewPlane, segment) ? S_OK : 1;
  // Any result other than S_OK, including 1, is returned with nothing cached, so the next call
  // fits again.
  if (fitted != S_OK) return fitted;
  axisLine2D =
      std::make_unique<QELAnnLine2D>(QELAnnPoint2D(segment.origin), QELAnnPoint2D(segment.End()));
  line = *axisLine2D;
  return S_OK;
}

HRESULT QELAnnWireInView::GetCircle2D(QELAnnCircle2D& circle) {
  if (circle2D) {
    circle = *circle2D;
    return S_OK;
  }
  if (const HRESULT found = FindDrawItems(); FAILED(found)) return found;
  auto computed = std::make_unique<QELAnnCircle2D>();
  // The circle is fitted into a temporary, so a failed fit leaves circle2D empty and the next call
  // retries.
  const HRESULT made = QELAnnCircleFromItems(drawItems, *computed);
  if (FAILED(made)) return made;
  circle2D = std::move(computed);
  circle = *circle2D;
  return S_OK;
}

QELAnnViewing QELAnnWireInView::GetOrientation(const QELMathPlane& viewPlane,
                                               const QELMathDirection& axis) const {
  if (!transformation) return QELAnnOrienter::GetOrientation(viewPlane.GetNormal(), axis);
  const QELMathVector placed = *transformation * axis.AsVector();
  // An axis that the transformation shrinks below the numeric tolerance gets QELAnnViewing3, the
  // same answer as a wire with no axis.
  if (placed.Norm() < GetDrwTolerance(DRW_TOL_NUMERIC)) return QELAnnViewing3;
  return QELAnnOrienter::GetOrientation(viewPlane.GetNormal(), QELMathDirection(placed));
}
