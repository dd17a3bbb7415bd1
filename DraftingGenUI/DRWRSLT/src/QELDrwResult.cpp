/*
 * Data extension of a view that ties the view to a generated feature stored in its HlrViewattr
 * attribute and builds that feature. Build reuses the stored feature, or attaches a new one made
 * by the container's drawing factory, then builds it through QELIDrwResult. When DRW4_OVER is set,
 * Build also makes sure the generated feature has a GMETable mapping table connected to the model.
 * GetResult and HasGeneratedGeometry read the stored feature only and never attach one.
 */
#include "QELDrwResult.h"

#include "QELCatalog.h"
#include "QELDrwEnv.h"
#include "QELGenDrwTraces.h"
#include "QELIContainer.h"
#include "QELIDrwFactory.h"
#include "QELIDrwResult.h"
#include "QELIDrwSubscriber.h"
#include "QELIModelEvents.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELNotification.h"
#include "QELTie.h"
#include "TIE_QELIDrwResult.h"

QEL_IMPLEMENT_CLASS(QELDrwResult, QELBaseUnknown, DataExtension, "DraftingGenUI", "View")
QEL_TIE(QELIDrwResult, QELDrwResult, 5);

namespace {

const char HlrViewattr[] = "HlrViewattr";
const char GMETable[] = "GMETable";

// The named attribute's key, added to the feature when it has none.
QELISpecAttrKey_var KeyOf(const QELISpecAttrAccess_var& feature, const char* name, bool add) {
  if (!feature) return {};
  QELISpecAttrKey_var key(feature->GetAttrKey(name), QELAdopt);
  if (!key && add)
    key = QELISpecAttrKey_var(
        feature->AddAttribute(name, QELAttrKind::Component, QELAttrKind::None), QELAdopt);
  return key;
}

QELISpecObject_var ValueOf(const QELISpecAttrAccess_var& feature, const QELISpecAttrKey_var& key) {
  // An empty key or an attribute without value both give an empty object.
  if (!key || !feature->HasValue(key, 0)) return {};
  return QELISpecObject_var(feature->GetSpecObject(key, 0), QELAdopt);
}

void Subscribe(const QELISpecObject_var& table) {
  QELIDrwSubscriber_var subscriber(table);
  // Connects only once; a table already connected is left as it is.
  if (subscriber && !subscriber->IsConnected()) subscriber->DoConnection();
}

// A new mapping table from the draft catalog's start-up, in the generative feature's
// container; empty when the start-up cannot be found.
QELISpecObject_var NewTable(const QELISpecObject_var& generated) {
  QELIContainer_var container(generated->GetFeatContainer(), QELAdopt);
  void* found = nullptr;
  const QELUnicodeString type("GenItemMappingTable");
  if (FAILED(QELFindStartUp("QELISpecObject", type, type, container, &found)) || !found) return {};
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
  // The new table is instantiated from the start-up into the same container as the generated
  // feature.
  return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), container, 0), QELAdopt);
}

// The mapping table of the generated items follows the user's changes: it must exist
// ("created" asks for it to be made when missing) and listen to the model.
void EnsureMappingTable(const QELISpecObject_var& generated, bool create) {
  // Without the DRW4_OVER environment variable no mapping table is looked at or made.
  if (!IsEnvSet("DRW4_OVER")) return;
  QELISpecAttrAccess_var access(generated);
  // The GMETable attribute is added even when create is false; only the table itself waits for
  // create.
  QELISpecAttrKey_var key = KeyOf(access, GMETable, true);
  if (!key) return;
  QELISpecObject_var table = ValueOf(access, key);
  if (!table && create) {
    table = NewTable(generated);
    if (table) access->SetSpecObject(key, table, 0);
  }
  if (table) Subscribe(table);
}

QELBaseUnknown_var BuildGenerated(const QELISpecObject_var& generated) {
  QELIDrwResult_var result(generated);
  return result ? result->Build() : QELBaseUnknown_var();
}

}  // namespace

QELDrwResult::QELDrwResult() {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELDrwResult::QELDrwResult");
}

QELDrwResult::~QELDrwResult() {
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELDrwResult::~QELDrwResult");
}

QELISpecObject_var QELDrwResult::Generated() { return GeneratedOf(GetImpl()); }

QELISpecObject_var QELDrwResult::Attach() { return AttachTo(GetImpl()); }

QELISpecObject_var QELDrwResult::GeneratedOrAttached(QELBaseUnknown* view) {
  QELISpecObject_var generated = GeneratedOf(view);
  return generated ? generated : AttachTo(view);
}

// Never adds the attribute: a view without a generated feature gives an empty object.
QELISpecObject_var QELDrwResult::GeneratedOf(QELBaseUnknown* object) {
  QELISpecAttrAccess_var view(object);
  return view ? ValueOf(view, KeyOf(view, HlrViewattr, false)) : QELISpecObject_var();
}

QELISpecObject_var QELDrwResult::AttachTo(QELBaseUnknown* object) {
  QELISpecAttrAccess_var view(object);
  QELISpecObject_var viewFeature(object);
  // The attribute is added before the feature is made, so a failed creation leaves it present but
  // without value.
  QELISpecAttrKey_var key = KeyOf(view, HlrViewattr, true);
  if (!key || !viewFeature) return {};
  QELIContainer_var container(viewFeature->GetFeatContainer(), QELAdopt);
  QELIDrwFactory_var factory(container);
  void* made = nullptr;
  // Not made: the attribute stays without value, and the next build tries again.
  if (!factory || FAILED(factory->CreateHlrViewFeature(IID_QELISpecObject, &made)) || !made)
    return {};
  QELISpecObject_var generated(static_cast<QELISpecObject*>(made), QELAdopt);
  // If the link cannot be stored, the new feature is dropped with generated and nothing is
  // returned.
  if (FAILED(view->SetSpecObject(key, generated, 0))) return {};
  // Views with model events connect to the new feature and tell their listeners it was created
  // under the view.
  if (QELIModelEvents_var events(viewFeature); events) {
    events->ConnectTo(generated->GetImpl());
    QELNotification* created = new QELCreate(generated->GetImpl(), viewFeature->GetImpl());
    events->Dispatch(created);
    created->Release();  // dispatching takes no reference of its own
  }
  return generated;
}

// A view whose HlrViewattr already has a value builds that feature and only reconnects its table.
// Otherwise a new feature is attached and its table is created. For example, the first Build of a
// view attaches and creates the table, and later builds reuse both.
QELBaseUnknown_var QELDrwResult::Build() {
  QELISpecAttrAccess_var view(GetImpl());
  QELISpecAttrKey_var key = KeyOf(view, HlrViewattr, false);
  if (key && view->HasValue(key, 0)) {
    QELISpecObject_var generated = ValueOf(view, key);
    // A value that is not a spec object gives an empty result without attaching a new feature.
    if (!generated) return {};
    QELBaseUnknown_var result = BuildGenerated(generated);
    EnsureMappingTable(generated, false);
    return result;
  }
  QELISpecObject_var generated = Attach();
  if (!generated) return {};
  QELBaseUnknown_var result = BuildGenerated(generated);
  EnsureMappingTable(generated, true);
  return result;
}

// Forwards to the generated feature; a view without one gives an empty result.
QELBaseUnknown_var QELDrwResult::GetResult() {
  QELIDrwResult_var result(Generated());
  return result ? result->GetResult() : QELBaseUnknown_var();
}

bool QELDrwResult::HasGeneratedGeometry() {
  QELIDrwResult_var result(Generated());
  return result && result->HasGeneratedGeometry();
}
