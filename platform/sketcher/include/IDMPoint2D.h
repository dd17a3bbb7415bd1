// The sketcher's query of a 2D point: its coordinates.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(IDMPoint2D, "5B7E2A01-3C44-4D19-8E2A-71C0D4E5F601");

class IDMPoint2D : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(IDMPoint2D, QELBaseUnknown)
  // point: two doubles (x, y).
  virtual HRESULT GetPointData(double* point) = 0;
};

QEL_DECLARE_HANDLE(IDMPoint2D, QELBaseUnknown);
