// The part feature document: its "QELPrtCont" container with the sketch, mechanical
// and part catalogs and its part feature, and its "VexoGeom" geometry container.
#include "QELPartFeatureDocument.h"

#include <vector>

#include "QELCatalog.h"
#include "QELContainer.h"
#include "QELDictionary.h"
#include "QELDocument.h"
#include "QELCell.h"
#include "QELFormat.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELPartDocument.h"
#include "QELIPrtContainer.h"
#include "QELMechAttributes.h"
#include "QELMechDocuments.h"
#include "QELSpecObject.h"
#include "QELStepFile.h"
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

// The part's own start-ups beside those of "MechMod.feat": the part feature takes the
// bodies of the part's geometry and its material; a material keeps its domains by name.
void DefineMechanicalParts(QELCatalogDefinition& catalog) {
  catalog.AddStartUp(Doc::PartStartUp, "QELSpecObject")
      .AddAttribute("ResultBodies", QELAttrKind::List, QELAttrKind::External)
      .AddAttribute("AppliedMaterial", QELAttrKind::Component);
  catalog.AddStartUp(Doc::MaterialStartUp, "QELSpecObject")
      .AddAttribute("DomainNames", QELAttrKind::List, QELAttrKind::String)
      .AddAttribute("Domains", QELAttrKind::List, QELAttrKind::SpecObject);
  catalog.AddStartUp(Doc::PositionedMaterialStartUp, "QELSpecObject")
      .AddAttribute("Material", QELAttrKind::SpecObject);
}

void InitPartDocument(QELDocument* document) {
  // The sketches of a part are the sketcher's (its extension of "Sketch").
  QELSketchExtISpecObject::MetaObject();
  if (!QELMechCreateFeatureContainer(document, Doc::ContainerType, {Doc::SketchCatalog, "MechMod.feat"}))
    return;
  QELFormat::RegisterFormat(Doc::ContainerType);
  QELMechNewFeature(Doc::GetPartContainer(document), Doc::PartStartUp, Doc::PartStartUp);
  // The geometry of the part, saved with the document.
  QELIFactoryOfContainers_var factory(document->GetCompoundContainer());
  void* made = nullptr;
  if (factory && SUCCEEDED(factory->CreateContainer("VexoGeom", "QELIContainer", "", &made)) && made)
    static_cast<QELBaseUnknown*>(made)->Release();
}

struct Registration {
  Registration() {
    QELCatalogRegistry::Register(Doc::SketchCatalog, &DefinePartSketchCatalog);
    QELCatalogRegistry::Register("MechMod.feat", &DefineMechanicalParts);
    QELDocument::SetSpecContainerType(Doc::DocumentType, Doc::ContainerType);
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

QELGeoFactory* QELPartFeatureDocument::GetGeometryFactory(QELDocument* part) {
  if (!part || !part->IsAKindOf(DocumentType)) return nullptr;
  void* out = nullptr;
  if (FAILED(part->GetResultContainer(IID_QELGeoFactory, &out)) || !out) return nullptr;
  auto* factory = static_cast<QELGeoFactory*>(out);
  factory->Release();  // the document's container keeps it
  return factory;
}

QELISpecObject_var QELPartFeatureDocument::GetPart(QELDocument* part) {
  QELIPrtContainer_var container(GetPartContainer(part));
  return container ? container->GetPart() : QELISpecObject_var();
}

HRESULT QELPartFeatureDocument::ImportSTEP(QELDocument* part, const char* path, std::string& error) {
  QELGeoFactory* factory = GetGeometryFactory(part);
  QELSpecObject* feature = QELSpecObject::FromObject(GetPart(part));
  if (!factory || !feature) {
    error = "not a part document with a part feature and a geometry container";
    return E_FAIL;
  }
  std::vector<QELBody*> bodies;
  if (FAILED(QELReadSTEP(factory, path, bodies, error))) return E_FAIL;
  for (QELBody* body : bodies)
    QELMechAttributes::SetExternal(feature, "ResultBodies", body, 0);
  return S_OK;
}

HRESULT QELPartFeatureDocument::ImportPart(QELDocument* part, const QELPartDocument* read, std::string& error) {
  QELGeoFactory* factory = GetGeometryFactory(part);
  QELSpecObject* feature = QELSpecObject::FromObject(GetPart(part));
  if (!factory || !feature) {
    error = "not a part document with a part feature and a geometry container";
    return E_FAIL;
  }
  if (!read || read->GetBodies().empty()) {
    error = "the part holds no body";
    return E_FAIL;
  }
  // The bodies live in the read part's own factory: the document keeps copies in its
  // geometry container, which it saves.
  QELCloneManager copier(factory);
  for (QELBody* body : read->GetBodies()) copier.Add(body);
  if (FAILED(copier.Run())) {
    error = "the part's bodies could not be copied";
    return E_FAIL;
  }
  for (QELBody* body : read->GetBodies())
    QELMechAttributes::SetExternal(feature, "ResultBodies", copier.ReadImage(body), 0);
  return S_OK;
}

QELISpecObject_var QELPartFeatureDocument::CreateMaterial(QELDocument* part, const char* name) {
  return QELMechNewFeature(GetPartContainer(part), MaterialStartUp, name);
}
