// The sub-strings of a complex text, answered for the complex text by a class of its own.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwSubString, "A4475502-7FB9-11D2-AD4C-00609419AF4F");

class QELIDrwSubString : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwSubString, QELBaseUnknown)
  // Operations named by the complex text's implementation; until then they keep their slots.
  // The caret or selection of the text being edited, 1-based; 0 when there is none.
  virtual HRESULT SetSubString(int& start, int& end, int& adjust) = 0;
  // E_FAIL when there is no sub-string, 1 for a caret alone.
  virtual HRESULT GetSubString(int& start, int& end, int& mode) = 0;
  virtual HRESULT ResetSubString() = 0;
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
};

QEL_DECLARE_HANDLE(QELIDrwSubString, QELBaseUnknown);
