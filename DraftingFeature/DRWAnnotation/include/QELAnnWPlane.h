// The characteristic wire of a planar face: seen edge-on, a short segment of its trace
// in the view, centred on the foot of the plane's origin.
#pragma once

#include "QELAnnWire.h"
#include "QELGeometryHandles.h"

class QELAnnWPlane : public QELAnnWire {
 public:
  QELAnnWPlane() = default;
  QELAnnWPlane(const QELMathPlane& viewPlane, const QELAnnAnnotable* annotable);
  QELAnnWPlane(const QELAnnWPlane&) = default;
  QELAnnWPlane& operator=(const QELAnnWPlane&) = default;
  ~QELAnnWPlane() override;

  // The trace segment when seen edge-on (with its distance to a user pick); the
  // geometry is left untouched otherwise. The record is never changed.
  void Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity& record) override;
  // 1 when the plane faces the view, 0 when seen edge-on, 2 obliquely, 3 without plane.
  QELAnnViewing GetOrientation() const override;
  void ListGeometry(int& count, QELAnn3DGeometry* geometries, QELAnnAssociativity* records,
                    int& index, double& distance) override;
  // 3D, plane (1).
  HRESULT GetType(QELAnnType& type, QELAnnSurfType& surfType) const override;

 protected:
  QELPlane_var plane;
};
