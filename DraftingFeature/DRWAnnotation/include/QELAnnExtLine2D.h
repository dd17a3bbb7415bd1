// A segment of a view that stands for a larger element: a circular arc seen edge-on
// shows its visible segment, while a radius or diameter measures the whole diameter
// (the extension). Radius and diameter edge dimensions attach to the extension, every
// other type to the visible segment.
#pragma once

#include "QELAnnLine2D.h"

class QELAnnExtLine2D : public QELAnnLine2D {
  QEL_DECLARE_CLASS
 public:
  QELAnnExtLine2D() = default;
  QELAnnExtLine2D(const QELAnnPoint2D& start, const QELAnnPoint2D& end,
                  const QELAnnPoint2D& extStart, const QELAnnPoint2D& extEnd);
  QELAnnExtLine2D(const QELAnnExtLine2D&) = default;
  QELAnnExtLine2D& operator=(const QELAnnExtLine2D&) = default;
  ~QELAnnExtLine2D() override;

  HRESULT GetAnchorPoint(QELDrwDimType type, const double* pick, const double* direction,
                         double* points, QELAnnAssociativity& record) const override;
  HRESULT GetAnchorPoint(QELDrwDimType type, QELAnnAssociativity& record, const double* direction,
                         double* points) const override;
  using QELAnn2DGeoObject::GetListOfAnchorPoint;
  bool GetListOfAnchorPoint(QELDrwDimType type, const double* direction, int& count,
                            double*& points, QELAnnAssociativity*& records) const override;
  using QELAnnLine2D::GetRefPoint;
  bool GetRefPoint(QELDrwDimType type, const double* point, const double* direction, double value,
                   QELDimPositioningDomain domain, const QELAnnAssociativity& record,
                   double* out) const override;
  using QELAnnLine2D::GetPositioningData;
  bool GetPositioningData(QELDrwDimType type, const double* point, const double* direction,
                          const QELAnnAssociativity& record, double& value,
                          QELDimPositioningDomain& domain) const override;

  virtual QELAnnPoint2D GetExtStartPoint() const;
  virtual QELAnnPoint2D GetExtEndPoint() const;

 private:
  // The segment a type attaches to.
  QELAnnLine2D SegmentFor(QELDrwDimType type) const;

  QELAnnPoint2D _extStart;
  QELAnnPoint2D _extEnd;
};
