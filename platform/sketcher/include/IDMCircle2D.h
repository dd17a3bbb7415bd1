// The sketcher's query of a 2D circle: its centre and radius.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(IDMCircle2D, "5B7E2A03-3C44-4D19-8E2A-71C0D4E5F601");

class IDMCircle2D : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(IDMCircle2D, QELBaseUnknown)
  // centre: two doubles.
  virtual HRESULT GetCircleData(double* centre, double* radius) = 0;
};

QEL_DECLARE_HANDLE(IDMCircle2D, QELBaseUnknown);
