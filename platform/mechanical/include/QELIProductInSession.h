// A product as the session shows it: the representation shown.
#pragma once

#include "QELILinkableObject.h"
#include "QELInterface.h"

QEL_DEFINE_IID(QELIProductInSession, "B60BAFCE-CE72-4DBD-9870-6D38759F165B");

class QELIProductInSession : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIProductInSession, QELBaseUnknown)
  // The representation shown (the product's shape representation); E_FAIL
  // (representation emptied) when it has none.
  virtual HRESULT GetShowRepresentation(QELILinkableObject_var& representation) = 0;
};

QEL_DECLARE_HANDLE(QELIProductInSession, QELBaseUnknown);
