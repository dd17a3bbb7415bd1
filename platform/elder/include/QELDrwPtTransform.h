// The mapping of the Elder annotation engine's display output (points, angles, polylines,
// circle arcs) into a representation's frame: the output transformation that tcvcor
// gave the current entity (QELElderDisplayRoutines.h).
//
// With the matrix m given to tcvcor as rows of three reals (m[0] m[1] m[2] / m[3] m[4]
// m[5] / m[6] m[7] m[8]) and its output factor f (tcvcor's second real), a point (x, y)
// goes to
//   x' = f * (m[0] x + m[1] y + m[2]),   y' = f * (m[3] x + m[4] y + m[5]).
// The third element of the first two rows is a translation (0 where the drawing code
// calls tcvcor); the third row is not used. The view scale (tcvcor's first real) is not
// applied again: the matrix carries it. Without a tcvcor since the last v2sco4 the
// transformation is the identity.
//
// A transform reads the engine's transformation when it is made: make a fresh one for
// each element, while the entity is current.
#pragma once

class QELDrwPtTransform {
 public:
  // The current entity's output transformation.
  QELDrwPtTransform();
  // An explicit one: f and the nine reals of tcvcor (rows of three).
  QELDrwPtTransform(double factor, const double matrix[9]);

  // Point in place: (x, y).
  void ApplyToPoint(double& x, double& y) const;
  void ApplyToPoint(float& x, float& y) const;
  // xy[0], xy[1].
  void ApplyToPoint(float xy[2]) const;
  void ApplyToPoint(double xy[2]) const;
  // Direction angle in radians, in place: the angle of the mapped direction
  // (cos a, sin a) (translation left out). Not normalised into [0, 2 pi).
  void ApplyToAngle(double& radians) const;
  // pointCount points (x, y), 2 * pointCount floats, in place. Nothing for a count
  // below 1 or a null buffer.
  void ApplyToPolyLine(int pointCount, float* xy) const;
  void ApplyToPolyLine(int pointCount, double* xy) const;
  // A circle arc of the engine, in place: values[0..4] = centre x, centre y, radius,
  // start and end angle (radians, counter-clockwise from start to end). The centre is
  // mapped as a point, the radius multiplied by the linear scale sqrt(|det|), both
  // angles mapped as directions; a mirroring matrix (det < 0) reverses the arc's sense,
  // so start and end are exchanged to keep it counter-clockwise.
  void ApplyToCircle(double values[5]) const;

  // The linear part's scale factor sqrt(|det|) (f included), and whether it mirrors.
  double GetScale() const;
  int IsMirroring() const;
  // The six coefficients in use, f applied: a b c / d e g as in x' = a x + b y + c,
  // y' = d x + e y + g.
  void GetCoefficients(double coefficients[6]) const;

 private:
  double _a[6] = {1, 0, 0, 0, 1, 0};
};
