/*
 * Supplies one getter per drafting catalog attribute, returning that attribute's key as declared
 * by one feature type. Each key is fetched from the "DraftCatalog" catalog on the first call that
 * brings a non-null accessor, and every later call reuses it. The macros generate, for each
 * feature type and attribute pair, a file-static key holder and the QELKeySetDraftCatalog getter
 * that hands that holder to Cached, along with the feature type and attribute name as strings.
 * Because the holders are namespace-scope statics, a fetched key stays cached until the program
 * ends, whatever accessor later calls pass.
 */
#include "QELKeySetDraftCatalog.h"

#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELSpecGetCatalogKey.h"

namespace {

// The key comes from the start-up of the accessor's own feature type: start-ups inherit
// no attributes, and two start-ups may declare one name with different kinds ("Scale"
// of a sheet and of a view make-up), so the type tells which declaration is meant.
QELISpecAttrKey* Cached(QELISpecAttrKey_var& cache, QELISpecAttrAccess* access, const char* type,
                        const char* name) {
  // The lookup runs only while the cache is empty. A call with a null accessor before the first
  // fetch leaves it empty, and so does a lookup that finds nothing, so the next call with an
  // accessor tries again. Once filled, the cache ignores the accessor, and a later call with a
  // different accessor still gets this key.
  if (!cache && access)
    cache = QELISpecAttrKey_var(QELSpecGetCatalogKey(access, "DraftCatalog", name, type), QELAdopt);
  // Hands back the pointer the cache holds, which is empty only if no lookup has succeeded yet.
  return cache;
}

}  // namespace

// One cache per accessor, even where two accessors name one attribute, so that each
// keeps the key of its own feature type's declaration.
#define QEL_DRAFT_CATALOG_KEY_NAMED(Feature, Attribute, Name)                                      \
  static QELISpecAttrKey_var _key##Feature##Attribute;                                             \
  QELISpecAttrKey* QELKeySetDraftCatalog::GetKey##Feature##Attribute(QELISpecAttrAccess* access) { \
    return Cached(_key##Feature##Attribute, access, #Feature, Name);                               \
  }
