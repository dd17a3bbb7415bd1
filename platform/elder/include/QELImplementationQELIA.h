// Answered by Elder entities: the Elder model an entity belongs to.
#pragma once

#include "QELInterface.h"

class QELIAModel;

QEL_DEFINE_IID(QELImplementationQELIA, "6A2C9E10-5D3B-4E7A-B1C4-2F8D0A3E5B71");

class QELImplementationQELIA : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELImplementationQELIA, QELBaseUnknown)
  // No reference added; the entity keeps its model alive.
  virtual QELIAModel* GetModel() = 0;
};

QEL_DECLARE_HANDLE(QELImplementationQELIA, QELBaseUnknown);
