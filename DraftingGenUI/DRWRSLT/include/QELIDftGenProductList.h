// The product entries of a generative view feature: generated items that carry the
// product their geometry comes from keep it through the entry of that product in the
// feature's "ProductList", found or made by the feature itself.
#pragma once

#include "QELIProduct.h"
#include "QELISpecObject.h"
#include "QELInterface.h"

QEL_DEFINE_IID(QELIDftGenProductList, "B2E7C0F4-61A8-4D3E-9F15-3C8A7D2E5B40");

class QELIDftGenProductList : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDftGenProductList, QELBaseUnknown)
  // The entry (a QELDrwExternalLink) of the product in the feature's "ProductList",
  // made and appended when there is none yet; empty for an empty product or when no
  // entry can be made.
  virtual QELISpecObject_var FindOrCreateProductEntry(const QELIProduct_var& product) = 0;
};

QEL_DECLARE_HANDLE(QELIDftGenProductList, QELBaseUnknown);
