// A circle or circular arc of space: it runs from centre + start vector through its
// angle, counter-clockwise about first axis x second axis.
#pragma once

#include "QELAnnCurve.h"
#include "QELAnnPoint.h"
#include "QELMathDirection.h"
#include "QELMathVector.h"

class QELMathCircle;

class QELAnnCircle : public QELAnnCurve {
  QEL_DECLARE_CLASS
 public:
  QELAnnCircle() = default;
  // Closed when the angle is within the angular tolerance of a full turn.
  QELAnnCircle(const QELAnnPoint& center, const QELMathVector& startVector,
               const QELMathDirection& firstAxis, const QELMathDirection& secondAxis, double angle);
  QELAnnCircle(const QELAnnCircle&) = default;
  QELAnnCircle& operator=(const QELAnnCircle&) = default;
  ~QELAnnCircle() override;

  unsigned char IsIncluded(const QELMathPlane& plane) const override;
  // Face-on a 2D circle, obliquely the full 2D ellipse, edge-on a 2D segment (an
  // extended one for an arc, whose extension is the whole diameter).
  HRESULT ProjectOnPlane(const QELMathPlane& plane, QELAnn2DGeoObject*& out) const override;
  HRESULT GetSupportPlane(QELMathPlane& plane) const override;
  // The flag fixed at construction.
  unsigned char IsClosed() const override { return _closed; }
  // The characteristic points across a direction (three doubles): for a circle its two
  // points across it, for an arc its ends then those of the two points on it. points
  // is a new array of three doubles per point owned by the caller. E_FAIL, count 0
  // and no array, when the direction is (nearly) normal to the circle or null.
  virtual HRESULT GetListOfAnchorPoint(const double* direction, int& count, double*& points) const;

  QELAnnPoint GetCenter() const { return _center; }
  double GetRadius() const { return _radius; }
  double GetAngle() const { return _angle; }
  QELAnnPoint GetStartPoint() const;
  QELAnnPoint GetEndPoint() const;
  QELMathCircle AsCircle() const;

 private:
  QELMathVector StartVector() const;
  QELMathDirection FirstAxis() const;
  QELMathDirection SecondAxis() const;
  // Unit first axis x second axis.
  QELMathVector Axis() const;
  HRESULT ProjectEdgeOn(const QELMathPlane& plane, QELAnn2DGeoObject*& out) const;

  QELAnnPoint _center;
  double _startVector[3] = {0.0, 0.0, 0.0};
  double _firstAxis[3] = {1.0, 0.0, 0.0};
  double _secondAxis[3] = {0.0, 1.0, 0.0};
  double _radius = 0.0;
  double _angle = 0.0;
  unsigned char _closed = 0;
};
