// The value of a knowledge parameter, as an instance of its magnitude.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIWskInst, "0E4B7F25-6A3C-11D1-A26C-0000F87546FD");

class QELIWskInst : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIWskInst, QELBaseUnknown)
  // The magnitude's name ("LENGTH", "STRING", ...).
  virtual QELUnicodeString Type() = 0;
  virtual QELUnicodeString Show() = 0;
  virtual int AsInteger() = 0;
  // In storage units (millimetres, radians).
  virtual double AsReal() = 0;
  virtual int AsBoolean() = 0;
  virtual HRESULT Valuate(double value) = 0;
};

QEL_DECLARE_HANDLE(QELIWskInst, QELBaseUnknown);
