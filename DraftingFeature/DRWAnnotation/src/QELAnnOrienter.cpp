/*
 * Classifies how a face or a wire is seen from a view plane. Create returns a caller-owned
 * orienter chosen by the cell's surface kind (null for unknown kinds) or wraps a wire. The static
 * GetOrientation compares two directions: parallel gives Viewing0, perpendicular gives Viewing1,
 * and anything else gives Viewing2. The surface orienters apply it to the view normal and the
 * surface's axis or plane normal, and return Viewing3 when the surface cannot be read.
 */
#include "QELAnnOrienter.h"

#include <cmath>

#include "QELAnnCellOrienter.h"
#include "QELAnnSurfEval.h"
#include "QELAnnWireOrienter.h"

QELAnnOrienter::~QELAnnOrienter() = default;

QELAnnOrienter* QELAnnOrienter::Create(const QELCell_var& cell, const QELMathPlane& viewPlane) {
  switch (QELAnnSurfEval(cell).GetSurfType()) {
    case QELAnnSurfPlane:
      return new QELAnnPlaneOrienter(cell, viewPlane);
    case QELAnnSurfCylinder:
      return new QELAnnCylOrienter(cell, viewPlane);
    case QELAnnSurfCone:
      return new QELAnnConeOrienter(cell, viewPlane);
    case QELAnnSurfSphere:
      return new QELAnnSphereOrienter(cell, viewPlane);
    case QELAnnSurfTorus:
      return new QELAnnTorusOrienter(cell, viewPlane);
    default:
      return nullptr;
  }
}

QELAnnOrienter* QELAnnOrienter::Create(QELAnnWire* wire) { return new QELAnnWireOrienter(wire); }

QELAnnViewing QELAnnOrienter::GetOrientation(const QELMathDirection& d1,
                                             const QELMathDirection& d2) {
  // A cross product norm below 1e-5 covers both same and opposite directions; for (0,0,1) against
  // (0,0,-1) it is zero, giving Viewing0. Both thresholds here are fixed, not the drafting
  // tolerance.
  if (d2.Cross(d1).Norm() < 1e-5) return QELAnnViewing0;
  double p = d1.Dot(d2);
  if (-1e-4 < p && p < 1e-4) return QELAnnViewing1;
  return QELAnnViewing2;
}

namespace {

// The basic test of the view normal with the axis of the surface the handle holds.
template <class Handle>
QELAnnViewing AxisViewing(const Handle& surface, const QELMathPlane& viewPlane) {
  if (!surface) return QELAnnViewing3;
  // Only the axis direction is used, so the axis origin and the surface's extent do not affect the
  // result.
  return QELAnnOrienter::GetOrientation(viewPlane.GetNormal(), surface->GetAxis().third);
}

}  // namespace

QELAnnViewing QELAnnCylOrienter::GetOrientation() {
  return AxisViewing(QELAnnSurfEval(Cell()).AsCylinder(), ViewPlane());
}

QELAnnViewing QELAnnConeOrienter::GetOrientation() {
  return AxisViewing(QELAnnSurfEval(Cell()).AsCone(), ViewPlane());
}

QELAnnViewing QELAnnTorusOrienter::GetOrientation() {
  return AxisViewing(QELAnnSurfEval(Cell()).AsTorus(), ViewPlane());
}

QELAnnViewing QELAnnPlaneOrienter::GetOrientation() {
  QELPlane_var plane = QELAnnSurfEval(Cell()).AsPlane();
  if (!plane) return QELAnnViewing3;
  // A plane is judged by its normal rather than an axis, so parallel and perpendicular are
  // swapped. A plane whose normal matches the view normal yields Viewing1.
  switch (
      QELAnnOrienter::GetOrientation(ViewPlane().GetNormal(), plane->GetMathPlane().GetNormal())) {
    case QELAnnViewing0:
      return QELAnnViewing1;
    case QELAnnViewing1:
      return QELAnnViewing0;
    default:
      return QELAnnViewing2;
  }
}

// A sphere looks the same from every direction, so its surface is not read at all.
QELAnnViewing QELAnnSphereOrienter::GetOrientation() { return QELAnnViewing0; }
