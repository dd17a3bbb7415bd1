/*
 * Helpers for 2D annotation code: the drawing length tolerance and its square, unit vectors,
 * counter-clockwise angles, and AnchorList, which hands anchors out as caller-owned arrays.
 */
#include "QELAnn2DTools.h"

#include <cmath>

#include "QELDrwTolerance.h"
#include "QELMathConstants.h"

namespace QELAnn2DTools {

double Tol() { return GetDrwTolerance(DRW_TOL_LENGTH); }

double Tol2() { return Tol() * Tol(); }

QELMathVector2D Unit(const QELMathVector2D& v) {
  const double norm = v.Norm();
  // A zero vector stays zero instead of dividing by zero.
  return norm > 0.0 ? v * (1.0 / norm) : QELMathVector2D();
}

double CounterClockwiseAngle(const QELMathVector2D& from, const QELMathVector2D& to) {
  const double angle = std::atan2(from.Cross(to), from.Dot(to));
  // atan2 answers in (-π, π]; shifting negatives by 2π gives [0, 2π), so -π/2 becomes 3π/2.
  return angle < 0.0 ? angle + 2.0 * QELPI : angle;
}

QELAnnAssociativity& AnchorList::Add(const QELMathPoint2D& point) {
  _points.push_back(point);
  return _records.emplace_back();
}

void AnchorList::Add(const QELMathPoint2D& point, const QELAnnAssociativity& record) {
  _points.push_back(point);
  _records.push_back(record);
}

void AnchorList::HandOut(int& count, double*& points, QELAnnAssociativity*& records) const {
  count = Size();
  points = nullptr;
  records = nullptr;
  if (count == 0) return;
  // Points go out interleaved, x then y, in arrays from new[] that the caller frees with delete[].
  // An empty list hands out null arrays.
  points = new double[2 * count];
  records = new QELAnnAssociativity[count];
  for (int i = 0; i < count; ++i) {
    Write(_points[i], points + 2 * i);
    records[i] = _records[i];
  }
}

}  // namespace QELAnn2DTools
