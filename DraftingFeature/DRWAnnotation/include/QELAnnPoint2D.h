// A point of a view, in the view plane's coordinates: a vertex, or an element seen
// end-on. A dimension attaches to the point itself.
#pragma once

#include "QELAnn2DGeoObject.h"
#include "QELMathPoint2D.h"

class QELAnnPoint;
class QELMathPlane;

class QELAnnPoint2D : public QELAnn2DGeoObject {
  QEL_DECLARE_CLASS
 public:
  QELAnnPoint2D() = default;
  QELAnnPoint2D(double x, double y);
  // A null array leaves the origin.
  explicit QELAnnPoint2D(const double* coord);
  QELAnnPoint2D(const QELMathPoint2D& point);
  QELAnnPoint2D(const QELAnnPoint2D&) = default;
  QELAnnPoint2D& operator=(const QELAnnPoint2D&) = default;
  ~QELAnnPoint2D() override;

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

  // Two coordinates in and out; a null array is ignored.
  void SetCoord(const double* coord);
  void GetCoord(double* coord) const;
  QELMathPoint2D AsPoint() const;
  double DistanceTo(const QELAnnPoint2D& other) const;
  // The point of the plane at parameters (x, y); S_OK.
  HRESULT ConvertTo3D(const QELMathPlane& plane, QELAnnPoint& point) const;

 private:
  double _x = 0.0;
  double _y = 0.0;
};
