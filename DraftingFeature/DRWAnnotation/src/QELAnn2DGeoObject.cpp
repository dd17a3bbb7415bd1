/*
 * Gives each 2D annotation element two services built on its own anchor list: the anchors to the
 * right of a line through a reference point, and the box around its anchors. Both ask the
 * element's unfiltered GetListOfAnchorPoint for a fresh list, read it and free it. Only the
 * filtered list goes back to the caller, newly allocated.
 */
#include "QELAnn2DGeoObject.h"

#include "QELAnn2DTools.h"
#include "QELAnnOrientation.h"

using namespace QELAnn2DTools;

QEL_IMPLEMENT_CLASS(QELAnn2DGeoObject, QELAnnGeoObject, Implementation, "DraftingFeature",
                    "QELNull")

QELAnn2DGeoObject::~QELAnn2DGeoObject() = default;

namespace {

// A list handed out by an element, freed when it goes out of scope.
struct OwnedList {
  int count = 0;
  double* points = nullptr;
  QELAnnAssociativity* records = nullptr;
  ~OwnedList() {
    delete[] points;
    delete[] records;
  }
};

}  // namespace

HRESULT QELAnn2DGeoObject::GetListOfAnchorPoint(QELDrwDimType type, const double* direction,
                                                const double* reference, int& count,
                                                double*& points,
                                                QELAnnAssociativity*& records) const {
  // Handing out the still empty list sets count to 0 and both arrays to null, so the caller sees
  // an empty result even on the early E_FAIL.
  AnchorList kept;
  kept.HandOut(count, points, records);
  if (!direction || !reference) return E_FAIL;
  OwnedList all;
  GetListOfAnchorPoint(type, direction, all.count, all.points, all.records);
  const QELMathVector2D d = ToVector(direction);
  for (int i = 0; i < all.count; ++i) {
    const double* x = all.points + 2 * i;
    if (AreIdentical(x, reference)) continue;
    // Keep the points strictly on the right of the line through the reference.
    const QELMathVector2D u = Unit(ToPoint(x) - ToPoint(reference));
    // The point is kept when the cross product of u and d exceeds Tol2. With d = (1, 0) and the
    // reference at (0, 0), the point (0, -1) gives 0 - (-1)(1) = 1 and is kept, while (0, 1) gives
    // -1 and is dropped.
    if (u.GetX() * d.GetY() - u.GetY() * d.GetX() > Tol2()) kept.Add(ToPoint(x), all.records[i]);
  }
  kept.HandOut(count, points, records);
  return count > 0 ? S_OK : E_FAIL;
}

HRESULT QELAnn2DGeoObject::GetBoundingBox(double* minimum, double* maximum) const {
  // The box spans the anchors listed for both view axes.
  static const double directions[2][2] = {{0.0, 1.0}, {1.0, 0.0}};
  double low[2] = {0.0, 0.0}, high[2] = {0.0, 0.0};
  bool found = false;
  for (const double* direction : directions) {
    OwnedList list;
    GetListOfAnchorPoint(QELDrwDimTypeNone, direction, list.count, list.points, list.records);
    for (int i = 0; i < list.count; ++i) {
      if (list.records[i].PointKind == 2) continue;  // a centre lies inside
      for (int axis = 0; axis < 2; ++axis) {
        const double v = list.points[2 * i + axis];
        // The first kept point sets both bounds; later points only widen them.
        low[axis] = found && low[axis] < v ? low[axis] : v;
        high[axis] = found && high[axis] > v ? high[axis] : v;
      }
      found = true;
    }
  }
  if (!found || !minimum || !maximum) return E_FAIL;
  for (int axis = 0; axis < 2; ++axis) {
    minimum[axis] = low[axis];
    maximum[axis] = high[axis];
  }
  return S_OK;
}
