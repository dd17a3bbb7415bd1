#include "QELSpecChanges.h"

#include <utility>

#include "QELCallbackManager.h"
#include "QELContainer.h"
#include "QELDictionary.h"
#include "QELNotification.h"
#include "QELSpecTransaction.h"
#include "QELWskParm.h"

namespace {

QELSpecTransaction* RecordingFor(const QELSpecObject* feature) {
  QELSpecTransaction* transaction = QELSpecTransaction::GetCurrent();
  return transaction && feature->IsUndoSet() ? transaction : nullptr;
}

// The handle lets go of the notification even when a subscriber raises.
void Tell(QELBaseUnknown* publisher, QELNotification* notification) {
  QELBaseUnknown_var held(notification, QELAdopt);
  QELModelEventsHub::Dispatch(publisher, notification);
}

}  // namespace

// A feature made or removed under the transaction. Taking a feature out keeps it whole
// (the same object, its values, its container and father) rather than destroying it,
// so that putting it back gives the callers' handles their feature again. Components
// and the father's attribute come and go through records of their own, so neither
// direction cascades.
class QELSpecChanges::Presence : public QELSpecModification {
 public:
  Presence(QELSpecObject* feature, bool created)
      : _held(feature), _feature(feature), _created(created) {
    if (!created) Keep();
  }
  void Undo() override { _created ? Withdraw() : Restore(); }
  void Redo() override { _created ? Restore() : Withdraw(); }
  // Components among the values belong to the feature again.
  static void Adopt(QELSpecObject* feature, const QELSpecAttrKey* key,
                    const std::vector<QELSpecObject::Value>& values) {
    if (key->ValueKind() != QELAttrKind::Component) return;
    for (const QELSpecObject::Value& v : values)
      if (auto* handle = std::get_if<QELBaseUnknown_var>(&v))
        if (QELSpecObject* c = QELSpecObject::FromObject(*handle)) c->_father = feature;
  }

 private:
  void Keep() {
    _attributes = _feature->_attributes;
    _container = _feature->_container;
    _containerHeld = QELBaseUnknown_var(_container);
    _father = QELBaseUnknown_var(_feature->_father);
  }

  void Withdraw() {
    QELSpecObject* f = _feature;
    if (f->_removed) return;
    Tell(f, new QELDelete(f));
    Keep();
    f->_removed = true;
    f->_attributes.clear();
    f->_father = nullptr;
    QELModelEventsHub::Forget(f);
    QELDictionary::ReleaseExtensions(f);  // extensions holding handles on it would keep it alive
    if (QELContainer* container = std::exchange(f->_container, nullptr)) container->RemoveMember(f);
  }

  void Restore() {
    QELSpecObject* f = _feature;
    // A container gone meanwhile (its document closed) has no place for it.
    if (!f->_removed || !_container || _container->IsRemoved()) return;
    if (FAILED(_container->AddMember(f))) return;
    f->_removed = false;
    f->_container = _container;
    f->_attributes = std::move(_attributes);
    _attributes.clear();
    if (_father) f->_father = QELSpecObject::FromObject(_father);
    for (const QELSpecObject::Attribute& a : f->_attributes) Adopt(f, a.key, a.values);
    Tell(_container, new QELCreate(f, _container));
  }

  QELBaseUnknown_var _held;
  QELSpecObject* _feature;
  std::vector<QELSpecObject::Attribute> _attributes;
  QELContainer* _container = nullptr;
  QELBaseUnknown_var _containerHeld;
  QELBaseUnknown_var _father;
  bool _created;
};

// The values one attribute had before a change: taking back and making again both
// exchange them with the values it has.
class QELSpecChanges::AttributeValues : public QELSpecModification {
 public:
  AttributeValues(QELSpecObject* feature, const QELSpecObject::Attribute& a)
      : _held(feature), _feature(feature), _keyHeld(a.holder), _key(a.key), _values(a.values) {}
  void Undo() override { Exchange(); }
  void Redo() override { Exchange(); }

 private:
  void Exchange() {
    for (QELSpecObject::Attribute& a : _feature->_attributes) {
      if (a.key != _key) continue;
      std::swap(a.values, _values);
      Release(_values);
      Presence::Adopt(_feature, _key, a.values);
      _feature->Modified();
      return;
    }
  }
  // Components no longer among the values have no father here any more.
  void Release(const std::vector<QELSpecObject::Value>& gone) {
    if (_key->ValueKind() != QELAttrKind::Component) return;
    for (const QELSpecObject::Value& v : gone)
      if (auto* handle = std::get_if<QELBaseUnknown_var>(&v))
        if (QELSpecObject* c = QELSpecObject::FromObject(*handle); c && c->_father == _feature)
          c->_father = nullptr;
  }

  QELBaseUnknown_var _held;
  QELSpecObject* _feature;
  QELBaseUnknown_var _keyHeld;
  const QELSpecAttrKey* _key;
  std::vector<QELSpecObject::Value> _values;
};

// The value a parameter had before it was valued.
class QELSpecChanges::ParmValue : public QELSpecModification {
 public:
  explicit ParmValue(QELWskParm* parameter)
      : _held(parameter), _parameter(parameter), _real(parameter->_real), _text(parameter->_text) {}
  void Undo() override { Exchange(); }
  void Redo() override { Exchange(); }

 private:
  void Exchange() {
    std::swap(_parameter->_real, _real);
    std::swap(_parameter->_text, _text);
    _parameter->Changed();
  }

  QELBaseUnknown_var _held;
  QELWskParm* _parameter;
  double _real;
  QELUnicodeString _text;
};

void QELSpecChanges::Created(QELSpecObject* feature) {
  if (QELSpecTransaction* t = RecordingFor(feature)) t->Register(new Presence(feature, true));
}

void QELSpecChanges::Removing(QELSpecObject* feature) {
  if (QELSpecTransaction* t = RecordingFor(feature)) t->Register(new Presence(feature, false));
}

void QELSpecChanges::AttributeChanging(QELSpecObject* feature,
                                       const QELSpecObject::Attribute& attribute) {
  if (QELSpecTransaction* t = RecordingFor(feature))
    t->Register(new AttributeValues(feature, attribute));
}

void QELSpecChanges::Valuating(QELWskParm* parameter) {
  if (QELSpecTransaction* t = QELSpecTransaction::GetCurrent())
    t->Register(new ParmValue(parameter));
}
