// The datum target symbol: a simple text with an upper and a lower text.
#pragma once

#include "QELIDrwSimpleText.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIDrwDatumTarget, "8054DC26-D7F0-0000-0280-030BF0000000");

class QELIDrwDatumTarget : public QELIDrwSimpleText {
  QEL_DECLARE_INTERFACE(QELIDrwDatumTarget, QELIDrwSimpleText)
  virtual HRESULT SetUpText(const QELUnicodeString& text) = 0;
  virtual HRESULT SetLowText(const QELUnicodeString& text) = 0;
  // Operations named by the datum target's implementation; until then they keep their slots,
  // numbered by place after the head (inherited ones counted) so that none overrides a base's.
  virtual HRESULT SetHasDiameter(int hasDiameter) = 0;
  virtual QELUnicodeString GetUpText() = 0;
  virtual QELUnicodeString GetLowText() = 0;
  virtual HRESULT Slot43() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDatumTarget, QELIDrwSimpleText);
