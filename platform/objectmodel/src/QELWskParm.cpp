/*
 * A knowledge parameter holds a typed value under a magnitude (a real for numbers and booleans,
 * text for strings), together with its owner, its listeners and an optional display format. Every
 * parameter enters a process-wide live list on construction and leaves it on destruction, which
 * lets Find map any handle or tie back to its parameter through GetImpl, and lets owners list or
 * forget their parameters. Valuate checks and converts a value by kind, then SetReal or SetText
 * record the change and notify listeners and callback subscribers through Changed. Show prefers
 * the format, while OwnText and the As readers work from the stored value.
 */
#include "QELWskParm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "QELCallbackManager.h"
#include "QELContainer.h"
#include "QELIContainer.h"
#include "QELISpecObject.h"
#include "QELNotification.h"
#include "QELParmDictionary.h"
#include "QELSpecChanges.h"
#include "QELSpecObject.h"

QEL_IMPLEMENT_CLASS(QELWskParm, QELBaseUnknown, Implementation, "LiteralFeatures")

namespace {
// Every live parameter, in creation order: handles and ties only show the object
// they stand for, so the parameter behind them is found here.
std::vector<QELWskParm*>& LiveParameters() {
  // Allocated and never freed, so the list is still there for parameters destroyed late during
  // exit.
  static std::vector<QELWskParm*>* live = new std::vector<QELWskParm*>;
  return *live;
}

// The implementation behind a tie or handle, or the object itself when it has none; parameters and
// owners are compared by this.
const QELBaseUnknown* Identity(const QELBaseUnknown* object) {
  if (!object) return nullptr;
  const QELBaseUnknown* impl = object->GetImpl();
  return impl ? impl : object;
}

// The interface of an object, with a reference; null for none.
template <class Itf>
Itf* Ask(QELBaseUnknown* object, const IID& iid) {
  void* out = nullptr;
  if (!object || FAILED(object->QueryInterface(iid, &out))) return nullptr;
  return static_cast<Itf*>(out);
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

// Without a magnitude, the parameter is a real.
QELWskParm::QELWskParm(QELWskMagnitude* magnitude, const QELUnicodeString& name)
    : _magnitude(magnitude ? magnitude : QELParmDictionary::RealType()), _name(name) {
  LiveParameters().push_back(this);
}

QELWskParm::~QELWskParm() {
  auto& live = LiveParameters();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  // A listener may remove itself while told.
  std::vector<Listener*> listeners = _listeners;
  // The parameter has already left the live list, so Find no longer returns it to the listeners
  // being told.
  for (Listener* listener : listeners) listener->OnParmDeleted(this);
  QELCallbackManager::RemoveCallbacksOn(this);
}

// A linear search by identity; a pointer that is not a live parameter gives null rather than a
// cast.
QELWskParm* QELWskParm::Find(QELBaseUnknown* object) {
  const QELBaseUnknown* identity = Identity(object);
  for (QELWskParm* parameter : LiveParameters())
    if (parameter == identity) return parameter;
  return nullptr;
}

// Appends without emptying the list; a null owner adds nothing.
void QELWskParm::ListOwnedBy(QELBaseUnknown* owner, QELListValQELBaseUnknown_var& parameters) {
  const QELBaseUnknown* identity = Identity(owner);
  if (!identity) return;
  for (QELWskParm* parameter : LiveParameters())
    if (parameter->_owner == identity) parameters.Append(QELBaseUnknown_var(parameter));
}

// Keeps the owner's identity for ListOwnedBy and ForgetOwner, and its feature and container views
// for GetFather, GetDocument and the container lookups.
void QELWskParm::SetOwner(QELBaseUnknown* owner) {
  _owner = Identity(owner);
  _ownerFeature = QELSpecObject::FromObject(owner);
  _ownerContainer = QELContainer::FromObject(owner);
}

// Detaches every live parameter whose owner has this identity; afterwards ListOwnedBy finds none
// for it.
void QELWskParm::ForgetOwner(const QELBaseUnknown* owner) {
  const QELBaseUnknown* identity = Identity(owner);
  if (!identity) return;
  for (QELWskParm* parameter : LiveParameters())
    if (parameter->_owner == identity) parameter->SetOwner(nullptr);
}

// The copy takes the value, text, access, format and owner, but no listeners, error or stamp, and
// enters the live list as a parameter of its own.
QELWskParm* QELWskParm::Duplicate() const {
  auto* copy = new QELWskParm(_magnitude, _name);
  copy->_real = _real;
  copy->_text = _text;
  copy->_userAccessible = _userAccessible;
  copy->_format = _format;
  copy->_owner = _owner;
  copy->_ownerFeature = _ownerFeature;
  copy->_ownerContainer = _ownerContainer;
  return copy;
}

// Null without an owning feature; the answer carries a reference for the caller.
QELISpecObject* QELWskParm::GetFather() { return Ask<QELISpecObject>(_ownerFeature, IID_QELISpecObject); }

QELIContainer* QELWskParm::GetFeatContainer() {
  if (_ownerFeature) return _ownerFeature->GetFeatContainer();
  return Ask<QELIContainer>(_ownerContainer, IID_QELIContainer);
}

QELDocument* QELWskParm::GetDocument() {
  if (_ownerFeature) return _ownerFeature->GetDocument();
  return _ownerContainer ? _ownerContainer->GetDocument() : nullptr;
}

// On the container branch a reference is added for the caller.
QELBaseUnknown* QELWskParm::GetContainer() {
  if (_ownerFeature) return _ownerFeature->GetContainer();
  if (_ownerContainer) _ownerContainer->AddRef();
  return _ownerContainer;
}

// Only into a container that is not removed; the copy moves to that container and keeps the
// source's name unless a non-null name is given. The last argument is not used.
QELISpecObject* QELWskParm::Instanciate(const QELUnicodeString& name, QELBaseUnknown* container, int) {
  QELContainer* target = QELContainer::FromObject(container);
  if (!target || target->IsRemoved()) return nullptr;
  QELWskParm* copy = Duplicate();
  copy->SetOwner(target);
  if (!name.IsNull()) copy->Rename(name);
  auto* answer = Ask<QELISpecObject>(copy, IID_QELISpecObject);
  copy->Release();  // the answer's tie holds it
  return answer;
}

// Null and repeated listeners are ignored, so each is told once per change.
void QELWskParm::AddListener(Listener* listener) {
  if (listener && std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end())
    _listeners.push_back(listener);
}

void QELWskParm::RemoveListener(Listener* listener) {
  _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), listener), _listeners.end());
}

