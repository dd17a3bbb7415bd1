// The Elder model document: its model container ("QEL_1000_1") holding the Elder model
// and the Elder solids, and its "VexoGeom" geometry container.
#include "QELElderModelDocument.h"

#include "QELCell.h"
#include "QELContainer.h"
#include "QELDocument.h"
#include "QELElderSolid.h"
#include "QELGeoFactory.h"
#include "QELIAModel.h"
#include "QELIFactoryOfContainers.h"

namespace {

using Doc = QELElderModelDocument;

// Asks the document's compound container, as a container factory, for a new member container of
// the given type; it returns false if the factory is missing, creation fails or nothing is handed
// back.
bool CreateMemberContainer(QELDocument* document, const char* type) {
  QELIFactoryOfContainers_var factory(document->GetCompoundContainer());
  void* made = nullptr;
  if (!factory || FAILED(factory->CreateContainer(type, "QELIContainer", "", &made)) || !made)
    return false;
  static_cast<QELBaseUnknown*>(made)->Release();  // the compound container keeps it
  return true;
}

// Initializer that gives each Elder document its model container and its geometry container, in
// that order.
void InitModelDocument(QELDocument* document) {
  CreateMemberContainer(document, Doc::ContainerType);
  CreateMemberContainer(document, "VexoGeom");
}

// This static object's constructor registers InitModelDocument for DocumentType when this file's
// statics are initialized, so no explicit call is needed.
struct Registration {
  Registration() { QELDocument::SetInitializer(Doc::DocumentType, &InitModelDocument); }
} registration;

// Returns the document behind any interface of it, or null for a null object or one whose
// implementation is not a QELDocument.
QELDocument* DocumentOf(QELBaseUnknown* object) {
  return object ? dynamic_cast<QELDocument*>(object->GetImpl()) : nullptr;
}

}  // namespace

QELDocument* QELElderModelDocument::Create(const char* path) {
  QELDocument* document = QELDocument::Create(DocumentType);
  QELContainer* container = GetModelContainer(document);
  // Without a model container the document is still returned, but it has no model.
  if (!container) return document;
  // The model is kept as a member of its container, so that it goes with it.
  QELIAModel* model = new QELIAModel(QELUnicodeString(path ? path : ""));
  container->AddMember(model);
  // This drops the reference from new, so from here on the container's membership keeps the model.
  model->Release();
  return document;
}

// Null for a null document or one not of DocumentType; otherwise its member container of
// ContainerType.
QELContainer* QELElderModelDocument::GetModelContainer(QELDocument* model) {
  if (!model || !model->IsAKindOf(DocumentType)) return nullptr;
  return model->FindMemberContainer(ContainerType);
}

QELGeoFactory* QELElderModelDocument::GetGeometryFactory(QELDocument* model) {
  if (!model || !model->IsAKindOf(DocumentType)) return nullptr;
  void* out = nullptr;
  // The geometry factory is the document's result container, fetched by IID_QELGeoFactory.
  if (FAILED(model->GetResultContainer(IID_QELGeoFactory, &out)) || !out) return nullptr;
  auto* factory = static_cast<QELGeoFactory*>(out);
  factory->Release();  // the document's container keeps it
  // The caller gets a borrowed pointer and must not Release it.
  return factory;
}

// Accepts either a document, whose model container is looked up, or a model container itself; it
// returns the first QELIAModel among its members.
QELIAModel* QELElderModelDocument::GetModel(QELBaseUnknown* modelContainerOrDocument) {
  QELContainer* container = QELContainer::FromObject(modelContainerOrDocument);
  // For a document, its model container replaces whatever FromObject found.
  if (QELDocument* document = DocumentOf(modelContainerOrDocument))
    container = GetModelContainer(document);
  // A container of any other type yields null.
  if (!container || !container->IsAKindOf(ContainerType)) return nullptr;
  for (QELBaseUnknown* member : container->Members())
    if (auto* model = dynamic_cast<QELIAModel*>(member)) return model;
  return nullptr;
}

QELBaseUnknown_var QELElderModelDocument::AddSolid(QELDocument* model, QELBody* body, int shown,
                                                   int onVisibleLayer) {
  QELContainer* container = GetModelContainer(model);
  QELGeoFactory* factory = GetGeometryFactory(model);
  // Refuses a null body, a document lacking either container, or a body made by a different
  // geometry factory; each refusal returns an empty handle.
  if (!container || !factory || !body || body->GetContainer() != factory) return {};
  QELBaseUnknown_var solid(new QELElderSolid(body, shown, onVisibleLayer), QELAdopt);
  // If adding fails, the new solid is not returned.
  if (FAILED(container->AddMember(solid))) return {};
  return solid;
}

// Zero for anything that is not an Elder solid; otherwise 1 only if it is both shown and on a
// visible layer.
int QELElderModelDocument::IsShown(const QELBaseUnknown_var& solid) {
  QELElderSolid* s = QELElderSolid::FromObject(solid);
  return s ? s->IsShown() : 0;
}

HRESULT QELElderModelDocument::SetShown(const QELBaseUnknown_var& solid, int shown) {
  QELElderSolid* s = QELElderSolid::FromObject(solid);
  if (!s) return E_INVALIDARG;
  s->SetShown(shown);
  return S_OK;
}

// Appends to domains without clearing it; anything that is not an Elder solid adds nothing.
void QELElderModelDocument::GetFrDomains(const QELBaseUnknown_var& solid,
                                         std::vector<QELBaseUnknown_var>& domains) {
  if (QELElderSolid* s = QELElderSolid::FromObject(solid))
    for (QELBody* domain : s->GetFrDomains()) domains.emplace_back(domain);
}

// Expects the model container, not the document; solids keeps its existing entries and gains each
// member of SolidType.
void QELElderModelDocument::GetSolids(QELBaseUnknown* modelContainer,
                                      std::vector<QELBaseUnknown_var>& solids) {
  QELContainer* container = QELContainer::FromObject(modelContainer);
  if (!container) return;
  for (QELBaseUnknown* member : container->Members())
    if (member->IsAKindOf(SolidType)) solids.emplace_back(member);
}
