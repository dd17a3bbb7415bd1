#include "QELProductExt.h"

#include "QELIProduct.h"
#include "QELIProductInSession.h"
#include "QELMechAttributes.h"
#include "QELSpecObject.h"
#include "TIE_QELIProduct.h"
#include "TIE_QELIProductInSession.h"

QEL_IMPLEMENT_CLASS(QELProductExt, QELBaseUnknown, DataExtension, "ProductStructure", "Product")

QEL_TIE(QELIProduct, QELProductExt, 6);
QEL_TIE(QELIProductInSession, QELProductExt, 6);

using Attr = QELMechAttributes;

QELILinkableObject_var QELProductExt::GetShapeRepresentation() {
  return QELILinkableObject_var(Attr::External(Attr::FeatureOf(this), "ShapeRepresentation", 1));
}

HRESULT QELProductExt::SetShapeRepresentation(const QELILinkableObject_var& representation) {
  QELSpecObject* product = Attr::FeatureOf(this);
  if (!product) return E_FAIL;
  if (!representation) return Attr::Unset(product, "ShapeRepresentation", 1);
  if (!representation->GetDocument()) return E_INVALIDARG;
  // The object itself is kept, not the interface handed in: a link names the object.
  return Attr::SetExternal(product, "ShapeRepresentation", representation->GetImpl(), 1);
}

HRESULT QELProductExt::GetShowRepresentation(QELILinkableObject_var& representation) {
  representation = GetShapeRepresentation();
  return representation ? S_OK : E_FAIL;
}
