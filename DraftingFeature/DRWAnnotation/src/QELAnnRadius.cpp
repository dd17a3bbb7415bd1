/*
 * Builds the description of a radius dimension from the first geometry, which must be a circle or
 * an arc. The centre fills the description's ldc1, lrc1 and lrc2 fields, and a point one radius
 * away, in a direction set by the line representation, fills ldc2. For an arc, ldr2 takes the
 * nearer arc end and the second extension line may be shown. It raises errors for a non-circle and
 * for a zero-length dimension line.
 */
#include "QELAnnRadius.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "QELAnn2DTools.h"
#include "QELAnnCircle2D.h"
#include "QELAnnOrientation.h"

using namespace QELAnn2DTools;

namespace {

constexpr const char* Source = "DraftingFeature/DRWAnnotation/QELAnnRadius";

// The normalised direction, snapped onto the view's axes when it nearly runs along one.
QELMathVector2D Snapped(const double* direction) {
  // Snapping ignores sign. Direction (-1, 0.0) becomes (1,0), so the end point lands to the right
  // of the centre.
  const QELMathVector2D u = Unit(ToVector(direction));
  if (std::fabs(u.GetY()) < Tol()) return {1.0, 0.0};
  if (std::fabs(u.GetX()) < Tol()) return {0.0, 1.0};
  return u;
}

}  // namespace

QELAnnRadius::QELAnnRadius(int count, const QELAnn2DGeometry* givenGeometries,
                           const std::optional<Pair>* givenPicks,
                           const QELAnnAssociativity* givenRecords)
    : QELAnnMeasure(count, givenGeometries, givenPicks, givenRecords) {}

QELAnnRadius::~QELAnnRadius() = default;

QELAnnDescription QELAnnRadius::Compute(int nbRecords, QELAnnAssociativity* records) {
  std::unique_ptr<QELAnnCircle2D> circle(KindOf(0) == QELAnn2DCircle ? geometries[0].AsCircle()
                                                                     : nullptr);
  // Raise never returns, so `circle` is non-null below.
  if (!circle) Raise("InvalidEltTypeError", Source, __LINE__);
  // At most one record is copied, since a radius uses one element.
  CopyRecords(std::min(nbRecords, 1), records);
  QELAnnDescription description(QELDrwDimTypeRadius);
  const QELMathPoint2D centre = circle->GetCenter().AsPoint();
  // For centre (0,0), radius 5 and the horizontal representation, `end` is (5,0).
  const QELMathPoint2D end = centre + Direction(*circle) * circle->GetRadius();
  Write(centre, description.ldc1);
  Write(centre, description.lrc1);
  Write(centre, description.lrc2);
  Write(end, description.ldc2);
  if (circle->IsClosed()) {
    Write(end, description.ldr2);
  } else {
    // The end point wins a tie.
    const QELMathPoint2D first = circle->GetStartPoint().AsPoint();
    const QELMathPoint2D last = circle->GetEndPoint().AsPoint();
    Write(first.DistanceTo(end) < last.DistanceTo(end) ? first : last, description.ldr2);
    // The second extension line is shown when the end point lies on the arc, or always for the
    // true-length representation.
    if (circle->IsIncluded(end) || lineRepresentation == QELDrwDimReprTrueLength)
      description.extLine2Display = 2;
  }
  // A null direction puts ldc2 on the centre, which raises the error.
  if (AreIdentical(description.ldc1, description.ldc2))
    RaiseWithoutCatalog("NullValueError", Source, __LINE__);
  return description;
}

// Outside the known representations the direction stays null: the dimension line has
// no length.
QELMathVector2D QELAnnRadius::Direction(const QELAnnCircle2D& circle) {
  const QELMathPoint2D centre = circle.GetCenter().AsPoint();
  switch (lineRepresentation) {
    case QELDrwDimReprHorizontal:
      return {1.0, 0.0};
    case QELDrwDimReprVertical:
      return {0.0, 1.0};
    case QELDrwDimReprAlong:
    case QELDrwDimReprTrueLength: {
      // The line then keeps the direction towards where the user put the dimension.
      const QELMathPoint2D towards =
          PlacedOrPicked(centre - QELMathVector2D(circle.GetRadius(), 0.0));
      (towards - centre).GetCoord(lineDirection[0], lineDirection[1]);
      return Snapped(lineDirection);
    }
    case QELDrwDimReprDirection:
      return Snapped(lineDirection);
  }
  return {};
}
