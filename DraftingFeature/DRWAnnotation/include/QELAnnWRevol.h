// A characteristic wire of a surface of revolution: besides its contour elements it
// offers the axis of revolution.
#pragma once

#include "QELAnnWire.h"

class QELAnnLine;

class QELAnnWRevol : public QELAnnWire {
 public:
  using QELAnnWire::QELAnnWire;
  QELAnnWRevol() = default;
  QELAnnWRevol(const QELAnnWRevol&) = default;
  QELAnnWRevol& operator=(const QELAnnWRevol&) = default;
  ~QELAnnWRevol() override;

  // 3D, surface of revolution (6).
  HRESULT GetType(QELAnnType& type, QELAnnSurfType& surfType) const override;
  // The axis of revolution as a segment over the surface's extent; left as it was when
  // it cannot be computed.
  virtual void GetAxisLine(QELAnnLine& line) const = 0;
};
