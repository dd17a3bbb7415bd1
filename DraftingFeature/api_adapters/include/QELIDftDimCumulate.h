// The cumulation of a dimension, for programs outside: whether the dimension is one of
// a chain of cumulated dimensions.
#pragma once

#include "QELInterface.h"

// The interface has no identifier of its own yet: this one is the project's.
QEL_DEFINE_IID(QELIDftDimCumulate, "3E6B1F2A-9C47-4D85-B0A3-7F15C2E9D864");

class QELIDftDimCumulate : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDftDimCumulate, QELBaseUnknown)
  // S_OK when the dimension is cumulated, E_FAIL otherwise.
  virtual HRESULT IsCumulated() = 0;
};

QEL_DECLARE_HANDLE(QELIDftDimCumulate, QELBaseUnknown);
