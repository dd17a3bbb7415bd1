/*
 * Implements the attribute object that QELSpecObject::GetAttribute builds around a feature and one
 * attribute key. Every query goes back to the feature through Feature(), so the answers follow the
 * feature's current values. Once the feature is removed, the same object reports no feature, a
 * list size of 0 and no items. Its name, read from the key alone, is still reported.
 */
#include "QELSpecAttribute.h"

#include "QELISpecAttrKey.h"
#include "QELISpecAttribute.h"
#include "QELISpecObject.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELISpecAttribute.h"

QEL_DEFINE_INTERFACE(QELISpecAttribute, QELBaseUnknown, nullptr, "SpecsModeler");
QEL_IMPLEMENT_CLASS(QELSpecAttribute, QELBaseUnknown, Implementation, "SpecsModeler")
// No LifeCycleObject: whoever lets go of the attribute object leaves the attribute alone.
QEL_TIE(QELISpecAttribute, QELSpecAttribute, 6);

QELSpecAttribute::QELSpecAttribute(QELSpecObject* feature, QELSpecAttrKey* key)
    : _feature(feature), _key(key) {}

QELSpecObject* QELSpecAttribute::Feature() const {
  // A removed feature counts as absent, which turns every accessor below into its empty answer.
  QELSpecObject* feature = QELSpecObject::FromObject(_feature);
  return feature && !feature->IsRemoved() ? feature : nullptr;
}

QELUnicodeString QELSpecAttribute::GetName() {
  QELSpecAttrKey* key = QELSpecAttrKey::FromObject(_key);
  return key ? key->GetName() : QELUnicodeString();
}

QELISpecObject* QELSpecAttribute::GetFeature() {
  QELSpecObject* feature = Feature();
  void* out = nullptr;
  if (!feature || FAILED(feature->QueryInterface(IID_QELISpecObject, &out))) return nullptr;
  return static_cast<QELISpecObject*>(out);
}

int QELSpecAttribute::GetListSize() {
  QELSpecObject* feature = Feature();
  QELISpecAttrKey_var key(_key);
  // Without a live feature or a key, the size is 0.
  return feature && key ? feature->GetListSize(key) : 0;
}

QELBaseUnknown* QELSpecAttribute::GetItem(int position) {
  QELSpecObject* feature = Feature();
  QELSpecAttrKey* k = QELSpecAttrKey::FromObject(_key);
  QELISpecAttrKey_var key(_key);
  // Positions are one-based and must not exceed GetListSize, so any position fails once the
  // feature is gone.
  if (!feature || !k || position < 1 || position > GetListSize()) return nullptr;
  // Only feature-valued and external attributes yield an item, and any other kind gives null. A
  // list is read at the asked position, a single value at position 0.
  switch (k->ValueKind()) {
    case QELAttrKind::SpecObject:
    case QELAttrKind::Component:
      return feature->GetSpecObject(key, k->IsList() ? position : 0);
    case QELAttrKind::External:
      return feature->GetExternalObject(key, k->IsList() ? position : 0);
    default:
      return nullptr;
  }
}

QELISpecAttribute* QELSpecObject::GetAttribute(const char* name) {
  // QELAdopt takes over the reference that GetAttrKey returns. An unknown name gives a null key,
  // and the function then returns null.
  QELISpecAttrKey_var key(GetAttrKey(name), QELAdopt);
  QELSpecAttrKey* k = QELSpecAttrKey::FromObject(key);
  if (!k || _removed) return nullptr;
  // made adopts the new object's first reference. The caller receives the interface obtained
  // through QueryInterface.
  QELBaseUnknown_var made(new QELSpecAttribute(this, k), QELAdopt);
  void* out = nullptr;
  if (FAILED(made->QueryInterface(IID_QELISpecAttribute, &out))) return nullptr;
  return static_cast<QELISpecAttribute*>(out);
}
