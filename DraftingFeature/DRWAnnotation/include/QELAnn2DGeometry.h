// The analysed 2D geometry of an element seen in a view, as one value: it holds at most
// one 2D object (a point, a segment or extended segment, a circle, an ellipse or a free
// curve) and hands the dimension operations on to it. Selections, experts and the
// dimension model and commands pass analysed geometry around in this form.
#pragma once

#include <memory>

#include "QELAnn2DGeoObject.h"

class QELAnnPoint2D;
class QELAnnLine2D;
class QELAnnExtLine2D;
class QELAnnCircle2D;
class QELAnnEllipse2D;
class QELAnnCurve2D;

enum QELAnn2DType : int {
  QELAnn2DNone = 0,
  QELAnn2DPoint = 1,
  QELAnn2DLine = 2,  // a segment or an extended segment
  QELAnn2DCircle = 3,
  QELAnn2DEllipse = 4,
  QELAnn2DCurve = 5,
};

class QELAnn2DGeometry {
 public:
  QELAnn2DGeometry();
  QELAnn2DGeometry(const QELAnnPoint2D& point);
  QELAnn2DGeometry(const QELAnnLine2D& line);
  QELAnn2DGeometry(const QELAnnExtLine2D& line);
  QELAnn2DGeometry(const QELAnnCircle2D& circle);
  QELAnn2DGeometry(const QELAnnEllipse2D& ellipse);
  QELAnn2DGeometry(const QELAnnCurve2D& curve);
  // A copy of the object as the class it is; empty for null or a class of no 2D kind.
  explicit QELAnn2DGeometry(const QELAnn2DGeoObject* object);
  QELAnn2DGeometry(const QELAnn2DGeometry& other);
  QELAnn2DGeometry& operator=(const QELAnn2DGeometry& other);
  virtual ~QELAnn2DGeometry();

  // A new copy owned by the caller when the geometry is of that kind, else null.
  // AsLine gives an extended segment's visible segment as a plain one.
  QELAnnPoint2D* AsPoint() const;
  QELAnnLine2D* AsLine() const;
  QELAnnCircle2D* AsCircle() const;
  QELAnnEllipse2D* AsEllipse() const;
  QELAnnCurve2D* AsCurve() const;
  void GetGeometryType(QELAnn2DType& type) const { type = _type; }

  // A segment's direction, turned a quarter counter-clockwise for the types that
  // measure across it (length, radius and diameter edge). False for other kinds.
  bool GetNormal(QELDrwDimType type, double* direction) const;

  // The held object's operations; an empty geometry or a null output fails.
  HRESULT GetCarPoint(const QELAnnAssociativity& record, double* point) const;
  HRESULT GetCarPoint(const double* pick, double* point) const;
  bool GetAnchorPoint(QELDrwDimType type, const double* pick, const double* direction,
                      double* points, QELAnnAssociativity& record) const;
  bool GetAnchorPoint(QELDrwDimType type, QELAnnAssociativity& record, const double* direction,
                      double* points) const;
  bool GetRefPoint(const double* point, const double* direction, double* out, double offset) const;
  bool GetRefPoint(QELDrwDimType type, const double* point, const double* direction, double value,
                   QELDimPositioningDomain domain, const QELAnnAssociativity& record,
                   double* out) const;
  bool GetListOfAnchorPoint(QELDrwDimType type, const double* direction, int& count,
                            double*& points, QELAnnAssociativity*& records) const;
  // With a null reference, S_OK or E_FAIL after the list without reference.
  HRESULT GetListOfAnchorPoint(QELDrwDimType type, const double* direction, const double* reference,
                               int& count, double*& points, QELAnnAssociativity*& records) const;
  bool GetPositioningData(QELDrwDimType type, const double* point, const double* direction,
                          const QELAnnAssociativity& record, double& value,
                          QELDimPositioningDomain& domain) const;
  HRESULT GetPositioningData(const double* point, const double* direction,
                             const QELAnnAssociativity& record, QELDimPositioningDomain& domain,
                             double* distances) const;
  HRESULT GetBoundingBox(double* minimum, double* maximum) const;

 private:
  void CopyFrom(const QELAnn2DGeoObject* object);

  QELAnn2DType _type = QELAnn2DNone;
  std::unique_ptr<QELAnn2DGeoObject> _object;
};
