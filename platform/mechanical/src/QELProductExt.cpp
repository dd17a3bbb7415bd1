/*
 * Implements the product's data extension, tied to the product, product-in-session, movable and
 * graphic-properties interfaces. Every method works on the feature reached through
 * QELMechAttributes::FeatureOf and on its attributes. PositionOf and StorePosition translate
 * between a QELMathTransformation and the flat list of twelve reals. GetPosition chains these
 * stored positions up the product tree to a requested reference, and SetPosition writes one.
 */
#include "QELProductExt.h"

#include <memory>

#include "QELIAsmGraphicProperties.h"
#include "QELIMovable.h"
#include "QELIProduct.h"
#include "QELIProductInSession.h"
#include "QELISpecAttrKey.h"
#include "QELMechAttributes.h"
#include "QELSpecObject.h"
#include "TIE_QELIAsmGraphicProperties.h"
#include "TIE_QELIMovable.h"
#include "TIE_QELIProduct.h"
#include "TIE_QELIProductInSession.h"

QEL_IMPLEMENT_CLASS(QELProductExt, QELBaseUnknown, DataExtension, "ProductStructure", "Product")

QEL_TIE(QELIProduct, QELProductExt, 6);
QEL_TIE(QELIProductInSession, QELProductExt, 6);
QEL_TIE(QELIMovable, QELProductExt, 6);
QEL_TIE(QELIAsmGraphicProperties, QELProductExt, 6);

using Attr = QELMechAttributes;

QELILinkableObject_var QELProductExt::GetShapeRepresentation() {
  return QELILinkableObject_var(Attr::External(Attr::FeatureOf(this), "ShapeRepresentation", 1));
}

HRESULT QELProductExt::SetShapeRepresentation(const QELILinkableObject_var& representation) {
  QELSpecObject* product = Attr::FeatureOf(this);
  if (!product) return E_FAIL;
  // A null representation clears the attribute instead of storing null.
  if (!representation) return Attr::Unset(product, "ShapeRepresentation", 1);
  // A representation that belongs to no document is refused.
  if (!representation->GetDocument()) return E_INVALIDARG;
  // The object itself is kept, not the interface handed in: a link names the object.
  return Attr::SetExternal(product, "ShapeRepresentation", representation->GetImpl(), 1);
}

HRESULT QELProductExt::GetShowRepresentation(QELILinkableObject_var& representation) {
  // The shown representation is the shape representation, and E_FAIL means none is set.
  representation = GetShapeRepresentation();
  return representation ? S_OK : E_FAIL;
}

QELListValQELBaseUnknown_var* QELProductExt::GetChildren(const char* interfaceName) {
  QELSpecObject* product = Attr::FeatureOf(this);
  if (!product) return nullptr;
  auto children = std::make_unique<QELListValQELBaseUnknown_var>();
  product->GetDirectChildren(interfaceName, *children);
  // The caller owns the list only when it has members. An empty list is freed by the unique_ptr,
  // so null means either no product or no children of that interface.
  return children->Size() > 0 ? children.release() : nullptr;
}

namespace {

constexpr int kPositionValues = 12;

QELISpecAttrKey_var KeyOf(QELSpecObject* product, const char* name) {
  return product ? QELISpecAttrKey_var(product->GetAttrKey(name), QELAdopt) : QELISpecAttrKey_var();
}

// The father of a product when it is a product too; null for a root product.
QELSpecObject* ProductFather(QELSpecObject* product) {
  QELSpecObject* father = product->Father();
  // The climb stops at a father that is not of the product type, so GetPosition's walk ends after
  // the root product.
  return father && father->IsAKindOf("ASMPRODUCT") ? father : nullptr;
}

}  // namespace

QELMathTransformation QELProductExt::PositionOf(QELSpecObject* product) {
  QELISpecAttrKey_var key = KeyOf(product, "Position");
  // A missing key, or a list of any length other than twelve (an unset or partly written
  // position), gives a default-constructed transformation.
  if (!key || product->GetListSize(key) != kPositionValues) return {};
  double v[kPositionValues];
  // Attribute positions are 1-based, hence i + 1. The order matches StorePosition's: nine
  // coefficients by rows, then x, y, z.
  for (int i = 0; i < kPositionValues; ++i) v[i] = product->GetDouble(key, i + 1);
  QELMath3x3Matrix matrix(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
  return QELMathTransformation(matrix, QELMathVector(v[9], v[10], v[11]));
}

HRESULT QELProductExt::StorePosition(QELSpecObject* product,
                                     const QELMathTransformation& position) {
  QELISpecAttrKey_var key = KeyOf(product, "Position");
  if (!key) return E_FAIL;
  const QELMath3x3Matrix& m = position.GetMatrix();
  const QELMathVector& t = position.GetVector();
  double v[kPositionValues] = {m.GetCoef(1, 1), m.GetCoef(1, 2), m.GetCoef(1, 3), m.GetCoef(2, 1),
                               m.GetCoef(2, 2), m.GetCoef(2, 3), m.GetCoef(3, 1), m.GetCoef(3, 2),
                               m.GetCoef(3, 3), t.GetX(),        t.GetY(),        t.GetZ()};
  while (product->GetListSize(key) > 0) product->RemoveValue(key, 1);
  for (double value : v)
    if (FAILED(product->SetDouble(key, value, 0))) return E_FAIL;
  return S_OK;
}

// Composed from the product up to the reference: each step maps a product's space into
// its father's.
HRESULT QELProductExt::GetPosition(QELMathTransformation& position,
                                   const QELIMovable_var& reference, int) {
  QELSpecObject* target = Attr::FeatureOf(reference);
  QELSpecObject* product = Attr::FeatureOf(this);
  if (!target || !product) return E_FAIL;
  QELMathTransformation composed;
  // Each step left-multiplies, so a father's position is applied after its child's. For a wheel
  // under a root car with the car as reference, composed becomes P(wheel). With the wheel as its
  // own reference, composed stays default. A reference that is not on the father chain makes
  // product null past the root, giving E_FAIL.
  for (; product != target; product = ProductFather(product)) {
    if (!product) return E_FAIL;
    composed = PositionOf(product) * composed;
  }
  position = composed;
  return S_OK;
}

HRESULT QELProductExt::SetPosition(const QELMathTransformation& position) {
  return StorePosition(Attr::FeatureOf(this), position);
}

HRESULT QELProductExt::GetShowMode(int& shown) {
  QELSpecObject* product = Attr::FeatureOf(this);
  QELISpecAttrKey_var key = KeyOf(product, "ShowMode");
  if (!key) return E_FAIL;
  // Any nonzero stored value is normalised to 1, so callers only ever see 0 or 1.
  shown = product->HasValue(key, 1) ? (product->GetInteger(key, 1) ? 1 : 0) : 1;
  return S_OK;
}

HRESULT QELProductExt::SetShowMode(int shown) {
  QELSpecObject* product = Attr::FeatureOf(this);
  QELISpecAttrKey_var key = KeyOf(product, "ShowMode");
  // The value is written at position 1, the one GetShowMode reads, again as 0 or 1.
  return key ? product->SetInteger(key, shown ? 1 : 0, 1) : E_FAIL;
}
