// The numerical form of a dimension tolerance, answered by the same tolerance object;
// kept for its slots: none of its operations has an effect.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwDimToleranceNum, "7F883B9F-6032-0000-0280-030BF0000000");

class QELIDrwDimToleranceNum : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimToleranceNum, QELBaseUnknown)
  // The tolerance's implementation gives these six no names; until it does they keep
  // their slots.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT Slot04() = 0;
  virtual HRESULT Slot05() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimToleranceNum, QELBaseUnknown);
