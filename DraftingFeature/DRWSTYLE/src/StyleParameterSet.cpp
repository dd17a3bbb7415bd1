/*
 * Defines the parameter groups of dimension styles: one class per group, each built from its
 * StyleParameter rows. Each class keeps in _rows pointers to its own fields in constructor order,
 * so a group can be walked as a list as well as read by field name. Each class has exactly one
 * constant instance below, built from a group name, a row name and three numbers. In every table,
 * no two rows share both their first and second numbers, and the third number is 1 on all rows but
 * three.
 */
#include "StyleParameterSet.h"

#include <utility>

// Rows are built from literal values in table order; each table is one static object
// of the library, made at load and destroyed at unload.

DimensionInstanceParameters::DimensionInstanceParameters(
    StyleParameter dimType, StyleParameter creationType, StyleParameter vecDirProjX,
    StyleParameter vecDirProjY, StyleParameter constraint, StyleParameter dimensionLines,
    StyleParameter dimensionValue, StyleParameter angleSector)
    : DimType(std::move(dimType)),
      CreationType(std::move(creationType)),
      VecDirProjX(std::move(vecDirProjX)),
      VecDirProjY(std::move(vecDirProjY)),
      Constraint(std::move(constraint)),
      DimensionLines(std::move(dimensionLines)),
      DimensionValue(std::move(dimensionValue)),
      AngleSector(std::move(angleSector)) {
  // _rows holds the addresses of this object's own eight fields in the order of the constructor's
  // parameters, DimType first and AngleSector last. The pointers stay valid only as long as this
  // object.
  _rows = {&DimType,    &CreationType,   &VecDirProjX,    &VecDirProjY,
           &Constraint, &DimensionLines, &DimensionValue, &AngleSector};
}

// Each row is taken by value and handed on with std::move, so a row type that can be moved is
// moved, not copied, into its field.
DimensionStyleParameters::DimensionStyleParameters(StyleParameter version, StyleParameter repMode,
                                                   StyleParameter viewMode,
                                                   StyleParameter symmetryMode,
                                                   StyleParameter chamferRepType,
                                                   StyleParameter chamferValFormat)
    : Version(std::move(version)),
      RepMode(std::move(repMode)),
      ViewMode(std::move(viewMode)),
      SymmetryMode(std::move(symmetryMode)),
      ChamferRepType(std::move(chamferRepType)),
      ChamferValFormat(std::move(chamferValFormat)) {
  // Six rows, listed in parameter order from Version to ChamferValFormat.
  _rows = {&Version, &RepMode, &ViewMode, &SymmetryMode, &ChamferRepType, &ChamferValFormat};
}

// Twenty rows. The n-th entry of _rows is the n-th parameter, with Symbol1 first and IsForshorten
// twentieth.
DimensionLineParameters::DimensionLineParameters(
    StyleParameter symbol1, StyleParameter symbColor1, StyleParameter symbThick1,
    StyleParameter symbol2, StyleParameter symbColor2, StyleParameter symbThick2,
    StyleParameter representation, StyleParameter color, StyleParameter thickness,
    StyleParameter orientation, StyleParameter reference, StyleParameter positioningMode,
    StyleParameter angle, StyleParameter symbolMode, StyleParameter positioningShift,
    StyleParameter positioningDomain, StyleParameter dimLineType, StyleParameter overrunLength,
    StyleParameter overrunSide, StyleParameter isForshorten)
    : Symbol1(std::move(symbol1)),
      SymbColor1(std::move(symbColor1)),
      SymbThick1(std::move(symbThick1)),
      Symbol2(std::move(symbol2)),
      SymbColor2(std::move(symbColor2)),
      SymbThick2(std::move(symbThick2)),
      Representation(std::move(representation)),
      Color(std::move(color)),
      Thickness(std::move(thickness)),
      Orientation(std::move(orientation)),
      Reference(std::move(reference)),
      PositioningMode(std::move(positioningMode)),
      Angle(std::move(angle)),
      SymbolMode(std::move(symbolMode)),
      PositioningShift(std::move(positioningShift)),
      PositioningDomain(std::move(positioningDomain)),
      DimLineType(std::move(dimLineType)),
      OverrunLength(std::move(overrunLength)),
      OverrunSide(std::move(overrunSide)),
      IsForshorten(std::move(isForshorten)) {
  _rows = {&Symbol1,           &SymbColor1,      &SymbThick1,    &Symbol2,     &SymbColor2,
           &SymbThick2,        &Representation,  &Color,         &Thickness,   &Orientation,
           &Reference,         &PositioningMode, &Angle,         &SymbolMode,  &PositioningShift,
           &PositioningDomain, &DimLineType,     &OverrunLength, &OverrunSide, &IsForshorten};
}

