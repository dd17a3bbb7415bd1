/*
 * Implements a data extension that lets a generated item act as a QELISketchElement and find its
 * sketch. It climbs two spec fathers, from the item to its generative parent and then to the view,
 * and queries the view for the interface that was asked for. The typed overload wraps that raw
 * lookup and adopts the reference it returns. Any break in the father chain gives E_FAIL and
 * leaves the output null.
 */
#include "QELSktEarlyGenItem.h"

#include "QELISketchElement.h"
#include "QELISpecObject.h"
#include "QELTie.h"
#include "TIE_QELISketchElement.h"

QEL_IMPLEMENT_CLASS(QELSktEarlyGenItem, QELBaseUnknown, DataExtension, "DraftingGenUI",
                    "QELEarlyGenItem")
QEL_TIE(QELISketchElement, QELSktEarlyGenItem, 5);

QELSktEarlyGenItem::QELSktEarlyGenItem() = default;
QELSktEarlyGenItem::~QELSktEarlyGenItem() = default;

HRESULT QELSktEarlyGenItem::GetSketch(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  QELISpecObject_var item(GetImpl());
  // The adopted fathers are released by their _var wrappers, and a null implementation falls
  // through to the E_FAIL check below.
  QELISpecObject_var generative(item ? item->GetFather() : nullptr, QELAdopt);
  if (!generative) return E_FAIL;
  QELISpecObject_var view(generative->GetFather(), QELAdopt);
  if (!view) return E_FAIL;
  return view->QueryInterface(iid, out);
}

HRESULT QELSktEarlyGenItem::GetSketch(QELISketch_var& sketch) {
  sketch = QELISketch_var();
  void* out = nullptr;
  const HRESULT result = GetSketch(IID_QELISketch, &out);
  // Adopts the reference QueryInterface added; on failure the sketch stays empty and the failing
  // HRESULT is still returned.
  if (SUCCEEDED(result) && out) sketch = QELISketch_var(static_cast<QELISketch*>(out), QELAdopt);
  return result;
}
