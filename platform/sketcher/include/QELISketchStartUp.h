// Answered by a drawing's feature container to the sketcher: the start-ups from which
// the sketcher makes the views it hosts sketches in.
#pragma once

#include "QELInterface.h"
#include "QELISpecObject.h"

QEL_DEFINE_IID(QELISketchStartUp, "3C1D5A60-8E2F-4B71-9A04-6F2B1C7D0E11");

class QELISketchStartUp : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELISketchStartUp, QELBaseUnknown)
  // kind 0: a working view, 1: a background view; an empty handle for any other kind.
  virtual QELISpecObject_var GetStartUp(int kind) = 0;
};

QEL_DECLARE_HANDLE(QELISketchStartUp, QELBaseUnknown);