// Five rows: two modes, then the angle and the two symbol sizes; _rows keeps that order.
ForshortenedLineParameters::ForshortenedLineParameters(StyleParameter valueLocationMode,
                                                       StyleParameter orientationMode,
                                                       StyleParameter angle,
                                                       StyleParameter symbolScale,
                                                       StyleParameter symbolRatio)
    : ValueLocationMode(std::move(valueLocationMode)),
      OrientationMode(std::move(orientationMode)),
      Angle(std::move(angle)),
      SymbolScale(std::move(symbolScale)),
      SymbolRatio(std::move(symbolRatio)) {
  _rows = {&ValueLocationMode, &OrientationMode, &Angle, &SymbolScale, &SymbolRatio};
}

// Ten rows: the two visibility rows come right after Color and the two hide rows last, an order
// that _rows keeps.
ExtensionLineParameters::ExtensionLineParameters(
    StyleParameter color, StyleParameter leftExtLineVisu, StyleParameter rightExtLineVisu,
    StyleParameter thickness, StyleParameter overRun, StyleParameter gap,
    StyleParameter extensionLineType, StyleParameter haveFunnel, StyleParameter leftExtLineHide,
    StyleParameter rightExtLineHide)
    : Color(std::move(color)),
      LeftExtLineVisu(std::move(leftExtLineVisu)),
      RightExtLineVisu(std::move(rightExtLineVisu)),
      Thickness(std::move(thickness)),
      OverRun(std::move(overRun)),
      Gap(std::move(gap)),
      ExtensionLineType(std::move(extensionLineType)),
      HaveFunnel(std::move(haveFunnel)),
      LeftExtLineHide(std::move(leftExtLineHide)),
      RightExtLineHide(std::move(rightExtLineHide)) {
  _rows = {&Color, &LeftExtLineVisu,   &RightExtLineVisu, &Thickness,       &OverRun,
           &Gap,   &ExtensionLineType, &HaveFunnel,       &LeftExtLineHide, &RightExtLineHide};
}

// Five rows: the two funnel modes, then the angle, height and width, moved in and listed in that
// order.
FunnelParameters::FunnelParameters(StyleParameter funnelMode, StyleParameter funnelSide,
                                   StyleParameter angle, StyleParameter height,
                                   StyleParameter width)
    : FunnelMode(std::move(funnelMode)),
      FunnelSide(std::move(funnelSide)),
      Angle(std::move(angle)),
      Height(std::move(height)),
      Width(std::move(width)) {
  _rows = {&FunnelMode, &FunnelSide, &Angle, &Height, &Width};
}

// Twelve coordinates, X before Y, with extension-line points 1, 2 and C before the dimension-line
// ones. _rows follows the same order, so coordinates come in X, Y pairs.
DimMathParameters::DimMathParameters(StyleParameter extLinePt1X, StyleParameter extLinePt1Y,
                                     StyleParameter extLinePt2X, StyleParameter extLinePt2Y,
                                     StyleParameter extLinePtCX, StyleParameter extLinePtCY,
                                     StyleParameter dimLinePt1X, StyleParameter dimLinePt1Y,
                                     StyleParameter dimLinePt2X, StyleParameter dimLinePt2Y,
                                     StyleParameter dimLinePtCX, StyleParameter dimLinePtCY)
    : ExtLinePt1X(std::move(extLinePt1X)),
      ExtLinePt1Y(std::move(extLinePt1Y)),
      ExtLinePt2X(std::move(extLinePt2X)),
      ExtLinePt2Y(std::move(extLinePt2Y)),
      ExtLinePtCX(std::move(extLinePtCX)),
      ExtLinePtCY(std::move(extLinePtCY)),
      DimLinePt1X(std::move(dimLinePt1X)),
      DimLinePt1Y(std::move(dimLinePt1Y)),
      DimLinePt2X(std::move(dimLinePt2X)),
      DimLinePt2Y(std::move(dimLinePt2Y)),
      DimLinePtCX(std::move(dimLinePtCX)),
      DimLinePtCY(std::move(dimLinePtCY)) {
  _rows = {&ExtLinePt1X, &ExtLinePt1Y, &ExtLinePt2X, &ExtLinePt2Y, &ExtLinePtCX, &ExtLinePtCY,
           &DimLinePt1X, &DimLinePt1Y, &DimLinePt2X, &DimLinePt2Y, &DimLinePtCX, &DimLinePtCY};
}

