// The characteristic wire of a toroidal face seen in a generated view.
#pragma once

#include "QELAnnWTorus.h"
#include "QELAnnWire2D.h"

class QELAnnWTorus2D : public QELAnnWire2D<QELAnnWTorus> {
 public:
  QELAnnWTorus2D();
  QELAnnWTorus2D(const QELMathPlane& viewPlane, QELAnnAnnotable* annotable);
  ~QELAnnWTorus2D() override;

 protected:
  bool SurfaceAxis(QELMathDirection& axis) const override;
};
