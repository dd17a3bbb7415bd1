// The part feature of a part document: the bodies of its geometry.
#pragma once

#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"

QEL_DEFINE_IID(QELIPrtPart, "E3A18EBE-834A-40A7-A43B-75DDCF961B19");

class QELIPrtPart : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIPrtPart, QELBaseUnknown)
  // The bodies imported into the part (the list is replaced), in import order.
  virtual HRESULT GetBodies(QELListValQELBaseUnknown_var& bodies) = 0;
};

QEL_DECLARE_HANDLE(QELIPrtPart, QELBaseUnknown);
