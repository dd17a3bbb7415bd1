#include "QELAnnCurvature.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "QELAnn2DTools.h"
#include "QELAnnOrientation.h"
#include "QELAnnPoint2D.h"

using namespace QELAnn2DTools;

namespace {

constexpr const char* Source = "DraftingFeature/DRWAnnotation/QELAnnCurvature";

// How far from the first point the dimension line runs when the user did not place it.
constexpr double DefaultOffset = 5.0;

// Across the dimension-line direction d, turned towards the view's upper half; the
// view's axes when d runs along one.
QELMathVector2D Across(const double* direction) {
  const QELMathVector2D d = Unit(ToVector(direction));
  if (std::fabs(d.GetX()) < Tol()) return {1.0, 0.0};
  if (std::fabs(d.GetY()) < Tol()) return {0.0, 1.0};
  return d.GetX() >= Tol() ? QELMathVector2D(-d.GetY(), d.GetX())
                           : QELMathVector2D(d.GetY(), -d.GetX());
}

// The foot of the point on the line through base along the unit (or null) direction.
QELMathPoint2D Along(const QELMathPoint2D& base, const QELMathVector2D& direction,
                     const QELMathPoint2D& point) {
  return base + direction * (point - base).Dot(direction);
}

}  // namespace

QELAnnCurvature::QELAnnCurvature(int count, const QELAnn2DGeometry* givenGeometries,
                                 const std::optional<Pair>* givenPicks,
                                 const QELAnnAssociativity* givenRecords)
    : QELAnnMeasure(count, givenGeometries, givenPicks, givenRecords) {}

QELAnnCurvature::~QELAnnCurvature() = default;

QELAnnDescription QELAnnCurvature::Compute(int nbRecords, QELAnnAssociativity* records) {
  if (KindOf(0) != QELAnn2DPoint || KindOf(1) != QELAnn2DPoint)
    Raise("InvalidEltTypeError", Source, __LINE__);
  std::unique_ptr<QELAnnPoint2D> first(geometries[0].AsPoint()), second(geometries[1].AsPoint());
  CopyRecords(std::min(nbRecords, 2), records);
  QELAnnDescription description(QELDrwDimTypeDistance);
  const QELMathPoint2D p1 = first->AsPoint(), p2 = second->AsPoint();
  const QELMathVector2D N = ExtLineDirection(p1, p2);
  const QELMathPoint2D position = positioningPoint ? *positioningPoint : p1 + N * DefaultOffset;
  Write(p1, description.ldr1);
  Write(p2, description.ldr2);
  Write(Along(p1, N, position), description.ldc1);
  Write(Along(p2, N, position), description.ldc2);
  if (AreIdentical(description.ldc1, description.ldc2))
    RaiseWithoutCatalog("NullValueError", Source, __LINE__);
  return description;
}

QELMathVector2D QELAnnCurvature::ExtLineDirection(const QELMathPoint2D& p1,
                                                  const QELMathPoint2D& p2) {
  switch (lineRepresentation) {
    case QELDrwDimReprHorizontal:
      return {0.0, 1.0};
    case QELDrwDimReprVertical:
      return {1.0, 0.0};
    case QELDrwDimReprAlong:
      (p2 - p1).GetCoord(lineDirection[0], lineDirection[1]);
      return Across(lineDirection);
    case QELDrwDimReprDirection:
      return Across(lineDirection);
    default:
      return {};
  }
}
