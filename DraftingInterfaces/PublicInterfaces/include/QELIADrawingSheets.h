// The scripting collection of a drawing's sheets, with the active one. Only declared
// here; the application implements it.
#pragma once

#include "QELIACollection.h"

class QELIADrawingSheet;

QEL_DEFINE_IID(QELIADrawingSheets, "8144FF40-3347-11D1-AC6F-0060975414DB");

class QELIADrawingSheets : public QELIACollection {
  QEL_DECLARE_INTERFACE(QELIADrawingSheets, QELIACollection)
  // The active sheet, one reference for the caller; E_FAIL and null when none.
  virtual HRESULT GetActiveSheet(QELIADrawingSheet** sheet) = 0;
  // Further operations of the application, not named yet, keep their slots.
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT Slot04() = 0;
};

QEL_DECLARE_HANDLE(QELIADrawingSheets, QELIACollection);
