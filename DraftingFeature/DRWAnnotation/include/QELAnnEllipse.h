// An ellipse or elliptic arc of space: the point at parameter t is centre + major cos t
// U + minor sin t V, with U and V the support plane's directions, between the start and
// end angles. Projecting it uses a private geometry factory made on first use.
#pragma once

#include "QELAnnCurve.h"
#include "QELMathPlane.h"

class QELGeoFactory;
class QELProjectionCrvSur;

class QELAnnEllipse : public QELAnnCurve {
  QEL_DECLARE_CLASS
 public:
  QELAnnEllipse() = default;
  QELAnnEllipse(const QELMathPlane& plane, double majorRadius, double minorRadius,
                double startAngle, double endAngle);
  QELAnnEllipse(const QELMathPoint& center, const QELMathDirection& majorAxis,
                const QELMathDirection& minorAxis, double majorRadius, double minorRadius,
                double startAngle, double endAngle);
  // The private factory is never copied.
  QELAnnEllipse(const QELAnnEllipse& other);
  QELAnnEllipse& operator=(const QELAnnEllipse& other);
  ~QELAnnEllipse() override;

  unsigned char IsIncluded(const QELMathPlane& plane) const override;
  // Through the modeler's projection: a 2D ellipse, a 2D circle, or edge-on the 2D
  // segment it covers.
  HRESULT ProjectOnPlane(const QELMathPlane& plane, QELAnn2DGeoObject*& out) const override;
  HRESULT GetSupportPlane(QELMathPlane& plane) const override;
  // The sweep (end - start, plus 2pi when negative) is a full turn.
  unsigned char IsClosed() const override;

  void GetCenter(QELMathPoint& center) const { center = _plane.GetOrigin(); }
  void GetMajorAxis(QELMathVector& axis) const { axis = _plane.GetFirstDirection(); }
  void GetMinorAxis(QELMathVector& axis) const { axis = _plane.GetSecondDirection(); }
  // A null pointer is ignored.
  void GetMajorRadius(double* radius) const;
  void GetMinorRadius(double* radius) const;
  void GetStartAngle(double* angle) const;
  void GetEndAngle(double* angle) const;

 private:
  QELGeoFactory* Factory() const;
  // The first conic among the solutions, else the segment their line pieces cover.
  HRESULT ReadSolutions(const QELProjectionCrvSur& projection, const QELMathPlane& plane,
                        QELAnn2DGeoObject*& out) const;

  mutable QELGeoFactory* _factory = nullptr;  // one reference held
  QELMathPlane _plane;
  double _majorRadius = 1.0;
  double _minorRadius = 1.0;
  double _startAngle = 0.0;
  double _endAngle = 6.283185307179586;
};
