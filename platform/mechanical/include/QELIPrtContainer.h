// The feature container of a part document ("QELPrtCont"): it reaches the part feature.
#pragma once

#include "QELISpecObject.h"
#include "QELInterface.h"

QEL_DEFINE_IID(QELIPrtContainer, "48A1230C-4FF0-4A5E-B275-4DB57CFD4D34");

class QELIPrtContainer : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIPrtContainer, QELBaseUnknown)
  // The part feature ("Part") of the container; empty when it has none.
  virtual QELISpecObject_var GetPart() = 0;
};

QEL_DECLARE_HANDLE(QELIPrtContainer, QELBaseUnknown);
