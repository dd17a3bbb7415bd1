/*
 * Keeps an annotation frame's shape as one integer descriptor attribute on the frame feature. The
 * descriptor accessors and the frame-type accessors read and write that same value. Only the
 * frame-type getter filters it, reporting codes 0 through 11.
 */
#include "QELDrwAnnFrame.h"

#include "QELDrwFeatureAttr.h"
#include "QELIDrwAnnFrame.h"
#include "QELKeySetDraftCatalog.h"
#include "QELTie.h"
#include "TIE_QELIDrwAnnFrame.h"

QEL_IMPLEMENT_CLASS(QELDrwAnnFrame, QELBaseUnknown, DataExtension, "DraftingFeature", "DrwAnnFrame")
QEL_TIE(QELIDrwAnnFrame, QELDrwAnnFrame, 6);

namespace {
// Codes above 11, or below 0, are not reported as a frame type.
constexpr int kLastFrameShape = 11;
}

int QELDrwAnnFrame::GetDescriptNo() {
  return QELDrwFeatureAttr::GetInteger(GetImpl(),
                                       QELKeySetDraftCatalog::GetKeyDrwAnnFrameDescriptNo);
}

void QELDrwAnnFrame::SetDescriptNo(int descriptNo) {
  QELDrwFeatureAttr::SetInteger(GetImpl(), QELKeySetDraftCatalog::GetKeyDrwAnnFrameDescriptNo,
                                descriptNo);
}

HRESULT QELDrwAnnFrame::GetFrameType(int& frameType) {
  int code = GetDescriptNo();
  // An out-of-range code leaves frameType with whatever the caller passed, and the call still
  // answers S_OK.
  if (code >= 0 && code <= kLastFrameShape) frameType = code;
  return S_OK;
}

HRESULT QELDrwAnnFrame::SetFrameType(int frameType) {
  // The code is stored as given: a simple text keeps its Elder frame codes here too.
  return QELDrwFeatureAttr::SetInteger(
      GetImpl(), QELKeySetDraftCatalog::GetKeyDrwAnnFrameDescriptNo, frameType);
}
