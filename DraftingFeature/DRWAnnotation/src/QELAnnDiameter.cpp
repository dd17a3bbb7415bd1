/*
 * Builds the description of a diameter dimension on a single 2D circle or arc. The dimension line
 * crosses the centre, with its ends one radius away on either side along a direction chosen by the
 * line representation. Both lrc points are the centre. On a full circle the extension lines start
 * at the line's ends. On an arc they start at the arc's ends, and each is shown only in
 * true-length mode or when its end lies on the arc. A pick that is not a circle, or a line of zero
 * length, raises an error.
 */
#include "QELAnnDiameter.h"

#include <memory>

#include "QELAnn2DTools.h"
#include "QELAnnCircle2D.h"
#include "QELAnnOrientation.h"

using namespace QELAnn2DTools;

namespace {

constexpr const char* Source = "DraftingFeature/DRWAnnotation/QELAnnDiameter";

}  // namespace

QELAnnDiameter::QELAnnDiameter(int count, const QELAnn2DGeometry* givenGeometries,
                               const std::optional<Pair>* givenPicks,
                               const QELAnnAssociativity* givenRecords)
    : QELAnnMeasure(count, givenGeometries, givenPicks, givenRecords) {}

QELAnnDiameter::~QELAnnDiameter() = default;

QELAnnDescription QELAnnDiameter::Compute(int, QELAnnAssociativity*) {
  if (KindOf(0) != QELAnn2DCircle) Raise("InvalidEltTypeError", Source, __LINE__);
  std::unique_ptr<QELAnnCircle2D> circle(geometries[0].AsCircle());
  if (!circle) Raise("InvalidEltTypeError", Source, __LINE__);
  QELAnnDescription description(QELDrwDimTypeDiameter);
  const QELMathPoint2D centre = circle->GetCenter().AsPoint();
  // For example, centre (0, 0), radius 5 and a horizontal line give ldc1 = (5, 0) and ldc2 = (-5,
  // 0).
  const QELMathVector2D across = Direction(*circle) * circle->GetRadius();
  const QELMathPoint2D ends[2] = {centre + across, centre - across};
  Write(centre, description.lrc1);
  Write(centre, description.lrc2);
  Write(ends[0], description.ldc1);
  Write(ends[1], description.ldc2);
  if (circle->IsClosed()) {
    Write(ends[0], description.ldr1);
    Write(ends[1], description.ldr2);
    description.extLine1Display = description.extLine2Display = 2;
  } else {
    // The first extension line goes to the arc end nearer its end, the start on a tie.
    const QELMathPoint2D first = circle->GetStartPoint().AsPoint();
    const QELMathPoint2D last = circle->GetEndPoint().AsPoint();
    // Equal distances pick the start point, so it goes to ldr1.
    const bool startFirst = first.DistanceTo(ends[0]) <= last.DistanceTo(ends[0]);
    Write(startFirst ? first : last, description.ldr1);
    Write(startFirst ? last : first, description.ldr2);
    const bool trueLength = lineRepresentation == QELDrwDimReprTrueLength;
    if (trueLength || circle->IsIncluded(ends[0])) description.extLine1Display = 2;
    if (trueLength || circle->IsIncluded(ends[1])) description.extLine2Display = 2;
  }
  // A zero radius makes both ends the centre, which is raised as a null value.
  if (AreIdentical(description.ldc1, description.ldc2))
    RaiseWithoutCatalog("NullValueError", Source, __LINE__);
  return description;
}

QELMathVector2D QELAnnDiameter::Direction(const QELAnnCircle2D& circle) {
  const QELMathPoint2D centre = circle.GetCenter().AsPoint();
  switch (lineRepresentation) {
    case QELDrwDimReprHorizontal:
      return {1.0, 0.0};
    case QELDrwDimReprVertical:
      return {0.0, 1.0};
    case QELDrwDimReprAlong:
    case QELDrwDimReprTrueLength:
      // The line points from the centre to the unit direction of what PlacedOrPicked returns for
      // the circle's leftmost point. A representation not handled in the switch reaches the raise
      // below.
      return Unit(PlacedOrPicked(centre - QELMathVector2D(circle.GetRadius(), 0.0)) - centre);
    case QELDrwDimReprDirection:
      return Unit(ToVector(lineDirection));
  }
  Raise("InvalidEnumValueError", Source, __LINE__);
}
