/*
 * Checks the text held by the drafting feature-type constants and by three annotation attribute
 * names. Each constant is turned into char text with ConvertToChar and compared with the expected
 * name, which is also streamed so a failing row names itself. Several constants do not hold their
 * own identifier: DfDrawing holds "DrwDrawing", DfRelation holds "DrwRelation", DfDrwCst holds
 * "ConstraintDRW", and DfDrwFrame holds the same "DrwAnnFrame" as DfDrwAnnFrame.
 */
#include <gtest/gtest.h>

#include <string>

#include "QELDrwAnnotationAttributes.h"
#include "QELDrwFeatureTypes.h"

TEST(DrwFeatureTypes, EachConstantHoldsItsTypeName) {
  struct Case {
    // A pointer to the global constant itself, so each row reads the constant's value at the time
    // the loop runs.
    const QELUnicodeString* constant;
    const char* value;
  } cases[] = {
    {&DfDrawingFeature, "DrawingFeature"},
    {&DfRoot, "Root"},
    {&DfDrawing, "DrwDrawing"},
    {&DfSheet, "Sheet"},
    {&DfView, "View"},
    {&DfBackgroundView, "BackgroundView"},
    {&DfSection, "Section"},
    {&DfProjection, "Projection"},
    {&DfPositionSpec, "PositionSpec"},
    {&DfGenerSpec, "GenerSpec"},
    {&DfViewName, "ViewName"},
    {&DfDrwDressUp, "DrwDressUp"},
    {&DfSketch, "Sketch"},
    {&DfDetail, "Detail"},
    {&DfHlrView, "HlrView"},
    {&DfHlrEdge, "HlrEdge"},
    {&DfRelation, "DrwRelation"},
    {&DfControlRelation, "DrwControlRelation"},
    {&DfHatchingPattern, "HatchingPattern"},
    {&DfDottingPattern, "DottingPattern"},
    {&DfColoringPattern, "ColoringPattern"},
    {&DfPattern, "Pattern"},
    {&DfPatternMappingTable, "PatternMappingTable"},
    {&DfFormatList, "FormatList"},
    {&DfFormat, "Format"},
    {&DfProjectedAxis, "ProjectedAxis"},
    {&DfDrwCallout, "DrwCallout"},
    {&DfDrwSectionCallout, "DrwSectionCallout"},
    {&DfDrwProjectionCallout, "DrwProjectionCallout"},
    {&DfDrwDetailCallout, "DrwDetailCallout"},
    {&DfDrwBreakCallout, "DrwBreakCallout"},
    {&DfDrwBreakView, "DrwBreakView"},
    {&DfBrokenLines, "BrokenLines"},
    {&DfTechnoFeat, "DrwTechnoFeatures"},
    {&DfQuickDetail, "QuickDetail"},
    {&DfProjectedPlane, "ProjectedPlane"},
    {&DfViewMakeUp, "ViewMakeUp"},
    {&DfDrwDetail, "DrwDetail"},
    {&DfDrwStandard, "DrwStandard"},
    {&DfDrwAnnotation, "DrwAnnotation"},
    {&DfDrwAnnotationComponent, "DrwAnnotationComponent"},
    {&DfDrwAssociativePosition, "DrwAssociativePosition"},
    {&DfDrwAssociativeOrientation, "DrwAssociativeOrientation"},
    {&DfDimension, "DrwDimension"},
    {&DfExtensionLine, "ExtensionLine"},
    {&DfLinearExtLine, "LinearExtLine"},
    {&DfCircularExtLine, "CircularExtLine"},
    {&DfDimFunnel, "DimFunnel"},
    {&DfDimensionLine, "DimensionLine"},
    {&DfLinearDimLine, "LinearDimLine"},
    {&DfCircularDimLine, "CircularDimLine"},
    {&DfCurvilinearDimLine, "CurvilinearDimLine"},
    {&DfForshortenedDimLine, "ForshortenedDimLine"},
    {&DfDimFormat, "DimFormat"},
    {&DfDimTolerance, "DimTolerance"},
    {&DfDimFrame, "DimFrame"},
    {&DfDimensionValue, "DimensionValue"},
    {&DfDimValueComponent, "DimValueComponent"},
    {&DfDimText, "DimText"},
    {&DfDimDressUp, "DimDressUp"},
    {&DfDimFakeComponent, "DimFakeComponent"},
    {&DfDimFakeValue, "DimFakeValue"},
    {&DfAssocData1Int, "AssocData1Int"},
    {&DfAssocData1Double, "AssocData1Double"},
    {&DfDrwCoordDimension, "DrwCoordDimension"},
    {&DfDrwSimpleText, "DrwSimpleText"},
    {&DfDrwSubText, "DrwSubText"},
    {&DfDrwTextStyle, "DrwTextStyle"},
    {&DfDrwAnnFrame, "DrwAnnFrame"},
    {&DfDrwScoring, "DrwScoring"},
    {&DfDrwText, "DrwText"},
    {&DfDrwDatumTarget, "DrwDatumTarget"},
    {&DfDrwDatumFeature, "DrwDatumFeature"},
    {&DfDrwBalloon, "DrwBalloon"},
    {&DfDrwGDT, "DrwGDT"},
    {&DfDrwGDTRow, "DrwGDTRow"},
    {&DfDrwGDTTolerance, "DrwGDTTolerance"},
    {&DfDrwGDTReference, "DrwGDTReference"},
    {&DfDrwLeader, "DrwLeader"},
    {&DfDrwRough, "DrwRough"},
    {&DfDrwWelding, "DrwWelding"},
    {&DfDrwFrame, "DrwAnnFrame"},
    {&DfDrwArrow, "DrwArrow"},
    {&DfDrwMarkupArrow, "MarkupArrow"},
    {&DfDrwAxisLine, "DrwAxisLine"},
    {&DfDrwCenterLine, "DrwCenterLine"},
    {&DfDrwThread, "DrwThread"},
    {&DfDrwMappingTable, "DrwMappingTable"},
    {&DfDrwLayer, "DrwLayer"},
    {&DfDrwFilter, "DrwFilter"},
    {&DfDrwAreaFill, "DrwAreaFill"},
    {&DfDrwCst, "ConstraintDRW"},
    {&DfDrwAnnBroken, "DrwAnnBroken"},
    {&DfDrwAnnBrokenType, "DrwAnnBrokenType"},
    {&DfDrwConnector, "DrwConnector"},
  };
  // The expected text is streamed on failure because the row keeps only a pointer and cannot print
  // the constant's identifier.
  for (const Case& c : cases) EXPECT_STREQ(c.constant->ConvertToChar(), c.value) << c.value;
  // DfDrwFrame and DfDrwAnnFrame hold the same text, so both names stand for one type; here the
  // unicode strings are compared directly, not their char forms.
  EXPECT_EQ(DfDrwFrame, DfDrwAnnFrame);
  // Pins the table at 95 rows, so a row added or dropped without updating this number fails here;
  // a constant that has no row at all goes unseen.
  EXPECT_EQ(sizeof(cases) / sizeof(cases[0]), 95u);
}

// Only three of the annotation attribute names are sampled, each compared as char text.
TEST(DrwFeatureTypes, AnnotationAttributeNames) {
  EXPECT_STREQ(DrwAttrAnnPositionX.ConvertToChar(), "AnnPositionX");
  EXPECT_STREQ(DrwAttrRTFString.ConvertToChar(), "RTFString");
  EXPECT_STREQ(DrwAttrDrwIndexOfFont.ConvertToChar(), "DrwIndexOfFont");
}
