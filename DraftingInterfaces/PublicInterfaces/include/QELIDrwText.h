// The complex text: its sub-texts, encoded rich-text strings and variables, and text
// groups.
#pragma once

#include "QELIDrwAnnotationComponent.h"

QEL_DEFINE_IID(QELIDrwText, "F199A296-0CBA-11D2-AD48-00609419AF4F");

class QELIDrwText : public QELIDrwAnnotationComponent {
  QEL_DECLARE_INTERFACE(QELIDrwText, QELIDrwAnnotationComponent)
  // Operations named by the complex text's implementation; until then they keep their slots,
  // numbered by place after the head (inherited ones counted) so that none overrides a base's.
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
  virtual HRESULT Slot40() = 0;
  virtual HRESULT Slot41() = 0;
  virtual HRESULT Slot42() = 0;
  virtual HRESULT Slot43() = 0;
  virtual HRESULT Slot44() = 0;
  virtual HRESULT Slot45() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwText, QELIDrwAnnotationComponent);
