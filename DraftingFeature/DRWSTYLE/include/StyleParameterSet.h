// The names of the values kept in the compiled data blocks of a dimension's
// sub-features: for each sub-feature, a table whose rows give a value's kind and its
// position among the block's values of that kind. Code addressing a dimension value
// reads the row's index instead of writing the position down.
#pragma once

#include <vector>

#include "StyleParameter.h"

// The base of the tables: how many values of each kind the block holds.
class StyleParameterSet {
 public:
  // Virtual, so a table can be destroyed through a StyleParameterSet pointer.
  virtual ~StyleParameterSet() = default;
  // Each count defaults to 0. Every table in this header overrides all six counts with its own
  // block's numbers.
  virtual int GetIntegerCount() const { return 0; }
  virtual int GetRealCount() const { return 0; }
  virtual int GetStringCount() const { return 0; }
  virtual int GetFeatureCount() const { return 0; }
  virtual int GetComponentCount() const { return 0; }
  virtual int GetOctetCount() const { return 0; }
  // The table's rows, in member order.
  const std::vector<const StyleParameter*>& GetRows() const { return _rows; }

 protected:
  // Protected, so a StyleParameterSet exists only as the base of a derived table.
  StyleParameterSet() = default;
  // Copy and assignment are deleted, so tables are handed on by reference or pointer. Copying
  // _rows would only duplicate its pointers, and the copy's rows would address whatever the
  // original's rows address.
  StyleParameterSet(const StyleParameterSet&) = delete;
  StyleParameterSet& operator=(const StyleParameterSet&) = delete;
  // Pointers, not rows: the vector owns nothing, so whatever the pointers address must outlive the
  // table that holds them.
  std::vector<const StyleParameter*> _rows;
};

// Block "DimensionInstance".
class DimensionInstanceParameters final : public StyleParameterSet {
 public:
  // One argument per row, taken by value, in the same order as the members declared below.
  DimensionInstanceParameters(StyleParameter dimType, StyleParameter creationType,
                              StyleParameter vecDirProjX, StyleParameter vecDirProjY,
                              StyleParameter constraint, StyleParameter dimensionLines,
                              StyleParameter dimensionValue, StyleParameter angleSector);
  // Counts of the block's values by kind: 2 + 2 + 0 + 1 + 2 + 1 = 8, one for each of the eight
  // rows.
  int GetIntegerCount() const override { return 2; }
  int GetRealCount() const override { return 2; }
  int GetStringCount() const override { return 0; }
  int GetFeatureCount() const override { return 1; }
  int GetComponentCount() const override { return 2; }
  int GetOctetCount() const override { return 1; }

  // Each row is const, so a table's rows are fixed once its constructor has run.
  const StyleParameter DimType;
  const StyleParameter CreationType;
  const StyleParameter VecDirProjX;
  const StyleParameter VecDirProjY;
  const StyleParameter Constraint;
  const StyleParameter DimensionLines;
  const StyleParameter DimensionValue;
  const StyleParameter AngleSector;
};

// Block "DimensionStyle".
class DimensionStyleParameters final : public StyleParameterSet {
 public:
  // Six rows, passed in member order.
  DimensionStyleParameters(StyleParameter version, StyleParameter repMode, StyleParameter viewMode,
                           StyleParameter symmetryMode, StyleParameter chamferRepType,
                           StyleParameter chamferValFormat);
  // 4 integers and 2 octets: 4 + 2 = 6, matching the six rows.
  int GetIntegerCount() const override { return 4; }
  int GetRealCount() const override { return 0; }
  int GetStringCount() const override { return 0; }
  int GetFeatureCount() const override { return 0; }
  int GetComponentCount() const override { return 0; }
  int GetOctetCount() const override { return 2; }

  const StyleParameter Version;
  const StyleParameter RepMode;
  const StyleParameter ViewMode;
  const StyleParameter SymmetryMode;
  const StyleParameter ChamferRepType;
  const StyleParameter ChamferValFormat;
};

