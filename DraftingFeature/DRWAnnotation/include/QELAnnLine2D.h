// A segment of a view, oriented from its start to its end: a straight edge, or a face
// seen edge-on. A dimension attaches to its ends or its middle.
#pragma once

#include "QELAnn2DGeoObject.h"
#include "QELAnnPoint2D.h"
#include "QELMathDirection2D.h"

class QELMathLine2D;

class QELAnnLine2D : public QELAnn2DGeoObject {
  QEL_DECLARE_CLASS
 public:
  QELAnnLine2D() = default;
  QELAnnLine2D(const QELAnnPoint2D& start, const QELAnnPoint2D& end);
  QELAnnLine2D(const QELAnnLine2D&) = default;
  QELAnnLine2D& operator=(const QELAnnLine2D&) = default;
  ~QELAnnLine2D() override;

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

  virtual QELAnnPoint2D GetStartPoint() const;
  virtual QELAnnPoint2D GetEndPoint() const;
  // The unit direction from start to end; the x axis for a segment of no length.
  virtual QELMathDirection2D GetDirection() const;
  // True when the point (two doubles) lies on the segment; false for a null array.
  virtual bool IsIncluded(const double* point) const;

  QELMathLine2D AsLine() const;

 private:
  QELAnnPoint2D _start;
  QELAnnPoint2D _end;
};
