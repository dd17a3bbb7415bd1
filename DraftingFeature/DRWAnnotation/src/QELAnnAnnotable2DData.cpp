// The analysis of a 2D element (a sketch element, a generated edge read as a 2D curve,
// an element reached through a path) into analysed 2D geometry in the view plane.
#include <cmath>

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMEllipse2D.h"
#include "IDMLine2D.h"
#include "IDMPoint2D.h"
#include "QELAnnAnnotable.h"
#include "QELAnnCircle2D.h"
#include "QELAnnCurve2D.h"
#include "QELAnnEllipse2D.h"
#include "QELAnnLine2D.h"
#include "QELAnnPoint2D.h"
#include "QELDrwTolerance.h"
#include "QELI2DCircle.h"
#include "QELI2DCurve.h"
#include "QELMathConstants.h"

namespace {

constexpr double kTwoPi = 2.0 * QELPI;

double Length(const double* a, const double* b) { return std::hypot(b[0] - a[0], b[1] - a[1]); }

// The angle from (x1, y1) to (x2, y2), in [0, 2pi).
double AngleFromTo(double x1, double y1, double x2, double y2) {
  const double angle = std::atan2(x1 * y2 - y1 * x2, x1 * x2 + y1 * y2);
  return angle < 0.0 ? angle + kTwoPi : angle;
}

// A sketch curve counts as closed when it ends where it starts: the platform offers no
// other closed-state query.
bool IsClosed(const QELI2DCurve_var& curve) {
  double start[2], end[2];
  return SUCCEEDED(curve->GetStartPoint(start)) && SUCCEEDED(curve->GetEndPoint(end)) &&
         Length(start, end) < GetDrwTolerance(DRW_TOL_LENGTH);
}

// The start vector and sweep of a circle of radius r from the element's own limits;
// both are left as they are (a full circle) when the element does not limit it.
void ArcOf(const QELBaseUnknown_var& element, const double* centre, double r,
           QELMathVector2D& start, double& sweep) {
  if (QELI2DCurve_var curve{element}) {
    QELI2DCircle_var circle(element);
    double s = 0.0, e = 0.0;
    if (IsClosed(curve) || !circle || FAILED(circle->GetStartParam(&s)) ||
        FAILED(circle->GetEndParam(&e)))
      return;
    start = QELMathVector2D(r * std::cos(s), r * std::sin(s));
    sweep = e - s < 0.0 ? e - s + kTwoPi : e - s;
    return;
  }
  IDMCurve2D_var curve(element);
  double p1[2], p2[2];
  if (!curve || FAILED(curve->GetEndPoints(p1, p2))) return;
  start = QELMathVector2D(p1[0] - centre[0], p1[1] - centre[1]);
  if (Length(p1, p2) >= GetDrwTolerance(DRW_TOL_LENGTH))
    sweep = AngleFromTo(p1[0] - centre[0], p1[1] - centre[1], p2[0] - centre[0], p2[1] - centre[1]);
}

void PointOf(const IDMPoint2D_var& point, QELAnn2DGeometry& geometry) {
  double xy[2];
  if (FAILED(point->GetPointData(xy))) return;
  geometry = QELAnn2DGeometry(QELAnnPoint2D(xy));
}

void LineOf(const QELBaseUnknown_var& element, QELAnn2DGeometry& geometry) {
  IDMCurve2D_var curve(element);
  double start[2], end[2];
  if (curve && SUCCEEDED(curve->GetEndPoints(start, end)))
    geometry = QELAnn2DGeometry(QELAnnLine2D(QELAnnPoint2D(start), QELAnnPoint2D(end)));
}

void CircleOf(const QELBaseUnknown_var& element, const IDMCircle2D_var& circle,
              QELAnn2DGeometry& geometry) {
  double centre[2], r = 0.0;
  if (FAILED(circle->GetCircleData(centre, &r))) return;
  QELMathVector2D start(r, 0.0);
  double sweep = kTwoPi;
  ArcOf(element, centre, r, start, sweep);
  geometry = QELAnn2DGeometry(QELAnnCircle2D(QELAnnPoint2D(centre), start, sweep));
}

// Only an ellipse that is also a curve is built: its limits come from the curve's ends.
void EllipseOf(const QELBaseUnknown_var& element, const IDMEllipse2D_var& ellipse,
               QELAnn2DGeometry& geometry) {
  double centre[2], major[2], minor[2];
  IDMCurve2D_var curve(element);
  if (FAILED(ellipse->GetEllipseData(centre, major, minor)) || !curve) return;
  const double radius = std::hypot(major[0], major[1]);
  if (radius <= 0.0) return;  // no major axis: no direction to measure angles from
  double startAngle = 0.0, endAngle = kTwoPi, p1[2], p2[2];
  if (SUCCEEDED(curve->GetEndPoints(p1, p2)) && Length(p1, p2) >= GetDrwTolerance(DRW_TOL_LENGTH)) {
    startAngle = AngleFromTo(major[0], major[1], p1[0] - centre[0], p1[1] - centre[1]);
    endAngle = AngleFromTo(major[0], major[1], p2[0] - centre[0], p2[1] - centre[1]);
    if (endAngle < startAngle) endAngle += kTwoPi;
  }
  geometry = QELAnn2DGeometry(
      QELAnnEllipse2D(QELAnnPoint2D(centre), radius, std::hypot(minor[0], minor[1]),
                      QELMathDirection2D(major[0], major[1]), startAngle, endAngle));
}

}  // namespace

void QELAnnAnnotable::Compute2DData(const QELBaseUnknown_var& element) {
  _type = QELAnnType2D;
  Compute2DData(element, _viewGeometry);
  _viewGeometry.GetGeometryType(_view2DType);
}

// The first query the element answers decides, even when that query then fails.
void QELAnnAnnotable::Compute2DData(const QELBaseUnknown_var& element,
                                    QELAnn2DGeometry& geometry) const {
  if (!element) return;
  if (IDMPoint2D_var point{element}) {
    PointOf(point, geometry);
  } else if (IDMLine2D_var{element}) {
    LineOf(element, geometry);
  } else if (IDMCircle2D_var circle{element}) {
    CircleOf(element, circle, geometry);
  } else if (IDMEllipse2D_var ellipse{element}) {
    EllipseOf(element, ellipse, geometry);
  } else if (IDMCurve2D_var curve{element}) {
    geometry = QELAnn2DGeometry(QELAnnCurve2D(curve));
  }
}
