/*
 * Reads and writes the text look of an annotation component through the component's text style:
 * font name, size, bold, italic, frame type and colour. The style stores a full font name, while
 * callers see the short name that the shared font list derives from it. Bold and italic are bits
 * of the style code that the font list gives for that full name. Changing a bit therefore means
 * asking the font list for another full name in the same family. The frame is read from the
 * component's global frame and made in the feature's container when it is missing. The colour is
 * one packed integer.
 */
#include "QELDrwAnnCompTextProperties.h"

#include <cstdint>

#include "LifeCycleObject.h"
#include "QELDrwFeatureAttr.h"
#include "QELDrwFontList.h"
#include "QELIContainer.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwTextStyle.h"
#include "QELISpecObject.h"
#include "QELKeySetDraftCatalog.h"
#include "QELTextFactory.h"
#include "QELTie.h"
#include "TIE_QELIDrwTextProperties.h"

// Attached as a data extension to DrwAnnotationComponent features, so GetImpl() is such a feature;
// the tie exposes it as QELIDrwTextProperties.
QEL_IMPLEMENT_CLASS(QELDrwAnnCompTextProperties, QELDrwExtITextProperties, DataExtension,
                    "DraftingFeature", "DrwAnnotationComponent")
QEL_TIE(QELIDrwTextProperties, QELDrwAnnCompTextProperties, 6);

namespace {

// Bits of the font list's style code: 1 is italic and 2 is bold, so a code of 3 reads as both.
constexpr int kItalicBit = 1;
constexpr int kBoldBit = 2;

}  // namespace

QELDrwAnnCompTextProperties::QELDrwAnnCompTextProperties() = default;
QELDrwAnnCompTextProperties::QELDrwAnnCompTextProperties(const QELDrwAnnCompTextProperties& other)
    : QELDrwExtITextProperties(other) {}
QELDrwAnnCompTextProperties& QELDrwAnnCompTextProperties::operator=(
    const QELDrwAnnCompTextProperties&) {
  return *this;
}
QELDrwAnnCompTextProperties::~QELDrwAnnCompTextProperties() = default;

// A null handle when the extended object is not an annotation component; every accessor below then
// answers E_FAIL.
QELIDrwTextStyle_var QELDrwAnnCompTextProperties::TextStyle() {
  QELIDrwAnnotationComponent_var component(GetImpl());
  return component ? component->GetTextStyle() : QELIDrwTextStyle_var();
}

// A negative answer from the font list means the stored full name is not known to it. It becomes
// 0, which reads as neither bold nor italic.
int QELDrwAnnCompTextProperties::StyleCode(QELDrwFontList& fonts,
                                           const QELIDrwTextStyle_var& style) {
  int code = fonts.Style(style->GetFontName());
  return code < 0 ? 0 : code;
}

// Keeps the family of the stored font and asks the font list for its variant with the requested
// code. A null full name means the family has no such variant, and the style is left untouched.
// The returned real style is not used.
HRESULT QELDrwAnnCompTextProperties::SetStyleCode(const QELIDrwTextStyle_var& style,
                                                  QELDrwFontList& fonts, int code) {
  QELUnicodeString shortName = fonts.ShortName(style->GetFontName());
  QELUnicodeString fullName;
  int realStyle = -1;
  fonts.GetFontNameBI(shortName, code, fullName, realStyle);
  if (fullName.IsNull()) return E_FAIL;
  return style->SetFontName(fullName);
}

// Answers the short family name, not the full name kept in the style.
HRESULT QELDrwAnnCompTextProperties::GetFontName(QELUnicodeString& fontName) {
  QELIDrwTextStyle_var style = TextStyle();
  QELDrwFontList* fonts = QELDrwFontList::sGetDrwFontList();
  if (!style || !fonts) return E_FAIL;
  fontName = fonts->ShortName(style->GetFontName());
  return S_OK;
}

// Keeps the current bold and italic. For example, when the stored font has code 2 (bold), the new
// family is asked for its code-2 variant.
HRESULT QELDrwAnnCompTextProperties::SetFontName(const QELUnicodeString& fontName) {
  QELIDrwTextStyle_var style = TextStyle();
  QELDrwFontList* fonts = QELDrwFontList::sGetDrwFontList();
  if (!style || !fonts) return E_FAIL;
  QELUnicodeString fullName;
  int realStyle = -1;
  fonts->GetFontNameBI(fontName, StyleCode(*fonts, style), fullName, realStyle);
  if (fullName.IsNull()) return E_FAIL;
  return style->SetFontName(fullName);
}

// The size is the first character parameter; width, fixed-ratio mode, slant and spacing are read
// into locals and dropped.
HRESULT QELDrwAnnCompTextProperties::GetFontSize(double& size) {
  QELIDrwTextStyle_var style = TextStyle();
  if (!style) return E_FAIL;
  double width = 0., slant = 0., spacing = 0.;
  int fixedRatioMode = 0;
  return style->GetCharacterParameters(size, width, fixedRatioMode, slant, spacing);
}

// Only the size comes from the caller; the other four character parameters are passed as zero.
HRESULT QELDrwAnnCompTextProperties::SetFontSize(const double& size) {
  QELIDrwTextStyle_var style = TextStyle();
  if (!style) return E_FAIL;
  return style->SetCharacterParameters(size, 0., 0, 0., 0.);
}

