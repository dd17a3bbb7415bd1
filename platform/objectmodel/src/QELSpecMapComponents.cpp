// Components of a pasted feature mapped onto the feature standing for it.
#include "QELSpecMapComponents.h"

#include <vector>

#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELSpecObject.h"
#include "QELSpecPaste.h"

namespace {
bool IsComponentAttribute(const QELSpecAttrKey* key) {
  return key && key->ValueKind() == QELAttrKind::Component;
}

// The source's components held by the attribute, in order.
std::vector<QELSpecObject*> ComponentsHeld(QELSpecObject* source, QELISpecAttrKey* key) {
  std::vector<QELSpecObject*> held;
  bool list = key->GetKind() == QELAttrKind::List;
  int last = list ? source->GetListSize(key) : 0;
  for (int position = list ? 1 : 0; position <= last; ++position) {
    QELISpecObject_var value(source->GetSpecObject(key, position), QELAdopt);
    if (QELSpecObject* feature = QELSpecObject::FromObject(value)) held.push_back(feature);
  }
  return held;
}

// The copy of a component, made in the target's container when the table has none;
// null for a component deliberately not copied.
QELSpecObject* CopyOf(QELSpecObject* component, QELSpecObject* target, QELBaseUnknown_Associations& table) {
  if (!table.HasSource(component)) QELSpecPaste::MakeCopy(component, target->Container(), table);
  QELSpecObject* copy = QELSpecObject::FromObject(table.IsAssociatedTo(component));
  return copy && !copy->IsRemoved() ? copy : nullptr;
}

// Empties the target's attribute, then gives it the copies; the number it took.
int Map(const std::vector<QELSpecObject*>& copies, QELSpecObject* target, QELISpecAttrKey* key) {
  bool list = key->GetKind() == QELAttrKind::List;
  if (list || copies.empty()) target->UnsetValue(key, 0);
  int mapped = 0;
  for (QELSpecObject* copy : copies) {
    QELISpecObject_var value{QELBaseUnknown_var(copy)};
    if (SUCCEEDED(target->SetSpecObject(key, value, 0))) ++mapped;
    if (!list) break;
  }
  return mapped;
}
}  // namespace

int QELSpecMapComponents(QELBaseUnknown* source, QELBaseUnknown* target, QELBaseUnknown_Associations& associations) {
  QELSpecObject* from = QELSpecObject::FromObject(source);
  QELSpecObject* to = QELSpecObject::FromObject(target);
  if (!from || !to || from == to || from->IsRemoved() || to->IsRemoved()) return 0;
  int mapped = 0;
  for (QELSpecAttrKey* key : from->AttributeKeys()) {
    if (!IsComponentAttribute(key)) continue;
    QELISpecAttrKey_var sourceKey(from->GetAttrKey(key->Name().c_str()), QELAdopt);
    QELISpecAttrKey_var targetKey(to->GetAttrKey(key->Name().c_str()), QELAdopt);
    QELSpecAttrKey* there = QELSpecAttrKey::FromObject(targetKey);
    if (!sourceKey || !IsComponentAttribute(there) || there->IsList() != key->IsList()) continue;
    std::vector<QELSpecObject*> copies;
    for (QELSpecObject* component : ComponentsHeld(from, sourceKey))
      if (QELSpecObject* copy = CopyOf(component, to, associations)) copies.push_back(copy);
    mapped += Map(copies, to, targetKey);
  }
  return mapped;
}
