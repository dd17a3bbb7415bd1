// A plane of 3D space given by an origin and two directions U and V; its normal is
// U x V made unit. The directions are kept as given (made unit), so that a plane
// built from a sketch's axes gives those axes back.
#pragma once

#include "QELMathDirection.h"
#include "QELMathPoint.h"
#include "QELMathVector.h"

class QELMathLine;

class QELMathPlane {
 public:
  // The xy plane through the origin: U the x axis, V the y axis.
  QELMathPlane() = default;
  // Raises std::domain_error when the two directions are parallel: they span no plane.
  QELMathPlane(const QELMathPoint& origin, const QELMathDirection& u, const QELMathDirection& v);
  // The plane through three points: origin p1, U towards p2, V towards p3. Raises
  // std::domain_error when the points are on one line.
  QELMathPlane(const QELMathPoint& p1, const QELMathPoint& p2, const QELMathPoint& p3);

  const QELMathPoint& GetOrigin() const { return _origin; }
  void GetDirections(QELMathDirection& u, QELMathDirection& v) const;
  const QELMathDirection& GetFirstDirection() const { return _u; }
  const QELMathDirection& GetSecondDirection() const { return _v; }
  const QELMathDirection& GetNormal() const { return _normal; }

  void SetOrigin(const QELMathPoint& origin) { _origin = origin; }
  // Same refusal as the constructor; the plane is unchanged on failure.
  void SetDirections(const QELMathDirection& u, const QELMathDirection& v);

  // origin + u U + v V.
  QELMathPoint EvalPoint(double u, double v) const;
  // The parameters (u, v) of the projection of the point on the plane.
  void GetParams(const QELMathPoint& point, double& u, double& v) const;
  QELMathPoint Project(const QELMathPoint& point) const;
  // Signed distance along the normal.
  double DistanceTo(const QELMathPoint& point) const;

  // Comparisons of normals n (this plane) and m (other): parallel when |n x m| is
  // below tolerance; with the same orientation when also n . m > 0; opposite when
  // n . m < 0.
  bool IsParallel(const QELMathPlane& other, double tolerance = 0.001) const;
  bool HasSameOrientation(const QELMathPlane& other, double tolerance = 0.001) const;
  bool IsOpposite(const QELMathPlane& other, double tolerance = 0.001) const;
  // The same oriented plane: same orientation and other's origin within tolerance
  // of this plane. The directions inside the plane may differ.
  bool IsEqual(const QELMathPlane& other, double tolerance = 0.001) const;
  // The line where the two planes meet, directed along n x m and passing through the
  // point of it nearest this plane's origin; false, the line untouched, when the
  // planes are parallel within tolerance.
  bool Intersect(const QELMathPlane& other, QELMathLine& line, double tolerance = 0.001) const;
  // The point where the line meets the plane; false, the point untouched, when the
  // line runs parallel to the plane (|d . n| below tolerance).
  bool Intersect(const QELMathLine& line, QELMathPoint& point, double tolerance = 1.0e-9) const;

  // Exact equality of origin and directions.
  bool operator==(const QELMathPlane& other) const;

 private:
  QELMathPoint _origin;
  QELMathDirection _u{1.0, 0.0, 0.0};
  QELMathDirection _v{0.0, 1.0, 0.0};
  QELMathDirection _normal{0.0, 0.0, 1.0};
};
