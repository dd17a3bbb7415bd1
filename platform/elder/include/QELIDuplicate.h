// Answered by the Elder annotation engine's texts and dimensions: a copy of the entity
// in another Elder annotation container, as a paste or an import makes one.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDuplicate, "3E5A7C21-9B44-4D0E-A6F2-58C1D7E90B36");

class QELIDuplicate : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDuplicate, QELBaseUnknown)
  // The copy (the entity, one reference for the caller) in the target container (any
  // interface of an Elder annotation container); null when the target is none.
  virtual QELBaseUnknown* Duplicate(QELBaseUnknown* targetContainer) = 0;
};

QEL_DECLARE_HANDLE(QELIDuplicate, QELBaseUnknown);
