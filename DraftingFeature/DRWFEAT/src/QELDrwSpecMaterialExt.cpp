/*
 * Data extension that gives drawing material features the QELIDrwMaterial interface. A material is
 * the feature's name, a comment kept through QELDrwPatternSupport and, when the feature has a
 * "Pattern" attribute, a linked pattern feature. Both methods return E_FAIL when the extension's
 * object is no feature.
 */
#include "QELDrwSpecMaterialExt.h"

#include "QELDrwOperatorSupport.h"
#include "QELDrwPatternSupport.h"
#include "QELIDrwMaterial.h"
#include "QELISpecObject.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELIDrwMaterial.h"

QEL_IMPLEMENT_CLASS(QELDrwSpecMaterialExt, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "DrwFeatureMaterial")
QEL_TIE(QELIDrwMaterial, QELDrwSpecMaterialExt, 6);

HRESULT QELDrwSpecMaterialExt::SetMaterial(const QELUnicodeString& name,
                                           const QELUnicodeString& comment,
                                           const QELISpecObject_var& pattern) {
  QELSpecObject* feature = QELDrwOperatorSupport::Feature(GetImpl());
  if (!feature) return E_FAIL;
  feature->SetName(name);
  // The comment's result is ignored, so a feature without a "Comment" attribute still takes the
  // name and the pattern.
  QELDrwPatternSupport::SetComment(GetImpl(), comment);
  if (QELDrwOperatorSupport::HasAttribute(GetImpl(), "Pattern"))
    return QELDrwOperatorSupport::SetObject(GetImpl(), "Pattern", pattern);
  return S_OK;
}

HRESULT QELDrwSpecMaterialExt::GetMaterial(QELUnicodeString& name, QELUnicodeString& comment,
                                           QELISpecObject_var& pattern) {
  QELSpecObject* feature = QELDrwOperatorSupport::Feature(GetImpl());
  if (!feature) return E_FAIL;
  name = feature->GetName();
  comment = QELDrwPatternSupport::GetComment(GetImpl());
  // When no pattern is linked, pattern keeps whatever the caller passed in.
  if (QELISpecObject_var linked = QELDrwOperatorSupport::GetObject(GetImpl(), "Pattern"); linked)
    pattern = linked;
  return S_OK;
}
