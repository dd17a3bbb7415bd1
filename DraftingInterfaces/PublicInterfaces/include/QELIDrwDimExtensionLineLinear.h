// The extension lines of a linear representation: whether they carry a funnel, and the
// funnel itself.
#pragma once

#include "QELIDrwDimFunnel.h"
#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwDimExtensionLineLinear, "7F883ADE-A934-0000-0280-030BF0000000");

class QELIDrwDimExtensionLineLinear : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimExtensionLineLinear, QELBaseUnknown)
  // Empty when the lines have never had a funnel.
  virtual void GetFunnel(QELIDrwDimFunnel_var& funnel) = 0;
  virtual unsigned char HasFunnel() = 0;
  virtual void SetFunnel(unsigned char flag) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimExtensionLineLinear, QELBaseUnknown);
