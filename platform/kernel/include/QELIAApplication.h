// The scripting root of the application: the document the user works in, as the
// scripting object of that document.
#pragma once

#include "QELIADocument.h"

QEL_DEFINE_IID(QELIAApplication, "A4E81C36-5B27-4F90-8D13-6C2F9E0B7A45");

class QELIAApplication : public QELBaseDispatch {
  QEL_DECLARE_INTERFACE(QELIAApplication, QELBaseDispatch)
  // One reference for the caller. E_FAIL and null when no document is active or the
  // active one has no scripting face; E_INVALIDARG without an out argument.
  virtual HRESULT GetActiveDocument(QELIADocument** document) = 0;
};

QEL_DECLARE_HANDLE(QELIAApplication, QELBaseDispatch);
