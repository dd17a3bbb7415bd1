// The scripting face of a drawing's page setup for printing. Only declared here; the
// application implements it.
#pragma once

#include "QELIAPageSetup.h"

// The string is the identifier a QueryInterface request is compared against when this interface is
// asked for.
QEL_DEFINE_IID(QELIADrawingPageSetup, "2ACD6A94-D631-11D2-A84E-006094EB7DB1");

// Derives from the page setup interface, so a pointer to it serves wherever that interface is
// expected.
class QELIADrawingPageSetup : public QELIAPageSetup {
  QEL_DECLARE_INTERFACE(QELIADrawingPageSetup, QELIAPageSetup)
  // Operations named by the application's scripting definitions; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
  // Every slot is pure virtual, so an implementation must define all forty; their declaration
  // order fixes the order of the virtual table, and inserting or reordering one would shift each
  // later entry.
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
  virtual HRESULT Slot20() = 0;
  virtual HRESULT Slot21() = 0;
  virtual HRESULT Slot22() = 0;
  virtual HRESULT Slot23() = 0;
  virtual HRESULT Slot24() = 0;
  virtual HRESULT Slot25() = 0;
  virtual HRESULT Slot26() = 0;
  virtual HRESULT Slot27() = 0;
  virtual HRESULT Slot28() = 0;
  virtual HRESULT Slot29() = 0;
  virtual HRESULT Slot30() = 0;
  virtual HRESULT Slot31() = 0;
  virtual HRESULT Slot32() = 0;
  virtual HRESULT Slot33() = 0;
  virtual HRESULT Slot34() = 0;
  virtual HRESULT Slot35() = 0;
  virtual HRESULT Slot36() = 0;
  virtual HRESULT Slot37() = 0;
  virtual HRESULT Slot38() = 0;
  virtual HRESULT Slot39() = 0;
};

// The second argument names the parent interface, matching the base class above.
QEL_DECLARE_HANDLE(QELIADrawingPageSetup, QELIAPageSetup);
