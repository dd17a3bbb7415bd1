// A free curve of a view: a projected modeler curve on the view plane, or a sketched
// 2D curve. A dimension attaches to its ends, or to a point at a parameter of its
// sketcher curve. Circles and ellipses derive from it and leave its handles empty.
#pragma once

#include "IDMCurve2D.h"
#include "QELAnn2DGeoObject.h"
#include "QELI2DCurve.h"
#include "QELListPtrQELPCurve.h"
#include "QELPCurve_var.h"

class QELAnnCurve2D : public QELAnn2DGeoObject {
  QEL_DECLARE_CLASS
 public:
  QELAnnCurve2D() = default;
  // The end points are the surface parameters of the curve's limits.
  explicit QELAnnCurve2D(const QELPCurve_var& curve);
  // The end points are the sketcher curve's.
  explicit QELAnnCurve2D(const IDMCurve2D_var& curve);
  // Keeps the handle only: the end points stay at the origin.
  explicit QELAnnCurve2D(const QELI2DCurve_var& curve);
  // Keeps nothing of the list: an empty curve.
  explicit QELAnnCurve2D(const QELListPtrQELPCurve& curves);
  QELAnnCurve2D(const QELAnnCurve2D& other);
  QELAnnCurve2D& operator=(const QELAnnCurve2D& other);
  ~QELAnnCurve2D() override;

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

  // The end points are less than the length tolerance apart.
  virtual bool IsClosed() const;

  void GetPCurve(QELPCurve_var& curve) const { curve = _pcurve; }
  void GetCurve2D(QELI2DCurve_var& curve) const { curve = _curve2D; }
  void GetIDMCurve2D(IDMCurve2D_var& curve) const { curve = _idmCurve; }

 private:
  // The end (1) or start (0) point.
  const double* EndPoint(int extremity) const;
  // The pick's end by the sketcher curve's parameters: 1 for the end, 0 for the start.
  int NearerEndOnSketch(const double* pick) const;

  QELListPtrQELPCurve _curves;  // never filled
  QELPCurve_var _pcurve;
  QELI2DCurve_var _curve2D;
  IDMCurve2D_var _idmCurve;
  double _start[2] = {0.0, 0.0};
  double _end[2] = {0.0, 0.0};
};