// Parameters have no path of features here: seen from any publisher, the name alone.
QELUnicodeString QELWskParm::RelativeName(QELBaseUnknown*) { return _name; }

QELUnicodeString QELWskParm::Type() { return QELParmDictionary::KindName(GetKind()); }

QELIWskMagnitude_var QELWskParm::Magnitude() { return QELIWskMagnitude_var(_magnitude); }

QELIWskInst_var QELWskParm::Value() { return QELIWskInst_var(this); }

HRESULT QELWskParm::Fail(const QELUnicodeString& reason) {
  _error = reason;
  return E_FAIL;
}

// Listeners are told from a copy of the list, each only while still registered, since one listener
// may remove another while it is told.
void QELWskParm::Changed() {
  _stamp = QELSpecObject::NextStamp();
  std::vector<Listener*> listeners = _listeners;
  for (Listener* listener : listeners)
    if (std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end())
      listener->OnParmChanged(this);
  // Subscribers outside the knowledge engine hear of a new value as a modification of
  // the parameter (its change event, ChangeEventName).
  QELModify* notification = new QELModify(this, 1);
  QELCallbackManager::DispatchCallbacks(this, notification);
  notification->Release();
}

void QELWskParm::SetReal(double stored) {
  _error = QELUnicodeString();
  // An equal value changes nothing (no record, no stamp, no notice), though the error is still
  // cleared.
  if (stored == _real) return;
  // Called before the assignment, while the old value is still in place.
  QELSpecChanges::Valuating(this);
  _real = stored;
  Changed();
}

