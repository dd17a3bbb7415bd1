// An ellipse or an elliptic arc of a view: with U the major axis and V = (-U.y, U.x),
// the point at parameter t is centre + major cos t U + minor sin t V, between the start
// and end angles. A dimension attaches to its centre, its ends, or its extreme points
// across the measuring direction.
#pragma once

#include "QELAnnCurve2D.h"
#include "QELAnnPoint2D.h"
#include "QELMathDirection2D.h"

class QELAnnEllipse2D : public QELAnnCurve2D {
  QEL_DECLARE_CLASS
 public:
  // Centre at the origin, radii 0, the x axis, and a full turn (0 to 2pi).
  QELAnnEllipse2D() = default;
  // A full ellipse: angles 0 to 2pi.
  QELAnnEllipse2D(const QELAnnPoint2D& center, double majorRadius, double minorRadius,
                  const QELMathDirection2D& majorAxis);
  QELAnnEllipse2D(const QELAnnPoint2D& center, double majorRadius, double minorRadius,
                  const QELMathDirection2D& majorAxis, double startAngle, double endAngle);
  QELAnnEllipse2D(const QELAnnEllipse2D&) = default;
  QELAnnEllipse2D& operator=(const QELAnnEllipse2D&) = default;
  ~QELAnnEllipse2D() override;

  HRESULT GetAnchorPoint(QELDrwDimType type, const double* pick, const double* direction,
                         double* points, QELAnnAssociativity& record) const override;
  HRESULT GetAnchorPoint(QELDrwDimType type, QELAnnAssociativity& record, const double* direction,
                         double* points) const override;
  using QELAnn2DGeoObject::GetListOfAnchorPoint;
  bool GetListOfAnchorPoint(QELDrwDimType type, const double* direction, int& count,
                            double*& points, QELAnnAssociativity*& records) const override;
  HRESULT GetCarPoint(const QELAnnAssociativity& record, double* point) const override;
  HRESULT GetCarPoint(const double* pick, double* point) const override;
  bool GetRefPoint(QELDrwDimType type, const double* point, const double* direction, double value,
                   QELDimPositioningDomain domain, const QELAnnAssociativity& record,
                   double* out) const override;
  bool GetRefPoint(const double* point, const double* direction, double* out,
                   double offset) const override;
  HRESULT GetPositioningData(const double* point, const double* direction,
                             const QELAnnAssociativity& record, QELDimPositioningDomain& domain,
                             double* distances) const override;
  bool GetPositioningData(QELDrwDimType type, const double* point, const double* direction,
                          const QELAnnAssociativity& record, double& value,
                          QELDimPositioningDomain& domain) const override;

  // The sweep is a full turn within the angle tolerance.
  bool IsClosed() const override;

  QELAnnPoint2D GetCenter() const { return _center; }
  QELMathDirection2D GetMajorAxis() const { return _majorAxis; }
  double GetMajorRadius() const { return _majorRadius; }
  double GetMinorRadius() const { return _minorRadius; }
  // A null pointer is ignored.
  void GetStartAngle(double* angle) const;
  void GetEndAngle(double* angle) const;
  QELAnnPoint2D GetStartPoint() const;
  QELAnnPoint2D GetEndPoint() const;

 private:
  QELMathPoint2D PointAt(double parameter) const;
  // The two extreme points across a direction, where the tangent is parallel to it.
  void ExtremePoints(const double* direction, QELMathPoint2D& first, QELMathPoint2D& second) const;
  // The extreme point of a kind (0 or 1) across a direction, in the order a stored
  // record names them.
  QELMathPoint2D ExtremePoint(const double* direction, int kind) const;
  // The half width of the ellipse measured along a direction.
  double HalfExtent(const double* direction) const;
  // Counter-clockwise angle in [0, 2pi) from the start point to a point, about the centre.
  // Arcs hold it against the parametric sweep (end - start angle): the two differ on an
  // ellipse, and stored dimensions were placed by that rule.
  double AngleOf(const QELMathPoint2D& point) const;

  QELAnnPoint2D _center;
  QELMathDirection2D _majorAxis;
  double _majorRadius = 0.0;
  double _minorRadius = 0.0;
  double _startAngle = 0.0;
  double _endAngle = 6.283185307179586;
};
