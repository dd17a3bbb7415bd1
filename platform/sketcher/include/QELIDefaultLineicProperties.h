// The graphic properties the sketcher gives a new curve drawn in an element (a view,
// a detail): asked of the element when the curve is made.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDefaultLineicProperties, "3C1D5A84-8E2F-4B71-9A04-6F2B1C7D0E11");

class QELIDefaultLineicProperties : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDefaultLineicProperties, QELBaseUnknown)
  // Components 0 to 255; alpha 255 is opaque.
  virtual HRESULT GetLineColor(int& red, int& green, int& blue, int& alpha) = 0;
  // Line types and thickness indices from 1, as QELILineicGraphicProperties counts them.
  virtual HRESULT GetLineType(int& lineType) = 0;
  virtual HRESULT GetLineThickness(int& thickness) = 0;
};

QEL_DECLARE_HANDLE(QELIDefaultLineicProperties, QELBaseUnknown);
