// The product document: a document of type "QELProduct" whose products live in its
// container of type "QELMechProdCont". A product (start-up "Product") shows a shape
// representation, typically the part feature of a part document, through a link that
// survives saving both documents.
#pragma once

#include "QELILinkableObject.h"
#include "QELISpecObject.h"

class QELContainer;
class QELDocument;

class QELProductDocument {
 public:
  static constexpr const char* DocumentType = "QELProduct";
  static constexpr const char* ContainerType = "QELMechProdCont";
  static constexpr const char* Catalog = "ProductStructure.feat";
  static constexpr const char* ProductStartUp = "Product";

  // A new product document (QELDocument::Create("QELProduct") does the same); one
  // reference for the caller.
  static QELDocument* Create();
  // A new product named name in the assembly's container, showing representation
  // (may be empty); empty for another kind of document.
  static QELISpecObject_var AddProduct(QELDocument* assembly, const char* name,
                                       const QELILinkableObject_var& representation);
  // The document's "QELMechProdCont" container, no reference added; null for another
  // kind of document or a closed one.
  static QELContainer* GetProductContainer(QELDocument* document);
};
