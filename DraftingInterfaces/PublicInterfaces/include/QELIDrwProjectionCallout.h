// The callout of a projection view: profile and corner line styles, corner length,
// arrow attachment and the start and end arrows.
#pragma once

#include "QELIDrwCallout.h"

QEL_DEFINE_IID(QELIDrwProjectionCallout, "81D4B998-8F1C-0000-0280-030BF0000000");

class QELIDrwProjectionCallout : public QELIDrwCallout {
  QEL_DECLARE_INTERFACE(QELIDrwProjectionCallout, QELIDrwCallout)
  // Numbered after the ten of the callout base, whose placeholders they must not redefine.
  // Operations named by the projection callout's implementation; until then they keep their slots.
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

QEL_DECLARE_HANDLE(QELIDrwProjectionCallout, QELIDrwCallout);
