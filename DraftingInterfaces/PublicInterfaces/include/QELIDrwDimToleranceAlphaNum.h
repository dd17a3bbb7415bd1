// The alphanumerical form of a dimension tolerance (two texts such as fit symbols),
// answered by the same tolerance object.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIDrwDimToleranceAlphaNum, "7F883B92-4A21-0000-0280-030BF0000000");

class QELIDrwDimToleranceAlphaNum : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimToleranceAlphaNum, QELBaseUnknown)
  virtual QELUnicodeString GetFirstText() = 0;
  virtual QELUnicodeString GetSecondText() = 0;
  virtual int GetConvertMode() = 0;
  virtual void SetFirstText(QELUnicodeString text) = 0;
  virtual void SetSecondText(QELUnicodeString text) = 0;
  virtual void SetConvertMode(int mode) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimToleranceAlphaNum, QELBaseUnknown);
