// The platform's journal item, offered as QELICallTrac2: the scripting call being
// recorded, as the execution-log environment appends it to the journal.
#pragma once

#include <string>
#include <vector>

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

// One numbered parameter of a journaled call, with its type.
struct QELJournalParameter {
  enum class Type { Double, Integer, String, Array, Object };
  int number = 0;
  Type type = Type::Double;
  double real = 0.0;
  int integer = 0;
  QELUnicodeString text;
  std::vector<double> array;
  // Identity only (the implementation object): the journal keeps nothing alive.
  const QELBaseUnknown* object = nullptr;
};

// A journaled scripting call: its parameters in number order.
struct QELJournalCall {
  std::string method;
  std::string interfaceName;
  const QELBaseUnknown* target = nullptr;  // identity only, as for object parameters
  std::vector<QELJournalParameter> parameters;

  // The parameter of that number, null when the call has none.
  const QELJournalParameter* Parameter(int number) const;
};

class QELCallTrac2 : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELCallTrac2() = default;
  QELCallTrac2(const QELCallTrac2&) = delete;
  QELCallTrac2& operator=(const QELCallTrac2&) = delete;

  HRESULT SetCall(const char* method, const char* interfaceName, QELBaseUnknown* target);
  HRESULT AddDoubleParameter(int number, double value);
  HRESULT AddIntegerParameter(int number, int value);
  HRESULT AddStringParameter(int number, const QELUnicodeString& value);
  HRESULT AddArrayParameter(int number, const double* values, int count);
  HRESULT AddObjectParameter(int number, QELBaseUnknown* object);
  HRESULT Clear();

  // Whether a call is named; the call as recorded so far.
  bool HasCall() const { return !_call.method.empty(); }
  const QELJournalCall& Call() const { return _call; }

 private:
  HRESULT Put(QELJournalParameter parameter);

  QELJournalCall _call;
};
