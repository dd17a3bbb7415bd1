// Imports a document into a drawing. Declared for implementations outside the system.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwImportDocument, "86C11973-7684-0000-0280-030BF0000000");

class QELIDrwImportDocument : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwImportDocument, QELBaseUnknown)
  virtual HRESULT ImportDocument(QELBaseUnknown* document) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwImportDocument, QELBaseUnknown);
