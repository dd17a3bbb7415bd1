// A sketch circle seen as a circle or arc: centre, radius, and the angles (radians,
// from the sketch's u direction) its parameter range runs between.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELI2DCircle, "3C1D5AA2-8E2F-4B71-9A04-6F2B1C7D0E11");

class QELI2DCircle : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELI2DCircle, QELBaseUnknown)
  // Each output: E_INVALIDARG for a null pointer; E_FAIL when the element holds no circle.
  // centre: two doubles.
  virtual HRESULT GetCenter(double* centre) = 0;
  virtual HRESULT GetRadius(double* radius) = 0;
  // A full circle runs from 0 to 2 pi.
  virtual HRESULT GetStartParam(double* start) = 0;
  virtual HRESULT GetEndParam(double* end) = 0;
};

QEL_DECLARE_HANDLE(QELI2DCircle, QELBaseUnknown);
