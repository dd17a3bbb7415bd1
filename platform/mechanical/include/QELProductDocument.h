// The product document: a document of type "QELProduct" whose products live in its
// container of type "QELMechProdCont". Products are of the late type "ASMPRODUCT" and
// form a tree: root products (AddProduct) and their children (AddChild), each placed
// relative to its parent (QELIMovable) and shown or hidden (QELIAsmGraphicProperties). A product (start-up "Product") shows a shape
// representation, typically the part feature of a part document, through a link that
// survives saving both documents.
#pragma once

#include "QELILinkableObject.h"
#include "QELISpecObject.h"

class QELContainer;
class QELDocument;
class QELMathTransformation;

class QELProductDocument {
 public:
  static constexpr const char* DocumentType = "QELProduct";
  static constexpr const char* ContainerType = "QELMechProdCont";
  static constexpr const char* Catalog = "ProductStructure.feat";
  static constexpr const char* ProductStartUp = "Product";
  // The type every product is a kind of.
  static constexpr const char* ProductType = "ASMPRODUCT";

  // A new product document (QELDocument::Create("QELProduct") does the same); one
  // reference for the caller.
  static QELDocument* Create();
  // A new product named name in the assembly's container, showing representation
  // (may be empty); empty for another kind of document.
  static QELISpecObject_var AddProduct(QELDocument* assembly, const char* name,
                                       const QELILinkableObject_var& representation);
  // A new product named name under parent, in parent's document, showing
  // representation (may be empty) at position relative to parent; empty when parent is
  // no product.
  static QELISpecObject_var AddChild(const QELISpecObject_var& parent, const char* name,
                                     const QELILinkableObject_var& representation,
                                     const QELMathTransformation& position);
  // The document's "QELMechProdCont" container, no reference added; null for another
  // kind of document or a closed one.
  static QELContainer* GetProductContainer(QELDocument* document);
};
