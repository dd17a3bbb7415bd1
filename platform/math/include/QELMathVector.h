// A free vector of 3D space.
#pragma once

class QELMathVector {
 public:
  QELMathVector() = default;
  QELMathVector(double x, double y, double z) : _x(x), _y(y), _z(z) {}

  double GetX() const { return _x; }
  double GetY() const { return _y; }
  double GetZ() const { return _z; }
  void GetCoord(double& x, double& y, double& z) const;
  void SetCoord(double x, double y, double z);

  double Norm() const;
  double SquareNorm() const;
  // True when the norm is at most tolerance.
  bool IsNull(double tolerance = 0.0) const;
  // Makes the vector of norm 1; raises std::domain_error on a null vector, which
  // has no direction to keep.
  void Normalize();

  // Parallel: the cross product of the two unit vectors is shorter than
  // tolerance, whatever their orientations; a null vector is parallel to nothing.
  bool IsParallel(const QELMathVector& other, double tolerance = 1.0e-9) const;
  // Orthogonal: the dot product of the two unit vectors is within tolerance of 0;
  // a null vector is orthogonal to nothing.
  bool IsOrthogonal(const QELMathVector& other, double tolerance = 1.0e-9) const;

  double Dot(const QELMathVector& other) const;
  QELMathVector Cross(const QELMathVector& other) const;

  QELMathVector operator+(const QELMathVector& other) const;
  QELMathVector operator-(const QELMathVector& other) const;
  QELMathVector operator-() const;
  QELMathVector operator*(double factor) const;
  friend QELMathVector operator*(double factor, const QELMathVector& v) { return v * factor; }
  // The dot product and the cross product, as the platform writes them.
  double operator*(const QELMathVector& other) const { return Dot(other); }
  QELMathVector operator^(const QELMathVector& other) const { return Cross(other); }
  QELMathVector& operator+=(const QELMathVector& other);
  QELMathVector& operator-=(const QELMathVector& other);
  QELMathVector& operator*=(double factor);

  // Exact comparison of the coordinates.
  bool operator==(const QELMathVector& other) const = default;
  // Within tolerance on each coordinate.
  bool IsEqual(const QELMathVector& other, double tolerance) const;

 private:
  double _x = 0.0;
  double _y = 0.0;
  double _z = 0.0;
};
