// A sheet: its views (list, current view, background view), its scale, the pick mode,
// the projection method of its standard, and copying properties from another sheet.
#pragma once

#include "QELInterface.h"

class QELIFormatable_var;
class QELIView_var;

QEL_DEFINE_IID(QELISheet, "7F883CEF-68D2-0000-0280-030BF0000000");

class QELISheet : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELISheet, QELBaseUnknown)
  // Operations named by the sheet's implementation; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT Slot04() = 0;
  virtual QELIView_var GetCurrentView() = 0;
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
  virtual HRESULT Slot20() = 0;
  virtual HRESULT Slot21() = 0;
  virtual HRESULT Slot22() = 0;
  virtual HRESULT Slot23() = 0;
  virtual HRESULT Slot24() = 0;
  virtual HRESULT Slot25() = 0;
  virtual HRESULT Slot26() = 0;
  virtual HRESULT Slot27() = 0;
  // Empty when the sheet has no format.
  virtual QELIFormatable_var GetFormat() = 0;
  virtual HRESULT Slot29() = 0;
  virtual HRESULT Slot30() = 0;
  virtual HRESULT Slot31() = 0;
};

QEL_DECLARE_HANDLE(QELISheet, QELBaseUnknown);
