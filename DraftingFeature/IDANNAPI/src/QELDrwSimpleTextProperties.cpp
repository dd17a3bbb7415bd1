/*
 * Exposes a simple text's scoring, justification, anchor point and frame type as text properties,
 * translating each to or from what QELIDrwSimpleText stores. Each method reaches the text through
 * the feature's QELIDrwSimpleText interface and answers E_FAIL when there is none. Scoring is one
 * stored integer, so underline, strike-thru and overline exclude each other. Anchor points 1 to 9
 * map onto a horizontal and a vertical index from 0 to 2. Frame types map onto frame descriptor
 * codes through a table, and setting a type creates the frame when the text has none.
 */
#include "QELDrwSimpleTextProperties.h"

#include "LifeCycleObject.h"
#include "QELIContainer.h"
#include "QELIDrwAnnFrame.h"
#include "QELIDrwSimpleText.h"
#include "QELISpecObject.h"
#include "QELTextFactory.h"
#include "QELTie.h"
#include "TIE_QELIDrwTextProperties.h"

QEL_IMPLEMENT_CLASS(QELDrwSimpleTextProperties, QELDrwAnnCompTextProperties, DataExtension,
                    "DraftingFeature", "DrwSimpleText")
QEL_TIE(QELIDrwTextProperties, QELDrwSimpleTextProperties, 6);

namespace {

constexpr int kUnderline = 1;
constexpr int kStrikeThru = 2;
constexpr int kOverline = 3;
// GetFrameType answers this for a frame code the table does not list.
constexpr int kUnknownFrame = 255;

// Frame types and the Elder frame codes the frame feature holds for them.
struct FrameCode {
  int type;
  int code;
};
// Type 2 is held as code 7, and code 7 reads back as type 2. Types 8 and 9 are absent, so
// SetFrameType refuses them. The pair {0, 0} also covers a text with no frame.
constexpr FrameCode FrameCodes[] = {{0, 0},  {1, 1},  {2, 7}, {3, 4}, {4, 9},
                                    {5, 21}, {6, 19}, {7, 2}, {10, 3}};

const FrameCode* ByType(int type) {
  for (const FrameCode& f : FrameCodes)
    if (f.type == type) return &f;
  return nullptr;
}

// Each type and each code appears once in the table, so the first match is the only one.
const FrameCode* ByCode(int code) {
  for (const FrameCode& f : FrameCodes)
    if (f.code == code) return &f;
  return nullptr;
}

// The text's frame, made in the text's own container when it has none; empty when none
// can be made or linked.
QELIDrwAnnFrame_var FrameOf(const QELIDrwSimpleText_var& text) {
  QELIDrwAnnFrame_var frame = text->GetGlobalframe();
  if (frame) return frame;
  QELISpecObject_var feature(text);
  QELIContainer_var container(feature ? feature->GetFeatContainer() : nullptr, QELAdopt);
  // The new frame is made in the container of the text itself.
  if (container) frame = QELTextFactory::CreateFrame(container);
  if (!frame) return {};
  if (FAILED(text->SetGlobalframe(frame))) {
    // A frame the text cannot hold would stay behind in the drawing unseen.
    if (LifeCycleObject_var life = LifeCycleObject_var(frame)) life->remove(0);
    return {};
  }
  return frame;
}

}  // namespace

QELDrwSimpleTextProperties::QELDrwSimpleTextProperties() = default;
QELDrwSimpleTextProperties::QELDrwSimpleTextProperties(const QELDrwSimpleTextProperties& other)
    : QELDrwAnnCompTextProperties(other) {}
QELDrwSimpleTextProperties& QELDrwSimpleTextProperties::operator=(
    const QELDrwSimpleTextProperties&) {
  return *this;
}
QELDrwSimpleTextProperties::~QELDrwSimpleTextProperties() = default;

QELIDrwSimpleText_var QELDrwSimpleTextProperties::Text() {
  return QELIDrwSimpleText_var(GetImpl());
}

HRESULT QELDrwSimpleTextProperties::GetScoring(int scoring, unsigned char& on) {
  QELIDrwSimpleText_var text = Text();
  if (!text) return E_FAIL;
  // on is 1 only when the stored scoring is exactly this kind: with strike-thru (2) stored,
  // GetUnderline gives 0.
  on = text->GetGlobalScoring() == scoring ? 1 : 0;
  return S_OK;
}

