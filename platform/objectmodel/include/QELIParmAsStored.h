// A parameter's value read and written as stored, in storage units, with no unit
// conversion and no text.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIParmAsStored, "0E4B7F26-6A3C-11D1-A26C-0000F87546FD");

class QELIParmAsStored : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIParmAsStored, QELBaseUnknown)
  virtual HRESULT SetValueAsStored(double value) = 0;
  virtual double ValueAsStored() = 0;
};

QEL_DECLARE_HANDLE(QELIParmAsStored, QELBaseUnknown);
