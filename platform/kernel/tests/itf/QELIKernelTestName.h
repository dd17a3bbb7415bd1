// Test interface: a name, offered by extensions.
#pragma once

#include <string>

#include "QELInterface.h"

QEL_DEFINE_IID(QELIKernelTestName, "A1B2C3D4-0003-0000-0280-030BF0000000");

// A pure interface on QELBaseUnknown. SetName takes its string by value, so an implementation may
// move it into its own storage.
class QELIKernelTestName : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIKernelTestName, QELBaseUnknown)
  virtual std::string GetName() = 0;
  virtual void SetName(std::string name) = 0;
};

QEL_DECLARE_HANDLE(QELIKernelTestName, QELBaseUnknown);
