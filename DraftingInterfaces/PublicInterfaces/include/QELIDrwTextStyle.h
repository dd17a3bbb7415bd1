// A text style feature, shared by the texts and sub-texts that link it.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIDrwTextStyle, "7F883C48-6EAD-0000-0280-030BF0000000");

class QELIDrwTextStyle : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwTextStyle, QELBaseUnknown)
  // Operations named by the text style's implementation; until then they keep their slots.
  // The full font name ("PoliceName").
  virtual QELUnicodeString GetFontName() = 0;
  virtual HRESULT SetFontName(const QELUnicodeString& name) = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT Slot04() = 0;
  virtual HRESULT Slot05() = 0;
  virtual HRESULT Slot06() = 0;
  virtual HRESULT Slot07() = 0;
  virtual HRESULT Slot08() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwTextStyle, QELBaseUnknown);
