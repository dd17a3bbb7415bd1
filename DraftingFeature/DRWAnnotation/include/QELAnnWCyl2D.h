// The characteristic wire of a cylindrical face seen in a generated view.
#pragma once

#include "QELAnnWCyl.h"
#include "QELAnnWire2D.h"

class QELAnnWCyl2D : public QELAnnWire2D<QELAnnWCyl> {
 public:
  QELAnnWCyl2D();
  QELAnnWCyl2D(const QELMathPlane& viewPlane, QELAnnAnnotable* annotable);
  ~QELAnnWCyl2D() override;

 protected:
  bool SurfaceAxis(QELMathDirection& axis) const override;
  // A lone generated item may be a short piece of the face (a silhouette cut by
  // hidden-line removal): the face's own projected box is then what the axis must meet.
  bool FallsBackOnFaceBox() const override { return true; }
};