// Eight rows; _rows lists them in parameter order, from HaveDimMainValue to DecValY.
DimValueInstanceParameters::DimValueInstanceParameters(
    StyleParameter haveDimMainValue, StyleParameter haveDimDualValue, StyleParameter decimalValue,
    StyleParameter fakeMode, StyleParameter fakeMainValue, StyleParameter fakeDualValue,
    StyleParameter decValX, StyleParameter decValY)
    : HaveDimMainValue(std::move(haveDimMainValue)),
      HaveDimDualValue(std::move(haveDimDualValue)),
      DecimalValue(std::move(decimalValue)),
      FakeMode(std::move(fakeMode)),
      FakeMainValue(std::move(fakeMainValue)),
      FakeDualValue(std::move(fakeDualValue)),
      DecValX(std::move(decValX)),
      DecValY(std::move(decValY)) {
  _rows = {&HaveDimMainValue, &HaveDimDualValue, &DecimalValue, &FakeMode,
           &FakeMainValue,    &FakeDualValue,    &DecValX,      &DecValY};
}

// Seven rows; _rows lists them from ScoringDescription to DualValueDisplay, the order in which the
// table below passes them.
DimValueStyleParameters::DimValueStyleParameters(StyleParameter scoringDescription,
                                                 StyleParameter orientation,
                                                 StyleParameter reference,
                                                 StyleParameter frameDescription,
                                                 StyleParameter angle, StyleParameter version,
                                                 StyleParameter dualValueDisplay)
    : ScoringDescription(std::move(scoringDescription)),
      Orientation(std::move(orientation)),
      Reference(std::move(reference)),
      FrameDescription(std::move(frameDescription)),
      Angle(std::move(angle)),
      Version(std::move(version)),
      DualValueDisplay(std::move(dualValueDisplay)) {
  _rows = {&ScoringDescription, &Orientation, &Reference, &FrameDescription, &Angle, &Version,
           &DualValueDisplay};
}

// Nine rows, PoliceName first and Angle last. Member initializers finish before the body runs, so
// every field has been filled by its move before _rows takes its address.
DimValueComponentParameters::DimValueComponentParameters(
    StyleParameter policeName, StyleParameter unit, StyleParameter precision, StyleParameter size,
    StyleParameter spacing, StyleParameter texts, StyleParameter type, StyleParameter textColor,
    StyleParameter angle)
    : PoliceName(std::move(policeName)),
      Unit(std::move(unit)),
      Precision(std::move(precision)),
      Size(std::move(size)),
      Spacing(std::move(spacing)),
      Texts(std::move(texts)),
      Type(std::move(type)),
      TextColor(std::move(textColor)),
      Angle(std::move(angle)) {
  _rows = {&PoliceName, &Unit, &Precision, &Size, &Spacing, &Texts, &Type, &TextColor, &Angle};
}

// Eight rows, LowerValue and UpperValue first and NoDescr last, kept in this order in _rows.
DimToleranceParameters::DimToleranceParameters(
    StyleParameter lowerValue, StyleParameter upperValue, StyleParameter displayMode,
    StyleParameter toleranceType, StyleParameter convertMode, StyleParameter firstAlphaTol,
    StyleParameter secondAlphaTol, StyleParameter noDescr)
    : LowerValue(std::move(lowerValue)),
      UpperValue(std::move(upperValue)),
      DisplayMode(std::move(displayMode)),
      ToleranceType(std::move(toleranceType)),
      ConvertMode(std::move(convertMode)),
      FirstAlphaTol(std::move(firstAlphaTol)),
      SecondAlphaTol(std::move(secondAlphaTol)),
      NoDescr(std::move(noDescr)) {
  _rows = {&LowerValue,  &UpperValue,    &DisplayMode,    &ToleranceType,
           &ConvertMode, &FirstAlphaTol, &SecondAlphaTol, &NoDescr};
}

// The smallest group, two rows, listed as ZeroDisplay then NegativeValue.
DimCumulateParameters::DimCumulateParameters(StyleParameter zeroDisplay,
                                             StyleParameter negativeValue)
    : ZeroDisplay(std::move(zeroDisplay)), NegativeValue(std::move(negativeValue)) {
  _rows = {&ZeroDisplay, &NegativeValue};
}

