// The characteristic wire of a face of revolution of no canonical kind seen in a
// generated view: its axis and circle in the view; in space it offers only its axis,
// one length unit from the origin of the surface's axis system.
#pragma once

#include "QELAnnWRevol.h"
#include "QELAnnWire2D.h"
#include "QELGeometryHandles.h"

class QELAnnWRevol2D : public QELAnnWire2D<QELAnnWRevol> {
 public:
  QELAnnWRevol2D();
  QELAnnWRevol2D(const QELMathPlane& viewPlane, QELAnnAnnotable* annotable);
  ~QELAnnWRevol2D() override;

  // Nothing to extract or list: the arguments are left untouched.
  void Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity& record) override;
  void ListGeometry(int& count, QELAnn3DGeometry* geometries, QELAnnAssociativity* records,
                    int& index, double& distance) override;
  // From the origin O of the surface's axis system to O + its third direction; left as
  // it was without a surface.
  void GetAxisLine(QELAnnLine& line) const override;

 protected:
  bool SurfaceAxis(QELMathDirection& axis) const override;

  QELRevolutionSurface_var surface;
};
