/*
 * Data extension of Pattern features answering QELIDrwPattern. The comment is read and written
 * through QELDrwPatternSupport, the visualisation passed in is ignored, and GetPatternVisu
 * allocates a new QELPatternVisu(0) on each call.
 */
#include "QELDrwPattern.h"

#include "QELDrwPatternSupport.h"
#include "QELIDrwPattern.h"
#include "QELPatternVisu.h"
#include "QELTie.h"
#include "TIE_QELIDrwPattern.h"

QEL_IMPLEMENT_CLASS(QELDrwPattern, QELBaseUnknown, DataExtension, "DraftingFeature", "Pattern")
QEL_TIE(QELIDrwPattern, QELDrwPattern, 6);

HRESULT QELDrwPattern::SetComment(const QELUnicodeString& comment) {
  return QELDrwPatternSupport::SetComment(GetImpl(), comment);
}

HRESULT QELDrwPattern::SetPatternVisu(const QELPatternVisu*) { return S_OK; }

QELUnicodeString QELDrwPattern::GetComment() { return QELDrwPatternSupport::GetComment(GetImpl()); }

QELPatternVisu* QELDrwPattern::GetPatternVisu() { return new QELPatternVisu(0); }
