// The session journal and the execution-log environment that feeds it, offered as
// QELIExecLogEnv. One per process. The journal records only between Start and Stop
// (the application starts it when the user records a macro); what it recorded stays
// readable until the next Start.
#pragma once

#include <vector>

#include "QELBaseUnknown.h"
#include "QELCallTrac2.h"
#include "QELMetaClass.h"

class QELICallTrac2;
class QELIExecLogEnv;

class QELExecLogEnv : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELExecLogEnv() = default;
  QELExecLogEnv(const QELExecLogEnv&) = delete;
  QELExecLogEnv& operator=(const QELExecLogEnv&) = delete;

  // The process's environment, one reference for the caller.
  static QELIExecLogEnv* Get();
  // Starts a new journal (forgetting the calls of the last one); Stop ends recording.
  static void Start();
  static void Stop();
  static bool IsRecording();
  // The calls journaled since the last Start, in order.
  static const std::vector<QELJournalCall>& Calls();

  HRESULT QueryActiveLog2(QELICallTrac2** item);
  HRESULT InsertLogItem(QELICallTrac2* item);

 private:
  static QELExecLogEnv& Instance();

  bool _recording = false;
  std::vector<QELJournalCall> _calls;
};
