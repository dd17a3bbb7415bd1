// The 2D wireframe factory of a sketch (and of anything that is a sketch, such as a
// drawing view): makes sketch elements from geometry computed elsewhere.
#pragma once

#include "QELISpecObject.h"
#include "QELInterface.h"

class QELPCurve;

QEL_DEFINE_IID(QELI2DWFFactory, "3C1D5A91-8E2F-4B71-9A04-6F2B1C7D0E11");

class QELI2DWFFactory : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELI2DWFFactory, QELBaseUnknown)
  // Makes, as a component of the sketch, the element of the curve's geometry, whose
  // (u, v) on its support plane are taken as the sketch's coordinates: a line for a
  // QELPLine, a circle for a full QELPCircle. Arcs, ellipses and splines have no sketch
  // element kind: E_NOTIMPL, nothing made. E_INVALIDARG for a null curve; E_FAIL when the
  // sketch cannot hold the element. element is emptied on any failure.
  virtual HRESULT CreateFromCurve(QELPCurve* curve, QELISpecObject_var& element) = 0;
};

QEL_DECLARE_HANDLE(QELI2DWFFactory, QELBaseUnknown);
