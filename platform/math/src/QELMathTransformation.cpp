/*
 * Affine maps of space, stored as a 3x3 matrix M and a translation T, with a point x sent to M x +
 * T. Points take the whole map. Vectors and directions take only the matrix, and a plane is
 * rebuilt from its mapped origin and its two mapped directions. A product applies its right
 * operand first. Inverse, IsIdentity and IsIsometry work directly on the matrix and the
 * translation.
 */
#include "QELMathTransformation.h"

#include <cmath>

#include "QELMathConstants.h"

QELMathTransformation::QELMathTransformation(const QELMath3x3Matrix& matrix,
                                             const QELMathVector& translation)
    : _matrix(matrix), _translation(translation) {}

// Translation only; the matrix is left to its default constructor.
QELMathTransformation::QELMathTransformation(const QELMathVector& translation)
    : _translation(translation) {}

QELMathTransformation QELMathTransformation::Rotation(const QELMathPoint& point,
                                                      const QELMathDirection& axis, double angle) {
  // Rodrigues: R = cos I + sin [a]x + (1 - cos) a a^T.
  double x = axis.GetX(), y = axis.GetY(), z = axis.GetZ();
  // t is 1 - cos(angle), the weight of the a a^T term. The rows below use the axis coordinates as
  // given, so the axis must be of unit length.
  double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  QELMath3x3Matrix r(t * x * x + c, t * x * y - s * z, t * x * z + s * y,
                     t * x * y + s * z, t * y * y + c, t * y * z - s * x,
                     t * x * z - s * y, t * y * z + s * x, t * z * z + c);
  // The point on the axis stays put: T = p - R p.
  QELMathVector p(point.GetX(), point.GetY(), point.GetZ());
  // Example: a half turn about the vertical line through (1, 1, 0) gives R p = (-1, -1, 0) and T =
  // (2, 2, 0). The point (2, 1, 0) then goes to (-2, -1, 0) + (2, 2, 0) = (0, 1, 0).
  return {r, p - r * p};
}

QELMathTransformation QELMathTransformation::RotationInDegrees(const QELMathPoint& point,
                                                               const QELMathDirection& axis,
                                                               double degrees) {
  return Rotation(point, axis, degrees * QELDegreeToRadian);
}

QELMathTransformation QELMathTransformation::Inverse() const {
  QELMath3x3Matrix inverse = _matrix.Inverse();
  // Solving y = M x + T for x gives x = M^-1 y - M^-1 T. The tests expect a singular matrix to
  // make this throw std::domain_error.
  return {inverse, -(inverse * _translation)};
}

bool QELMathTransformation::IsIdentity(double tolerance) const {
  // Both parts must be near the identity: the matrix within tolerance, and the translation length
  // at most tolerance.
  return _matrix.IsIdentity(tolerance) && _translation.Norm() <= tolerance;
}

bool QELMathTransformation::IsIsometry(double tolerance) const {
  // Judged on the matrix alone, because a translation never changes distances.
  return _matrix.IsOrthogonal(tolerance);
}

// Example: a quarter turn about z times a shift of (1, 0, 0) sends (1, 0, 0) first to (2, 0, 0)
// and then to (0, 2, 0).
QELMathTransformation QELMathTransformation::operator*(const QELMathTransformation& right) const {
  // a(b(x)) = Ma (Mb x + Tb) + Ta.
  return {_matrix * right._matrix, _matrix * right._translation + _translation};
}

QELMathPoint QELMathTransformation::operator*(const QELMathPoint& p) const {
  QELMathVector image = _matrix * QELMathVector(p.GetX(), p.GetY(), p.GetZ()) + _translation;
  return {image.GetX(), image.GetY(), image.GetZ()};
}

// A vector is a difference of points, so the translation cancels and only the matrix acts.
QELMathVector QELMathTransformation::operator*(const QELMathVector& v) const { return _matrix * v; }

QELMathDirection QELMathTransformation::operator*(const QELMathDirection& d) const {
  // The image vector is turned back into a direction. The tests expect std::domain_error when the
  // matrix flattens the direction to null.
  return QELMathDirection(_matrix * d.AsVector());
}

QELMathPlane QELMathTransformation::operator*(const QELMathPlane& plane) const {
  // Because the directions are rebuilt, a matrix that makes them null or parallel throws, as the
  // tests expect for a flattening matrix.
  return QELMathPlane(*this * plane.GetOrigin(), *this * plane.GetFirstDirection(),
                      *this * plane.GetSecondDirection());
}

bool QELMathTransformation::operator==(const QELMathTransformation& other) const {
  // Exact comparison of coefficients, with no tolerance.
  return _matrix == other._matrix && _translation == other._translation;
}
