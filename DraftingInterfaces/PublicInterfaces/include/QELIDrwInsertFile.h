// Inserts the content of an external file into a drawing. Implemented outside the
// system.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIDrwInsertFile, "4B2E6440-6AB6-11D3-BC94-0004AC961F0D");

class QELIDrwInsertFile : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwInsertFile, QELBaseUnknown)
  virtual HRESULT InsertFile(QELBaseUnknown* drawingDocument, QELUnicodeString fileName, int inView, double* insertionPoint) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwInsertFile, QELBaseUnknown);