// Uses the attribute identifier itself as the catalog name: QEL_DRAFT_CATALOG_KEY(DrwText,
// AnchorPos) defines GetKeyDrwTextAnchorPos, which looks up "AnchorPos" under the "DrwText"
// start-up.
#define QEL_DRAFT_CATALOG_KEY(Feature, Attribute) \
  QEL_DRAFT_CATALOG_KEY_NAMED(Feature, Attribute, #Attribute)

// The getter's name joins the feature and attribute, so a name declared by several types gets a
// getter and a cache for each type. For example, Comment has separate getters for DrwDrawing,
// Sheet and View, EltList for DrwAxisLine and DrwCenterLine, and Scale for Sheet and ViewMakeUp.
// The attribute name must stay a plain identifier for the getter to be generated; a catalog name
// that differs from it goes through QEL_DRAFT_CATALOG_KEY_NAMED instead, as LeadAngleType does.
QEL_DRAFT_CATALOG_KEY(DrwAnnotation, AnnPositionX)
QEL_DRAFT_CATALOG_KEY(DrwAnnotation, AnnPositionY)
QEL_DRAFT_CATALOG_KEY(DrwAnnotation, AnnAngle)
QEL_DRAFT_CATALOG_KEY(DrwAnnotation, AssocPos)
QEL_DRAFT_CATALOG_KEY(DrwAnnotation, AssocOri)
QEL_DRAFT_CATALOG_KEY(DrwAnnotation, DrwAliasName)

QEL_DRAFT_CATALOG_KEY(DrwAnnotationComponent, OrientationReference)
QEL_DRAFT_CATALOG_KEY(DrwAnnotationComponent, LeaderList)
QEL_DRAFT_CATALOG_KEY(DrwAnnotationComponent, LeaderStd)
QEL_DRAFT_CATALOG_KEY(DrwAnnotationComponent, AnchorLeaderDelta)
QEL_DRAFT_CATALOG_KEY(DrwAnnotationComponent, AnchorLeaderSymbol)
QEL_DRAFT_CATALOG_KEY(DrwAnnotationComponent, JeleElderElt)
QEL_DRAFT_CATALOG_KEY(DrwAnnotationComponent, TextStyle)
QEL_DRAFT_CATALOG_KEY(DrwAnnotationComponent, GlobalTextFrame)
QEL_DRAFT_CATALOG_KEY(DrwAnnotationComponent, ShowLeaders)
QEL_DRAFT_CATALOG_KEY(DrwAnnotationComponent, LineSpacing)
QEL_DRAFT_CATALOG_KEY(DrwAnnotationComponent, HorzAnchor)
QEL_DRAFT_CATALOG_KEY(DrwAnnotationComponent, VertAnchor)

QEL_DRAFT_CATALOG_KEY(DrwText, RTFString)
QEL_DRAFT_CATALOG_KEY(DrwText, WrappingWidth)
QEL_DRAFT_CATALOG_KEY(DrwText, Variable)
QEL_DRAFT_CATALOG_KEY(DrwText, AnchorPos)
QEL_DRAFT_CATALOG_KEY(DrwText, CharSlant)
QEL_DRAFT_CATALOG_KEY(DrwText, SubTextFrame)
QEL_DRAFT_CATALOG_KEY(DrwText, AutoFlip)
QEL_DRAFT_CATALOG_KEY(DrwText, CharSpacing)
QEL_DRAFT_CATALOG_KEY(DrwText, TextGlobalParameter)

QEL_DRAFT_CATALOG_KEY(DrwWelding, EncodedStrings)
QEL_DRAFT_CATALOG_KEY(DrwWelding, WeldingSymbols)
QEL_DRAFT_CATALOG_KEY(DrwWelding, IdentificationLine)

QEL_DRAFT_CATALOG_KEY(DrwGDT, DrwGDTRow)

QEL_DRAFT_CATALOG_KEY(DrwGDTRow, DrwGDTReference)
QEL_DRAFT_CATALOG_KEY(DrwGDTRow, DrwGDTToleranceType)
QEL_DRAFT_CATALOG_KEY(DrwGDTRow, DrwGDTTolerance)

QEL_DRAFT_CATALOG_KEY(DrwGDTTolerance, DrwGDTValueType)
QEL_DRAFT_CATALOG_KEY(DrwGDTTolerance, DrwGDTValue)
QEL_DRAFT_CATALOG_KEY(DrwGDTTolerance, DrwGDTModifier)

QEL_DRAFT_CATALOG_KEY(DrwGDTReference, DrwGDTDatum)
QEL_DRAFT_CATALOG_KEY(DrwGDTReference, DrwGDTModifier)

QEL_DRAFT_CATALOG_KEY(DrwSimpleText, Justification)
QEL_DRAFT_CATALOG_KEY(DrwSimpleText, SubtextList)
QEL_DRAFT_CATALOG_KEY(DrwSimpleText, GlobalTextScoring)

QEL_DRAFT_CATALOG_KEY(DrwBalloon, PartNumber)

QEL_DRAFT_CATALOG_KEY(DrwDatumTarget, HasDiameter)

QEL_DRAFT_CATALOG_KEY(DrwRough, RoughType)
QEL_DRAFT_CATALOG_KEY(DrwRough, RoughContactArea)
QEL_DRAFT_CATALOG_KEY(DrwRough, RoughMode)

QEL_DRAFT_CATALOG_KEY(DrwDimension, DimensionEarly)
QEL_DRAFT_CATALOG_KEY(DrwDimension, AngleSector)

QEL_DRAFT_CATALOG_KEY(DrwLeader, SymbolType)
QEL_DRAFT_CATALOG_KEY(DrwLeader, AnchorPoint)
QEL_DRAFT_CATALOG_KEY(DrwLeader, XList)
QEL_DRAFT_CATALOG_KEY(DrwLeader, YList)
QEL_DRAFT_CATALOG_KEY(DrwLeader, PointAssoc)
QEL_DRAFT_CATALOG_KEY(DrwLeader, OrientAssoc)
// The catalog (and the factories that write it) spell this attribute "LeadAngletype".
QEL_DRAFT_CATALOG_KEY_NAMED(DrwLeader, LeadAngleType, "LeadAngletype")
QEL_DRAFT_CATALOG_KEY(DrwLeader, LeadAngle)

QEL_DRAFT_CATALOG_KEY(DrwTextStyle, PoliceName)
QEL_DRAFT_CATALOG_KEY(DrwTextStyle, Color)
QEL_DRAFT_CATALOG_KEY(DrwTextStyle, CharHeight)
QEL_DRAFT_CATALOG_KEY(DrwTextStyle, CharWidth)
QEL_DRAFT_CATALOG_KEY(DrwTextStyle, CharSlant)
QEL_DRAFT_CATALOG_KEY(DrwTextStyle, CharSpacing)
QEL_DRAFT_CATALOG_KEY(DrwTextStyle, CharFixedRatioMode)

QEL_DRAFT_CATALOG_KEY(DrwAnnFrame, DescriptNo)

QEL_DRAFT_CATALOG_KEY(DrwAxisLine, EltList)
QEL_DRAFT_CATALOG_KEY(DrwAxisLine, CoordVectList)
QEL_DRAFT_CATALOG_KEY(DrwAxisLine, OverRunList)
QEL_DRAFT_CATALOG_KEY(DrwAxisLine, AppNoShow)
QEL_DRAFT_CATALOG_KEY(DrwAxisLine, DrwAliasName)

QEL_DRAFT_CATALOG_KEY(DrwCenterLine, EltList)
QEL_DRAFT_CATALOG_KEY(DrwCenterLine, ShowCenterLine)
QEL_DRAFT_CATALOG_KEY(DrwCenterLine, CoordVectList)
QEL_DRAFT_CATALOG_KEY(DrwCenterLine, OverRunList)
QEL_DRAFT_CATALOG_KEY(DrwCenterLine, DirectionRefElt)
QEL_DRAFT_CATALOG_KEY(DrwCenterLine, PtrefCoordList)
QEL_DRAFT_CATALOG_KEY(DrwCenterLine, AppNoShow)
QEL_DRAFT_CATALOG_KEY(DrwCenterLine, DrwAliasName)

QEL_DRAFT_CATALOG_KEY(DrwThread, ThreadType)
QEL_DRAFT_CATALOG_KEY(DrwThread, Quadrant)

QEL_DRAFT_CATALOG_KEY(DrwDrawing, Comment)
QEL_DRAFT_CATALOG_KEY(DrwDrawing, Responsible)
QEL_DRAFT_CATALOG_KEY(DrwDrawing, DimAssociativity)
QEL_DRAFT_CATALOG_KEY(DrwDrawing, DimUnicity)
QEL_DRAFT_CATALOG_KEY(DrwDrawing, Current_Sheet)
QEL_DRAFT_CATALOG_KEY(DrwDrawing, SheetList)
QEL_DRAFT_CATALOG_KEY(DrwDrawing, FormatList)
QEL_DRAFT_CATALOG_KEY(DrwDrawing, TechnoFeatures)

QEL_DRAFT_CATALOG_KEY(Sheet, Comment)
QEL_DRAFT_CATALOG_KEY(Sheet, ViewMU)
QEL_DRAFT_CATALOG_KEY(Sheet, Detail)
QEL_DRAFT_CATALOG_KEY(Sheet, Current_View)
QEL_DRAFT_CATALOG_KEY(Sheet, GenDim)
QEL_DRAFT_CATALOG_KEY(Sheet, Scale)
QEL_DRAFT_CATALOG_KEY(Sheet, ViewList)
QEL_DRAFT_CATALOG_KEY(Sheet, FormatSheet)
QEL_DRAFT_CATALOG_KEY(Sheet, ProjectionMethod)
QEL_DRAFT_CATALOG_KEY(Sheet, Alias)

QEL_DRAFT_CATALOG_KEY(View, Comment)
QEL_DRAFT_CATALOG_KEY(View, ViewName)
QEL_DRAFT_CATALOG_KEY(View, Name)
QEL_DRAFT_CATALOG_KEY(View, Part)
QEL_DRAFT_CATALOG_KEY(View, Doc)
QEL_DRAFT_CATALOG_KEY(View, Type)
QEL_DRAFT_CATALOG_KEY(View, DrwDressUp)
QEL_DRAFT_CATALOG_KEY(View, HlrViewattr)
QEL_DRAFT_CATALOG_KEY(View, DrwCalloutList)
QEL_DRAFT_CATALOG_KEY(View, DocStamp)
QEL_DRAFT_CATALOG_KEY(View, HiddenLinesMode)
QEL_DRAFT_CATALOG_KEY(View, vector2Dx)
QEL_DRAFT_CATALOG_KEY(View, vector2Dy)
QEL_DRAFT_CATALOG_KEY(View, FilletRep)
QEL_DRAFT_CATALOG_KEY(View, Operator)
QEL_DRAFT_CATALOG_KEY(View, OLESiteList)

QEL_DRAFT_CATALOG_KEY(ViewMakeUp, ScaleFactor)
QEL_DRAFT_CATALOG_KEY(ViewMakeUp, Scale)
QEL_DRAFT_CATALOG_KEY(ViewMakeUp, Angle)
QEL_DRAFT_CATALOG_KEY(ViewMakeUp, X)
QEL_DRAFT_CATALOG_KEY(ViewMakeUp, Y)
QEL_DRAFT_CATALOG_KEY(ViewMakeUp, FrameVisu)
QEL_DRAFT_CATALOG_KEY(ViewMakeUp, Relation)
QEL_DRAFT_CATALOG_KEY(ViewMakeUp, View)

QEL_DRAFT_CATALOG_KEY(ViewName, Formula)

QEL_DRAFT_CATALOG_KEY(DrwDressUp, DrwArrowList)
QEL_DRAFT_CATALOG_KEY(DrwDressUp, DimensionList)
QEL_DRAFT_CATALOG_KEY(DrwDressUp, DrwTextList)
QEL_DRAFT_CATALOG_KEY(DrwDressUp, CenterAxisLine)
QEL_DRAFT_CATALOG_KEY(DrwDressUp, AreaFillList)

QEL_DRAFT_CATALOG_KEY(DrwStandard, StandardName)

#undef QEL_DRAFT_CATALOG_KEY
#undef QEL_DRAFT_CATALOG_KEY_NAMED
