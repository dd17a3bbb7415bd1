/*
 * Stores, on the table's data-extension feature, the part, product and pattern it maps, together
 * with two integer attributes. The getters return the cached _part, _product or _pattern when one
 * is set, and otherwise read the feature's attributes. The setters write the attribute and update
 * the cache only when the write succeeds. CheckMaterialPattern goes from product and part to the
 * part document (PartDocumentOf), then to the drafting pattern of the material applied there
 * (MaterialPattern), and compares that pattern's stamp with the stored MaterStamp.
 */
#include "QELPatternMappingTable.h"

#include "QELDocument.h"
#include "QELDrwOperatorSupport.h"
#include "QELException.h"
#include "QELIDrwMaterial.h"
#include "QELIMaterialFeature.h"
#include "QELIMaterialSupport.h"
#include "QELIPatternMappingTable.h"
#include "QELIPositionedMaterial.h"
#include "QELIPrtContainer.h"
#include "QELISpecAttrKey.h"
#include "QELInit.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELIPatternMappingTable.h"

QEL_IMPLEMENT_CLASS(QELPatternMappingTable, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "PatternMappingTable")
QEL_TIE(QELIPatternMappingTable, QELPatternMappingTable, 6);

namespace {

// The integer attribute of the table, added when missing and asked to.
QELISpecAttrKey_var IntegerKey(QELSpecObject* table, const char* name, bool add) {
  // A null table gives an empty key, so callers test the key before they touch the table.
  if (!table) return {};
  QELISpecAttrKey_var key = QELDrwOperatorSupport::Key(table, name);
  // The attribute is added only when it is absent, so repeated calls reuse the same key.
  if (!key && add)
    key = QELISpecAttrKey_var(table->AddAttribute(name, QELAttrKind::Integer, QELAttrKind::None),
                              QELAdopt);
  return key;
}

HRESULT WriteInteger(QELBaseUnknown* object, const char* name, int value) {
  QELSpecObject* table = QELDrwOperatorSupport::Feature(object);
  QELISpecAttrKey_var key = IntegerKey(table, name, true);
  // The result is E_FAIL when no feature or key could be obtained; otherwise it is whatever
  // SetInteger returns.
  return key ? table->SetInteger(key, value, 1) : E_FAIL;
}

}  // namespace

QELILinkableObject_var QELPatternMappingTable::GetPart() {
  // The cached part wins, so a part set in this session is returned without reading the feature.
  if (_part) return _part;
  QELSpecObject* table = QELDrwOperatorSupport::Feature(GetImpl());
  QELISpecAttrKey_var key = QELDrwOperatorSupport::Key(table, "Part");
  // An unset or unknown Part attribute reads as no part rather than raising.
  if (!key || !table->HasValue(key, 1)) return {};
  try {
    return QELILinkableObject_var(QELBaseUnknown_var(table->GetExternalObject(key, 1), QELAdopt));
  } catch (QELException& raised) {
    raised.Flush();  // a part whose document cannot be opened is no part
    return {};
  }
}

QELIProduct_var QELPatternMappingTable::GetProduct() {
  if (_product) return _product;
  return QELIProduct_var(QELDrwOperatorSupport::GetObject(GetImpl(), "Product"));
}

QELISpecObject_var QELPatternMappingTable::GetPattern() {
  if (_pattern) return _pattern;
  return QELDrwOperatorSupport::GetObject(GetImpl(), "Pattern");
}

int QELPatternMappingTable::GetPatternNotFromMaterial() {
  QELSpecObject* table = QELDrwOperatorSupport::Feature(GetImpl());
  QELISpecAttrKey_var key = IntegerKey(table, "PatternNotFromMaterial", true);
  if (!key) return 0;
  // A missing value is written as 0 before it is read, so even this getter stores a value on a new
  // table.
  if (!table->HasValue(key, 1)) table->SetInteger(key, 0, 1);
  return table->GetInteger(key, 1);
}

HRESULT QELPatternMappingTable::SetPart(const QELILinkableObject_var& part) {
  QELSpecObject* table = QELDrwOperatorSupport::Feature(GetImpl());
  QELISpecAttrKey_var key = QELDrwOperatorSupport::Key(table, "Part");
  if (!key) return E_FAIL;
  // A null part unsets the attribute instead of storing null, and on success the cache follows,
  // null included.
  HRESULT rc = part ? table->SetExternalObject(key, part, 1) : table->UnsetValue(key, 1);
  if (SUCCEEDED(rc)) _part = part;
  return rc;
}

