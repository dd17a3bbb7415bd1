// The characteristic wire of a spherical face seen in a generated view: its circle
// from the generated outline; it has no axis, and no viewing to tell.
#pragma once

#include "QELAnnWSphere.h"
#include "QELAnnWire2D.h"

class QELAnnWSphere2D : public QELAnnWire2D<QELAnnWSphere> {
 public:
  QELAnnWSphere2D();
  QELAnnWSphere2D(const QELMathPlane& viewPlane, QELAnnAnnotable* annotable);
  ~QELAnnWSphere2D() override;

 protected:
  // None: the sphere's viewing is undetermined (3).
  bool SurfaceAxis(QELMathDirection& axis) const override;
};
