// Analysed geometry in a view: what a measured element is once expressed in the view
// plane's coordinates, and how a dimension attaches to it (anchor points chosen from a
// pick or recomputed from a stored record, characteristic points, reference points and
// positioning data). Points and directions are arrays of two doubles. Output lists are
// new arrays owned by the caller (delete[]): two doubles per point, one record per point.
#pragma once

#include "QELAnnGeoObject.h"
#include "QELDimPositioningDomain.h"
#include "QELDrwDimType.h"
#include "QELTypes.h"

class QELAnnAssociativity;

class QELAnn2DGeoObject : public QELAnnGeoObject {
  QEL_DECLARE_CLASS
 public:
  QELAnn2DGeoObject() = default;
  QELAnn2DGeoObject(const QELAnn2DGeoObject&) = default;
  QELAnn2DGeoObject& operator=(const QELAnn2DGeoObject&) = default;
  ~QELAnn2DGeoObject() override;

  // The anchor point nearest a pick (may be null); fills the record with the choice.
  // points receives one point, or two for the types that attach at two points.
  virtual HRESULT GetAnchorPoint(QELDrwDimType type, const double* pick, const double* direction,
                                 double* points, QELAnnAssociativity& record) const = 0;
  // The anchor point a stored record designates; an arc may rewrite the record when the
  // point it named has left the arc.
  virtual HRESULT GetAnchorPoint(QELDrwDimType type, QELAnnAssociativity& record,
                                 const double* direction, double* points) const = 0;
  // The anchor points strictly on the right of the line through reference along
  // direction. S_OK when at least one is kept, else E_FAIL with count 0 and no arrays.
  virtual HRESULT GetListOfAnchorPoint(QELDrwDimType type, const double* direction,
                                       const double* reference, int& count, double*& points,
                                       QELAnnAssociativity*& records) const;
  // The anchor points of the element for a dimension type along a direction.
  virtual bool GetListOfAnchorPoint(QELDrwDimType type, const double* direction, int& count,
                                    double*& points, QELAnnAssociativity*& records) const = 0;
  virtual HRESULT GetCarPoint(const QELAnnAssociativity& record, double* point) const = 0;
  virtual HRESULT GetCarPoint(const double* pick, double* point) const = 0;
  // Where the dimension's reference point goes for a value in a positioning domain.
  virtual bool GetRefPoint(QELDrwDimType type, const double* point, const double* direction,
                           double value, QELDimPositioningDomain domain,
                           const QELAnnAssociativity& record, double* out) const = 0;
  // The point offset beyond the element's edge along a direction.
  virtual bool GetRefPoint(const double* point, const double* direction, double* out,
                           double offset) const = 0;
  // The domain of a point along a direction and its two distances to the element's edges.
  virtual HRESULT GetPositioningData(const double* point, const double* direction,
                                     const QELAnnAssociativity& record,
                                     QELDimPositioningDomain& domain, double* distances) const = 0;
  // The value and domain that place a point along a direction relative to the element.
  virtual bool GetPositioningData(QELDrwDimType type, const double* point, const double* direction,
                                  const QELAnnAssociativity& record, double& value,
                                  QELDimPositioningDomain& domain) const = 0;

  // The box of the element's anchor points across both axes, centres left out: minimum
  // and maximum, two doubles each. E_FAIL, the outputs untouched, when there is none.
  HRESULT GetBoundingBox(double* minimum, double* maximum) const;
};
