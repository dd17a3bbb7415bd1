// The compound container of a document: finds the document's containers by name.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELICompoundContainer, "1B3A7E44-7C11-11D1-A26C-0000F87546FD");

class QELICompoundContainer : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELICompoundContainer, QELBaseUnknown)
  // The container of that name anywhere under the compound container, with a
  // reference; null when there is none.
  virtual QELBaseUnknown* FindContainer(const QELUnicodeString& name) = 0;
};

QEL_DECLARE_HANDLE(QELICompoundContainer, QELBaseUnknown);
