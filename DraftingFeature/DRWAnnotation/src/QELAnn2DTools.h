// Small helpers the 2D analysed geometry shares: points and directions passed as two
// doubles, the drafting tolerances, and the anchor lists handed out to callers.
#pragma once

#include <vector>

#include "QELAnnAssociativity.h"
#include "QELMathPoint2D.h"
#include "QELMathVector2D.h"

namespace QELAnn2DTools {

// Length and coincidence tolerance (0.001) and its square.
double Tol();
double Tol2();

inline QELMathPoint2D ToPoint(const double* a) { return {a[0], a[1]}; }
inline QELMathVector2D ToVector(const double* a) { return {a[0], a[1]}; }
inline void Write(const QELMathPoint2D& p, double* out) {
  out[0] = p.GetX();
  out[1] = p.GetY();
}
// The unit vector along v; the null vector for a null v, which has no direction.
QELMathVector2D Unit(const QELMathVector2D& v);
inline double Sign(double v) { return v >= 0.0 ? 1.0 : -1.0; }
// The counter-clockwise angle in [0, 2pi) that turns from to onto to.
double CounterClockwiseAngle(const QELMathVector2D& from, const QELMathVector2D& to);

// Anchor points and their records, collected in order and handed out as the caller's
// arrays (two doubles per point, one record per point).
class AnchorList {
 public:
  // Appends the point with a default record and returns the record to fill.
  QELAnnAssociativity& Add(const QELMathPoint2D& point);
  void Add(const QELMathPoint2D& point, const QELAnnAssociativity& record);
  int Size() const { return static_cast<int>(_points.size()); }
  const QELMathPoint2D& Point(int i) const { return _points[i]; }
  const QELAnnAssociativity& Record(int i) const { return _records[i]; }
  // New arrays owned by the caller; count 0 and null arrays when the list is empty.
  void HandOut(int& count, double*& points, QELAnnAssociativity*& records) const;

 private:
  std::vector<QELMathPoint2D> _points;
  std::vector<QELAnnAssociativity> _records;
};

}  // namespace QELAnn2DTools
