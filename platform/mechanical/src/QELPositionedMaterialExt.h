// A positioned material ("PositionedMaterial"): the material applied to a support,
// held as a reference ("Material").
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELVar.h"

class QELPositionedMaterialExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELPositionedMaterialExt() = default;
  QELPositionedMaterialExt(const QELPositionedMaterialExt&) = delete;
  QELPositionedMaterialExt& operator=(const QELPositionedMaterialExt&) = delete;

  // QELIPositionedMaterial
  HRESULT GetMaterial(QELBaseUnknown_var& material);
};
