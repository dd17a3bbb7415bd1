// A point of space: a vertex, or the centre of a circle.
#pragma once

#include "QELAnn3DGeoObject.h"
#include "QELMathPoint.h"

class QELAnnPoint2D;

class QELAnnPoint : public QELAnn3DGeoObject {
  QEL_DECLARE_CLASS
 public:
  QELAnnPoint() = default;
  // Three coordinates; a null array leaves the origin.
  explicit QELAnnPoint(const double* coord);
  QELAnnPoint(const QELMathPoint& point);
  QELAnnPoint(const QELAnnPoint&) = default;
  QELAnnPoint& operator=(const QELAnnPoint&) = default;
  ~QELAnnPoint() override;

  unsigned char IsIncluded(const QELMathPlane& plane) const override;
  HRESULT ProjectOnPlane(const QELMathPlane& plane, QELAnn2DGeoObject*& out) const override;
  // The plane parameters of the point's orthogonal projection; always S_OK.
  HRESULT ProjectOnPlane(const QELMathPlane& plane, QELAnnPoint2D& out) const;

  // Three coordinates in and out; a null array is ignored.
  void SetCoord(const double* coord);
  void GetCoord(double* coord) const;
  QELMathPoint AsPoint() const { return QELMathPoint(_x, _y, _z); }
  double DistanceTo(const QELAnnPoint& other) const;

 private:
  double _x = 0.0;
  double _y = 0.0;
  double _z = 0.0;
};
