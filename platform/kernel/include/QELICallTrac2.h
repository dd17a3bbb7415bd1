// One item of the session journal: the scripting call it records (method, interface,
// target) and that call's numbered parameters, each with its type. Taken from the
// execution-log environment while a journal records, filled, then inserted there.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELICallTrac2, "3C1F7A52-8E04-4B6D-9A21-5D7E0C4B8F13");

class QELICallTrac2 : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELICallTrac2, QELBaseUnknown)
  // Names the call; the call named before and its parameters are dropped. E_INVALIDARG
  // without a method or an interface name. The target is kept as an identity only.
  virtual HRESULT SetCall(const char* method, const char* interfaceName, QELBaseUnknown* target) = 0;
  // Parameters are numbered from 1 and kept in number order; a number already given
  // is replaced. E_INVALIDARG for a number below 1, or before a call is named (E_FAIL).
  virtual HRESULT AddDoubleParameter(int number, double value) = 0;
  virtual HRESULT AddIntegerParameter(int number, int value) = 0;
  virtual HRESULT AddStringParameter(int number, const QELUnicodeString& value) = 0;
  // A variant array of count doubles; E_INVALIDARG for a negative count or no values.
  virtual HRESULT AddArrayParameter(int number, const double* values, int count) = 0;
  // The object is kept as an identity only; null is a valid (empty) object.
  virtual HRESULT AddObjectParameter(int number, QELBaseUnknown* object) = 0;
  // Forgets the call and its parameters.
  virtual HRESULT Clear() = 0;
};

QEL_DECLARE_HANDLE(QELICallTrac2, QELBaseUnknown);
