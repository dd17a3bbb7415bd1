// The draft feature catalog "DraftCatalog.feat": one start-up per drawing feature
// type, with its super type and the attributes the drawing code reads and writes.
// Add a feature's attributes to its row's block below.
#include "QELCatalog.h"
#include "QELDrwAnnotationAttributes.h"
#include "QELDrwFeatureTypes.h"

namespace {

using K = QELAttrKind;

struct StartUpRow {
  const QELUnicodeString* type;
  const char* superType;  // every drawing feature is, at the top, a "DrawingFeature"
};

// In the order of the type names. DfDrwFrame and DfDrwAnnFrame name one start-up.
const StartUpRow StartUps[] = {
    {&DfDrawingFeature, "QELSpecObject"},
    {&DfRoot, "DrawingFeature"},
    {&DfDrawing, "DrawingFeature"},
    {&DfSheet, "DrawingFeature"},
    {&DfView, "DrawingFeature"},
    {&DfBackgroundView, "View"},
    {&DfSection, "DrawingFeature"},
    {&DfProjection, "DrawingFeature"},
    {&DfPositionSpec, "DrawingFeature"},
    {&DfGenerSpec, "DrawingFeature"},
    {&DfViewName, "DrawingFeature"},
    {&DfDrwDressUp, "DrawingFeature"},
    {&DfSketch, "DrawingFeature"},
    {&DfDetail, "DrawingFeature"},
    {&DfHlrView, "DrawingFeature"},
    {&DfHlrEdge, "DrawingFeature"},
    {&DfRelation, "DrawingFeature"},
    {&DfControlRelation, "DrwRelation"},
    {&DfHatchingPattern, "Pattern"},
    {&DfDottingPattern, "Pattern"},
    {&DfColoringPattern, "Pattern"},
    {&DfPattern, "DrawingFeature"},
    {&DfPatternMappingTable, "DrawingFeature"},
    {&DfFormatList, "DrawingFeature"},
    {&DfFormat, "DrawingFeature"},
    {&DfProjectedAxis, "DrawingFeature"},
    {&DfDrwCallout, "DrawingFeature"},
    {&DfDrwSectionCallout, "DrwCallout"},
    {&DfDrwProjectionCallout, "DrwCallout"},
    {&DfDrwDetailCallout, "DrwCallout"},
    {&DfDrwBreakCallout, "DrwCallout"},
    {&DfDrwBreakView, "DrawingFeature"},
    {&DfBrokenLines, "DrawingFeature"},
    {&DfTechnoFeat, "DrawingFeature"},
    {&DfQuickDetail, "DrawingFeature"},
    {&DfProjectedPlane, "DrawingFeature"},
    {&DfViewMakeUp, "DrawingFeature"},
    {&DfDrwDetail, "DrawingFeature"},
    {&DfDrwStandard, "DrawingFeature"},
    {&DfDrwAnnotation, "DrawingFeature"},
    {&DfDrwAnnotationComponent, "DrawingFeature"},
    {&DfDrwAssociativePosition, "DrawingFeature"},
    {&DfDrwAssociativeOrientation, "DrawingFeature"},
    {&DfDimension, "DrwAnnotation"},
    {&DfExtensionLine, "DrwAnnotationComponent"},
    {&DfLinearExtLine, "ExtensionLine"},
    {&DfCircularExtLine, "ExtensionLine"},
    {&DfDimFunnel, "DrwAnnotationComponent"},
    {&DfDimensionLine, "DrwAnnotationComponent"},
    {&DfLinearDimLine, "DimensionLine"},
    {&DfCircularDimLine, "DimensionLine"},
    {&DfCurvilinearDimLine, "DimensionLine"},
    {&DfForshortenedDimLine, "DimensionLine"},
    {&DfDimFormat, "DrwAnnotationComponent"},
    {&DfDimTolerance, "DrwAnnotationComponent"},
    {&DfDimFrame, "DrwAnnotationComponent"},
    {&DfDimensionValue, "DrwAnnotationComponent"},
    {&DfDimValueComponent, "DrwAnnotationComponent"},
    {&DfDimText, "DrwAnnotationComponent"},
    {&DfDimDressUp, "DrwAnnotationComponent"},
    {&DfDimFakeComponent, "DrwAnnotationComponent"},
    {&DfDimFakeValue, "DrwAnnotationComponent"},
    {&DfAssocData1Int, "DrawingFeature"},
    {&DfAssocData1Double, "DrawingFeature"},
    {&DfDrwCoordDimension, "DrwAnnotation"},
    {&DfDrwSimpleText, "DrwAnnotation"},
    {&DfDrwSubText, "DrwAnnotationComponent"},
    {&DfDrwTextStyle, "DrawingFeature"},
    {&DfDrwAnnFrame, "DrwAnnotationComponent"},
    {&DfDrwScoring, "DrwAnnotationComponent"},
    {&DfDrwText, "DrwAnnotation"},
    {&DfDrwDatumTarget, "DrwAnnotation"},
    {&DfDrwDatumFeature, "DrwAnnotation"},
    {&DfDrwBalloon, "DrwAnnotation"},
    {&DfDrwGDT, "DrwAnnotation"},
    {&DfDrwGDTRow, "DrwAnnotationComponent"},
    {&DfDrwGDTTolerance, "DrwAnnotationComponent"},
    {&DfDrwGDTReference, "DrwAnnotationComponent"},
    {&DfDrwLeader, "DrwAnnotationComponent"},
    {&DfDrwRough, "DrwAnnotation"},
    {&DfDrwWelding, "DrwAnnotation"},
    {&DfDrwFrame, "DrwAnnotationComponent"},
    {&DfDrwArrow, "DrawingFeature"},
    {&DfDrwMarkupArrow, "DrwArrow"},
    {&DfDrwAxisLine, "DrawingFeature"},
    {&DfDrwCenterLine, "DrawingFeature"},
    {&DfDrwThread, "DrawingFeature"},
    {&DfDrwMappingTable, "DrawingFeature"},
    {&DfDrwLayer, "DrawingFeature"},
    {&DfDrwFilter, "DrawingFeature"},
    {&DfDrwAreaFill, "DrawingFeature"},
    {&DfDrwCst, "DrawingFeature"},
    {&DfDrwAnnBroken, "DrawingFeature"},
    {&DfDrwAnnBrokenType, "DrawingFeature"},
    {&DfDrwConnector, "DrawingFeature"},
};

QELStartUpDefinition& StartUp(QELCatalogDefinition& catalog, const QELUnicodeString& type) {
  return catalog.AddStartUp(type.ConvertToChar());  // answers the row's definition
}

void DefineDraftCatalog(QELCatalogDefinition& catalog) {
  for (const StartUpRow& row : StartUps)
    catalog.AddStartUp(row.type->ConvertToChar(), row.superType);

  StartUp(catalog, DfDrawing)
      .AddAttribute("Comment", K::String)
      .AddAttribute("Responsible", K::String)
      .AddAttribute("DimUnicity", K::Integer)
      .AddAttribute("DimAssociativity", K::Boolean)
      .AddAttribute("Current_Sheet", K::Integer)
      .AddAttribute("SheetList", K::List, K::Component)
      .AddAttribute("FormatList", K::List, K::Component)
      .AddAttribute("TechnoFeatures", K::List, K::SpecObject);

  StartUp(catalog, DfSheet)
      .AddAttribute("Comment", K::String)
      .AddAttribute("ViewMU", K::List, K::Component)
      .AddAttribute("ViewList", K::List, K::Component)
      .AddAttribute("Current_View", K::Integer)
      .AddAttribute("Detail", K::Boolean)
      .AddAttribute("GenDim", K::List, K::Component)
      .AddAttribute("Scale", K::Real)
      .AddAttribute("FormatSheet", K::Component)
      .AddAttribute("ProjectionMethod", K::Octet)
      .AddAttribute("Alias", K::String);

  // The view's name parameter and its 3D part and document are objects outside the
  // feature model; the view owns its name feature, dress-up, generated view and callouts.
  StartUp(catalog, DfView)
      .AddAttribute("Comment", K::String)
      .AddAttribute("ViewName", K::Component)
      .AddAttribute("Name", K::External)
      .AddAttribute("Part", K::External)
      .AddAttribute("Doc", K::External)
      .AddAttribute("Type", K::Integer)
      .AddAttribute("DrwDressUp", K::Component)
      .AddAttribute("HlrViewattr", K::Component)
      .AddAttribute("DrwCalloutList", K::List, K::Component)
      .AddAttribute("DocStamp", K::Integer);

  StartUp(catalog, DfDrwDressUp)
      .AddAttribute("DrwArrowList", K::List, K::Component)
      .AddAttribute("DimensionList", K::List, K::Component)
      .AddAttribute("DrwTextList", K::List, K::Component)
      .AddAttribute("CenterAxisLine", K::List, K::Component)
      .AddAttribute("AreaFillList", K::List, K::Component);

  // The sheet format has no type constant of its own ("Format" is another start-up).
  // Its sizes are knowledge parameters, which are objects outside the feature model.
  catalog.AddStartUp("DrwFormat", "DrawingFeature")
      .AddAttribute("FormatName", K::String)
      .AddAttribute("Standard", K::String)
      .AddAttribute("FitToViews", K::Integer)
      .AddAttribute("SameAsPrinter", K::Integer)
      .AddAttribute("Orientation", K::Integer)
      .AddAttribute("Roll", K::Integer)
      .AddAttribute("ShowFormat", K::Integer)
      .AddAttribute("FormatHeight", K::External)
      .AddAttribute("FormatWidth", K::External);

  // The name parts and the formula joining them are knowledge objects, outside the
  // feature model.
  StartUp(catalog, DfViewName)
      .AddAttribute("Prefix", K::External)
      .AddAttribute("Ident", K::External)
      .AddAttribute("Suffix", K::External)
      .AddAttribute("Formula", K::External);

  StartUp(catalog, DfDrwStandard).AddAttribute("StandardName", K::String);

  // The generative definition of a view. Operators belong to the container, not to
  // the view: the view only refers to them, in the order they were added.
  StartUp(catalog, DfView)
      .AddAttribute("Operator", K::List, K::SpecObject)
      .AddAttribute("vector2Dx", K::Real)
      .AddAttribute("vector2Dy", K::Real)
      .AddAttribute("FilletRep", K::Integer)
      .AddAttribute("HiddenLinesMode", K::Integer);

  // View-definition operators: the profile sketch and the view that shows the callout.
  StartUp(catalog, DfProjection)
      .AddAttribute("Sketch", K::SpecObject)
      .AddAttribute("CalloutViewDef", K::SpecObject)
      .AddAttribute("Rotation", K::Integer);
  StartUp(catalog, DfSection)
      .AddAttribute("Sketch", K::SpecObject)
      .AddAttribute("CalloutViewDef", K::SpecObject)
      .AddAttribute("Rotation", K::Integer)
      .AddAttribute("Type", K::Integer)
      .AddAttribute("Depli", K::Integer);
  StartUp(catalog, DfDetail)
      .AddAttribute("Sketch", K::SpecObject)
      .AddAttribute("CalloutViewDef", K::SpecObject);
  StartUp(catalog, DfQuickDetail)
      .AddAttribute("Sketch", K::SpecObject)
      .AddAttribute("CalloutViewDef", K::SpecObject);
  StartUp(catalog, DfDrwBreakView)
      .AddAttribute("H_Direction", K::Real)
      .AddAttribute("V_Direction", K::Real)
      .AddAttribute("SketchSupport", K::SpecObject)
      .AddAttribute("BrokenLn", K::List, K::SpecObject);

  // The placement of a view on its sheet. Its position, scale and angle are knowledge
  // parameters, which are objects outside the feature model.
  StartUp(catalog, DfViewMakeUp)
      .AddAttribute("View", K::SpecObject)
      .AddAttribute("X", K::External)
      .AddAttribute("Y", K::External)
      .AddAttribute("Scale", K::External)
      .AddAttribute("Angle", K::External)
      .AddAttribute("ScaleFactor", K::Real)
      .AddAttribute("FrameVisu", K::Boolean)
      .AddAttribute("Relation", K::SpecObject);

  // The position relation keeps its gap and angle as knowledge parameters, outside
  // the feature model; its control relation is added at creation.
  StartUp(catalog, DfRelation)
      .AddAttribute("Gap", K::External)
      .AddAttribute("Angle", K::External)
      .AddAttribute("Xgap", K::Boolean)
      .AddAttribute("Ygap", K::Boolean);

  // Every callout: its visibility and the view definition it is drawn for (a start-up
  // does not inherit the attributes of its super type).
  for (const QELUnicodeString* callout :
       {&DfDrwCallout, &DfDrwSectionCallout, &DfDrwProjectionCallout, &DfDrwDetailCallout,
        &DfDrwBreakCallout})
    StartUp(catalog, *callout)
        .AddAttribute("VisibilityMode", K::Integer)
        .AddAttribute("FeatureDef", K::SpecObject)
        .AddAttribute("ViewNameDef", K::SpecObject)
        .AddAttribute("Text1", K::SpecObject)
        .AddAttribute("Text2", K::SpecObject);
  StartUp(catalog, DfDrwSectionCallout)
      .AddAttribute("ProfileLinetype", K::Integer)
      .AddAttribute("ArrowsAttachement", K::Integer);

  StartUp(catalog, DfDrwBreakView).AddAttribute("SketchSupport", K::SpecObject);

  StartUp(catalog, DfProjectedAxis).AddAttribute("Face", K::SpecObject);
  StartUp(catalog, DfProjectedPlane).AddAttribute("Face", K::SpecObject);

  // A 2D detail keeps its dress-up elements among its features; an instance of a
  // detail refers to the detail it places and keeps its placement.
  StartUp(catalog, DfDrwDetail)
      .AddAttribute("_FtrList", K::List, K::Component)
      .AddAttribute("Name", K::String)
      .AddAttribute("Detail", K::SpecObject)
      .AddAttribute("Placement", K::List, K::Real);

  // A connector's link to its geometry (a cell) and the product it is seen through;
  // the view, section profile, picked path and associativity are added per connector.
  StartUp(catalog, DfDrwConnector)
      .AddAttribute("_ConnectorToGeometry", K::External)
      .AddAttribute("_ConnectorToProduct", K::SpecObject);

  // A drawing constraint holds its constrained elements (connectors of the drawing)
  // where the platform's constraints keep theirs.
  StartUp(catalog, DfDrwCst).AddAttribute("elts", K::List, K::SpecObject);

  // An area fill refers to the pattern it is drawn with (the drawing's, not its own).
  StartUp(catalog, DfDrwAreaFill)
      .AddAttribute("AreaFillPattern", K::SpecObject)
      .AddAttribute("Comment", K::String);

  // Fill patterns: every kind has a comment; a hatching holds its first family of lines
  // and owns its further families, each a hatching of its own.
  for (const QELUnicodeString* pattern :
       {&DfPattern, &DfHatchingPattern, &DfDottingPattern, &DfColoringPattern})
    StartUp(catalog, *pattern).AddAttribute("Comment", K::String);
  StartUp(catalog, DfHatchingPattern)
      .AddAttribute("Offset", K::Real)
      .AddAttribute("Angle", K::Real)
      .AddAttribute("Pitch", K::Real)
      .AddAttribute("Texture", K::Integer)
      .AddAttribute("Thikness", K::Integer)
      .AddAttribute("Color", K::Integer)
      .AddAttribute("Hatching", K::List, K::Component);
  StartUp(catalog, DfDottingPattern)
      .AddAttribute("Pitch", K::Real)
      .AddAttribute("Brightness", K::Integer)
      .AddAttribute("Color", K::Integer)
      .AddAttribute("ZigZag", K::Boolean);
  StartUp(catalog, DfColoringPattern).AddAttribute("Color", K::Integer);

  // The pattern of a 3D part (and product) in the drawing: the part lives in another
  // document; the table owns its pattern. Its stamp and choice flag are added when
  // first written.
  StartUp(catalog, DfPatternMappingTable)
      .AddAttribute("Part", K::External)
      .AddAttribute("Product", K::SpecObject)
      .AddAttribute("Pattern", K::Component);

  // The drafting side of a material, made in the material's own document: the pattern
  // it proposes for the cut faces of its parts.
  catalog.AddStartUp("DrwFeatureMaterial", "DrawingFeature")
      .AddAttribute("Comment", K::String)
      .AddAttribute("Pattern", K::SpecObject);

  // The table of user changes of a generative view's generated items, and its elements:
  // the faces an item came from (connectors, or links to Elder faces), its deletion, the
  // graphic properties the user gave it (names and values, position for position) and
  // the version of the element's layout.
  catalog.AddStartUp("GenItemMappingTable", "DrawingFeature")
      .AddAttribute("ListOfGME", K::List, K::Component);
  catalog.AddStartUp("GenItemMappingElt", "DrawingFeature")
      .AddAttribute("DeletedByUser", K::Integer)
      .AddAttribute("Link3DGeometry", K::List, K::Component)
      .AddAttribute("LinkElder", K::List, K::External)
      .AddAttribute("LinkToProduct", K::External)
      .AddAttribute("PropertyNames", K::List, K::String)
      .AddAttribute("PropertyValues", K::List, K::String)
      .AddAttribute("RecordVersion", K::Integer);

  // The generative view feature of a view: the generated items and shapes it owns, its
  // mapping table, and the transformation and product entries its items refer to. Its
  // "UpdateStatus" is added by the feature the first time a build fails.
  catalog.AddStartUp("HlrViewFeat", "DrawingFeature")
      .AddAttribute("GeneratedGeometry", K::List, K::Component)
      .AddAttribute("GMETable", K::Component)
      .AddAttribute("TransfoList", K::List, K::SpecObject)
      .AddAttribute("ProductList", K::List, K::SpecObject);

  // The annotations: position and associativity, the component's leaders, style, frame
  // and Elder link; the simple texts' sub-texts; what each kind adds.
  const QELUnicodeString* annotations[] = {&DfDrwSimpleText,   &DfDrwText,        &DfDrwBalloon,
                                           &DfDrwDatumFeature, &DfDrwDatumTarget, &DfDrwGDT,
                                           &DfDrwRough,        &DfDrwWelding};
  for (const QELUnicodeString* annotation : annotations)
    StartUp(catalog, *annotation)
        .AddAttribute(DrwAttrAnnPositionX.ConvertToChar(), K::Real)
        .AddAttribute(DrwAttrAnnPositionY.ConvertToChar(), K::Real)
        .AddAttribute(DrwAttrAnnAngle.ConvertToChar(), K::Real)
        .AddAttribute(DrwAttrAssocPos.ConvertToChar(), K::Component)
        .AddAttribute(DrwAttrAssocOri.ConvertToChar(), K::Component)
        .AddAttribute(DrwAttrOrientationReference.ConvertToChar(), K::Integer)
        .AddAttribute(DrwAttrLeaderList.ConvertToChar(), K::List, K::Component)
        .AddAttribute(DrwAttrAnchorLeaderDelta.ConvertToChar(), K::List, K::Real)
        .AddAttribute(DrwAttrAnchorLeaderSymbol.ConvertToChar(), K::Integer)
        .AddAttribute(DrwAttrJeleElderElt.ConvertToChar(), K::External)
        .AddAttribute(DrwAttrTextStyle.ConvertToChar(), K::SpecObject)
        .AddAttribute(DrwAttrGlobalTextFrame.ConvertToChar(), K::Component)
        .AddAttribute(DrwAttrLineSpacing.ConvertToChar(), K::Real)
        .AddAttribute(DrwAttrHorzAnchor.ConvertToChar(), K::Integer)
        .AddAttribute(DrwAttrVertAnchor.ConvertToChar(), K::Integer);
  for (const QELUnicodeString* simpleText :
       {&DfDrwSimpleText, &DfDrwBalloon, &DfDrwDatumFeature, &DfDrwDatumTarget, &DfDrwRough})
    StartUp(catalog, *simpleText)
        .AddAttribute(DrwAttrJustification.ConvertToChar(), K::Integer)
        .AddAttribute(DrwAttrSubtextList.ConvertToChar(), K::List, K::Component)
        .AddAttribute(DrwAttrGlobalTextScoring.ConvertToChar(), K::Integer);
  StartUp(catalog, DfDrwDatumTarget).AddAttribute(DrwAttrHasDiameter.ConvertToChar(), K::Integer);
  StartUp(catalog, DfDrwRough)
      .AddAttribute(DrwAttrRoughType.ConvertToChar(), K::Integer)
      .AddAttribute(DrwAttrRoughContactArea.ConvertToChar(), K::Integer)
      .AddAttribute(DrwAttrRoughMode.ConvertToChar(), K::Integer);
  StartUp(catalog, DfDrwText)
      .AddAttribute(DrwAttrRTFString.ConvertToChar(), K::String)
      .AddAttribute(DrwAttrWrappingWidth.ConvertToChar(), K::Real)
      .AddAttribute(DrwAttrAnchorPos.ConvertToChar(), K::Integer);
  // A leader owns the associative position and orientation of its free end.
  StartUp(catalog, DfDrwLeader)
      .AddAttribute(DrwAttrSymbolType.ConvertToChar(), K::Integer)
      .AddAttribute(DrwAttrAnchorPoint.ConvertToChar(), K::Integer)
      .AddAttribute(DrwAttrXList.ConvertToChar(), K::List, K::Real)
      .AddAttribute(DrwAttrYList.ConvertToChar(), K::List, K::Real)
      .AddAttribute(DrwAttrPointAssoc.ConvertToChar(), K::Component)
      .AddAttribute(DrwAttrOrientAssoc.ConvertToChar(), K::Component)
      .AddAttribute(DrwAttrLeadAngle.ConvertToChar(), K::Real)
      .AddAttribute(DrwAttrLeadAngletype.ConvertToChar(), K::Integer);
  // A sub-text's literal text and formula are knowledge objects, outside the feature model.
  StartUp(catalog, DfDrwSubText)
      .AddAttribute(DrwAttrTextString.ConvertToChar(), K::External)
      .AddAttribute(DrwAttrTextFormula.ConvertToChar(), K::External)
      .AddAttribute(DrwAttrTextStyle.ConvertToChar(), K::SpecObject)
      .AddAttribute(DrwAttrSubTextFrame.ConvertToChar(), K::Component)
      .AddAttribute(DrwAttrSubTextScoring.ConvertToChar(), K::Integer);
  StartUp(catalog, DfDrwTextStyle)
      .AddAttribute(DrwAttrPoliceName.ConvertToChar(), K::String)
      .AddAttribute(DrwAttrColor.ConvertToChar(), K::Integer)
      .AddAttribute(DrwAttrCharHeight.ConvertToChar(), K::Real)
      .AddAttribute(DrwAttrCharWidth.ConvertToChar(), K::Real)
      .AddAttribute(DrwAttrCharSlant.ConvertToChar(), K::Real)
      .AddAttribute(DrwAttrCharSpacing.ConvertToChar(), K::Real)
      .AddAttribute(DrwAttrCharFixedRatioMode.ConvertToChar(), K::Integer);
  StartUp(catalog, DfDrwAnnFrame).AddAttribute(DrwAttrDescriptNo.ConvertToChar(), K::Integer);
  // An arrow's two ends, each a point and the associative position it may follow.
  StartUp(catalog, DfDrwArrow)
      .AddAttribute("XBottom", K::Real)
      .AddAttribute("YBottom", K::Real)
      .AddAttribute("XHead", K::Real)
      .AddAttribute("YHead", K::Real)
      .AddAttribute("BottomAssocPos", K::Component)
      .AddAttribute("HeadAssocPos", K::Component)
      .AddAttribute("ArrowStyle", K::Integer)
      .AddAttribute("ArrowLength", K::Real);

  // Dress-up lines: their references, the computed axis and the user's overruns; a
  // centre line or thread may be turned by a direction element.
  StartUp(catalog, DfDrwAxisLine)
      .AddAttribute("EltList", K::List, K::SpecObject)
      .AddAttribute("CoordVectList", K::List, K::Real)
      .AddAttribute("OverRunList", K::List, K::Real)
      .AddAttribute("AppNoShow", K::Integer);
  for (const QELUnicodeString* line : {&DfDrwCenterLine, &DfDrwThread})
    StartUp(catalog, *line)
        .AddAttribute("EltList", K::List, K::SpecObject)
        .AddAttribute("DirectionRefElt", K::SpecObject)
        .AddAttribute("CoordVectList", K::List, K::Real)
        .AddAttribute("OverRunList", K::List, K::Real)
        .AddAttribute("PtrefCoordList", K::List, K::Real)
        .AddAttribute("AppNoShow", K::Integer);
  StartUp(catalog, DfDrwThread)
      .AddAttribute("ThreadType", K::Integer)
      .AddAttribute("Quadrant", K::Integer);

  StartUp(catalog, DfDrwMappingTable)
      .AddAttribute(DrwAttrDrwNumDescrElder.ConvertToChar(), K::List, K::Integer)
      .AddAttribute(DrwAttrDrwElderFontName.ConvertToChar(), K::List, K::String)
      .AddAttribute(DrwAttrDrwDiscFontName.ConvertToChar(), K::List, K::String)
      .AddAttribute(DrwAttrDrwFontAttr.ConvertToChar(), K::List, K::Integer)
      .AddAttribute(DrwAttrDrwIndexOfFont.ConvertToChar(), K::List, K::Integer);

  // The attributes the drawing code reaches through the draft catalog's key set, on the
  // start-up of the type each key is named after. The base annotation types declare what
  // every annotation repeats, with the kinds the annotations use, since a key fits every
  // feature declaring its name with the same kinds.
  StartUp(catalog, DfDrwAnnotation)
      .AddAttribute(DrwAttrAnnPositionX.ConvertToChar(), K::Real)
      .AddAttribute(DrwAttrAnnPositionY.ConvertToChar(), K::Real)
      .AddAttribute(DrwAttrAnnAngle.ConvertToChar(), K::Real)
      .AddAttribute(DrwAttrAssocPos.ConvertToChar(), K::Component)
      .AddAttribute(DrwAttrAssocOri.ConvertToChar(), K::Component)
      .AddAttribute("DrwAliasName", K::String);
  StartUp(catalog, DfDrwAnnotationComponent)
      .AddAttribute(DrwAttrOrientationReference.ConvertToChar(), K::Integer)
      .AddAttribute(DrwAttrLeaderList.ConvertToChar(), K::List, K::Component)
      .AddAttribute(DrwAttrLeaderStd.ConvertToChar(), K::Integer)
      .AddAttribute(DrwAttrAnchorLeaderDelta.ConvertToChar(), K::List, K::Real)
      .AddAttribute(DrwAttrAnchorLeaderSymbol.ConvertToChar(), K::Integer)
      .AddAttribute(DrwAttrJeleElderElt.ConvertToChar(), K::External)
      .AddAttribute(DrwAttrTextStyle.ConvertToChar(), K::SpecObject)
      .AddAttribute(DrwAttrGlobalTextFrame.ConvertToChar(), K::Component)
      .AddAttribute("ShowLeaders", K::Integer)
      .AddAttribute(DrwAttrLineSpacing.ConvertToChar(), K::Real)
      .AddAttribute(DrwAttrHorzAnchor.ConvertToChar(), K::Integer)
      .AddAttribute(DrwAttrVertAnchor.ConvertToChar(), K::Integer);
  // The alias of a plain annotation, its leader standard and leader visibility.
  for (const QELUnicodeString* annotation : annotations)
    StartUp(catalog, *annotation)
        .AddAttribute("DrwAliasName", K::String)
        .AddAttribute(DrwAttrLeaderStd.ConvertToChar(), K::Integer)
        .AddAttribute("ShowLeaders", K::Integer);
  // A complex text's bound parameters, its whole-text settings and, created on demand
  // elsewhere, its packed line-spacing and mirroring codes.
  StartUp(catalog, DfDrwText)
      .AddAttribute(DrwAttrVariable.ConvertToChar(), K::List, K::SpecObject)
      .AddAttribute(DrwAttrCharSlant.ConvertToChar(), K::Real)
      .AddAttribute(DrwAttrSubTextFrame.ConvertToChar(), K::Integer)
      .AddAttribute(DrwAttrAutoFlip.ConvertToChar(), K::Integer)
      .AddAttribute(DrwAttrCharSpacing.ConvertToChar(), K::Real)
      .AddAttribute("TextGlobalParameter", K::Integer);
  StartUp(catalog, DfDrwWelding)
      .AddAttribute(DrwAttrEncodedStrings.ConvertToChar(), K::List, K::String)
      .AddAttribute(DrwAttrWeldingSymbols.ConvertToChar(), K::List, K::Integer)
      .AddAttribute(DrwAttrIdentificationLine.ConvertToChar(), K::Integer);
  // A tolerance frame owns its rows; a row owns its tolerance box and datum references,
  // and a reference owns the sub-text of its datum label.
  StartUp(catalog, DfDrwGDT).AddAttribute("DrwGDTRow", K::List, K::Component);
  StartUp(catalog, DfDrwGDTRow)
      .AddAttribute("DrwGDTReference", K::List, K::Component)
      .AddAttribute(DrwAttrDrwGDTToleranceType.ConvertToChar(), K::Integer)
      .AddAttribute("DrwGDTTolerance", K::Component);
  StartUp(catalog, DfDrwGDTTolerance)
      .AddAttribute(DrwAttrDrwGDTValueType.ConvertToChar(), K::Integer)
      .AddAttribute(DrwAttrDrwGDTValue.ConvertToChar(), K::String)
      .AddAttribute(DrwAttrDrwGDTModifier.ConvertToChar(), K::Integer);
  StartUp(catalog, DfDrwGDTReference)
      .AddAttribute(DrwAttrDrwGDTDatum.ConvertToChar(), K::Component)
      .AddAttribute(DrwAttrDrwGDTModifier.ConvertToChar(), K::Integer);
  // The part-number parameter a balloon shows, when it is linked to one.
  StartUp(catalog, DfDrwBalloon).AddAttribute("PartNumber", K::SpecObject);
  // The dimension's compiled feature and the sector of an angle dimension.
  StartUp(catalog, DfDimension)
      .AddAttribute("DimensionEarly", K::Component)
      .AddAttribute("AngleSector", K::Integer);
  StartUp(catalog, DfDrwAxisLine).AddAttribute("DrwAliasName", K::String);
  StartUp(catalog, DfDrwCenterLine)
      .AddAttribute("ShowCenterLine", K::Integer)
      .AddAttribute("DrwAliasName", K::String);
  // The sites of the objects embedded in a view.
  StartUp(catalog, DfView).AddAttribute("OLESiteList", K::List, K::Component);
}

struct Registration {
  Registration() { QELCatalogRegistry::Register("DraftCatalog.feat", &DefineDraftCatalog); }
} registration;

}  // namespace
