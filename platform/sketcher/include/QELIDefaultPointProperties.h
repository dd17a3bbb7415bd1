// The graphic properties the sketcher gives a new point drawn in an element (a view,
// a detail): asked of the element when the point is made.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDefaultPointProperties, "3C1D5A83-8E2F-4B71-9A04-6F2B1C7D0E11");

class QELIDefaultPointProperties : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDefaultPointProperties, QELBaseUnknown)
  // Components 0 to 255; alpha 255 is opaque.
  virtual HRESULT GetPointColor(int& red, int& green, int& blue, int& alpha) = 0;
  virtual HRESULT GetPointSymbol(int& symbol) = 0;
};

QEL_DECLARE_HANDLE(QELIDefaultPointProperties, QELBaseUnknown);
