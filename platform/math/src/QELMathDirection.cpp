/*
 * Keeps a unit vector: the constructors and SetCoord normalise, so a null input raises from
 * Normalize.
 */
#include "QELMathDirection.h"

QELMathDirection::QELMathDirection(double x, double y, double z) { SetCoord(x, y, z); }

QELMathDirection::QELMathDirection(const QELMathVector& v) : _v(v) { _v.Normalize(); }

void QELMathDirection::SetCoord(double x, double y, double z) {
  QELMathVector v(x, y, z);
  v.Normalize();  // raises before anything changes
  _v = v;
}

QELMathDirection QELMathDirection::operator-() const {
  QELMathDirection d(*this);
  // Negating a unit vector keeps it unit, so nothing is renormalised.
  d._v = -d._v;
  return d;
}
