// A material applied to a support: the material it refers to.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIPositionedMaterial, "9A63273F-3971-4B88-98D8-68817EE94741");

class QELIPositionedMaterial : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIPositionedMaterial, QELBaseUnknown)
  // The material feature; E_FAIL (material emptied) when it refers to none.
  virtual HRESULT GetMaterial(QELBaseUnknown_var& material) = 0;
};

QEL_DECLARE_HANDLE(QELIPositionedMaterial, QELBaseUnknown);
