// Offered by what hosts a sketch: puts a new element on the current layer of the
// host's document.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELISketchLayersAndFilters, "3C1D5A67-8E2F-4B71-9A04-6F2B1C7D0E11");

class QELISketchLayersAndFilters : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELISketchLayersAndFilters, QELBaseUnknown)
  virtual int SetCurrentLayerOn(QELBaseUnknown* element) = 0;
};

QEL_DECLARE_HANDLE(QELISketchLayersAndFilters, QELBaseUnknown);
