// The numerical format of a dimension value component, or of the secondary value of a
// chamfer dimension: label of the standard's numerical display, unit, precision, type.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIDrwDimFormat, "7F883AEF-29C6-0000-0280-030BF0000000");

class QELIDrwDimFormat : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimFormat, QELBaseUnknown)
  // 1 when the label was filled, 0 when the string is left as given.
  virtual int GetLabel(QELUnicodeString& label) = 0;
  virtual int GetUnit() = 0;
  virtual double GetPrecision() = 0;
  virtual int GetType() = 0;
  virtual void SetUnit(int unit) = 0;
  virtual void SetLabel(QELUnicodeString label) = 0;
  virtual void SetPrecision(double precision) = 0;
  virtual void SetType(int type) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimFormat, QELBaseUnknown);
