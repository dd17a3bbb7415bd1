/*
 * Stateless helpers for the single-element experts: the length tolerance, the kind of a 2D
 * geometry, vector arithmetic on Pair, the anchors a selection gives on a geometry, and the
 * placement of the dimension line across parallel extension lines. Each function works only on its
 * arguments and writes nothing but its outputs.
 */
#include "QELAnnExpertPlacement.h"

#include <algorithm>
#include <cmath>

#include "QELAnnAnnotable.h"
#include "QELAnnDescription.h"
#include "QELAnnMeasure.h"
#include "QELAnnOrientation.h"
#include "QELDrwTolerance.h"

namespace QELAnnPlacement {

double Tol() { return GetDrwTolerance(DRW_TOL_LENGTH); }

QELAnn2DType KindOf(const QELAnn2DGeometry& geometry) {
  QELAnn2DType kind = QELAnn2DNone;
  // kind stays None if GetGeometryType does not set it, which callers treat as no geometry.
  geometry.GetGeometryType(kind);
  return kind;
}

bool Is2DSegment(const QELAnnAnnotable& selection, int measured) {
  QELAnnType type = QELAnnTypeUndetermined;
  QELAnn2DGeometry geometry;
  selection.GetType(type);
  selection.Get2DGeometry(geometry, measured);
  // An undetermined type or a non-line geometry both give false.
  return type == QELAnnType2D && KindOf(geometry) == QELAnn2DLine;
}

// For example, (1,0) becomes (0,1) and (0,1) becomes (-1,0).
Pair Turned(const Pair& v) { return {-v[1], v[0]}; }

Pair Oriented(const Pair& v) {
  Pair oriented;
  AnnOrientNormal(v[0], v[1], oriented.data());
  return oriented;
}

Pair Middle(const Pair& p, const Pair& q) { return {(p[0] + q[0]) / 2, (p[1] + q[1]) / 2}; }

double Distance(const Pair& p, const Pair& q) { return std::hypot(q[0] - p[0], q[1] - p[1]); }

Pair Projected(const Pair& point, const Pair& origin, const Pair& direction) {
  // The dot product gives the distance along direction only if direction is unit. For example,
  // point (3,5), origin (0,0) and direction (0,1) give along 5 and the foot (0,5).
  const double along =
      (point[0] - origin[0]) * direction[0] + (point[1] - origin[1]) * direction[1];
  return {origin[0] + along * direction[0], origin[1] + along * direction[1]};
}

bool AnchorOf(const QELAnnAnnotable& selection, const QELAnn2DGeometry& geometry,
              QELDrwDimType type, const Pair* pick, const Pair& direction,
              QELAnnAssociativity& record, double* points) {
  // Selections are tried before parents, and a missing pick is passed as null; an annotable of any
  // other kind yields false without touching points.
  if (selection.IsAKindOf("QELAnnSelection"))
    return geometry.GetAnchorPoint(type, pick ? pick->data() : nullptr, direction.data(), points,
                                   record);
  if (selection.IsAKindOf("QELAnnParent"))
    return geometry.GetAnchorPoint(type, record, direction.data(), points);
  return false;
}

void PlaceAcross(QELAnnDescription& description, const Pair& position, const Pair& first,
                 const Pair& second, const Pair& direction) {
  // With anchors (0,0) and (10,0), direction (0,1) and position (3,5), the ends are (0,5) and
  // (10,5), so the dimension line passes through the position.
  const Pair ends[2] = {Projected(position, first, direction),
                        Projected(position, second, direction)};
  std::copy(first.begin(), first.end(), description.ldr1);
  std::copy(second.begin(), second.end(), description.ldr2);
  std::copy(ends[0].begin(), ends[0].end(), description.ldc1);
  std::copy(ends[1].begin(), ends[1].end(), description.ldc2);
}

QELAnnDescription Measured(QELAnnMeasure& measure, const std::optional<QELMathPoint2D>& point,
                           QELDrwDimRepresentation representation, const double* direction,
                           int nbRecords, QELAnnAssociativity* records) {
  // Without a point the measure keeps its own positioning; the line layout is always set before
  // Compute.
  if (point) measure.SetPositioningPoint(*point);
  measure.SetLineDirection(representation, direction);
  return measure.Compute(nbRecords, records);
}

}  // namespace QELAnnPlacement
