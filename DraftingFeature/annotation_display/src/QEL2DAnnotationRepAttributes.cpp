// Graphic attributes of the legacy annotation representation's primitives: the
// engine's attributes packed into attribute sets, the colours and thicknesses a
// drafting feature overrides them with, and the dimension display-state colours.
#include <algorithm>
#include <memory>

#include "QEL2DAnnotationRep.h"
#include "QELAnnExpertServices.h"
#include "QELDrwRepAttributes.h"
#include "QELElderDisplayRoutines.h"
#include "QELElderRoutines.h"
#include "QELIDimCst.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwDimDimension.h"
#include "QELSettingRepository.h"
#include "QELTrace.h"

// Repository handle, fetched by the first ReadSettings and kept for every later read.
QELSettingRepository* QEL2DAnnotationRep::_repository = nullptr;
// Setting values, indexed like SettingKeys. They stay zero until ReadSettings runs, so
// AssignSpecificColor, which returns when _settings[0] is zero, changes nothing before then.
int QEL2DAnnotationRep::_settings[25] = {};
// Set to 1 once ReadSettings has read all the keys.
int QEL2DAnnotationRep::_settingsRead = 0;
// When non-zero, the second part of a dimension line takes the second symbol colour whenever
// tcvakg reports a sub-element other than 1.
int QEL2DAnnotationRep::_cumulatedLines = 0;

namespace {

// The dimension display settings, in the order in which they are kept.
const char* const SettingKeys[25] = {
    "DimDesignMode",      "DimNotUpToDate",    "DimNotUpToDateR",    "DimNotUpToDateG",
    "DimNotUpToDateB",    "DimNonAssociative", "DimNonAssociativeR", "DimNonAssociativeG",
    "DimNonAssociativeB", "DimFake",           "DimFakeR",           "DimFakeG",
    "DimFakeB",           "DimTrue",           "DimTrueR",           "DimTrueG",
    "DimTrueB",           "DimDriving",        "DimDrivingR",        "DimDrivingG",
    "DimDrivingB",        "DimBroken",         "DimBrokenR",         "DimBrokenG",
    "DimBrokenB"};

// Where each analysis code's flag (then red, green, blue) is kept; -1 for code 6.
constexpr int StateSetting[7] = {5, 1, 9, 17, 21, 13, -1};
// The flag at index 17 is followed by its red, green and blue values at 18, 19 and 20.
constexpr int DrivingSetting = 17;
// Word2 value written when a dimension part reports colour 0.
constexpr int BlackColour = 255;

// Keeps each component inside one byte so it cannot spill into its neighbour when colourOf packs
// it; for example, 300 becomes 255 and -4 becomes 0.
int Byte(int value) { return std::clamp(value, 0, 255); }

}  // namespace

void QEL2DAnnotationRep::ReadSettings() {
  // The repository is looked up once, then the same handle serves every later read.
  if (!_repository) _repository = QELSettingRepository::GetRepository("DraftingOptions");
  // A key the repository does not hold keeps what was read before.
  for (int i = 0; i < 25; ++i) _repository->ReadSetting(SettingKeys[i], &_settings[i]);
  _settingsRead = 1;
}

// Re-reads the settings on every call, so option changes reach the next AssignSpecificColor.
void QEL2DAnnotationRep::UpdateVisuParameters() {
  Trace().TraPrint("QEL2DAnnotationRep::UpdateVisuParameters");
  ReadSettings();
}

// GetGraphicAttributes replaces any class above 15 with 1.
int QEL2DAnnotationRep::ConvertThickness(double thickness) {
  return QELDrwThicknessClass(thickness);
}

// Same tcvakg query as ApplyDimensionGraphics, but its seventh argument starts at 0 and only the
// sub-part comes back.
int QEL2DAnnotationRep::GetDimSubPart(int kind, int index) const {
  int code = EntityCode(kind, index), one = 1, subPart = 0, subIndex = 0, third = 0, fourth = 0,
      work = 0;
  tcvakg(&one, &one, &code, &subPart, &subIndex, &third, &fourth, &work);
  return subPart;
}

// The caller owns the returned set. Engine attributes come from tcvcob, and the colour index
// depends on the context: the elder visu context keeps the engine colour, a representation with a
// feature starts from 255 and lets the feature set Word2, and any other case gets 245.
QELGraphicAttributeSet* QEL2DAnnotationRep::GetGraphicAttributes(int kind, int index) {
  double thickness = 0.;
  int lineType = 1, notPickable = 0, flagB = 0, hidden = 0, colour = 253;
  tcvcob(&kind, &index, &thickness, &lineType, &notPickable, &flagB, &hidden, &colour);
  auto set = std::make_unique<QELGraphicAttributeSet>();
  if (_context == ElderVisuContext) {
    // Colour 1 and any value outside 0..255 fall back to 253; for example, 300 gives 253 and 12
    // stays 12.
    set->SetColorIndex(colour == 1 || colour < 0 || colour >= 256 ? 253 : colour);
  } else if (_hasFeature) {
    set->SetColorIndex(255);
    // Runs before ConvertThickness because a dimension line or extension line may overwrite
    // thickness through the reference.
    ApplyFeatureGraphics(kind, index, *set, thickness);
  } else {
    set->SetColorIndex(245);
  }
  const int thicknessClass = ConvertThickness(thickness);
  set->SetThickness(thicknessClass > 15 ? 1 : thicknessClass);
  set->SetNotPickable(notPickable != 0);
  set->SetEngineFlag(flagB != 0);
  set->SetHidden(hidden != 0);
  // Line types outside 0..63 become 1.
  set->SetLineType(lineType >= 0 && lineType < 64 ? lineType : 1);
  return set.release();
}

