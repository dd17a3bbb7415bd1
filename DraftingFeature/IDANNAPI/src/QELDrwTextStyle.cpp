/*
 * Reads and writes a text style's font name, color and character height, width, slant, spacing and
 * fixed-ratio mode as attributes of the feature behind GetImpl, each through its own draft catalog
 * key. The color is kept as one encoded integer: SetColor packs the three components with alpha
 * 255 through EncodeRGB, and GetColor unpacks it with DecodeRGB and drops the alpha.
 */
#include "QELDrwTextStyle.h"

#include <initializer_list>

#include "QELDrwFeatureAttr.h"
#include "QELDrwTextUtilities.h"
#include "QELIDrwTextStyle.h"
#include "QELKeySetDraftCatalog.h"
#include "QELTie.h"
#include "TIE_QELIDrwTextStyle.h"

QEL_IMPLEMENT_CLASS(QELDrwTextStyle, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "DrwTextStyle")
QEL_TIE(QELIDrwTextStyle, QELDrwTextStyle, 6);

namespace A = QELDrwFeatureAttr;
using K = QELKeySetDraftCatalog;

namespace {

// The first failure of a series of writes, or S_OK.
HRESULT FirstFailure(std::initializer_list<HRESULT> results) {
  // Every write in the list has already run before this loop sees the results, so a failing write
  // never skips the later ones; only the earliest failure is reported.
  for (HRESULT result : results)
    if (FAILED(result)) return result;
  return S_OK;
}

}  // namespace

QELUnicodeString QELDrwTextStyle::GetFontName() {
  return A::GetString(GetImpl(), K::GetKeyDrwTextStylePoliceName);
}

HRESULT QELDrwTextStyle::SetFontName(const QELUnicodeString& name) {
  return A::SetString(GetImpl(), K::GetKeyDrwTextStylePoliceName, name);
}

// This and NoOperation2 ignore their arguments, change nothing and report S_OK.
HRESULT QELDrwTextStyle::NoOperation1(int, int) { return S_OK; }

HRESULT QELDrwTextStyle::NoOperation2(int, int) { return S_OK; }

HRESULT QELDrwTextStyle::GetColor(int& red, int& green, int& blue) {
  int alpha = 0;
  // The alpha is decoded into a local and then dropped, so callers only see the three components.
  DecodeRGB(GetEncodedColor(), red, green, blue, alpha);
  return S_OK;
}

int QELDrwTextStyle::GetEncodedColor() {
  return A::GetInteger(GetImpl(), K::GetKeyDrwTextStyleColor);
}

HRESULT QELDrwTextStyle::SetColor(int red, int green, int blue) {
  int alpha = 255, code = 0;
  EncodeRGB(red, green, blue, alpha, code);
  return A::SetInteger(GetImpl(), K::GetKeyDrwTextStyleColor, code);
}

HRESULT QELDrwTextStyle::GetCharacterParameters(double& height, double& width, int& fixedRatioMode,
                                                double& slant, double& spacing) {
  height = A::GetReal(GetImpl(), K::GetKeyDrwTextStyleCharHeight);
  width = A::GetReal(GetImpl(), K::GetKeyDrwTextStyleCharWidth);
  slant = A::GetReal(GetImpl(), K::GetKeyDrwTextStyleCharSlant);
  spacing = A::GetReal(GetImpl(), K::GetKeyDrwTextStyleCharSpacing);
  fixedRatioMode = A::GetInteger(GetImpl(), K::GetKeyDrwTextStyleCharFixedRatioMode);
  // This always returns S_OK, because no read is checked for presence or failure.
  return S_OK;
}

HRESULT QELDrwTextStyle::SetCharacterParameters(double height, double width, int fixedRatioMode,
                                                double slant, double spacing) {
  return FirstFailure(
      {A::SetReal(GetImpl(), K::GetKeyDrwTextStyleCharHeight, height),
       A::SetReal(GetImpl(), K::GetKeyDrwTextStyleCharWidth, width),
       A::SetReal(GetImpl(), K::GetKeyDrwTextStyleCharSlant, slant),
       A::SetReal(GetImpl(), K::GetKeyDrwTextStyleCharSpacing, spacing),
       A::SetInteger(GetImpl(), K::GetKeyDrwTextStyleCharFixedRatioMode, fixedRatioMode)});
}
