// An affine transformation of 3D space: x -> M x + T, with M a 3x3 matrix and T a
// translation vector.
//
// Product convention: (a * b) applied to x is a(b(x)): the right operand acts
// first, as with matrices.
#pragma once

#include "QELMath3x3Matrix.h"
#include "QELMathDirection.h"
#include "QELMathPlane.h"
#include "QELMathPoint.h"
#include "QELMathVector.h"

class QELMathTransformation {
 public:
  // The identity.
  QELMathTransformation() = default;
  QELMathTransformation(const QELMath3x3Matrix& matrix, const QELMathVector& translation);
  // The translation by v.
  explicit QELMathTransformation(const QELMathVector& translation);

  // The rotation by angle (radians, counterclockwise seen from the tip of axis)
  // about the line through point along axis.
  static QELMathTransformation Rotation(const QELMathPoint& point, const QELMathDirection& axis,
                                        double angle);
  // The same with the angle in degrees.
  static QELMathTransformation RotationInDegrees(const QELMathPoint& point,
                                                 const QELMathDirection& axis, double degrees);

  const QELMath3x3Matrix& GetMatrix() const { return _matrix; }
  const QELMathVector& GetVector() const { return _translation; }
  void SetMatrix(const QELMath3x3Matrix& matrix) { _matrix = matrix; }
  void SetVector(const QELMathVector& translation) { _translation = translation; }

  // Raises std::domain_error when the matrix is singular.
  QELMathTransformation Inverse() const;
  bool IsIdentity(double tolerance = 1.0e-12) const;
  // Preserves lengths: the matrix is orthogonal.
  bool IsIsometry(double tolerance = 1.0e-9) const;

  QELMathTransformation operator*(const QELMathTransformation& right) const;
  QELMathPoint operator*(const QELMathPoint& p) const;
  // Vectors are free: the translation does not act on them.
  QELMathVector operator*(const QELMathVector& v) const;
  // The image made unit again; raises std::domain_error when the matrix sends the
  // direction to a null vector.
  QELMathDirection operator*(const QELMathDirection& d) const;
  // Origin and directions transformed; raises std::domain_error when the image
  // directions no longer span a plane.
  QELMathPlane operator*(const QELMathPlane& plane) const;

  bool operator==(const QELMathTransformation& other) const;

 private:
  QELMath3x3Matrix _matrix;
  QELMathVector _translation;
};
