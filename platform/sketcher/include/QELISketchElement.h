// Answered by the geometry of a sketch (points, lines, circles ...): the sketch the
// element belongs to.
#pragma once

#include "QELISketch.h"
#include "QELInterface.h"

QEL_DEFINE_IID(QELISketchElement, "3C1D5A68-8E2F-4B71-9A04-6F2B1C7D0E11");

class QELISketchElement : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELISketchElement, QELBaseUnknown)
  // E_FAIL, the handle emptied, when the element is in no sketch.
  virtual HRESULT GetSketch(QELISketch_var& sketch) = 0;
};

QEL_DECLARE_HANDLE(QELISketchElement, QELBaseUnknown);
