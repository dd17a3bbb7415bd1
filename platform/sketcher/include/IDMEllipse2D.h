// The sketcher's query of a 2D ellipse: its centre and its two axes.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(IDMEllipse2D, "5B7E2A04-3C44-4D19-8E2A-71C0D4E5F601");

class IDMEllipse2D : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(IDMEllipse2D, QELBaseUnknown)
  // Two doubles each; an axis vector's length is that half-axis.
  virtual HRESULT GetEllipseData(double* centre, double* firstAxis, double* secondAxis) = 0;
};

QEL_DECLARE_HANDLE(IDMEllipse2D, QELBaseUnknown);