// Block "DimensionLine".
class DimensionLineParameters final : public StyleParameterSet {
 public:
  // Twenty rows, passed in member order. Symbol1 to SymbThick1 and Symbol2 to SymbThick2 take the
  // same three-argument pattern.
  DimensionLineParameters(StyleParameter symbol1, StyleParameter symbColor1,
                          StyleParameter symbThick1, StyleParameter symbol2,
                          StyleParameter symbColor2, StyleParameter symbThick2,
                          StyleParameter representation, StyleParameter color,
                          StyleParameter thickness, StyleParameter orientation,
                          StyleParameter reference, StyleParameter positioningMode,
                          StyleParameter angle, StyleParameter symbolMode,
                          StyleParameter positioningShift, StyleParameter positioningDomain,
                          StyleParameter dimLineType, StyleParameter overrunLength,
                          StyleParameter overrunSide, StyleParameter isForshorten);
  // 9 integers, 6 reals and 5 octets: 9 + 6 + 5 = 20, matching the twenty rows.
  int GetIntegerCount() const override { return 9; }
  int GetRealCount() const override { return 6; }
  int GetStringCount() const override { return 0; }
  int GetFeatureCount() const override { return 0; }
  int GetComponentCount() const override { return 0; }
  int GetOctetCount() const override { return 5; }

  const StyleParameter Symbol1;
  const StyleParameter SymbColor1;
  const StyleParameter SymbThick1;
  const StyleParameter Symbol2;
  const StyleParameter SymbColor2;
  const StyleParameter SymbThick2;
  const StyleParameter Representation;
  const StyleParameter Color;
  const StyleParameter Thickness;
  const StyleParameter Orientation;
  const StyleParameter Reference;
  const StyleParameter PositioningMode;
  const StyleParameter Angle;
  const StyleParameter SymbolMode;
  const StyleParameter PositioningShift;
  const StyleParameter PositioningDomain;
  const StyleParameter DimLineType;
  const StyleParameter OverrunLength;
  const StyleParameter OverrunSide;
  const StyleParameter IsForshorten;
};

// Block "ForshortenedLine".
class ForshortenedLineParameters final : public StyleParameterSet {
 public:
  // Five rows, passed in member order.
  ForshortenedLineParameters(StyleParameter valueLocationMode, StyleParameter orientationMode,
                             StyleParameter angle, StyleParameter symbolScale,
                             StyleParameter symbolRatio);
  // 2 integers and 3 reals: 2 + 3 = 5, matching the five rows.
  int GetIntegerCount() const override { return 2; }
  int GetRealCount() const override { return 3; }
  int GetStringCount() const override { return 0; }
  int GetFeatureCount() const override { return 0; }
  int GetComponentCount() const override { return 0; }
  int GetOctetCount() const override { return 0; }

  const StyleParameter ValueLocationMode;
  const StyleParameter OrientationMode;
  const StyleParameter Angle;
  const StyleParameter SymbolScale;
  const StyleParameter SymbolRatio;
};

// Block "ExtensionLine".
class ExtensionLineParameters final : public StyleParameterSet {
 public:
  // Ten rows, passed in member order. The left and right rows come in pairs for both the Visu and
  // the Hide values.
  ExtensionLineParameters(StyleParameter color, StyleParameter leftExtLineVisu,
                          StyleParameter rightExtLineVisu, StyleParameter thickness,
                          StyleParameter overRun, StyleParameter gap,
                          StyleParameter extensionLineType, StyleParameter haveFunnel,
                          StyleParameter leftExtLineHide, StyleParameter rightExtLineHide);
  // 4 integers, 3 reals and 4 octets: 4 + 3 + 4 = 11 values in all.
  int GetIntegerCount() const override { return 4; }
  int GetRealCount() const override { return 3; }
  int GetStringCount() const override { return 0; }
  int GetFeatureCount() const override { return 0; }
  int GetComponentCount() const override { return 0; }
  int GetOctetCount() const override { return 4; }

  const StyleParameter Color;
  const StyleParameter LeftExtLineVisu;
  const StyleParameter RightExtLineVisu;
  const StyleParameter Thickness;
  const StyleParameter OverRun;
  const StyleParameter Gap;
  const StyleParameter ExtensionLineType;
  const StyleParameter HaveFunnel;
  const StyleParameter LeftExtLineHide;
  const StyleParameter RightExtLineHide;
};

// Block "Funnel".
class FunnelParameters final : public StyleParameterSet {
 public:
  // Five rows, passed in member order.
  FunnelParameters(StyleParameter funnelMode, StyleParameter funnelSide, StyleParameter angle,
                   StyleParameter height, StyleParameter width);
  // 2 integers and 3 reals: 2 + 3 = 5, matching the five rows.
  int GetIntegerCount() const override { return 2; }
  int GetRealCount() const override { return 3; }
  int GetStringCount() const override { return 0; }
  int GetFeatureCount() const override { return 0; }
  int GetComponentCount() const override { return 0; }
  int GetOctetCount() const override { return 0; }

