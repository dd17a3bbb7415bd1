// The callout of a section view: profile and corner line styles, corner length,
// arrow attachment and the start and end arrows.
#pragma once

#include "QELIDrwCallout.h"

QEL_DEFINE_IID(QELIDrwSectionCallout, "81D480E3-7CF7-0000-0280-030BF0000000");

class QELIDrwSectionCallout : public QELIDrwCallout {
  QEL_DECLARE_INTERFACE(QELIDrwSectionCallout, QELIDrwCallout)
  // Numbered after the ten of the callout base, whose placeholders they must not redefine.
  // Operations named by the section callout's implementation; until then they keep their slots.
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
};

QEL_DECLARE_HANDLE(QELIDrwSectionCallout, QELIDrwCallout);
