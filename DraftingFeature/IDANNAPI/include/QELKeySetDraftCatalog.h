// The keys of the draft catalog's attributes that the drawing code reads and writes:
// each accessor finds its key once and keeps it for the rest of the process, so the
// many places that read an attribute pay for the lookup once.
#pragma once

// Forward declarations are enough, because the accessors only pass and return pointers.
class QELISpecAttrAccess;
class QELISpecAttrKey;

// All members are static, so the class is only a namespace for the accessors. Their shared
// signature lets a key accessor be handed to QELDrwFeatureAttr calls as an argument instead of a
// key.
class QELKeySetDraftCatalog {
 public:
  // Each takes the attribute access of any feature made from the draft catalog (the
  // feature need not be of the accessor's type) and answers the key that the catalog's
  // start-up of the accessor's feature type declares, not handed out (the caller neither
  // owns nor releases it). Null, and asked again next time, while no access given
  // reached a catalog declaring it.

  // DrwAnnotation
  static QELISpecAttrKey* GetKeyDrwAnnotationAnnPositionX(QELISpecAttrAccess* access);
  // Read and written as a real, together with the X key, by QELDrwAnnotation; it holds the stored
  // position used when there is no associative position.
  static QELISpecAttrKey* GetKeyDrwAnnotationAnnPositionY(QELISpecAttrAccess* access);
  // Read and written as a real; the annotation code keeps this angle in degrees and adds rotation
  // deltas to it.
  static QELISpecAttrKey* GetKeyDrwAnnotationAnnAngle(QELISpecAttrAccess* access);
  // Holds the associative position feature. QELDrwAnnotation reads it first when answering a
  // position and unsets it in Build once the position turns wobbly.
  static QELISpecAttrKey* GetKeyDrwAnnotationAssocPos(QELISpecAttrAccess* access);
  // Holds the associative orientation feature, read and written as a feature by QELDrwAnnotation.
  static QELISpecAttrKey* GetKeyDrwAnnotationAssocOri(QELISpecAttrAccess* access);
  // A string that may be absent. QELDrwAnnotation tests it for a value and falls back to the
  // feature's name when none is set.
  static QELISpecAttrKey* GetKeyDrwAnnotationDrwAliasName(QELISpecAttrAccess* access);

