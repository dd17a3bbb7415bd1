// The product document: its "QELMechProdCont" container with the product catalog.
#include "QELProductDocument.h"

#include "QELCatalog.h"
#include "QELContainer.h"
#include "QELDocument.h"
#include "QELIContainer.h"
#include "QELIProduct.h"
#include "QELMechDocuments.h"
#include "QELSpecObject.h"

namespace {

using Doc = QELProductDocument;

void DefineProductCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp(Doc::ProductStartUp, "QELSpecObject")
      .AddAttribute("ShapeRepresentation", QELAttrKind::External);
}

void InitProductDocument(QELDocument* document) {
  QELMechCreateFeatureContainer(document, Doc::ContainerType, {Doc::Catalog});
}

struct Registration {
  Registration() {
    QELCatalogRegistry::Register(Doc::Catalog, &DefineProductCatalog);
    QELDocument::SetInitializer(Doc::DocumentType, &InitProductDocument);
  }
} registration;

}  // namespace

QELDocument* QELProductDocument::Create() { return QELDocument::Create(DocumentType); }

QELContainer* QELProductDocument::GetProductContainer(QELDocument* document) {
  if (!document || !document->IsAKindOf(DocumentType)) return nullptr;
  return document->FindMemberContainer(ContainerType);
}

QELISpecObject_var QELProductDocument::AddProduct(QELDocument* assembly, const char* name,
                                                  const QELILinkableObject_var& representation) {
  QELISpecObject_var product = QELMechNewFeature(GetProductContainer(assembly), ProductStartUp, name);
  if (product && representation &&
      FAILED(QELIProduct_var(product)->SetShapeRepresentation(representation))) {
    if (QELSpecObject* made = QELSpecObject::FromObject(product)) made->remove(0);
    return {};
  }
  return product;
}