  const StyleParameter FunnelMode;
  const StyleParameter FunnelSide;
  const StyleParameter Angle;
  const StyleParameter Height;
  const StyleParameter Width;
};

// Block "DimMath".
class DimMathParameters final : public StyleParameterSet {
 public:
  // Twelve rows, passed in member order as X, Y pairs for six named points.
  DimMathParameters(StyleParameter extLinePt1X, StyleParameter extLinePt1Y,
                    StyleParameter extLinePt2X, StyleParameter extLinePt2Y,
                    StyleParameter extLinePtCX, StyleParameter extLinePtCY,
                    StyleParameter dimLinePt1X, StyleParameter dimLinePt1Y,
                    StyleParameter dimLinePt2X, StyleParameter dimLinePt2Y,
                    StyleParameter dimLinePtCX, StyleParameter dimLinePtCY);
  int GetIntegerCount() const override { return 0; }
  // Only reals, 12 of them, matching the twelve rows. Every other count is 0.
  int GetRealCount() const override { return 12; }
  int GetStringCount() const override { return 0; }
  int GetFeatureCount() const override { return 0; }
  int GetComponentCount() const override { return 0; }
  int GetOctetCount() const override { return 0; }

  // The three extension-line points come first, then the three dimension-line points, each X
  // before its Y.
  const StyleParameter ExtLinePt1X;
  const StyleParameter ExtLinePt1Y;
  const StyleParameter ExtLinePt2X;
  const StyleParameter ExtLinePt2Y;
  const StyleParameter ExtLinePtCX;
  const StyleParameter ExtLinePtCY;
  const StyleParameter DimLinePt1X;
  const StyleParameter DimLinePt1Y;
  const StyleParameter DimLinePt2X;
  const StyleParameter DimLinePt2Y;
  const StyleParameter DimLinePtCX;
  const StyleParameter DimLinePtCY;
};

// Block "DimValueInstance".
class DimValueInstanceParameters final : public StyleParameterSet {
 public:
  // Eight rows, passed in member order.
  DimValueInstanceParameters(StyleParameter haveDimMainValue, StyleParameter haveDimDualValue,
                             StyleParameter decimalValue, StyleParameter fakeMode,
                             StyleParameter fakeMainValue, StyleParameter fakeDualValue,
                             StyleParameter decValX, StyleParameter decValY);
  // 3 reals, 2 strings and 3 octets: 3 + 2 + 3 = 8, matching the eight rows.
  int GetIntegerCount() const override { return 0; }
  int GetRealCount() const override { return 3; }
  int GetStringCount() const override { return 2; }
  int GetFeatureCount() const override { return 0; }
  int GetComponentCount() const override { return 0; }
  int GetOctetCount() const override { return 3; }

  const StyleParameter HaveDimMainValue;
  const StyleParameter HaveDimDualValue;
  const StyleParameter DecimalValue;
  const StyleParameter FakeMode;
  const StyleParameter FakeMainValue;
  const StyleParameter FakeDualValue;
  const StyleParameter DecValX;
  const StyleParameter DecValY;
};

// Block "DimValueStyle".
class DimValueStyleParameters final : public StyleParameterSet {
 public:
  // Seven rows, passed in member order.
  DimValueStyleParameters(StyleParameter scoringDescription, StyleParameter orientation,
                          StyleParameter reference, StyleParameter frameDescription,
                          StyleParameter angle, StyleParameter version,
                          StyleParameter dualValueDisplay);
  // 1 integer, 2 reals and 9 octets: 1 + 2 + 9 = 12 values in all.
  int GetIntegerCount() const override { return 1; }
  int GetRealCount() const override { return 2; }
  int GetStringCount() const override { return 0; }
  int GetFeatureCount() const override { return 0; }
  int GetComponentCount() const override { return 0; }
  int GetOctetCount() const override { return 9; }

  const StyleParameter ScoringDescription;
  const StyleParameter Orientation;
  const StyleParameter Reference;
  const StyleParameter FrameDescription;
  const StyleParameter Angle;
  const StyleParameter Version;
  const StyleParameter DualValueDisplay;
};

// Block "DimValueComponent".
class DimValueComponentParameters final : public StyleParameterSet {
 public:
  // Nine rows, passed in member order.
  DimValueComponentParameters(StyleParameter policeName, StyleParameter unit,
                              StyleParameter precision, StyleParameter size, StyleParameter spacing,
                              StyleParameter texts, StyleParameter type, StyleParameter textColor,
                              StyleParameter angle);
  // 1 integer, 4 reals, 9 strings and 2 octets: 1 + 4 + 9 + 2 = 16 values in all.
  int GetIntegerCount() const override { return 1; }
  int GetRealCount() const override { return 4; }
  int GetStringCount() const override { return 9; }
  int GetFeatureCount() const override { return 0; }
  int GetComponentCount() const override { return 0; }
  int GetOctetCount() const override { return 2; }

