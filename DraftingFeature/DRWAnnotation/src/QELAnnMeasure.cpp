/*
 * Holds the geometries, associativity records and optional pick points that a dimension is
 * measured from, plus the positioning point and line representation that derived measures read.
 * The constructor copies `count` entries from each given array; any array may be null, which
 * leaves that vector's entries default-built. The accessors check the index, so a bad index leaves
 * the output untouched or reports no kind. Errors go through QELAnnRaise, which never returns.
 */
#include "QELAnnMeasure.h"

#include <algorithm>
#include "QELAnnRaise.h"

// Each non-null array must hold at least `count` entries; a negative count is clamped to zero, so
// count -3 gives empty vectors.
QELAnnMeasure::QELAnnMeasure(int count, const QELAnn2DGeometry* givenGeometries,
                             const std::optional<Pair>* givenPicks,
                             const QELAnnAssociativity* givenRecords)
    : nbGeometry(std::max(count, 0)),
      geometries(nbGeometry),
      associativities(nbGeometry),
      pickPoints(nbGeometry) {
  for (int i = 0; i < nbGeometry; ++i) {
    if (givenGeometries) geometries[i] = givenGeometries[i];
    if (givenRecords) associativities[i] = givenRecords[i];
    if (givenPicks) pickPoints[i] = givenPicks[i];
  }
}

QELAnnMeasure::~QELAnnMeasure() = default;

void QELAnnMeasure::SetPositioningPoint(const QELMathPoint2D& point) { positioningPoint = point; }

void QELAnnMeasure::SetLineDirection(QELDrwDimRepresentation representation,
                                     const double* direction) {
  lineRepresentation = representation;
  // The direction pointer is read only for the direction representation, and then two doubles are
  // copied; otherwise lineDirection keeps its earlier value.
  if (representation == QELDrwDimReprDirection && direction)
    std::copy(direction, direction + 2, lineDirection);
}

void QELAnnMeasure::GetGeometry(int i, QELAnn2DGeometry& geometry) const {
  if (i >= 0 && i < nbGeometry) geometry = geometries[i];
}

QELAnn2DType QELAnnMeasure::KindOf(int i) const {
  QELAnn2DType kind = QELAnn2DNone;
  if (i >= 0 && i < nbGeometry) geometries[i].GetGeometryType(kind);
  return kind;
}

void QELAnnMeasure::CopyRecords(int nbRecords, QELAnnAssociativity* records) const {
  if (!records) return;
  // At most nbGeometry records are copied. For example, nbRecords 5 with 2 geometries copies 2,
  // and zero or a negative count copies none.
  const int count = std::min(nbRecords, nbGeometry);
  for (int i = 0; i < count; ++i) records[i] = associativities[i];
}

void QELAnnMeasure::Raise(const char* key, const char* source, int line) {
  // The catalog is named only when there is a key, so a null key raises an error without a
  // message.
  QELAnnRaise(key, key ? "DraftingFeatureErrorCatalog" : nullptr, source, line);
}

void QELAnnMeasure::RaiseWithoutCatalog(const char* key, const char* source, int line) {
  QELAnnRaise(key, nullptr, source, line);
}

// Priority is the explicit positioning point, then the first pick's two coordinates, then the
// caller's fallback.
QELMathPoint2D QELAnnMeasure::PlacedOrPicked(const QELMathPoint2D& fallback) const {
  if (positioningPoint) return *positioningPoint;
  if (!pickPoints.empty() && pickPoints[0]) return {(*pickPoints[0])[0], (*pickPoints[0])[1]};
  return fallback;
}
