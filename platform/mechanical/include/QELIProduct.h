// A product of the product structure: an instance of a part or of a sub-assembly in
// its assembly, showing a shape representation (typically a part document's part
// feature, reached across documents by a link).
#pragma once

#include "QELILinkableObject.h"
#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"

QEL_DEFINE_IID(QELIProduct, "646CB8CF-B0BD-4FC2-A4A2-D9AE25021EE7");

class QELIProduct : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIProduct, QELBaseUnknown)
  // The representation; empty when none (or when its document cannot be opened).
  virtual QELILinkableObject_var GetShapeRepresentation() = 0;
  // Sets (an empty handle clears) the representation; E_INVALIDARG for an object that
  // belongs to no document.
  virtual HRESULT SetShapeRepresentation(const QELILinkableObject_var& representation) = 0;
  // A new list, that the caller deletes, of the direct children (in the order they were
  // added) answering the interface named, each handle holding a reference; null when
  // none answers it.
  virtual QELListValQELBaseUnknown_var* GetChildren(const char* interfaceName) = 0;
};

QEL_DECLARE_HANDLE(QELIProduct, QELBaseUnknown);
