// The execution-log environment: hands out journal items while the session journal
// records, and appends the calls they hold to it.
#pragma once

#include "QELICallTrac2.h"

QEL_DEFINE_IID(QELIExecLogEnv, "7B5D2E90-1F36-4C8A-8E47-0A9C3D6B2E71");

class QELIExecLogEnv : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIExecLogEnv, QELBaseUnknown)
  // A new empty item with one reference for the caller while a journal records;
  // S_FALSE and null when none records. E_INVALIDARG without an out argument.
  virtual HRESULT QueryActiveLog2(QELICallTrac2** item) = 0;
  // Appends the item's call to the journal. S_FALSE for an item without a call (nothing
  // is journaled), E_FAIL when no journal records, E_INVALIDARG for no item or an item
  // this environment did not hand out.
  virtual HRESULT InsertLogItem(QELICallTrac2* item) = 0;
};

QEL_DECLARE_HANDLE(QELIExecLogEnv, QELBaseUnknown);
