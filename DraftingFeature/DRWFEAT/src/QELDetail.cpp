/*
 * Detail-view extension, with QuickDetail reusing it as a data extension. It reads the detail's
 * sketch and callout view from feature links and keeps a "Clipping" integer flag on the feature.
 * SetClipping creates that attribute when it is missing, while RemoveClipping and IsUnclipped only
 * use it when it exists, so a feature never clipped reads as unclipped.
 */
#include "QELDetail.h"

#include "QELDrwOperatorSupport.h"
#include "QELIDetail.h"
#include "QELISpecAttrKey.h"
#include "QELMathPlane.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELIDetail.h"

QEL_IMPLEMENT_CLASS(QELDetail, QELBaseUnknown, CodeExtension, "DraftingFeature", "Detail")
QEL_IMPLEMENT_CLASS(QELQuickDetail, QELDetail, DataExtension, "DraftingFeature", "QuickDetail")
QEL_TIE(QELIDetail, QELDetail, 6);
QEL_TIE(QELIDetail, QELQuickDetail, 6);

namespace op = QELDrwOperatorSupport;

HRESULT QELDetail::SetSketch(const QELISketch_var& sketch) {
  // The sketch is written only when the "Sketch" attribute exists; S_OK is returned either way.
  if (op::HasAttribute(GetImpl(), "Sketch")) op::SetObject(GetImpl(), "Sketch", sketch);
  return S_OK;
}

QELISketch_var QELDetail::GetSketch() { return QELISketch_var(op::GetObject(GetImpl(), "Sketch")); }

QELIView_var QELDetail::GetCalloutView() { return QELIView_var(op::GetObject(GetImpl(), "CalloutViewDef")); }

QELMathDirection QELDetail::GetNormal() {
  QELMathPlane plane;
  // The normal is taken from the plane of the detail's own sketch.
  op::SketchPlane(GetSketch(), plane);
  return plane.GetNormal();
}

HRESULT QELDetail::SetClipping() {
  QELSpecObject* feature = op::Feature(GetImpl());
  if (!feature) return E_FAIL;
  QELISpecAttrKey_var key(feature->GetAttrKey("Clipping"), QELAdopt);
  // A missing attribute is created as an integer; the key is adopted so the handle owns its
  // reference.
  if (!key) key = QELISpecAttrKey_var(feature->AddAttribute("Clipping", QELAttrKind::Integer, QELAttrKind::None), QELAdopt);
  if (!key) return E_FAIL;
  feature->SetInteger(key, 1, 0);
  return S_OK;
}

HRESULT QELDetail::RemoveClipping() {
  if (op::HasAttribute(GetImpl(), "Clipping")) op::SetInteger(GetImpl(), "Clipping", 0);
  return S_OK;
}

int QELDetail::IsUnclipped() {
  if (!op::HasAttribute(GetImpl(), "Clipping")) return 1;
  // Any nonzero value counts as clipped; 0 or no attribute at all reads as unclipped (1).
  return op::GetInteger(GetImpl(), "Clipping", 0) ? 0 : 1;
}
