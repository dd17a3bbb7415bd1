// Test interface: a light interface, without base object or handle.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIKernelTestLight, "A1B2C3D4-0004-11D3-B7FE-0008C70FC9DC");

class QELIKernelTestLight {
  QEL_DECLARE_LIGHT_INTERFACE(QELIKernelTestLight)
  virtual int GetValue() = 0;
};