// Six rows in main and dual pairs of unit, precision and type; _rows keeps each pair adjacent.
DimChamfValueParameters::DimChamfValueParameters(StyleParameter mainUnit, StyleParameter dualUnit,
                                                 StyleParameter mainPrecision,
                                                 StyleParameter dualPrecision,
                                                 StyleParameter mainType, StyleParameter dualType)
    : MainUnit(std::move(mainUnit)),
      DualUnit(std::move(dualUnit)),
      MainPrecision(std::move(mainPrecision)),
      DualPrecision(std::move(dualPrecision)),
      MainType(std::move(mainType)),
      DualType(std::move(dualType)) {
  _rows = {&MainUnit, &DualUnit, &MainPrecision, &DualPrecision, &MainType, &DualType};
}

// Group DimensionInstance uses first numbers 1, 2, 4, 5 and 6, with the second number counting up
// within each. DimType and CreationType are 1,1 and 1,2, and VecDirProjX and VecDirProjY are 2,1
// and 2,2. Every third number is 1.
const DimensionInstanceParameters TheDimensionInstanceParameters(
    StyleParameter("DimensionInstance", "DimType", 1, 1, 1),
    StyleParameter("DimensionInstance", "CreationType", 1, 2, 1),
    StyleParameter("DimensionInstance", "VecDirProjX", 2, 1, 1),
    StyleParameter("DimensionInstance", "VecDirProjY", 2, 2, 1),
    StyleParameter("DimensionInstance", "Constraint", 4, 1, 1),
    StyleParameter("DimensionInstance", "DimensionLines", 5, 1, 1),
    StyleParameter("DimensionInstance", "DimensionValue", 5, 2, 1),
    StyleParameter("DimensionInstance", "AngleSector", 6, 1, 1));
// Group DimensionStyle: first number 1 takes Version, RepMode, ChamferRepType and ChamferValFormat
// as 1 to 4 in row order, and 6 takes ViewMode and SymmetryMode as 1 and 2. Every third number is
// 1.
const DimensionStyleParameters TheDimensionStyleParameters(
    StyleParameter("DimensionStyle", "Version", 1, 1, 1),
    StyleParameter("DimensionStyle", "RepMode", 1, 2, 1),
    StyleParameter("DimensionStyle", "ViewMode", 6, 1, 1),
    StyleParameter("DimensionStyle", "SymmetryMode", 6, 2, 1),
    StyleParameter("DimensionStyle", "ChamferRepType", 1, 3, 1),
    StyleParameter("DimensionStyle", "ChamferValFormat", 1, 4, 1));
// Group DimensionLine, the largest table. First number 1 runs 1 to 9 over Symbol1, SymbColor1,
// Symbol2, SymbColor2, Color, PositioningMode, PositioningDomain, DimLineType and OverrunSide.
// First number 2 runs 1 to 6 and first number 6 runs 1 to 5 over the remaining rows, each in row
// order.
const DimensionLineParameters TheDimensionLineParameters(
    StyleParameter("DimensionLine", "Symbol1", 1, 1, 1),
    StyleParameter("DimensionLine", "SymbColor1", 1, 2, 1),
    StyleParameter("DimensionLine", "SymbThick1", 2, 1, 1),
    StyleParameter("DimensionLine", "Symbol2", 1, 3, 1),
    StyleParameter("DimensionLine", "SymbColor2", 1, 4, 1),
    StyleParameter("DimensionLine", "SymbThick2", 2, 2, 1),
    StyleParameter("DimensionLine", "Representation", 6, 1, 1),
    StyleParameter("DimensionLine", "Color", 1, 5, 1),
    StyleParameter("DimensionLine", "Thickness", 2, 3, 1),
    StyleParameter("DimensionLine", "Orientation", 6, 2, 1),
    StyleParameter("DimensionLine", "Reference", 6, 3, 1),
    StyleParameter("DimensionLine", "PositioningMode", 1, 6, 1),
    StyleParameter("DimensionLine", "Angle", 2, 4, 1),
    StyleParameter("DimensionLine", "SymbolMode", 6, 4, 1),
    StyleParameter("DimensionLine", "PositioningShift", 2, 5, 1),
    StyleParameter("DimensionLine", "PositioningDomain", 1, 7, 1),
    StyleParameter("DimensionLine", "DimLineType", 1, 8, 1),
    StyleParameter("DimensionLine", "OverrunLength", 2, 6, 1),
    StyleParameter("DimensionLine", "OverrunSide", 1, 9, 1),
    StyleParameter("DimensionLine", "IsForshorten", 6, 5, 1));