HRESULT QELPatternMappingTable::SetProduct(const QELIProduct_var& product) {
  HRESULT rc = QELDrwOperatorSupport::SetObject(GetImpl(), "Product", product);
  if (SUCCEEDED(rc)) _product = product;
  return rc;
}

HRESULT QELPatternMappingTable::SetPattern(const QELISpecObject_var& pattern) {
  // "Pattern" is a component: replacing it removes the previous pattern.
  HRESULT rc = QELDrwOperatorSupport::SetObject(GetImpl(), "Pattern", pattern);
  if (SUCCEEDED(rc)) _pattern = pattern;
  return rc;
}

HRESULT QELPatternMappingTable::SetPatternNotFromMaterial(int notFromMaterial) {
  return WriteInteger(GetImpl(), "PatternNotFromMaterial", notFromMaterial);
}

HRESULT QELPatternMappingTable::SetMaterStamp(int stamp) {
  return WriteInteger(GetImpl(), "MaterStamp", stamp);
}

int QELPatternMappingTable::GetMaterStamp() {
  QELSpecObject* table = QELDrwOperatorSupport::Feature(GetImpl());
  // Passing false means reading never adds the attribute. A missing attribute or value reads as 0,
  // the same as "never stamped".
  QELISpecAttrKey_var key = IntegerKey(table, "MaterStamp", false);
  return key && table->HasValue(key, 1) ? table->GetInteger(key, 1) : 0;
}

int QELPatternMappingTable::CheckMaterialPattern() {
  QELIProduct_var product = GetProduct();
  QELILinkableObject_var part = GetPart();
  int stamp = GetMaterStamp();
  // 2 means the match cannot be judged: no product, no part, a stamp of 0, or a pattern marked as
  // not taken from the material.
  if (!product || !part || stamp == 0 || GetPatternNotFromMaterial() != 0) return 2;
  QELISpecObject_var pattern = MaterialPattern(PartDocumentOf(part, product));
  if (!pattern) return 2;
  // For example, a stored stamp of 7 with a material pattern stamped 7 gives 1, and one stamped 8
  // gives 0.
  return pattern->GetStamp() == stamp ? 1 : 0;
}

QELDocument* QELPatternMappingTable::PartDocumentOf(const QELILinkableObject_var& part,
                                                    const QELIProduct_var& product) {
  QELDocument* document = part ? part->GetDocument() : nullptr;
  if (!document) return nullptr;
  // A part document is used directly.
  if (document->IsAKindOf("QELPart")) return document;
  // A product document is replaced by the document of the product's shape representation, which
  // needs a product.
  if (!document->IsAKindOf("QELProduct") || !product) return nullptr;
  QELILinkableObject_var representation = product->GetShapeRepresentation();
  QELDocument* shown = representation ? representation->GetDocument() : nullptr;
  // The representation counts only when its document is a part and not of kind "model".
  if (!shown || shown->IsAKindOf("model") || !shown->IsAKindOf("QELPart")) return nullptr;
  return shown;
}

QELISpecObject_var QELPatternMappingTable::MaterialPattern(QELDocument* partDocument) {
  // Each step depends on the one before; any null or failed step ends the chain with an empty
  // pattern.
  QELInit_var init(partDocument);
  QELIPrtContainer_var container(
      init ? QELBaseUnknown_var(init->GetRootContainer("QELIPrtContainer"), QELAdopt)
           : QELBaseUnknown_var());
  QELIMaterialSupport_var support(container ? container->GetPart() : QELISpecObject_var());
  QELBaseUnknown_var positioned, material;
  if (!support || FAILED(support->GetAppliedMaterial(positioned))) return {};
  QELIPositionedMaterial_var applied(positioned);
  if (!applied || FAILED(applied->GetMaterial(material))) return {};
  QELIMaterialFeature_var materialFeature(material);
  QELIDrwMaterial_var drafting(materialFeature ? materialFeature->GetDomain("Drafting")
                                               : QELISpecObject_var());
  QELUnicodeString name, comment;
  QELISpecObject_var pattern;
  // Name and comment are read only because GetMaterial fills them; only the pattern is returned.
  if (!drafting || FAILED(drafting->GetMaterial(name, comment, pattern))) return {};
  return pattern;
}
