// The drawing root of a drawing document: its sheets in order, adding and removing
// a sheet, and the current sheet.
#pragma once

#include "QELInterface.h"

class QELISheet_var;

QEL_DEFINE_IID(QELIDrawing, "7F883919-C69F-0000-0280-030BF0000000");

class QELIDrawing : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrawing, QELBaseUnknown)
  // Operations named by the drawing root's implementation; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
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
  // An empty handle while the drawing has no current sheet.
  virtual QELISheet_var GetCurrentSheet() = 0;
  virtual HRESULT Slot13() = 0;
  virtual HRESULT Slot14() = 0;
  virtual HRESULT Slot15() = 0;
  virtual HRESULT Slot16() = 0;
  virtual HRESULT Slot17() = 0;
  virtual HRESULT Slot18() = 0;
  virtual HRESULT Slot19() = 0;
};

QEL_DECLARE_HANDLE(QELIDrawing, QELBaseUnknown);
