// The scripting face of a drawing document: its sheets and drawing settings. Only
// declared here; the application implements it.
#pragma once

#include "QELIADocument.h"

class QELIADrawingSheets;

QEL_DEFINE_IID(QELIADrawingDocument, "45273330-301C-11D1-AC6E-0060975414DB");

class QELIADrawingDocument : public QELIADocument {
  QEL_DECLARE_INTERFACE(QELIADrawingDocument, QELIADocument)
  // The drawing's sheets, one reference for the caller.
  virtual HRESULT GetSheets(QELIADrawingSheets** sheets) = 0;
  // Further operations of the application, not named yet, keep their slots.
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT Slot04() = 0;
  virtual HRESULT Slot05() = 0;
  virtual HRESULT Slot06() = 0;
  virtual HRESULT Slot07() = 0;
  virtual HRESULT Slot08() = 0;
  virtual HRESULT Slot09() = 0;
  virtual HRESULT Slot10() = 0;
  virtual HRESULT Slot11() = 0;
  virtual HRESULT Slot12() = 0;
  virtual HRESULT Slot13() = 0;
  virtual HRESULT Slot14() = 0;
  virtual HRESULT Slot15() = 0;
  virtual HRESULT Slot16() = 0;
  virtual HRESULT Slot17() = 0;
  virtual HRESULT Slot18() = 0;
  virtual HRESULT Slot19() = 0;
};

QEL_DECLARE_HANDLE(QELIADrawingDocument, QELIADocument);
