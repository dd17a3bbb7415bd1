// A 2D point constrained on a curve: the curve and the point's parameter on it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELI2DPointOnCurve, "5B7E2A06-3C44-4D19-8E2A-71C0D4E5F601");

class QELI2DPointOnCurve : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELI2DPointOnCurve, QELBaseUnknown)
  virtual HRESULT GetCurve(QELBaseUnknown_var& curve) = 0;
  // In the curve's parameterisation (IDMCurve2D).
  virtual HRESULT GetParameter(double& parameter) = 0;
};

QEL_DECLARE_HANDLE(QELI2DPointOnCurve, QELBaseUnknown);
