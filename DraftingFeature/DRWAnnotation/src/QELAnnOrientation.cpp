/*
 * Free functions that put 2D dimension geometry into a reading order and relate 3D planes to the
 * view. They flip vectors so they point rightward, order dimension and extension lines, and
 * compute a leader's reference angle. They also test whether a cylinder's axis lies in the plane
 * drawn by a sketch curve, and measure how far a direction tilts from the view normal. Most
 * integer results use 1 for success or true and 0 otherwise. Lengths are compared with the
 * drafting length tolerance through Tolerance().
 */
#include "QELAnnOrientation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "QELAnnSurfEval.h"
#include "QELDrwTolerance.h"
#include "QELI2DCurve.h"
#include "QELISketch.h"
#include "QELISpecObject.h"
#include "QELMathPlane.h"
#include "QELMathTransformation.h"
#include "QELPCurve.h"

namespace {

double Tolerance() { return GetDrwTolerance(DRW_TOL_LENGTH); }

double Length(double x, double y) { return std::hypot(x, y); }

// The angle from a to b, brought into [0, 2pi).
double AngleFromTo(double ax, double ay, double bx, double by) {
  // atan2 of the cross and dot products gives the signed angle. For a=(1,0) and b=(0,-1): cross
  // -1, dot 0, angle -pi/2, which becomes 3pi/2.
  double angle = std::atan2(ax * by - ay * bx, ax * bx + ay * by);
  if (angle < 0) angle += 2 * std::numbers::pi;
  return angle;
}

void Copy(const double* from, double* to) {
  to[0] = from[0];
  to[1] = from[1];
}

// Orders one extension line; false when its points lie on its centre.
bool OrderExtLine(const double* r, const double* d, const double* c, int& order, double* outA,
                  double* outB) {
  const double t = Tolerance();
  double ax = r[0] - c[0], ay = r[1] - c[1], bx = d[0] - c[0], by = d[1] - c[1];
  const double la = Length(ax, ay), lb = Length(bx, by);
  // A point sitting on the centre would make the normalisation below divide by nearly zero.
  if (la <= t || lb <= t) return false;
  // z is the cross product of the unit vectors from c to r and from c to d, i.e. the sine of the
  // turn from r to d. For r-direction (1,0) and d-direction (0,-1), z is -1, so the points are
  // swapped and order is 2.
  const double z = (ax / la) * (by / lb) - (ay / la) * (bx / lb);
  // A near-zero z, meaning collinear or opposite points, keeps the given order even when z is
  // slightly negative.
  const bool exchange = std::abs(z) > t && z < 0;
  Copy(exchange ? d : r, outA);
  Copy(exchange ? r : d, outB);
  order = exchange ? 2 : 1;
  return true;
}

// The 3D point of sketch coordinates (u, v).
QELMathPoint SketchPoint(const double* origin, const QELMathVector& h, const QELMathVector& v,
                         const double* uv) {
  return QELMathPoint(origin[0], origin[1], origin[2]) + h * uv[0] + v * uv[1];
}

// The section plane that a sketch curve draws: through its start, spanned by its chord
// and the sketch normal.
bool SectionPlane(const QELI2DCurve_var& curve, QELMathPlane& plane) {
  QELISpecObject_var feature(curve);
  if (!feature) return false;
  QELISketch_var sketch(QELISpecObject_var(feature->GetFather(), QELAdopt));
  double origin[3], h[3], v[3], start[2], end[2];
  if (!sketch || FAILED(sketch->GetAbsolutAxis(origin, h, v)) ||
      FAILED(curve->GetStartPoint(start)) || FAILED(curve->GetEndPoint(end)))
    return false;
  const QELMathVector hv(h[0], h[1], h[2]), vv(v[0], v[1], v[2]);
  const QELMathPoint p1 = SketchPoint(origin, hv, vv, start), p2 = SketchPoint(origin, hv, vv, end);
  try {
    // The plane passes through p1 and takes the chord p1→p2 and the sketch normal h×v as its two
    // directions.
    plane = QELMathPlane(p1, QELMathDirection(p2 - p1), QELMathDirection(hv.Cross(vv)));
  } catch (const std::domain_error&) {
    return false;  // a closed curve has no chord
  }
  return true;
}

}  // namespace

int AreIdentical(const double* p, const double* q) {
  // Null points never count as identical.
  if (!p || !q) return 0;
  const double t = Tolerance();
  const double dx = p[0] - q[0], dy = p[1] - q[1];
  // Squared distance is compared with squared tolerance, which avoids a square root; a point
  // exactly at the tolerance is not identical.
  return dx * dx + dy * dy < t * t ? 1 : 0;
}

int AnnOrientVector(double* v) {
  // Returns 1 when the vector was reversed, so callers can swap the ends or sides that depend on
  // it.
  if (!v) return 0;
  // An angle in (pi/2, 3pi/2] is a vector pointing left, or straight down.
  if (v[0] < 0 || (v[0] == 0 && v[1] < 0)) {
    v[0] = -v[0];
    v[1] = -v[1];
    return 1;
  }
  return 0;
}

