// An affine transformation of the plane: p -> M p + T, with M a 2x2 matrix (rows
// (a11, a12) and (a21, a22)) and T a translation vector.
//
// Product convention: (a * b) applied to p is a(b(p)): the right operand acts first,
// as with the 3D transformations.
#pragma once

#include <cmath>
#include <stdexcept>

#include "QELMathConstants.h"
#include "QELMathPoint2D.h"
#include "QELMathVector2D.h"

class QELMathTransformation2D {
 public:
  // The identity.
  QELMathTransformation2D() = default;
  QELMathTransformation2D(double a11, double a12, double a21, double a22, const QELMathVector2D& translation)
      : _a11(a11), _a12(a12), _a21(a21), _a22(a22), _t(translation) {}

  // The change from the canonical axis system ((0, 0); (1, 0), (0, 1)) to the axis
  // system (origin; u, v): the point of coordinates (x, y) goes to origin + x u + y v.
  static QELMathTransformation2D AxisChange(const QELMathPoint2D& origin, const QELMathVector2D& u,
                                            const QELMathVector2D& v) {
    return {u.GetX(), v.GetX(), u.GetY(), v.GetY(), QELMathVector2D(origin.GetX(), origin.GetY())};
  }
  // The homothety of that centre and ratio: p -> c + ratio (p - c).
  static QELMathTransformation2D Homothety(const QELMathPoint2D& centre, double ratio) {
    return {ratio, 0.0, 0.0, ratio,
            QELMathVector2D(centre.GetX() * (1.0 - ratio), centre.GetY() * (1.0 - ratio))};
  }

  // Row and column from 1 to 2; outside raises std::out_of_range.
  double GetCoef(int row, int column) const {
    if (row == 1 && column == 1) return _a11;
    if (row == 1 && column == 2) return _a12;
    if (row == 2 && column == 1) return _a21;
    if (row == 2 && column == 2) return _a22;
    throw std::out_of_range("QELMathTransformation2D::GetCoef");
  }
  const QELMathVector2D& GetVector() const { return _t; }
  double Determinant() const { return _a11 * _a22 - _a12 * _a21; }

  // Raises std::domain_error when the linear part is singular.
  QELMathTransformation2D Inverse() const {
    double d = Determinant();
    if (std::fabs(d) < QELEpsilon) throw std::domain_error("QELMathTransformation2D: singular");
    double b11 = _a22 / d, b12 = -_a12 / d, b21 = -_a21 / d, b22 = _a11 / d;
    QELMathVector2D t(-(b11 * _t.GetX() + b12 * _t.GetY()), -(b21 * _t.GetX() + b22 * _t.GetY()));
    return {b11, b12, b21, b22, t};
  }

  // A turn by a non-zero angle about a centre: an orthonormal linear part of
  // determinant 1 other than the identity. The angle is in radians, in (-pi, pi]; the
  // centre is the fixed point.
  bool IsRotation(double& angle, QELMathPoint2D& centre) const {
    const bool orthonormal = std::fabs(_a11 - _a22) < QELEpsilon &&
                             std::fabs(_a12 + _a21) < QELEpsilon &&
                             std::fabs(Determinant() - 1.0) < QELEpsilon;
    if (!orthonormal || (std::fabs(_a11 - 1.0) < QELEpsilon && std::fabs(_a21) < QELEpsilon))
      return false;
    angle = std::atan2(_a21, _a11);
    return FixedPoint(centre);
  }
  // A homothety of positive ratio other than 1 (a negative ratio is a half turn with a
  // homothety; it is not taken as a scaling). The centre is the fixed point.
  bool IsScaling(QELMathPoint2D& centre, double& ratio) const {
    if (std::fabs(_a12) >= QELEpsilon || std::fabs(_a21) >= QELEpsilon ||
        std::fabs(_a11 - _a22) >= QELEpsilon || _a11 < QELEpsilon ||
        std::fabs(_a11 - 1.0) < QELEpsilon)
      return false;
    ratio = _a11;
    return FixedPoint(centre);
  }

  QELMathTransformation2D operator*(const QELMathTransformation2D& r) const {
    return {_a11 * r._a11 + _a12 * r._a21, _a11 * r._a12 + _a12 * r._a22,
            _a21 * r._a11 + _a22 * r._a21, _a21 * r._a12 + _a22 * r._a22, (*this * r._t) + _t};
  }
  QELMathPoint2D operator*(const QELMathPoint2D& p) const {
    return {_a11 * p.GetX() + _a12 * p.GetY() + _t.GetX(), _a21 * p.GetX() + _a22 * p.GetY() + _t.GetY()};
  }
  // Vectors are free: the translation does not act on them.
  QELMathVector2D operator*(const QELMathVector2D& v) const {
    return {_a11 * v.GetX() + _a12 * v.GetY(), _a21 * v.GetX() + _a22 * v.GetY()};
  }
  bool operator==(const QELMathTransformation2D& other) const = default;

 private:
  // The point c with M c + T = c; false when M - I is singular.
  bool FixedPoint(QELMathPoint2D& centre) const {
    const double b11 = 1.0 - _a11, b12 = -_a12, b21 = -_a21, b22 = 1.0 - _a22;
    const double d = b11 * b22 - b12 * b21;
    if (std::fabs(d) < QELEpsilon) return false;
    centre = QELMathPoint2D((b22 * _t.GetX() - b12 * _t.GetY()) / d,
                            (b11 * _t.GetY() - b21 * _t.GetX()) / d);
    return true;
  }

  double _a11 = 1.0, _a12 = 0.0, _a21 = 0.0, _a22 = 1.0;
  QELMathVector2D _t;
};
