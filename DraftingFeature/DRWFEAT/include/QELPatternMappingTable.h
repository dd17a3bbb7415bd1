// The pattern mapping table of a drawing (feature type "PatternMappingTable"): ties a
// 3D part (and the product holding it) to the pattern that fills its cut faces, and
// keeps the stamp of the material pattern it was copied from, so that a change of the
// material's pattern can be told afterwards.
#pragma once

#include "QELBaseUnknown.h"
#include "QELILinkableObject.h"
#include "QELIProduct.h"
#include "QELISpecObject.h"
#include "QELMetaClass.h"

class QELDocument;

class QELPatternMappingTable : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELPatternMappingTable() = default;
  QELPatternMappingTable(const QELPatternMappingTable&) = delete;
  QELPatternMappingTable& operator=(const QELPatternMappingTable&) = delete;

  // QELIPatternMappingTable. Reads answer what a setter cached, else the attribute.
  QELILinkableObject_var GetPart();
  QELIProduct_var GetProduct();
  QELISpecObject_var GetPattern();
  int GetPatternNotFromMaterial();
  HRESULT SetPart(const QELILinkableObject_var& part);
  HRESULT SetProduct(const QELIProduct_var& product);
  // The table owns its pattern: the one it held before leaves the document.
  HRESULT SetPattern(const QELISpecObject_var& pattern);
  HRESULT SetPatternNotFromMaterial(int notFromMaterial);
  HRESULT SetMaterStamp(int stamp);
  int GetMaterStamp();
  // 1 when the material's pattern still has the stamp the table recorded, 0 when it
  // changed, 2 when no check applies (no part or product, no stamp, a pattern chosen
  // by the user, or no material pattern to compare with).
  int CheckMaterialPattern();

  // The part document a part is read from: its own document when that is a "QELPart",
  // else, for a part seen through a product, the product's representation's document.
  // Null when neither is a part document.
  static QELDocument* PartDocumentOf(const QELILinkableObject_var& part,
                                     const QELIProduct_var& product);
  // The pattern that the drafting side ("Drafting" domain) of the material applied to
  // the document's part proposes; empty when any link of that chain is missing.
  static QELISpecObject_var MaterialPattern(QELDocument* partDocument);

 private:
  QELISpecObject_var _pattern;
  QELILinkableObject_var _part;
  QELIProduct_var _product;
};