  // DrwAnnotationComponent
  static QELISpecAttrKey* GetKeyDrwAnnotationComponentOrientationReference(
      QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwAnnotationComponentLeaderList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwAnnotationComponentLeaderStd(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwAnnotationComponentAnchorLeaderDelta(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwAnnotationComponentAnchorLeaderSymbol(
      QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwAnnotationComponentJeleElderElt(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwAnnotationComponentTextStyle(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwAnnotationComponentGlobalTextFrame(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwAnnotationComponentShowLeaders(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwAnnotationComponentLineSpacing(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwAnnotationComponentHorzAnchor(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwAnnotationComponentVertAnchor(QELISpecAttrAccess* access);

  // DrwText
  static QELISpecAttrKey* GetKeyDrwTextRTFString(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwTextWrappingWidth(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwTextVariable(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwTextAnchorPos(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwTextCharSlant(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwTextSubTextFrame(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwTextAutoFlip(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwTextCharSpacing(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwTextTextGlobalParameter(QELISpecAttrAccess* access);

  // DrwWelding
  static QELISpecAttrKey* GetKeyDrwWeldingEncodedStrings(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwWeldingWeldingSymbols(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwWeldingIdentificationLine(QELISpecAttrAccess* access);

  // DrwGDT
  static QELISpecAttrKey* GetKeyDrwGDTDrwGDTRow(QELISpecAttrAccess* access);

  // DrwGDTRow
  static QELISpecAttrKey* GetKeyDrwGDTRowDrwGDTReference(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwGDTRowDrwGDTToleranceType(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwGDTRowDrwGDTTolerance(QELISpecAttrAccess* access);

  // DrwGDTTolerance
  static QELISpecAttrKey* GetKeyDrwGDTToleranceDrwGDTValueType(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwGDTToleranceDrwGDTValue(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwGDTToleranceDrwGDTModifier(QELISpecAttrAccess* access);

  // DrwGDTReference
  static QELISpecAttrKey* GetKeyDrwGDTReferenceDrwGDTDatum(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwGDTReferenceDrwGDTModifier(QELISpecAttrAccess* access);

  // DrwSimpleText
  static QELISpecAttrKey* GetKeyDrwSimpleTextJustification(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwSimpleTextSubtextList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwSimpleTextGlobalTextScoring(QELISpecAttrAccess* access);

  // DrwBalloon
  static QELISpecAttrKey* GetKeyDrwBalloonPartNumber(QELISpecAttrAccess* access);

  // DrwDatumTarget
  static QELISpecAttrKey* GetKeyDrwDatumTargetHasDiameter(QELISpecAttrAccess* access);

  // DrwRough
  static QELISpecAttrKey* GetKeyDrwRoughRoughType(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwRoughRoughContactArea(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwRoughRoughMode(QELISpecAttrAccess* access);

  // DrwDimension
  static QELISpecAttrKey* GetKeyDrwDimensionDimensionEarly(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwDimensionAngleSector(QELISpecAttrAccess* access);

  // DrwLeader
  static QELISpecAttrKey* GetKeyDrwLeaderSymbolType(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwLeaderAnchorPoint(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwLeaderXList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwLeaderYList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwLeaderPointAssoc(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwLeaderOrientAssoc(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwLeaderLeadAngleType(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwLeaderLeadAngle(QELISpecAttrAccess* access);

  // DrwTextStyle
  static QELISpecAttrKey* GetKeyDrwTextStylePoliceName(QELISpecAttrAccess* access);
  // Written by the component text properties as one integer packing red, green, blue and alpha,
  // eight bits each, with red in the top byte.
  static QELISpecAttrKey* GetKeyDrwTextStyleColor(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwTextStyleCharHeight(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwTextStyleCharWidth(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwTextStyleCharSlant(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwTextStyleCharSpacing(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwTextStyleCharFixedRatioMode(QELISpecAttrAccess* access);

  // DrwAnnFrame
  static QELISpecAttrKey* GetKeyDrwAnnFrameDescriptNo(QELISpecAttrAccess* access);

  // DrwAxisLine
  static QELISpecAttrKey* GetKeyDrwAxisLineEltList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwAxisLineCoordVectList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwAxisLineOverRunList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwAxisLineAppNoShow(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwAxisLineDrwAliasName(QELISpecAttrAccess* access);

  // DrwCenterLine
  static QELISpecAttrKey* GetKeyDrwCenterLineEltList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwCenterLineShowCenterLine(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwCenterLineCoordVectList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwCenterLineOverRunList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwCenterLineDirectionRefElt(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwCenterLinePtrefCoordList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwCenterLineAppNoShow(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwCenterLineDrwAliasName(QELISpecAttrAccess* access);

  // DrwThread
  static QELISpecAttrKey* GetKeyDrwThreadThreadType(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwThreadQuadrant(QELISpecAttrAccess* access);

  // DrwDrawing
  static QELISpecAttrKey* GetKeyDrwDrawingComment(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwDrawingResponsible(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwDrawingDimAssociativity(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwDrawingDimUnicity(QELISpecAttrAccess* access);
  // Used as it stands; its type and meaning are given by the catalog, not here.
  static QELISpecAttrKey* GetKeyDrwDrawingCurrent_Sheet(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwDrawingSheetList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwDrawingFormatList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwDrawingTechnoFeatures(QELISpecAttrAccess* access);

  // Sheet
  static QELISpecAttrKey* GetKeySheetComment(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeySheetViewMU(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeySheetDetail(QELISpecAttrAccess* access);
  // Used as it stands, like the drawing's Current_Sheet key.
  static QELISpecAttrKey* GetKeySheetCurrent_View(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeySheetGenDim(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeySheetScale(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeySheetViewList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeySheetFormatSheet(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeySheetProjectionMethod(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeySheetAlias(QELISpecAttrAccess* access);

  // View
  static QELISpecAttrKey* GetKeyViewComment(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewViewName(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewName(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewPart(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewDoc(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewType(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewDrwDressUp(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewHlrViewattr(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewDrwCalloutList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewDocStamp(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewHiddenLinesMode(QELISpecAttrAccess* access);
  // The lower-case vector2Dx and vector2Dy keys keep the spelling shown; an accessor is found by
  // its exact name.
  static QELISpecAttrKey* GetKeyViewvector2Dx(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewvector2Dy(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewFilletRep(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewOperator(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewOLESiteList(QELISpecAttrAccess* access);

  // ViewMakeUp
  static QELISpecAttrKey* GetKeyViewMakeUpScaleFactor(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewMakeUpScale(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewMakeUpAngle(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewMakeUpX(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewMakeUpY(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewMakeUpFrameVisu(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewMakeUpRelation(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyViewMakeUpView(QELISpecAttrAccess* access);

  // ViewName
  static QELISpecAttrKey* GetKeyViewNameFormula(QELISpecAttrAccess* access);

  // DrwDressUp
  static QELISpecAttrKey* GetKeyDrwDressUpDrwArrowList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwDressUpDimensionList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwDressUpDrwTextList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwDressUpCenterAxisLine(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwDressUpAreaFillList(QELISpecAttrAccess* access);

  // DrwStandard
  static QELISpecAttrKey* GetKeyDrwStandardStandardName(QELISpecAttrAccess* access);
};