// Group ForshortenedLine: the two modes are 1,1 and 1,2, and the angle and the two symbol sizes
// are 2,1 to 2,3.
const ForshortenedLineParameters TheForshortenedLineParameters(
    StyleParameter("ForshortenedLine", "ValueLocationMode", 1, 1, 1),
    StyleParameter("ForshortenedLine", "OrientationMode", 1, 2, 1),
    StyleParameter("ForshortenedLine", "Angle", 2, 1, 1),
    StyleParameter("ForshortenedLine", "SymbolScale", 2, 2, 1),
    StyleParameter("ForshortenedLine", "SymbolRatio", 2, 3, 1));
// Group ExtensionLine: first number 1 appears with second numbers 1, 3 and 4. First number 2 runs
// 1 to 3 over Thickness, OverRun and Gap, and 6 runs 1 to 4 over the type, funnel and hide rows.
const ExtensionLineParameters TheExtensionLineParameters(
    StyleParameter("ExtensionLine", "Color", 1, 1, 1),
    StyleParameter("ExtensionLine", "LeftExtLineVisu", 1, 3, 1),
    StyleParameter("ExtensionLine", "RightExtLineVisu", 1, 4, 1),
    StyleParameter("ExtensionLine", "Thickness", 2, 1, 1),
    StyleParameter("ExtensionLine", "OverRun", 2, 2, 1),
    StyleParameter("ExtensionLine", "Gap", 2, 3, 1),
    StyleParameter("ExtensionLine", "ExtensionLineType", 6, 1, 1),
    StyleParameter("ExtensionLine", "HaveFunnel", 6, 2, 1),
    StyleParameter("ExtensionLine", "LeftExtLineHide", 6, 3, 1),
    StyleParameter("ExtensionLine", "RightExtLineHide", 6, 4, 1));
// Group Funnel, laid out like ForshortenedLine, with two rows under first number 1 and three under
// 2.
const FunnelParameters TheFunnelParameters(StyleParameter("Funnel", "FunnelMode", 1, 1, 1),
                                           StyleParameter("Funnel", "FunnelSide", 1, 2, 1),
                                           StyleParameter("Funnel", "Angle", 2, 1, 1),
                                           StyleParameter("Funnel", "Height", 2, 2, 1),
                                           StyleParameter("Funnel", "Width", 2, 3, 1));
// Group DimMath: all twelve rows share first number 2 and take second numbers 1 to 12 in row
// order, so DimLinePt1X is 2,7 and DimLinePtCY is 2,12.
const DimMathParameters TheDimMathParameters(StyleParameter("DimMath", "ExtLinePt1X", 2, 1, 1),
                                             StyleParameter("DimMath", "ExtLinePt1Y", 2, 2, 1),
                                             StyleParameter("DimMath", "ExtLinePt2X", 2, 3, 1),
                                             StyleParameter("DimMath", "ExtLinePt2Y", 2, 4, 1),
                                             StyleParameter("DimMath", "ExtLinePtCX", 2, 5, 1),
                                             StyleParameter("DimMath", "ExtLinePtCY", 2, 6, 1),
                                             StyleParameter("DimMath", "DimLinePt1X", 2, 7, 1),
                                             StyleParameter("DimMath", "DimLinePt1Y", 2, 8, 1),
                                             StyleParameter("DimMath", "DimLinePt2X", 2, 9, 1),
                                             StyleParameter("DimMath", "DimLinePt2Y", 2, 10, 1),
                                             StyleParameter("DimMath", "DimLinePtCX", 2, 11, 1),
                                             StyleParameter("DimMath", "DimLinePtCY", 2, 12, 1));
// Group DimValueInstance: first number 6 takes HaveDimMainValue, HaveDimDualValue and FakeMode as
// 1 to 3. First number 2 takes DecimalValue, DecValX and DecValY as 1 to 3, and 3 takes the two
// fake values as 1 and 2.
const DimValueInstanceParameters TheDimValueInstanceParameters(
    StyleParameter("DimValueInstance", "HaveDimMainValue", 6, 1, 1),
    StyleParameter("DimValueInstance", "HaveDimDualValue", 6, 2, 1),
    StyleParameter("DimValueInstance", "DecimalValue", 2, 1, 1),
    StyleParameter("DimValueInstance", "FakeMode", 6, 3, 1),
    StyleParameter("DimValueInstance", "FakeMainValue", 3, 1, 1),
    StyleParameter("DimValueInstance", "FakeDualValue", 3, 2, 1),
    StyleParameter("DimValueInstance", "DecValX", 2, 2, 1),
    StyleParameter("DimValueInstance", "DecValY", 2, 3, 1));