  const StyleParameter PoliceName;
  const StyleParameter Unit;
  const StyleParameter Precision;
  const StyleParameter Size;
  const StyleParameter Spacing;
  const StyleParameter Texts;
  const StyleParameter Type;
  const StyleParameter TextColor;
  const StyleParameter Angle;
};

// Block "DimTolerance".
class DimToleranceParameters final : public StyleParameterSet {
 public:
  // Eight rows, passed in member order.
  DimToleranceParameters(StyleParameter lowerValue, StyleParameter upperValue,
                         StyleParameter displayMode, StyleParameter toleranceType,
                         StyleParameter convertMode, StyleParameter firstAlphaTol,
                         StyleParameter secondAlphaTol, StyleParameter noDescr);
  // 1 integer, 2 reals, 2 strings and 3 octets: 1 + 2 + 2 + 3 = 8, matching the eight rows.
  int GetIntegerCount() const override { return 1; }
  int GetRealCount() const override { return 2; }
  int GetStringCount() const override { return 2; }
  int GetFeatureCount() const override { return 0; }
  int GetComponentCount() const override { return 0; }
  int GetOctetCount() const override { return 3; }

  const StyleParameter LowerValue;
  const StyleParameter UpperValue;
  const StyleParameter DisplayMode;
  const StyleParameter ToleranceType;
  const StyleParameter ConvertMode;
  const StyleParameter FirstAlphaTol;
  const StyleParameter SecondAlphaTol;
  const StyleParameter NoDescr;
};

// Block "DimCumulate".
class DimCumulateParameters final : public StyleParameterSet {
 public:
  // Two rows, passed in member order.
  DimCumulateParameters(StyleParameter zeroDisplay, StyleParameter negativeValue);
  // 1 integer and 1 octet: 1 + 1 = 2, matching the two rows.
  int GetIntegerCount() const override { return 1; }
  int GetRealCount() const override { return 0; }
  int GetStringCount() const override { return 0; }
  int GetFeatureCount() const override { return 0; }
  int GetComponentCount() const override { return 0; }
  int GetOctetCount() const override { return 1; }

  const StyleParameter ZeroDisplay;
  const StyleParameter NegativeValue;
};

// Block "DimChamfValue".
class DimChamfValueParameters final : public StyleParameterSet {
 public:
  // Six rows, passed in member order. Unit, precision and type each come as a main and a dual row.
  DimChamfValueParameters(StyleParameter mainUnit, StyleParameter dualUnit,
                          StyleParameter mainPrecision, StyleParameter dualPrecision,
                          StyleParameter mainType, StyleParameter dualType);
  // 2 reals and 4 octets: 2 + 4 = 6, matching the six rows.
  int GetIntegerCount() const override { return 0; }
  int GetRealCount() const override { return 2; }
  int GetStringCount() const override { return 0; }
  int GetFeatureCount() const override { return 0; }
  int GetComponentCount() const override { return 0; }
  int GetOctetCount() const override { return 4; }

  const StyleParameter MainUnit;
  const StyleParameter DualUnit;
  const StyleParameter MainPrecision;
  const StyleParameter DualPrecision;
  const StyleParameter MainType;
  const StyleParameter DualType;
};

// The one table of each sub-feature.
extern const DimensionInstanceParameters TheDimensionInstanceParameters;
// Each table is declared extern const: one object, defined elsewhere, is shared by every
// translation unit that includes this header. Being const, its counts and rows can only be read.
extern const DimensionStyleParameters TheDimensionStyleParameters;
extern const DimensionLineParameters TheDimensionLineParameters;
extern const ForshortenedLineParameters TheForshortenedLineParameters;
extern const ExtensionLineParameters TheExtensionLineParameters;
extern const FunnelParameters TheFunnelParameters;
extern const DimMathParameters TheDimMathParameters;
extern const DimValueInstanceParameters TheDimValueInstanceParameters;
extern const DimValueStyleParameters TheDimValueStyleParameters;
extern const DimValueComponentParameters TheDimValueComponentParameters;
extern const DimToleranceParameters TheDimToleranceParameters;
extern const DimCumulateParameters TheDimCumulateParameters;
extern const DimChamfValueParameters TheDimChamfValueParameters;