void QELWskParm::SetText(const QELUnicodeString& text) {
  _error = QELUnicodeString();
  if (text.ToUTF8() == _text.ToUTF8()) return;
  QELSpecChanges::Valuating(this);
  _text = text;
  Changed();
}

HRESULT QELWskParm::Valuate(double value) {
  // A failed Valuate keeps the old value and leaves its reason in the error.
  if (!std::isfinite(value)) return Fail("not a finite value");
  switch (GetKind()) {
    case QELWskMagnitude::String:
      SetText(QELWskFormatNumber(value));
      return S_OK;
    case QELWskMagnitude::Boolean:
      SetReal(value != 0.0 ? 1.0 : 0.0);
      return S_OK;
    case QELWskMagnitude::Integer:
      // E.g. 2.5 becomes 3, because std::round rounds halves away from zero; 3e9 is refused and
      // the value kept.
      if (std::fabs(value) > 2147483647.0) return Fail("outside the integers");
      SetReal(std::round(value));
      return S_OK;
    default:
      SetReal(value);
      return S_OK;
  }
}

HRESULT QELWskParm::Valuate(const QELUnicodeString& text) {
  switch (GetKind()) {
    case QELWskMagnitude::String:
      SetText(text);
      return S_OK;
    case QELWskMagnitude::Boolean: {
      // Case and surrounding blanks are ignored, so " TRUE " reads as true; all-blank text trims
      // to empty and fails.
      std::string word = Lower(text.ToUTF8());
      word.erase(0, word.find_first_not_of(" \t"));
      word.erase(word.find_last_not_of(" \t") + 1);
      if (word == "true" || word == "1") SetReal(1.0);
      else if (word == "false" || word == "0") SetReal(0.0);
      else return Fail("not a boolean: \"" + text.ToUTF8() + "\"");
      return S_OK;
    }
    default: {
      double stored = 0.0;
      QELUnicodeString reason;
      // The magnitude's reason becomes this parameter's error.
      if (FAILED(_magnitude->ParseNumber(text, stored, reason))) return Fail(reason);
      SetReal(stored);
      return S_OK;
    }
  }
}

QELUnicodeString QELWskParm::Show() {
  // A format that calls Show on this parameter while showing it gets the plain text instead of
  // recursing.
  if (!_format || _formatShowing) return OwnText();
  // Both held for the call: the format may give the parameter another format, or let
  // go of the last other reference on it, while it shows.
  QELIParmFormat_var format = _format;
  QELIWskParm_var self(this);
  _formatShowing = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{_formatShowing};
  return format->Show(self);
}

QELUnicodeString QELWskParm::OwnText() const {
  switch (GetKind()) {
    case QELWskMagnitude::String: return _text;
    case QELWskMagnitude::Boolean: return _real != 0.0 ? "true" : "false";
    default: return _magnitude->ShowNumber(_real);
  }
}

// Numbers and booleans read their stored real as it is.
double QELWskParm::AsReal() {
  if (GetKind() != QELWskMagnitude::String) return _real;
  // A string holding a number reads as that number; any other string as 0.
  double stored = 0.0;
  QELUnicodeString reason;
  // Parsed as a real whatever the string holds: "12" reads 12 and "abc" reads 0.
  return SUCCEEDED(QELParmDictionary::RealType()->ParseNumber(_text, stored, reason)) ? stored : 0.0;
}

int QELWskParm::AsInteger() {
  // Rounded, then clamped to the int range: 2.5 gives 3, and 3e10 gives 2147483647.
  double value = std::round(AsReal());
  return static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
}

int QELWskParm::AsBoolean() { return AsReal() != 0.0 ? 1 : 0; }
