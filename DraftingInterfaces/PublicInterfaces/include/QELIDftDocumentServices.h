// Answered by a drawing document: its drawing root, asked for an interface. A light
// interface: no base object, no metaclass, no handle.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDftDocumentServices, "409EB0CC-32B5-11D3-89C8-006094B99CA3");

class QELIDftDocumentServices {
  QEL_DECLARE_LIGHT_INTERFACE_NO_META(QELIDftDocumentServices)
  // On success *root holds, with a reference, the drawing root as the asked interface.
  virtual HRESULT GetDocumentRoot(IID iid, void** root) = 0;
};
