// The dimension's compiled lines and their creation by type name.
#include "QELDrwDimLinesEarly.h"

#include "QELDrwDimEarlyBlocks.h"
#include "QELICreateInstance.h"
#include "QELTie.h"
#include "StyleParameterSet.h"
#include "TIE_QELICreateInstance.h"

// QELDrwDimLinesEarly is built on the early spec base, and its creator extension answers
// QELICreateInstance for the QELDrwDimLinesEarly type name.
QEL_IMPLEMENT_CLASS(QELDrwDimLinesEarly, QELEarlySpecAttr, Implementation, "DraftingFeature",
                    "QELNull")
QEL_IMPLEMENT_CLASS(QELDrwDimLinesEarlyCreate, QELBaseUnknown, CodeExtension, "DraftingFeature",
                    "QELDrwDimLinesEarly")
QEL_TIE(QELICreateInstance, QELDrwDimLinesEarlyCreate, 5);

namespace {

// Built once, on the first call, from the three parameter tables, and shared by every instance
// made. It holds the DimLine, ExtensionLine and DimMath blocks, with every offset 0. The two
// extension-line hide values are written only while DRW4_CUMU is set, and DimMath asks for quality
// 2.
const std::vector<QELDrwDimEarlyBlock>& Blocks() {
  const DimensionLineParameters& l = TheDimensionLineParameters;
  const ExtensionLineParameters& e = TheExtensionLineParameters;
  const DimMathParameters& m = TheDimMathParameters;
  static const std::vector<QELDrwDimEarlyBlock> blocks = {
      {"DimLine",
       1,
       {{&l.Symbol1, 0, 1},
        {&l.SymbColor1, 0, 0},
        {&l.Symbol2, 0, 1},
        {&l.SymbColor2, 0, 0},
        {&l.Color, 0, 0},
        {&l.PositioningMode, 0, 1},
        {&l.PositioningDomain, 0, 1},
        {&l.DimLineType, 0, 1},
        {&l.OverrunSide, 0, 2},
        {&l.SymbThick1, 0, 0.0},
        {&l.SymbThick2, 0, 0.0},
        {&l.Thickness, 0, 0.0},
        {&l.Angle, 0, 45.0},
        {&l.PositioningShift, 0, 5.0},
        {&l.OverrunLength, 0, 15.0},
        {&l.Representation, 0, 0},
        {&l.Orientation, 0, 0},
        {&l.Reference, 0, 2},
        {&l.SymbolMode, 0, 0},
        {&l.IsForshorten, 0, 0}}},
      {"ExtensionLine",
       1,
       {{&e.Color, 0, 0},
        {&e.LeftExtLineVisu, 0, 1},
        {&e.RightExtLineVisu, 0, 1},
        {&e.Thickness, 0, 0.0},
        {&e.OverRun, 0, 2.0},
        {&e.Gap, 0, 2.0},
        {&e.ExtensionLineType, 0, 0},
        {&e.HaveFunnel, 0, 0},
        {&e.LeftExtLineHide, 0, 1, "DRW4_CUMU"},
        {&e.RightExtLineHide, 0, 1, "DRW4_CUMU"}}},
      {"DimMath",
       2,
       {{&m.ExtLinePt1X, 0, 0.0},
        {&m.ExtLinePt1Y, 0, 0.0},
        {&m.ExtLinePt2X, 0, 0.0},
        {&m.ExtLinePt2Y, 0, 0.0},
        {&m.ExtLinePtCX, 0, 0.0},
        {&m.ExtLinePtCY, 0, 0.0},
        {&m.DimLinePt1X, 0, 0.0},
        {&m.DimLinePt1Y, 0, 0.0},
        {&m.DimLinePt2X, 0, 0.0},
        {&m.DimLinePt2Y, 0, 0.0},
        {&m.DimLinePtCX, 0, 0.0},
        {&m.DimLinePtCY, 0, 0.0}}},
  };
  return blocks;
}

}  // namespace

QELDrwDimLinesEarly::QELDrwDimLinesEarly(QELEarlyFeatContainer* container)
    : QELEarlySpecAttr("QELDrwDimLinesEarly", container) {}

QELIEarlySpec_var QELDrwDimLinesEarly::GetInstance(QELBaseUnknown* container) {
  // An empty handle when allocation, the QELIEarlySpec query or the filling fails; the maker then
  // removes the half-made feature.
  return QELDrwDimEarlyMake<QELDrwDimLinesEarly>(container, Blocks());
}

QELEarlySpecAttr* QELDrwDimLinesEarly::Copy(int copyMode) {
  // Null when allocation fails, since nothing is thrown.
  return new (std::nothrow) QELDrwDimLinesEarly(*this, copyMode);
}

QELEarlySpecDescription* QELDrwDimLinesEarly::GetDescription() {
  // One description, allocated on first call, never freed and shared by all instances.
  static auto* description = new QELEarlySpecDescription;
  return description;
}

HRESULT QELDrwDimLinesEarly::AddAttribute(QELEarlyData* block, const QELUnicodeString& name,
                                          int size, int, int) {
  // The quality and flag given by the caller are ignored, so the common rule decides them.
  return QELDrwDimEarlyAddAttribute(*this, block, name, size);
}

HRESULT QELDrwDimLinesEarlyCreate::CreateInstance(void** instance) {
  // E_FAIL for a null out-pointer or a failed allocation; in the latter case *instance is set to
  // null.
  if (!instance) return E_FAIL;
  auto* made = new (std::nothrow) QELDrwDimLinesEarly;
  *instance = static_cast<QELBaseUnknown*>(made);
  return made ? S_OK : E_FAIL;
}
