// A dimensional constraint of the mechanical modeler: what a drawing dimension may
// stand for. The drawing code compares constraints by identity and asks them for the
// elements they constrain.
#pragma once

#include "QELInterface.h"

class QELIContainer;

QEL_DEFINE_IID(QELIDimCst, "5D0C2B31-7E64-4A9F-8B12-3C4E5F6A7B81");

class QELIDimCst : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDimCst, QELBaseUnknown)
  // The constraint's three parents as seen from container: its first three elements
  // that lie in that container, in the constraint's order; a missing parent, or one
  // that lies elsewhere, leaves its handle empty. E_FAIL when the object is not a
  // constraint or the container is null.
  virtual HRESULT GetParents(QELIContainer* container, QELBaseUnknown_var& first,
                             QELBaseUnknown_var& second, QELBaseUnknown_var& third) = 0;
};

QEL_DECLARE_HANDLE(QELIDimCst, QELBaseUnknown);