// For a dimension, the part colour is set first and AssignSpecificColor may then overwrite Word2,
// so the state colours win. Other annotations take their text style's encoded colour, and nothing
// is set when there is no component or style.
void QEL2DAnnotationRep::ApplyFeatureGraphics(int kind, int index, QELGraphicAttributeSet& set,
                                              double& thickness) {
  QELBaseUnknown* feature = GetIdentificator().GetObject();
  if (QELIDrwDimDimension_var(feature)) {
    ApplyDimensionGraphics(kind, index, set, thickness);
    AssignSpecificColor(feature, &set);
    return;
  }
  QELIDrwAnnotationComponent_var component(feature);
  QELIDrwTextStyle_var style = component ? component->GetTextStyle() : QELIDrwTextStyle_var();
  if (style) set.SetWord2(static_cast<uint32_t>(style->GetEncodedColor()));
}

// tcvakg reports which dimension part the entity is, and that part's colour, possibly with its
// thickness, is read. Word2 is set only when the part exists, so a missing part leaves the
// attribute set as it was.
void QEL2DAnnotationRep::ApplyDimensionGraphics(int kind, int index, QELGraphicAttributeSet& set,
                                                double& thickness) {
  QELIDrwDimDimension_var dimension(GetIdentificator().GetObject());
  int code = EntityCode(kind, index), one = 1, subPart = 0, subIndex = 0, third = 0, which = 1,
      work = 0;
  tcvakg(&one, &one, &code, &subPart, &subIndex, &third, &which, &work);
  int colour = 0;
  bool found = false;
  if (subPart == DimValuePart) {
    QELIDrwDimValue_var value = dimension->GetValue();
    QELIDrwDimValueComponent_var face =
        value ? value->GetFaceComponent() : QELIDrwDimValueComponent_var();
    QELIDrwDimText_var text = face ? face->GetText() : QELIDrwDimText_var();
    QELIDrwDimDressUp_var dressUp = text ? text->GetDressUp() : QELIDrwDimDressUp_var();
    // Walks value, face component, text and dress-up; a missing link leaves found false.
    if ((found = static_cast<bool>(dressUp))) dressUp->GetTextColor(colour);
  } else if (subPart == DimLinePart || subPart == DimLineSecondPart) {
    QELIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    // The main line gives its colour and thickness. The second line part reads the symbol colours,
    // keeping the first unless cumulated lines apply.
    if ((found = static_cast<bool>(line)) && subPart == DimLinePart) {
      line->GetColorAndThickness(colour, thickness);
    } else if (found) {
      int second = 0;
      double secondThickness = 0.;
      line->GetSymbolColorsAndThicknesses(colour, thickness, second, secondThickness);
      if (_cumulatedLines && which != 1) colour = second;
    }
  } else if (subPart == ExtensionLinePart) {
    QELIDrwDimExtensionLine_var line = dimension->GetExtensionLine();
    if ((found = static_cast<bool>(line))) line->GetColorAndThickness(colour, thickness);
  }
  // A colour of 0 is written as 255; any other colour is written unchanged.
  if (found) set.SetWord2(static_cast<uint32_t>(colour == 0 ? BlackColour : colour));
}

// Does nothing without a set, without a dimension, or while _settings[0] is zero. The driving
// colour is applied first, and the first enabled analysis state then overrides it.
void QEL2DAnnotationRep::AssignSpecificColor(QELBaseUnknown* feature, QELGraphicAttributeSet* set) {
  Trace().TraPrint("QEL2DAnnotationRep::AssignSpecificColor");
  QELIDrwDimDimension_var dimension(feature);
  if (!set || !dimension || _settings[0] == 0) return;
  // Packs red, green and blue into the three high bytes with 255 in the low byte; for example,
  // R=10, G=20, B=30 gives 0x0A141EFF.
  auto colourOf = [](int setting) {
    return static_cast<uint32_t>(Byte(_settings[setting + 1])) << 24 |
           static_cast<uint32_t>(Byte(_settings[setting + 2])) << 16 |
           static_cast<uint32_t>(Byte(_settings[setting + 3])) << 8 | 255u;
  };
  // Needs the driving flag on, a constraint, and CanDrive to accept the dimension.
  if (_settings[DrivingSetting] && dimension->GetConstraint() && CanDrive(dimension))
    set->SetWord2(colourOf(DrivingSetting));
  QELRawCollint codes;
  // -1 means no state has been computed yet. Otherwise the cached code is reused without asking
  // GetAnalysisType again.
  if (_cachedState == -1)
    GetAnalysisType(QELBaseUnknown_var(dimension), codes, 0);
  else
    codes.Append(_cachedState);
  for (int i = 1; i <= codes.Size(); ++i) {
    const int code = codes[i];
    // The cache ends up holding the last code examined, even when that code was skipped.
    _cachedState = code;
    if (code == QELAnnNoState) break;
    // Codes outside 0..5, including 6 whose entry is -1, are skipped before StateSetting is
    // indexed. Code 3, for example, reads its flag at 17 and its colour at 18 to 20.
    if (code < 0 || code > 5 || !_settings[StateSetting[code]]) continue;
    set->SetWord2(colourOf(StateSetting[code]));
    break;
  }
}
