// The copy instantiation of a feature, through the copy a paste makes.
#include "QELInstanciateForCopy.h"

#include "QELBaseUnknown_Associations.h"
#include "QELContainer.h"
#include "QELSpecObject.h"
#include "QELSpecPaste.h"

namespace {

// The feature's own answer for the interface decides before anything is made: its copy,
// of the same type, answers alike.
bool Answers(QELSpecObject* feature, const char* interfaceName) {
  void* answer = nullptr;
  if (FAILED(feature->QueryInterface(interfaceName, &answer)) || !answer) return false;
  static_cast<QELBaseUnknown*>(answer)->Release();
  return true;
}

// A copy that cannot be completed leaves nothing behind.
void RemoveCopies(const QELBaseUnknown_Associations& table) {
  for (int i = 1; i <= table.Size(); ++i)
    if (QELSpecObject* copy = QELSpecObject::FromObject(table.IsAssociatedTo(i)); copy && !copy->IsRemoved())
      copy->remove(0);
}

// Every feature of the tree is made before any data is taken, so that references
// between them follow the copies.
bool MakeCopies(QELSpecObject* source, const QELUnicodeString& name, QELContainer* target,
                QELBaseUnknown_Associations& table) {
  QELListValQELBaseUnknown_var tree;
  QELSpecPaste::AddWithComponents(tree, source);
  if (!QELSpecPaste::MakeCopy(source, target, table, name)) return false;
  for (const QELBaseUnknown_var& held : tree)
    if (!QELSpecPaste::MakeCopy(QELSpecObject::FromObject(held), target, table)) return false;
  return true;
}

}  // namespace

QELBaseUnknown* InstanciateForCopy(QELBaseUnknown* feature, const QELUnicodeString& name, QELBaseUnknown* container,
                                   const char* interfaceName) {
  QELSpecObject* source = QELSpecObject::FromObject(feature);
  if (!source || source->IsRemoved() || !interfaceName || !Answers(source, interfaceName)) return nullptr;
  QELContainer* target = container ? QELContainer::FromObject(container) : source->Container();
  if (!target || target->IsRemoved()) return nullptr;
  QELBaseUnknown_Associations table;
  if (!MakeCopies(source, name, target, table)) {
    RemoveCopies(table);
    return nullptr;
  }
  QELSpecPaste::CopyPendingData(table);
  void* answer = nullptr;
  QELBaseUnknown_var copy = table.IsAssociatedTo(source);
  if (!copy || FAILED(copy->QueryInterface(interfaceName, &answer)) || !answer) {
    RemoveCopies(table);
    return nullptr;
  }
  return static_cast<QELBaseUnknown*>(answer);
}