int AnnOrientDimLine(int kind, const double* p1, const double* p2, const double*, int& order1,
                     int& order2, int& side) {
  // Only kinds 1 and 4 are handled, and the fourth pointer is not read. On a 0 return the outputs
  // are left untouched.
  if (!p1 || !p2 || (kind != 1 && kind != 4)) return 0;
  double v[2] = {p2[0] - p1[0], p2[1] - p1[1]};
  const double length = Length(v[0], v[1]);
  // The length bounds are fixed numbers, not the drafting tolerance.
  if (length <= 0.001 || length >= 100000) return 0;
  // For p1=(5,0) and p2=(0,0), v=(-5,0) is flipped, so order1=2, order2=1, and side 1 becomes 2,
  // because 3 - side swaps 1 and 2.
  const bool backwards = AnnOrientVector(v) == 1;
  order1 = backwards ? 2 : 1;
  order2 = backwards ? 1 : 2;
  if (backwards) side = 3 - side;
  return 1;
}

int AnnOrientExtLine(int count, const double* r1, const double* d1, const double* c1,
                     const double* r2, const double* d2, const double* c2, int& order1, int& order2,
                     double* out1a, double* out1b, double* out2a, double* out2b) {
  // Counts other than 1 or 2 return 1 without touching any output.
  if (count != 1 && count != 2) return 1;
  if (!r1 || !d1 || !c1 || !out1a || !out1b) return 0;
  if (!OrderExtLine(r1, d1, c1, order1, out1a, out1b)) return 0;
  // With a single line, none of the second line's pointers are read.
  if (count == 1) return 1;
  if (!r2 || !d2 || !c2 || !out2a || !out2b) return 0;
  return OrderExtLine(r2, d2, c2, order2, out2a, out2b) ? 1 : 0;
}

double AnnAngleRefLdr(const double* e, const double* f) {
  const double t = Tolerance();
  if (!e || !f || Length(e[0], e[1]) <= t || Length(f[0], f[1]) <= t) return 0;
  // (-e1, e0) is e turned a quarter turn anticlockwise, so theta is measured from that
  // perpendicular to f.
  const double theta = AngleFromTo(-e[1], e[0], f[0], f[1]);
  const double pi = std::numbers::pi;
  // Only angles strictly between pi/2 and 3pi/4 are shifted by pi. For example, 2.0 rad becomes
  // about 5.14 rad.
  return theta > pi / 2 && theta < 3 * pi / 4 ? theta + pi : theta;
}

void AnnOrientNormal(double x, double y, double* direction) {
  if (!direction) return;
  const double t = Tolerance();
  // Near-horizontal input snaps to (1,0) and near-vertical input to (0,1); anything else is
  // flipped into the upper half-plane. Because y is tested first, input near zero in both
  // components becomes (1,0), so `length` below is never near zero.
  if (std::abs(y) < t) {
    x = 1, y = 0;
  } else if (std::abs(x) < t) {
    x = 0, y = 1;
  } else if (y < 0) {
    x = -x, y = -y;
  }
  const double length = Length(x, y);
  direction[0] = x / length;
  direction[1] = y / length;
}

HRESULT GetCurveExtremities(QELGeometry* curve, double* start, double* end) {
  auto* onSurface = dynamic_cast<QELPCurve*>(curve);
  // Only parametric curves on a surface are accepted; other geometry, or a null output pointer,
  // fails.
  if (!onSurface || !start || !end) return E_FAIL;
  QELMathPoint2D first, last;
  onSurface->GetExtremities(first, last);
  first.GetCoord(start[0], start[1]);
  last.GetCoord(end[0], end[1]);
  return S_OK;
}

int IsAxisInSectionPlane(const QELCell_var& cell, const QELI2DCurve_var& curve,
                         const QELMathTransformation* transfo) {
  if (!cell || !curve) return 0;
  QELAnnSurfEval eval(cell);
  QELCylinder_var cylinder = eval.AsCylinder();
  if (!cylinder || eval.GetSurfType() != QELAnnSurfCylinder) return 0;
  QELMathPlane section;
  if (!SectionPlane(curve, section)) return 0;
  try {
    // The section plane is carried through the inverse transformation before it is compared with
    // the cylinder's axis.
    if (transfo) section = transfo->Inverse() * section;
  } catch (const std::domain_error&) {
    return 0;  // a singular transformation carries no plane
  }
  const QELAxis axis = cylinder->GetAxis();
  double a = 0, b = 0;
  cylinder->GetHeightLimits(a, b);
  const double t = Tolerance();
  // This is the axis point at the lower height limit. One point is enough, because the parallel
  // test already keeps the whole axis at the same distance from the plane.
  const QELMathPoint axisStart = axis.origin + axis.third * a;
  // Parallelism uses t² on the dot product with the normal, which is stricter than the t used for
  // the distance.
  const bool parallel = std::abs(axis.third.Dot(section.GetNormal())) < t * t;
  return parallel && std::abs(section.DistanceTo(axisStart)) < t ? 1 : 0;
}

double GetForeshorteningAngle(const QELMathPlane& viewPlane, const QELMathPlane& measurePlane,
                              const double* direction) {
  if (!direction) return 0;
  // The direction is given in the measure plane's own coordinates and is mapped into space through
  // its two directions.
  const QELMathVector inSpace = measurePlane.GetFirstDirection() * direction[0] +
                                measurePlane.GetSecondDirection() * direction[1];
  const double length = inSpace.Norm();
  if (length == 0) return 0;
  const double cosine = inSpace.Dot(viewPlane.GetNormal()) / length;
  // Clamping stops rounding past ±1 from making acos return NaN. The result, in [0, pi], is the
  // angle between the direction and the view normal.
  return std::acos(std::clamp(cosine, -1.0, 1.0));
}
