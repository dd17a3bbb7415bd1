// Objects that must outlive the code that made them until the model work in progress is
// over: the cleaner keeps them and lets go of them when the current transaction ends.
// A notification dispatched while a transaction runs is kept this way, so that what
// subscribers hold of it stays valid for the rest of that transaction.
#pragma once

#include "QELTypes.h"

class QELBaseUnknown;

class QELCleaner {
 public:
  // Takes a reference of its own on the object and releases it when the current
  // transaction closes (or dies unclosed); the caller keeps its own reference and
  // releases it as usual. E_INVALIDARG for a null object; E_FAIL, nothing kept, when no
  // transaction is open.
  static HRESULT DeleteOnTransactionEnd(QELBaseUnknown* object);
};
