/*
 * Implements the shared fixtures of the object-model tests. A namespace-scope registration object
 * records, during static initialisation, the "OMTest.feat" catalog definition and an initialiser
 * for documents of type "OMTestDrawing". OMTestDocument creates such a document and keeps a handle
 * on its "QELDrwCont" container, which the initialiser built and filled with catalogs and
 * sub-containers. OMStartUp, OMInstance and OMKey return adopted handles, or empty ones when a
 * step fails. OMTestRecorder stores one Received entry per notification, keyed by implementation
 * identity.
 */
#include "QELObjectModelTestObjects.h"

#include "QELIGenericFactory.h"
#include "TIE_QELIGenericFactory.h"

QEL_IMPLEMENT_CLASS(OMTestFactoryExt, QELBaseUnknown, DataExtension, "ObjectModelTests",
                    "OMTestBase", "OMTestContBase")
QEL_TIE(QELIGenericFactory, OMTestFactoryExt, 5);

namespace {

// "OMTestItem" names "OMTestBase" as its super type, so extensions declared on "OMTestBase" also
// serve items. Each chained AddAttribute works on the start-up definition that AddStartUp
// returned. Single attributes pass one kind, while lists pass List and then the element kind.
void DefineTestCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("OMTestBase", "");
  catalog.AddStartUp("OMTestItem", "OMTestBase")
      .AddAttribute("Count", QELAttrKind::Integer)
      .AddAttribute("Visible", QELAttrKind::Boolean)
      .AddAttribute("Ratio", QELAttrKind::Real)
      .AddAttribute("Label", QELAttrKind::String)
      .AddAttribute("Link", QELAttrKind::SpecObject)
      .AddAttribute("Child", QELAttrKind::Component)
      .AddAttribute("Outside", QELAttrKind::External)
      .AddAttribute("Numbers", QELAttrKind::List, QELAttrKind::Integer)
      .AddAttribute("Flags", QELAttrKind::List, QELAttrKind::Boolean)
      .AddAttribute("Reals", QELAttrKind::List, QELAttrKind::Real)
      .AddAttribute("Texts", QELAttrKind::List, QELAttrKind::String)
      .AddAttribute("Links", QELAttrKind::List, QELAttrKind::SpecObject)
      .AddAttribute("Children", QELAttrKind::List, QELAttrKind::Component)
      .AddAttribute("Outsides", QELAttrKind::List, QELAttrKind::External);
}

void InitTestDrawing(QELDocument* document) {
  QELIFactoryOfContainers_var factory(document->GetCompoundContainer());
  QELBaseUnknown* out = nullptr;
  factory->CreateContainer("QELDrwCont", "QELIContainer", "QELFeatCont", reinterpret_cast<void**>(&out));
  // CreateContainer handed back a reference in out, and QELAdopt lets the handle own it rather
  // than add another.
  QELIContainer_var drawing(static_cast<QELIContainer*>(out), QELAdopt);
  QELICatalogManager_var catalogs(drawing);
  catalogs->LoadCatalog("OMTest.feat", nullptr, nullptr);
  catalogs->LoadCatalog("WF3D.feat", nullptr, nullptr);
  QELIFactoryOfContainers_var inner(drawing);
  // Each row is a container name and its base type; the empty base for "QELGEO3D" is passed
  // through as it stands.
  const char* made[][2] = {{"ElderAnndCont", "QELFeatCont"}, {"QELGEO3D", ""},
                           {"QELDrwDefaultCont", "QELDrwCont"}};
  for (auto& [name, base] : made) {
    QELBaseUnknown* sub = nullptr;
    inner->CreateContainer(name, "QELIContainer", base, reinterpret_cast<void**>(&sub));
    // Only the creation matters here, so the returned reference is dropped at once; a failed
    // creation leaves sub null and is skipped.
    if (sub) sub->Release();
  }
}

// A namespace-scope object, so its constructor runs during static initialisation, before any test
// can create an "OMTestDrawing" document.
struct Registration {
  Registration() {
    QELCatalogRegistry::Register("OMTest.feat", &DefineTestCatalog);
    QELDocument::SetInitializer("OMTestDrawing", &InitTestDrawing);
  }
} registration;

}  // namespace

void OMTestRecorder::OnEvent(QELBaseUnknown* publisher, QELNotification* notification, void* data,
                             QELCallback) {
  // Identities are taken through GetImpl so entries compare equal whichever interface handle
  // published or carried the object.
  Received r{notification->IsA(), publisher->GetImpl(), nullptr, nullptr, data};
  if (auto* c = dynamic_cast<QELCreate*>(notification)) {
    r.object = c->GetObject()->GetImpl();
    // A create may have no father, in which case father stays null; modifies never set one.
    r.father = c->GetFather() ? c->GetFather()->GetImpl() : nullptr;
  } else if (auto* m = dynamic_cast<QELModify*>(notification)) {
    r.object = m->GetObject()->GetImpl();
  } else if (auto* d = dynamic_cast<QELDelete*>(notification)) {
    r.object = d->GetObject()->GetImpl();
    // Told before it goes: the feature is still in its container.
    if (QELSpecObject* f = QELSpecObject::FromObject(r.object)) r.father = f->Container();
  }
  received.push_back(r);
  // When non-zero, the named callback is removed during this dispatch, on every event received.
  if (removeOnCall) QELCallbackManager::RemoveCallback(removeOnCall);
  if (removeSelfOnCall) {
    // The flag is cleared before Release, because Release may destroy this object, and so that a
    // surviving subscriber releases only once.
    removeSelfOnCall = false;
    Release();
  }
}

QELISpecObject_var OMStartUp(QELBaseUnknown* container, const char* type) {
  QELBaseUnknown* out = nullptr;
  // The type is given both as the start-up name and as its type; a failed lookup yields an empty
  // handle, not an error.
  if (FAILED(QELFindStartUp("QELISpecObject", type, type, container, reinterpret_cast<void**>(&out))))
    return QELISpecObject_var();
  return QELISpecObject_var(static_cast<QELISpecObject*>(out), QELAdopt);
}

QELISpecObject_var OMInstance(QELBaseUnknown* container, const char* type, const char* name) {
  QELISpecObject_var startUp = OMStartUp(container, type);
  if (!startUp) return QELISpecObject_var();
  return QELISpecObject_var(startUp->Instanciate(name, container, 0), QELAdopt);
}

// A feature without attribute access, or a name with no attribute, yields an empty key handle.
QELISpecAttrKey_var OMKey(QELBaseUnknown* feature, const char* name) {
  QELISpecAttrAccess_var access(feature);
  if (!access) return QELISpecAttrKey_var();
  return QELISpecAttrKey_var(access->GetAttrKey(name), QELAdopt);
}

OMTestDocument::OMTestDocument() : document(QELDocument::Create("OMTestDrawing")) {
  QELICompoundContainer_var compound(document->GetCompoundContainer());
  QELBaseUnknown* found = compound->FindContainer("QELDrwCont");
  drawing = found;
  // The handle took its own reference when assigned, so this one is returned.
  if (found) found->Release();  // the reference FindContainer handed over
}

OMTestDocument::~OMTestDocument() {
  // The container handle is cleared first so its reference goes while the document still exists.
  drawing = nullptr;
  document->Release();
}
