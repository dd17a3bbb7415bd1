// The product document: its "QELMechProdCont" container with the product catalog.
#include "QELProductDocument.h"

#include "QELCatalog.h"
#include "QELContainer.h"
#include "QELDocument.h"
#include "QELIContainer.h"
#include "QELIMovable.h"
#include "QELIProduct.h"
#include "QELISpecAttrKey.h"
#include "QELMathTransformation.h"
#include "QELMechDocuments.h"
#include "QELSpecObject.h"

namespace {

using Doc = QELProductDocument;

// Every product is of the assembly type "ASMPRODUCT", so that what serves that type
// serves every product.
void DefineProductCatalog(QELCatalogDefinition& catalog) {
  // The type startup is declared before the product startup, which names it as its parent in the
  // second argument.
  catalog.AddStartUp(Doc::ProductType, "QELSpecObject");
  // "Position" must end up holding exactly twelve reals, because QELProductExt reads any other
  // count as unset. "Children" holds components, so each child belongs to its father.
  catalog.AddStartUp(Doc::ProductStartUp, Doc::ProductType)
      .AddAttribute("ShapeRepresentation", QELAttrKind::External)
      .AddAttribute("Children", QELAttrKind::List, QELAttrKind::Component)
      .AddAttribute("Position", QELAttrKind::List, QELAttrKind::Real)
      .AddAttribute("ShowMode", QELAttrKind::Integer);
}

void InitProductDocument(QELDocument* document) {
  // Each new product document gets a feature container of ContainerType with the product catalog
  // loaded. GetProductContainer later finds it by that type.
  QELMechCreateFeatureContainer(document, Doc::ContainerType, {Doc::Catalog});
}

// Its constructor runs during static initialization, before main. It registers the catalog
// definition and the document initializer, so Create needs no setup call.
struct Registration {
  Registration() {
    QELCatalogRegistry::Register(Doc::Catalog, &DefineProductCatalog);
    QELDocument::SetInitializer(Doc::DocumentType, &InitProductDocument);
  }
} registration;

}  // namespace

QELDocument* QELProductDocument::Create() { return QELDocument::Create(DocumentType); }

QELContainer* QELProductDocument::GetProductContainer(QELDocument* document) {
  // A null document, or a document of another type, gives null without any container search.
  if (!document || !document->IsAKindOf(DocumentType)) return nullptr;
  return document->FindMemberContainer(ContainerType);
}

QELISpecObject_var QELProductDocument::AddProduct(QELDocument* assembly, const char* name,
                                                  const QELILinkableObject_var& representation) {
  QELISpecObject_var product =
      QELMechNewFeature(GetProductContainer(assembly), ProductStartUp, name);
  // Without a representation the product is returned as soon as it is made. If setting the
  // representation fails, the new product is removed and an empty handle is returned, so no
  // half-built product stays in the container.
  if (product && representation &&
      FAILED(QELIProduct_var(product)->SetShapeRepresentation(representation))) {
    if (QELSpecObject* made = QELSpecObject::FromObject(product)) made->remove(0);
    return {};
  }
  return product;
}

QELISpecObject_var QELProductDocument::AddChild(const QELISpecObject_var& parent, const char* name,
                                                const QELILinkableObject_var& representation,
                                                const QELMathTransformation& position) {
  QELSpecObject* father = QELSpecObject::FromObject(parent);
  // Only a product can take children. The child is made in the father's own container, so it lives
  // in the father's document.
  if (!father || !father->IsAKindOf(ProductType)) return {};
  QELISpecObject_var child = QELMechNewFeature(father->Container(), ProductStartUp, name);
  QELSpecObject* made = QELSpecObject::FromObject(child);
  if (!made) return {};
  // The child is appended to the father's "Children" (position 0) and then positioned. Both steps
  // must succeed, and the optional representation is set last.
  QELISpecAttrKey_var children(father->GetAttrKey("Children"), QELAdopt);
  bool placed = children && SUCCEEDED(father->SetSpecObject(children, child, 0)) &&
                SUCCEEDED(QELIMovable_var(child)->SetPosition(position));
  if (!placed ||
      (representation && FAILED(QELIProduct_var(child)->SetShapeRepresentation(representation)))) {
    // The child already exists in the container by now, so any failure removes it before the empty
    // handle is returned.
    made->remove(0);
    return {};
  }
  return child;
}
