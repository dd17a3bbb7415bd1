// The roughness symbol: a simple text of six fixed sub-texts, with its roughness type,
// contact area and lay mode.
#pragma once

#include "QELIDrwSimpleText.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIDrwRough, "8315C9F5-F6ED-0000-0280-030BF0000000");

class QELIDrwRough : public QELIDrwSimpleText {
  QEL_DECLARE_INTERFACE(QELIDrwRough, QELIDrwSimpleText)
  virtual HRESULT SetText(const QELUnicodeString& text) = 0;
  // Operations named by the roughness symbol's implementation; until then they keep their slots,
  // numbered by place after the head (inherited ones counted) so that none overrides a base's.
  virtual HRESULT Slot39() = 0;
  virtual HRESULT Slot40() = 0;
  virtual HRESULT Slot41() = 0;
  virtual HRESULT Slot42() = 0;
  virtual HRESULT Slot43() = 0;
  virtual HRESULT Slot44() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwRough, QELIDrwSimpleText);