// Group DimValueStyle has ScoringDescription and FrameDescription with third number 3. Under first
// number 6, each row's second number is the previous row's plus that row's third: 1 plus 3 gives
// Orientation 4, then come Reference 5 and FrameDescription 6, and 6 plus 3 gives DualValueDisplay
// 9.
const DimValueStyleParameters TheDimValueStyleParameters(
    StyleParameter("DimValueStyle", "ScoringDescription", 6, 1, 3),
    StyleParameter("DimValueStyle", "Orientation", 6, 4, 1),
    StyleParameter("DimValueStyle", "Reference", 6, 5, 1),
    StyleParameter("DimValueStyle", "FrameDescription", 6, 6, 3),
    StyleParameter("DimValueStyle", "Angle", 2, 1, 1),
    StyleParameter("DimValueStyle", "Version", 1, 1, 1),
    StyleParameter("DimValueStyle", "DualValueDisplay", 6, 9, 1));
// Group DimValueComponent: Texts is the only row with third number 8. First number 3 holds
// PoliceName and Texts, 2 holds Precision, Size, Spacing and Angle as 1 to 4, 6 holds Unit and
// Type, and 1 holds only TextColor.
const DimValueComponentParameters TheDimValueComponentParameters(
    StyleParameter("DimValueComponent", "PoliceName", 3, 1, 1),
    StyleParameter("DimValueComponent", "Unit", 6, 1, 1),
    StyleParameter("DimValueComponent", "Precision", 2, 1, 1),
    StyleParameter("DimValueComponent", "Size", 2, 2, 1),
    StyleParameter("DimValueComponent", "Spacing", 2, 3, 1),
    StyleParameter("DimValueComponent", "Texts", 3, 2, 8),
    StyleParameter("DimValueComponent", "Type", 6, 2, 1),
    StyleParameter("DimValueComponent", "TextColor", 1, 1, 1),
    StyleParameter("DimValueComponent", "Angle", 2, 4, 1));
// Group DimTolerance: LowerValue and UpperValue are 2,1 and 2,2, and DisplayMode is 1,1.
// FirstAlphaTol and SecondAlphaTol are 3,1 and 3,2, and ToleranceType, ConvertMode and NoDescr are
// 6,1 to 6,3.
const DimToleranceParameters TheDimToleranceParameters(
    StyleParameter("DimTolerance", "LowerValue", 2, 1, 1),
    StyleParameter("DimTolerance", "UpperValue", 2, 2, 1),
    StyleParameter("DimTolerance", "DisplayMode", 1, 1, 1),
    StyleParameter("DimTolerance", "ToleranceType", 6, 1, 1),
    StyleParameter("DimTolerance", "ConvertMode", 6, 2, 1),
    StyleParameter("DimTolerance", "FirstAlphaTol", 3, 1, 1),
    StyleParameter("DimTolerance", "SecondAlphaTol", 3, 2, 1),
    StyleParameter("DimTolerance", "NoDescr", 6, 3, 1));
// Group DimCumulate: ZeroDisplay is 6,1 and NegativeValue is 1,1, both with third number 1.
const DimCumulateParameters TheDimCumulateParameters(StyleParameter("DimCumulate", "ZeroDisplay", 6,
                                                                    1, 1),
                                                     StyleParameter("DimCumulate", "NegativeValue",
                                                                    1, 1, 1));
// Group DimChamfValue: MainUnit, DualUnit, MainType and DualType share first number 6 as 1 to 4 in
// row order, and the two precisions take 2,1 and 2,2.
const DimChamfValueParameters TheDimChamfValueParameters(
    StyleParameter("DimChamfValue", "MainUnit", 6, 1, 1),
    StyleParameter("DimChamfValue", "DualUnit", 6, 2, 1),
    StyleParameter("DimChamfValue", "MainPrecision", 2, 1, 1),
    StyleParameter("DimChamfValue", "DualPrecision", 2, 2, 1),
    StyleParameter("DimChamfValue", "MainType", 6, 3, 1),
    StyleParameter("DimChamfValue", "DualType", 6, 4, 1));
