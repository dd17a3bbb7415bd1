// The part feature document: its "QELPrtCont" container with the sketch catalog.
#include "QELPartFeatureDocument.h"

#include "QELCatalog.h"
#include "QELContainer.h"
#include "QELDictionary.h"
#include "QELDocument.h"
#include "QELFormat.h"
#include "QELICatalogManager.h"
#include "QELIContainer.h"
#include "QELIFactoryOfContainers.h"
#include "QELSketchExtISpecObject.h"

namespace {

using Doc = QELPartFeatureDocument;

// "Sketch" is one feature type of the process, the sketcher's: when a drawing catalog
// already placed it under its own super type, the part's sketches keep that type.
void DefinePartSketchCatalog(QELCatalogDefinition& catalog) {
  const char* super = QELDictionary::GetSuperType(Doc::SketchStartUp);
  catalog.AddStartUp(Doc::SketchStartUp, super ? super : "QELSpecObject");
}

void LoadCatalog(QELBaseUnknown* container, const char* name) {
  QELICatalogManager_var manager(container);
  void* loaded = nullptr;
  if (manager && SUCCEEDED(manager->LoadCatalog(name, "QELIContainer", &loaded)) && loaded)
    static_cast<QELBaseUnknown*>(loaded)->Release();
}

void InitPartDocument(QELDocument* document) {
  QELIFactoryOfContainers_var factory(document ? document->GetCompoundContainer() : nullptr);
  void* made = nullptr;
  if (!factory ||
      FAILED(factory->CreateContainer(Doc::ContainerType, "QELIContainer", "QELFeatCont", &made)) ||
      !made)
    return;
  QELIContainer_var part(static_cast<QELIContainer*>(made), QELAdopt);
  // The sketches of a part are the sketcher's (its extension of "Sketch").
  QELSketchExtISpecObject::MetaObject();
  LoadCatalog(part, Doc::SketchCatalog);
  LoadCatalog(part, "MechMod.feat");
  QELFormat::RegisterFormat(Doc::ContainerType);
}

struct Registration {
  Registration() {
    QELCatalogRegistry::Register(Doc::SketchCatalog, &DefinePartSketchCatalog);
    QELDocument::SetInitializer(Doc::DocumentType, &InitPartDocument);
  }
} registration;

}  // namespace

QELDocument* QELPartFeatureDocument::Create() { return QELDocument::Create(DocumentType); }

QELContainer* QELPartFeatureDocument::GetPartContainer(QELDocument* document) {
  QELContainer* compound = document ? document->GetCompoundContainer() : nullptr;
  if (!compound || !document->IsAKindOf(DocumentType)) return nullptr;
  for (QELBaseUnknown* member : compound->Members())
    if (QELContainer* c = QELContainer::FromObject(member); c && c->Type() == ContainerType)
      return c;
  return nullptr;
}
