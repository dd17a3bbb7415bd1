// The tolerance of a dimension value component: its kind (none, numerical,
// alphanumerical), deviations, display mode and the standard's tolerance description.
#pragma once

#include "QELIDrwDimFormat.h"
#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIDrwDimTolerance, "7F883B84-AB04-0000-0280-030BF0000000");

class QELIDrwDimTolerance : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimTolerance, QELBaseUnknown)
  // 1 when the name was filled, 0 when the string is left as given.
  virtual int GetName(QELUnicodeString& name) = 0;
  virtual int GetType() = 0;
  virtual double GetUpperValue() = 0;
  virtual double GetLowerValue() = 0;
  virtual int GetDisplayMode() = 0;
  virtual QELIDrwDimFormat_var GetFormat() = 0;
  virtual void SetName(QELUnicodeString name) = 0;
  virtual void SetType(int type) = 0;
  virtual void SetUpperValue(double value) = 0;
  virtual void SetLowerValue(double value) = 0;
  virtual void SetDisplayMode(int mode) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimTolerance, QELBaseUnknown);
