// Search along an object made of elements (a selection path): the element nearest the
// leaf that offers an interface.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELISearchObject, "1B3A7E71-7C11-11D1-A26C-0000F87546FD");

class QELISearchObject : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELISearchObject, QELBaseUnknown)
  // The element nearest the leaf (leaf first, towards the top) that answers iid, in out
  // with a reference the caller releases; E_FAIL (out null) when none does,
  // E_POINTER for a null out.
  virtual HRESULT Search(const IID& iid, void** out) = 0;
};

QEL_DECLARE_HANDLE(QELISearchObject, QELBaseUnknown);
