// The sketcher's query of a 2D line: a point on it and its direction.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(IDMLine2D, "5B7E2A02-3C44-4D19-8E2A-71C0D4E5F601");

class IDMLine2D : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(IDMLine2D, QELBaseUnknown)
  // point and direction: two doubles each; the point is the segment's start and the
  // direction runs from its start to its end. A sketch segment keeps its length in it;
  // a generated edge gives a unit direction unless it is shorter than 0.001.
  virtual HRESULT GetLineData(double* point, double* direction) = 0;
};

QEL_DECLARE_HANDLE(IDMLine2D, QELBaseUnknown);
