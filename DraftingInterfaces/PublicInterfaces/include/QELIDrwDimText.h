// The texts written around a dimension value component: texts 0 to 3 as one group,
// texts 4 and 5 as the extra group.
#pragma once

#include "QELIDrwDimDressUp.h"
#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIDrwDimText, "7F883B6E-6498-0000-0280-030BF0000000");

class QELIDrwDimText : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimText, QELBaseUnknown)
  virtual QELIDrwDimDressUp_var GetDressUp() = 0;
  virtual void GetTexts(QELUnicodeString& text0, QELUnicodeString& text1, QELUnicodeString& text2,
                        QELUnicodeString& text3) = 0;
  virtual void GetExtraTexts(QELUnicodeString& text4, QELUnicodeString& text5) = 0;
  virtual void SetTexts(QELUnicodeString text0, QELUnicodeString text1, QELUnicodeString text2,
                        QELUnicodeString text3) = 0;
  virtual void SetExtraTexts(QELUnicodeString text4, QELUnicodeString text5) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimText, QELBaseUnknown);