HRESULT QELDrwAnnCompTextProperties::GetBold(unsigned char& bold) {
  QELIDrwTextStyle_var style = TextStyle();
  QELDrwFontList* fonts = QELDrwFontList::sGetDrwFontList();
  if (!style || !fonts) return E_FAIL;
  bold = (StyleCode(*fonts, style) & kBoldBit) ? 1 : 0;
  return S_OK;
}

HRESULT QELDrwAnnCompTextProperties::GetItalic(unsigned char& italic) {
  QELIDrwTextStyle_var style = TextStyle();
  QELDrwFontList* fonts = QELDrwFontList::sGetDrwFontList();
  if (!style || !fonts) return E_FAIL;
  italic = (StyleCode(*fonts, style) & kItalicBit) ? 1 : 0;
  return S_OK;
}

// Sets or clears one bit and keeps the other. For example, code 1 (italic) with bold turned on
// becomes 3, and code 3 with italic turned off becomes 2.
HRESULT QELDrwAnnCompTextProperties::SetStyleBit(int bit, bool on) {
  QELIDrwTextStyle_var style = TextStyle();
  QELDrwFontList* fonts = QELDrwFontList::sGetDrwFontList();
  if (!style || !fonts) return E_FAIL;
  int code = StyleCode(*fonts, style);
  return SetStyleCode(style, *fonts, on ? (code | bit) : (code & ~bit));
}

HRESULT QELDrwAnnCompTextProperties::SetBold(const unsigned char& bold) {
  // Only the value 1 turns bold on; 0 and any other value, such as 2, turn it off.
  return SetStyleBit(kBoldBit, bold == 1);
}

HRESULT QELDrwAnnCompTextProperties::SetItalic(const unsigned char& italic) {
  return SetStyleBit(kItalicBit, italic == 1);
}

// Fails when the component has no text style, even though the frame is read without it. A
// component with no global frame reads as type 0.
HRESULT QELDrwAnnCompTextProperties::GetFrameType(QELDrwFrameType& frameType) {
  QELIDrwAnnotationComponent_var component(GetImpl());
  if (!component || !component->GetTextStyle()) return E_FAIL;
  QELIDrwAnnFrame_var frame = component->GetGlobalframe();
  frameType = QELDrwFrameType{frame ? frame->GetDescriptNo() : 0};
  return S_OK;
}

// Reuses the existing global frame and makes one only when there is none, so repeated calls change
// one frame's descriptor.
HRESULT QELDrwAnnCompTextProperties::SetFrameType(const QELDrwFrameType& frameType) {
  QELIDrwAnnotationComponent_var component(GetImpl());
  if (!component || !component->GetTextStyle()) return E_FAIL;
  QELIDrwAnnFrame_var frame = component->GetGlobalframe();
  if (!frame) {
    // The frame goes where the annotation lives, never into whatever drawing is current.
    QELISpecObject_var feature(GetImpl());
    // QELAdopt makes the handle take over the reference returned by GetFeatContainer.
    QELIContainer_var container(feature ? feature->GetFeatContainer() : nullptr, QELAdopt);
    if (container) frame = QELTextFactory::CreateFrame(container);
    if (!frame) return E_FAIL;
    if (FAILED(component->SetGlobalframe(frame))) {
      // A frame the annotation cannot hold would stay behind in the drawing unseen.
      if (LifeCycleObject_var life = LifeCycleObject_var(frame)) life->remove(0);
      return E_FAIL;
    }
  }
  frame->SetDescriptNo(frameType);
  return S_OK;
}

HRESULT QELDrwAnnCompTextProperties::GetColor(unsigned int& red, unsigned int& green,
                                              unsigned int& blue, unsigned int& alpha) {
  QELIDrwTextStyle_var style = TextStyle();
  if (!style) return E_FAIL;
  // The colour is laid out red, green, blue, alpha from the top byte down. For example, 0xFF000080
  // reads as red 255, green 0, blue 0 and alpha 128.
  auto code = static_cast<std::uint32_t>(style->GetEncodedColor());
  red = code >> 24;
  green = (code >> 16) & 0xFFu;
  blue = (code >> 8) & 0xFFu;
  alpha = code & 0xFFu;
  return S_OK;
}

HRESULT QELDrwAnnCompTextProperties::SetColor(const unsigned int& red, const unsigned int& green,
                                              const unsigned int& blue, const unsigned int& alpha) {
  QELIDrwTextStyle_var style = TextStyle();
  if (!style) return E_FAIL;
  // Each component must be within 0..255 to stay in its own byte. For example, (255, 0, 0, 128)
  // packs to 0xFF000080. As an int that value is negative, but GetColor converts it back to
  // uint32, so it reads the same four values.
  std::uint32_t code = ((red << 8 | green) << 8 | blue) << 8 | alpha;
  // Written through the catalog key rather than through a style setter; the key accessor itself,
  // not its result, is passed, which is why every accessor shares one signature.
  return QELDrwFeatureAttr::SetInteger(
      style->GetImpl(), QELKeySetDraftCatalog::GetKeyDrwTextStyleColor, static_cast<int>(code));
}
