// The characteristic wire of a conical face seen in a generated view.
#pragma once

#include "QELAnnWCone.h"
#include "QELAnnWire2D.h"

class QELAnnWCone2D : public QELAnnWire2D<QELAnnWCone> {
 public:
  QELAnnWCone2D();
  QELAnnWCone2D(const QELMathPlane& viewPlane, QELAnnAnnotable* annotable);
  ~QELAnnWCone2D() override;

 protected:
  bool SurfaceAxis(QELMathDirection& axis) const override;
};
