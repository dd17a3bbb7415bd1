/*
 * Forwards a published refresh to the annotation's drawing properties interface and wraps the
 * integer context in a refresh context; it answers E_FAIL when that interface is missing.
 */
#include "QELEDftProperties.h"

#include "QELIDftProperties.h"
#include "QELIDrwProperties.h"
#include "QELTie.h"
#include "TIE_QELIDftProperties.h"

QEL_IMPLEMENT_CLASS(QELEDftProperties, QELBaseUnknown, CodeExtension, "DraftingFeature",
                    "DrwAnnotation")
QEL_TIE(QELIDftProperties, QELEDftProperties, 5);

HRESULT QELEDftProperties::Refresh(int context) {
  QELIDrwProperties_var properties(GetImpl());
  if (!properties) return E_FAIL;
  return properties->Refresh(QELDrwRefreshContext{context});
}
