/*
 * Collects one journal call: its method, its interface name, the identity of its target and its
 * numbered parameters. SetCall must come first, because every parameter is refused while no call
 * is set. Parameters are kept sorted by number, one per number, a later value replacing an earlier
 * one; Clear empties the whole record.
 */
#include "QELCallTrac2.h"

#include <algorithm>

#include "QELICallTrac2.h"
#include "TIE_QELICallTrac2.h"

QEL_IMPLEMENT_CLASS(QELCallTrac2, QELBaseUnknown, Implementation, "System")
QEL_TIE(QELICallTrac2, QELCallTrac2, 6);

namespace {

// Records the implementation rather than the pointer handed in, so an extension and its object are
// journalled as the same target.
const QELBaseUnknown* IdentityOf(QELBaseUnknown* object) { return object ? object->GetImpl() : nullptr; }

QELJournalParameter Typed(int number, QELJournalParameter::Type type) {
  QELJournalParameter parameter;
  parameter.number = number;
  parameter.type = type;
  return parameter;
}

}  // namespace

// A linear search; it returns null when no parameter has that number.
const QELJournalParameter* QELJournalCall::Parameter(int number) const {
  auto found = std::find_if(parameters.begin(), parameters.end(),
                            [number](const QELJournalParameter& p) { return p.number == number; });
  return found == parameters.end() ? nullptr : &*found;
}

HRESULT QELCallTrac2::SetCall(const char* method, const char* interfaceName, QELBaseUnknown* target) {
  if (!method || !*method || !interfaceName || !*interfaceName) return E_INVALIDARG;
  // A new call starts with no parameters, dropping any recorded for the previous one.
  _call = QELJournalCall{method, interfaceName, IdentityOf(target), {}};
  return S_OK;
}

// Numbers start at 1. With parameters 1 and 3 recorded, putting 2 inserts it between them, while
// putting 3 again overwrites the existing 3, type and all.
HRESULT QELCallTrac2::Put(QELJournalParameter parameter) {
  if (parameter.number < 1) return E_INVALIDARG;
  if (!HasCall()) return E_FAIL;
  auto& list = _call.parameters;
  auto at = std::lower_bound(list.begin(), list.end(), parameter.number,
                             [](const QELJournalParameter& p, int n) { return p.number < n; });
  if (at != list.end() && at->number == parameter.number)
    *at = std::move(parameter);
  else
    list.insert(at, std::move(parameter));
  return S_OK;
}

HRESULT QELCallTrac2::AddDoubleParameter(int number, double value) {
  QELJournalParameter p = Typed(number, QELJournalParameter::Type::Double);
  p.real = value;
  return Put(std::move(p));
}

HRESULT QELCallTrac2::AddIntegerParameter(int number, int value) {
  QELJournalParameter p = Typed(number, QELJournalParameter::Type::Integer);
  p.integer = value;
  return Put(std::move(p));
}

HRESULT QELCallTrac2::AddStringParameter(int number, const QELUnicodeString& value) {
  QELJournalParameter p = Typed(number, QELJournalParameter::Type::String);
  p.text = value;
  return Put(std::move(p));
}

HRESULT QELCallTrac2::AddArrayParameter(int number, const double* values, int count) {
  // An empty array may come with a null pointer; a negative count, or a positive count with no
  // values, is refused.
  if (count < 0 || (count > 0 && !values)) return E_INVALIDARG;
  QELJournalParameter p = Typed(number, QELJournalParameter::Type::Array);
  p.array.assign(values, values + count);
  return Put(std::move(p));
}

HRESULT QELCallTrac2::AddObjectParameter(int number, QELBaseUnknown* object) {
  QELJournalParameter p = Typed(number, QELJournalParameter::Type::Object);
  // Only the identity is kept; no reference is added to the object.
  p.object = IdentityOf(object);
  return Put(std::move(p));
}

HRESULT QELCallTrac2::Clear() {
  _call = QELJournalCall();
  return S_OK;
}
