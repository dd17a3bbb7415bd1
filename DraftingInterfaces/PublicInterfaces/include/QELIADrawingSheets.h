// The scripting collection of a drawing's sheets, with the active one. Only declared
// here; the application implements it.
#pragma once

#include "QELIACollection.h"

QEL_DEFINE_IID(QELIADrawingSheets, "8144FF40-3347-11D1-AC6F-0060975414DB");

class QELIADrawingSheets : public QELIACollection {
  QEL_DECLARE_INTERFACE(QELIADrawingSheets, QELIACollection)
  // Operations named by the application's scripting definitions; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT Slot04() = 0;
};

QEL_DECLARE_HANDLE(QELIADrawingSheets, QELIACollection);
