#include "QELDrwDefault.h"

#include "LifeCycleObject.h"
#include "QELCatalog.h"
#include "QELDrwSession.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwDefault.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "TIE_QELIDrwDefault.h"

QEL_IMPLEMENT_CLASS(QELDrwDefault, QELBaseUnknown, CodeExtension, "DraftingFeature", "DrawingFeature")

QEL_TIE(QELIDrwDefault, QELDrwDefault, 5);

namespace {

// The first feature of the type among the container's members (start-ups are never
// members of a feature container).
QELISpecObject_var FindOfType(const QELIContainer_var& container, const QELUnicodeString& type) {
  if (!container) return QELISpecObject_var();
  QELListValQELBaseUnknown_var features;
  container->ListMembersHere("QELISpecObject", features);
  for (int i = 1; i <= features.Size(); ++i) {
    QELISpecObject_var feature(features[i]);
    if (feature && feature->GetType().Compare(type) == 2) return feature;
  }
  return QELISpecObject_var();
}

QELIContainer_var DefaultContainerOf(const QELIContainer_var& container) {
  QELIDrwAccessContainer_var access(container);
  void* defaults = nullptr;
  if (!access || FAILED(access->GetDefaultContainer(IID_QELIContainer, &defaults)) || !defaults)
    return QELIContainer_var();
  return QELIContainer_var(static_cast<QELIContainer*>(defaults), QELAdopt);
}

// Copies the single values of the kinds the draft catalog declares for the type.
void CopyValues(const QELISpecObject_var& from, const QELISpecObject_var& to) {
  QELISpecAttrAccess_var source(from), target(to);
  if (!source || !target) return;
  const QELCatalogDefinition* catalog = QELCatalogRegistry::Find("DraftCatalog.feat");
  if (!catalog) return;
  const std::string type = from->GetType().ConvertToChar();
  for (const QELStartUpDefinition& startUp : catalog->GetStartUps()) {
    if (startUp.GetType() != type) continue;
    for (const QELAttributeDefinition& attribute : startUp.GetAttributes()) {
      QELISpecAttrKey* key = source->GetAttrKey(attribute.name.c_str());
      if (!key) continue;
      if (source->HasValue(key, 0)) {
        switch (attribute.kind) {
          case QELAttrKind::Integer: target->SetInteger(key, source->GetInteger(key, 0), 0); break;
          case QELAttrKind::Real: target->SetDouble(key, source->GetDouble(key, 0), 0); break;
          case QELAttrKind::String: target->SetString(key, source->GetString(key, 0), 0); break;
          default: break;  // lists and links belong to the default feature itself
        }
      }
      key->Release();
    }
  }
}

}  // namespace

void QELDrwDefault::SetAsDefaultFeature(const char*) {
  QELISpecObject_var feature(GetImpl());
  if (!feature || feature->IsStartUp()) return;
  QELIContainer_var container(feature->GetFeatContainer(), QELAdopt);
  QELIContainer_var defaults = DefaultContainerOf(container);
  if (!defaults || defaults == container) return;
  const QELUnicodeString type = feature->GetType();
  QELISpecObject_var copy(feature->Instanciate(feature->GetName(), defaults, 0), QELAdopt);
  if (!copy) return;
  CopyValues(feature, copy);
  // One default per kind: the earlier one goes once the new one is in place.
  for (QELISpecObject_var old = FindOfType(defaults, type); old && !old->IsEqual(copy->GetImpl());
       old = FindOfType(defaults, type)) {
    LifeCycleObject_var(old)->remove(0);
  }
}

QELISpecObject_var QELDrwDefault::TransfertDefaultValue(QELUnicodeString name, QELIContainer_var container) {
  QELISpecObject_var self(GetImpl());
  if (!self) return QELISpecObject_var();
  QELIContainer_var defaults, target;
  if (container) {
    target = container;
    defaults = DefaultContainerOf(container);
  } else {
    QELDrwSession* session = QELDrwSession::GetSession();
    target = session->GetDrwContainer();
    defaults = session->GetDrwDefaultContainer();
  }
  QELISpecObject_var model = FindOfType(defaults, self->GetType());
  if (!model || !target) return QELISpecObject_var();
  QELISpecObject_var feature(model->Instanciate(name, target, 0), QELAdopt);
  CopyValues(model, feature);
  return feature;
}
