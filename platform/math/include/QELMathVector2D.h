// A free vector of the plane.
#pragma once

class QELMathVector2D {
 public:
  QELMathVector2D() = default;
  QELMathVector2D(double x, double y) : _x(x), _y(y) {}

  double GetX() const { return _x; }
  double GetY() const { return _y; }
  void GetCoord(double& x, double& y) const;
  void SetCoord(double x, double y);

  double Norm() const;
  double SquareNorm() const;
  bool IsNull(double tolerance = 0.0) const;
  // Raises std::domain_error on a null vector.
  void Normalize();

  double Dot(const QELMathVector2D& other) const;
  // The z component of the 3D cross product.
  double Cross(const QELMathVector2D& other) const;
  // Signed angle from this vector to other, in radians in ]-pi, pi]; 0 when either
  // is null.
  double GetAngleTo(const QELMathVector2D& other) const;

  QELMathVector2D operator+(const QELMathVector2D& other) const;
  QELMathVector2D operator-(const QELMathVector2D& other) const;
  QELMathVector2D operator-() const;
  QELMathVector2D operator*(double factor) const;
  friend QELMathVector2D operator*(double factor, const QELMathVector2D& v) { return v * factor; }

  bool operator==(const QELMathVector2D& other) const = default;
  bool IsEqual(const QELMathVector2D& other, double tolerance) const;

 private:
  double _x = 0.0;
  double _y = 0.0;
};
