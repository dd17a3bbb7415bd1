/*
 * Process-wide journal of calls. Start clears the journal and turns recording on; while recording,
 * QueryActiveLog2 hands out a new call item, and InsertLogItem copies the call it was filled with
 * into the journal. Stop halts recording and keeps what was recorded.
 */
#include "QELExecLogEnv.h"

#include "QELIExecLogEnv.h"
#include "TIE_QELIExecLogEnv.h"

QEL_IMPLEMENT_CLASS(QELExecLogEnv, QELBaseUnknown, Implementation, "System")
QEL_TIE(QELIExecLogEnv, QELExecLogEnv, 6);

// Created once and never deleted.
QELExecLogEnv& QELExecLogEnv::Instance() {
  // Lives as long as the process: journal items and callers may outlast any scope.
  static QELExecLogEnv* instance = new QELExecLogEnv;
  return *instance;
}

// The interface as QueryInterface answers it, or null when the class offers none.
QELIExecLogEnv* QELExecLogEnv::Get() {
  void* env = nullptr;
  if (FAILED(Instance().QueryInterface(IID_QELIExecLogEnv, &env))) return nullptr;
  return static_cast<QELIExecLogEnv*>(env);
}

void QELExecLogEnv::Start() {
  Instance()._calls.clear();
  Instance()._recording = true;
}

void QELExecLogEnv::Stop() { Instance()._recording = false; }

bool QELExecLogEnv::IsRecording() { return Instance()._recording; }

const std::vector<QELJournalCall>& QELExecLogEnv::Calls() { return Instance()._calls; }

HRESULT QELExecLogEnv::QueryActiveLog2(QELICallTrac2** item) {
  if (!item) return E_INVALIDARG;
  *item = nullptr;
  // Not recording is reported with S_FALSE and a null item.
  if (!_recording) return S_FALSE;
  auto* made = new QELCallTrac2;
  HRESULT rc = made->QueryInterface(IID_QELICallTrac2, reinterpret_cast<void**>(item));
  // Drops the creation reference, so the item lives on the one the query handed out, or is freed
  // if the query failed.
  made->Release();
  return rc;
}

HRESULT QELExecLogEnv::InsertLogItem(QELICallTrac2* item) {
  // Reaches the implementation behind the interface; any other implementation is refused.
  auto* call = item ? dynamic_cast<QELCallTrac2*>(item->GetImpl()) : nullptr;
  if (!call) return E_INVALIDARG;
  if (!_recording) return E_FAIL;
  // An item with no call set is accepted but not recorded.
  if (!call->HasCall()) return S_FALSE;
  // A copy is stored, so the item may be reused or cleared afterwards.
  _calls.push_back(call->Call());
  return S_OK;
}
