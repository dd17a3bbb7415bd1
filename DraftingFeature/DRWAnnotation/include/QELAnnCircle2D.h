// A circle or a circular arc of a view: the arc runs counter-clockwise from its start
// point through its angle. A dimension attaches to its centre, its ends, or the two
// points where it is tangent to the measuring direction.
#pragma once

#include "QELAnnCurve2D.h"
#include "QELAnnPoint2D.h"
#include "QELMathVector2D.h"

class QELMathCircleArc2D;

class QELAnnCircle2D : public QELAnnCurve2D {
  QEL_DECLARE_CLASS
 public:
  QELAnnCircle2D() = default;
  // Closed when the angle is within the length tolerance of a full turn.
  QELAnnCircle2D(const QELAnnPoint2D& center, const QELMathVector2D& startVector, double angle);
  QELAnnCircle2D(const QELAnnCircle2D&) = default;
  QELAnnCircle2D& operator=(const QELAnnCircle2D&) = default;
  ~QELAnnCircle2D() override;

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

  // The flag fixed at construction.
  bool IsClosed() const override;
  // The two points across a direction (both ends first for an arc, then those of the
  // two that lie on it). E_FAIL for a null or zero direction.
  virtual HRESULT GetListOfAnchorPoint(const double* direction, int& count, double*& points) const;

  QELAnnPoint2D GetCenter() const { return _center; }
  double GetRadius() const { return _radius; }
  double GetAngle() const { return _angle; }
  QELAnnPoint2D GetStartPoint() const;
  QELAnnPoint2D GetEndPoint() const;
  // The platform arc through the start, the middle and the end.
  QELMathCircleArc2D AsCircle() const;
  // True on the side of the chord where the arc runs, or on the chord's line.
  bool IsIncluded(const QELMathPoint2D& point) const;

 private:
  // The tangent points across a direction, T0 then T1 (four doubles).
  void TangentPoints(const double* direction, double* tangents) const;
  // Counter-clockwise angle in [0, 2pi) from the start vector to the point.
  double AngleOf(const double* point) const;
  // The start point turned about the centre by an angle.
  QELMathPoint2D Rotated(double angle) const;
  // 1 when the end is strictly nearer the point than the start, else 0.
  int NearerEnd(const QELMathPoint2D& point) const;
  void AnchorAtEnd(int extremity, QELAnnAssociativity& record, double* out) const;
  // The anchor for a pick away from the centre, the tangent point of the kind nearer it.
  void AnchorNearPick(const QELMathPoint2D& pick, const double* tangent, int kind,
                      QELAnnAssociativity& record, double* out) const;

  QELAnnPoint2D _center;
  double _startVector[2] = {0.0, 0.0};
  double _radius = 0.0;
  double _angle = 0.0;
  bool _closed = false;
};
