// The characteristic wire of a spherical face: its centre and its outline in the view.
#pragma once

#include "QELAnnWire.h"
#include "QELGeometryHandles.h"

class QELAnnCircle;
class QELAnnPoint;

class QELAnnWSphere : public QELAnnWire {
 public:
  QELAnnWSphere() = default;
  QELAnnWSphere(const QELMathPlane& viewPlane, const QELAnnAnnotable* annotable);
  QELAnnWSphere(const QELAnnWSphere&) = default;
  QELAnnWSphere& operator=(const QELAnnWSphere&) = default;
  ~QELAnnWSphere() override;

  void Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity& record) override;
  // A sphere looks the same from everywhere: always 0.
  QELAnnViewing GetOrientation() const override;
  void ListGeometry(int& count, QELAnn3DGeometry* geometries, QELAnnAssociativity* records,
                    int& index, double& distance) override;
  // 3D, sphere (4).
  HRESULT GetType(QELAnnType& type, QELAnnSurfType& surfType) const override;

 protected:
  void GetCenter(QELAnnPoint& center) const;
  // The outline: a full circle of the sphere's radius in the view plane's directions.
  void GetCircle(QELAnnCircle& circle) const;

  QELSphere_var sphere;

 private:
  // value = | R - |p - c| | for a user pick, c the centre seen in the view.
  void MeasurePick();
};