HRESULT QELDrwSimpleTextProperties::SetScoring(int scoring, unsigned char on) {
  QELIDrwSimpleText_var text = Text();
  if (!text) return E_FAIL;
  // Any on other than 1 stores 0, whichever kind was held: calling SetUnderline(0) while
  // strike-thru is stored clears strike-thru.
  text->SetGlobalScoring(on == 1 ? scoring : 0);
  return S_OK;
}

HRESULT QELDrwSimpleTextProperties::GetUnderline(unsigned char& underline) {
  return GetScoring(kUnderline, underline);
}
HRESULT QELDrwSimpleTextProperties::SetUnderline(const unsigned char& underline) {
  return SetScoring(kUnderline, underline);
}
HRESULT QELDrwSimpleTextProperties::GetStrikeThru(unsigned char& strikeThru) {
  return GetScoring(kStrikeThru, strikeThru);
}
HRESULT QELDrwSimpleTextProperties::SetStrikeThru(const unsigned char& strikeThru) {
  return SetScoring(kStrikeThru, strikeThru);
}
HRESULT QELDrwSimpleTextProperties::GetOverline(unsigned char& overline) {
  return GetScoring(kOverline, overline);
}
HRESULT QELDrwSimpleTextProperties::SetOverline(const unsigned char& overline) {
  return SetScoring(kOverline, overline);
}

HRESULT QELDrwSimpleTextProperties::GetJustification(QELDrwJustification& justification) {
  QELIDrwSimpleText_var text = Text();
  if (!text) return E_FAIL;
  // The stored integer is taken as a justification value unchanged.
  justification = QELDrwJustification{text->GetJustification()};
  return S_OK;
}

HRESULT QELDrwSimpleTextProperties::SetJustification(const QELDrwJustification& justification) {
  QELIDrwSimpleText_var text = Text();
  if (!text) return E_FAIL;
  text->SetJustification(justification);
  return S_OK;
}

HRESULT QELDrwSimpleTextProperties::GetAnchorPoint(QELDrwAnchorPoint& anchorPoint) {
  QELIDrwSimpleText_var text = Text();
  if (!text) return E_FAIL;
  int h = 0, v = 0;
  text->GetHVPosition(h, v);
  // h=0,v=2 gives 1; h=1,v=1 gives 5; h=2,v=0 gives 9. Stored indices outside 0..2 can fall
  // outside 1..9, which answers E_FAIL.
  const int point = 3 * h - v + 3;
  if (point < 1 || point > 9) return E_FAIL;
  anchorPoint = QELDrwAnchorPoint{point};
  return S_OK;
}

HRESULT QELDrwSimpleTextProperties::SetAnchorPoint(const QELDrwAnchorPoint& anchorPoint) {
  QELIDrwSimpleText_var text = Text();
  if (!text) return E_FAIL;
  // The inverse of GetAnchorPoint: 1 gives h=0,v=2, and 9 gives h=2,v=0. An anchor point of 0
  // gives v=3 and 10 gives h=3, so both are refused.
  const int h = (anchorPoint - 1) / 3;
  const int v = 3 * h - anchorPoint + 3;
  if (h < 0 || h > 2 || v > 2) return E_FAIL;
  text->SetHVPosition(h, v);
  return S_OK;
}

HRESULT QELDrwSimpleTextProperties::GetFrameType(QELDrwFrameType& frameType) {
  QELIDrwSimpleText_var text = Text();
  if (!text) return E_FAIL;
  QELIDrwAnnFrame_var frame = text->GetGlobalframe();
  // A text without a frame reads as code 0, and thus as type 0.
  const FrameCode* known = ByCode(frame ? frame->GetDescriptNo() : 0);
  frameType = QELDrwFrameType{known ? known->type : kUnknownFrame};
  return S_OK;
}

HRESULT QELDrwSimpleTextProperties::SetFrameType(const QELDrwFrameType& frameType) {
  QELIDrwSimpleText_var text = Text();
  const FrameCode* known = ByType(frameType);
  // An unknown type is refused before FrameOf runs, so no frame is ever created for it.
  if (!text || !known) return E_FAIL;
  QELIDrwAnnFrame_var frame = FrameOf(text);
  if (!frame) return E_FAIL;
  frame->SetDescriptNo(known->code);
  return S_OK;
}

HRESULT QELDrwSimpleTextProperties::Refresh(const QELDrwRefreshContext&) {
  QELIDrwSimpleText_var text = Text();
  // Build answers 0 on success. Any other value, or a missing text, gives E_FAIL.
  return text && text->Build() == 0 ? S_OK : E_FAIL;
}
