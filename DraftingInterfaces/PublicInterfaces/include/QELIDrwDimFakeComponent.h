// The fake (overriding) value of a dimension, answered by its compiled value: a fake
// mode and the main and dual texts shown instead of the measured value.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIDrwDimFakeComponent, "8140DF5B-F576-0000-0280-030BF0000000");

class QELIDrwDimFakeComponent : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimFakeComponent, QELBaseUnknown)
  virtual int GetFakeMode() = 0;
  virtual QELUnicodeString GetMainFakeValue() = 0;
  virtual QELUnicodeString GetDualFakeValue() = 0;
  virtual void SetFakeMode(int mode) = 0;
  virtual void SetMainFakeValue(QELUnicodeString value) = 0;
  virtual void SetDualFakeValue(QELUnicodeString value) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimFakeComponent, QELBaseUnknown);
