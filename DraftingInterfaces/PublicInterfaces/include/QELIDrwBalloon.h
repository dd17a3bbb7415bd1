// The balloon: a simple text, with the part number it may show.
#pragma once

#include "QELIDrwSimpleText.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIDrwBalloon, "8054DEA4-5F6E-0000-0280-030BF0000000");

class QELIDrwBalloon : public QELIDrwSimpleText {
  QEL_DECLARE_INTERFACE(QELIDrwBalloon, QELIDrwSimpleText)
  // Operations named by the balloon's implementation; until then they keep their slots,
  // numbered by place after the head (inherited ones counted) so that none overrides a base's.
  // Sets the text of the balloon's first sub-text.
  virtual HRESULT SetText(const QELUnicodeString& text) = 0;
  virtual HRESULT Slot39() = 0;
  virtual HRESULT Slot40() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwBalloon, QELIDrwSimpleText);
