/*
 * Builds the metaclasses that describe interfaces, implementation classes and ties, and answers
 * questions about them. CreateInterface makes interface metaclasses. CreateClass makes class
 * metaclasses and records the late types the class implements or extends. CreateTie pairs an
 * interface with the metaclass of its implementation. MakeClassMeta and MakeInterfaceMeta add the
 * registration steps: further late types go through SetExtensionOf, which also tells
 * QELDictionary, and interface metaclasses are entered in the dictionary under their IID.
 * IsAKindOf walks the base chain by name.
 */
#include "QELMetaClass.h"

#include <algorithm>
#include <cstring>

#include "QELBaseUnknown.h"
#include "QELDictionary.h"
#include "QELInterface.h"

QELMetaClass::QELMetaClass(const IID& id, std::string name, QELMetaClass* base, QELClassKind kind)
    : _id(id), _name(std::move(name)), _base(base), _kind(kind) {}

// Metaclasses live for the whole process: they are made once and never destroyed.
QELMetaClass* QELMetaClass::CreateInterface(const IID& id, const char* name, QELMetaClass* base) {
  return new QELMetaClass(id, name, base, QELClassKind::Interface);
}

QELMetaClass* QELMetaClass::CreateClass(const char* name, QELMetaClass* base, QELClassKind kind,
                                        const char* lateType, const char* framework,
                                        Creator creator, const IID& id) {
  auto* meta = new QELMetaClass(id, name, base, kind);
  // An absent or empty late type makes the class its own late type. The late type "QELNull" leaves
  // the list empty, so GetLateType answers "" for such a class.
  if (!lateType || !*lateType) {
    meta->_lateTypes.emplace_back(name);
  } else if (std::strcmp(lateType, "QELNull") != 0) {
    meta->_lateTypes.emplace_back(lateType);
  }
  meta->SetFrameworkName(framework);
  meta->_creator = creator;
  return meta;
}

QELMetaClass* QELMetaClass::CreateTie(const IID& itf, const char* itfName, QELMetaClass* itfMeta,
                                      QELMetaClass* implementation, int tieKind) {
  // Any tie kind other than 6 is stored as TieKind5.
  QELClassKind kind = tieKind == 6 ? QELClassKind::TieKind6 : QELClassKind::TieKind5;
  // The tie metaclass takes the interface's IID and name, and has the interface metaclass as its
  // base.
  auto* meta = new QELMetaClass(itf, itfName, itfMeta, kind);
  meta->_implementation = implementation;
  return meta;
}

bool QELMetaClass::IsAKindOf(const char* className) const {
  // Compares exact names along the base chain, starting with this metaclass, so a class is always
  // a kind of itself.
  for (const QELMetaClass* m = this; m; m = m->_base)
    if (m->_name == className) return true;
  return false;
}

const char* QELMetaClass::GetLateType() const {
  // The first late type is the primary one, the one CreateClass set.
  return _lateTypes.empty() ? "" : _lateTypes.front().c_str();
}

void QELMetaClass::SetExtensionOf(const char* lateType) {
  if (!lateType || !*lateType) return;
  // A duplicate is ignored, so the dictionary hears of each late type once per metaclass.
  if (std::find(_lateTypes.begin(), _lateTypes.end(), lateType) != _lateTypes.end()) return;
  _lateTypes.emplace_back(lateType);
  QELDictionary::AddLateType(this, lateType);
}

QELBaseUnknown* QELMetaClass::GetSharedInstance() {
  // Only a code extension gets its instance made here, lazily on the first call and then reused;
  // for other kinds this call creates nothing.
  if (!_shared && _kind == QELClassKind::CodeExtension) _shared = CreateItself();
  return _shared;
}

namespace qel_detail {

QELMetaClass* MakeClassMeta(const char* name, QELMetaClass* base, QELClassKind kind,
                            const char* framework, QELMetaClass::Creator creator,
                            std::initializer_list<const char*> lateTypes) {
  // The first late type goes to CreateClass and the rest through SetExtensionOf. For example,
  // {"A", "B"} makes A the primary late type and registers B as an extension. An empty list passes
  // "", which names the class after itself.
  const char* first = lateTypes.size() ? *lateTypes.begin() : "";
  QELMetaClass* meta = QELMetaClass::CreateClass(name, base, kind, first, framework, creator);
  for (auto it = lateTypes.begin(); it != lateTypes.end(); ++it)
    if (it != lateTypes.begin()) meta->SetExtensionOf(*it);
  return meta;
}

QELMetaClass* MakeInterfaceMeta(const IID& iid, const char* name, QELMetaClass* base,
                                const char* alias, const char* framework) {
  // The alias is optional. The metaclass is registered under the "MetaObject" entry for its IID.
  QELMetaClass* meta = QELMetaClass::CreateInterface(iid, name, base);
  if (alias) meta->SetAlias(alias);
  AddDictionary(iid, name, "MetaObject", meta);
  meta->SetFrameworkName(framework);
  return meta;
}

}  // namespace qel_detail
