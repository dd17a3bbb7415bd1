// An object that belongs to a document: its document and the container holding it.
#pragma once

#include "QELInterface.h"

class QELDocument;

QEL_DEFINE_IID(QELILinkableObject, "1B3A7E40-7C11-11D1-A26C-0000F87546FD");

class QELILinkableObject : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELILinkableObject, QELBaseUnknown)
  // The document, without a reference added (documents outlive what they hold).
  virtual QELDocument* GetDocument() = 0;
  // The container holding the object, with a reference for the caller; null for none.
  virtual QELBaseUnknown* GetContainer() = 0;
};

QEL_DECLARE_HANDLE(QELILinkableObject, QELBaseUnknown);
