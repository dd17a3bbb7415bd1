// The draft catalog's key set: each accessor's key comes from the start-up of the
// feature type it is named after, whichever drawing feature asks, and stays once found.
#include <gtest/gtest.h>

#include <string>

#include "QELCatalog.h"
#include "QELDrwSampleDrawing.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELKeySetDraftCatalog.h"
#include "QELSpecGetCatalogKey.h"

namespace {

using Accessor = QELISpecAttrKey* (*)(QELISpecAttrAccess*);

// Makes features from the start-ups loaded into a sample drawing's container, so each test asks
// for keys through real features of chosen types.
class KeySetDraftCatalog : public ::testing::Test {
 protected:
  // A feature of that type made from the start-ups loaded into the drawing container:
  // the draft catalog's, or another catalog's when the draft catalog has no such type.
  QELISpecAttrAccess_var New(const char* type) {
    QELISpecObject_var startUp = StartUp(type);
    // When no start-up of that type is found, the result is an empty handle that tests can assert
    // on.
    if (!startUp) return {};
    // Instanciated with an empty name into the sample's container; QELAdopt takes over the
    // returned reference.
    QELISpecObject_var made(startUp->Instanciate(QELUnicodeString(), _sample.Container(), 0),
                            QELAdopt);
    return QELISpecAttrAccess_var(made);
  }
  QELISpecObject_var StartUp(const char* type) {
    void* found = nullptr;
    // A failed search and a null result both give an empty handle.
    if (FAILED(QELFindStartUp("QELISpecObject", QELUnicodeString(type), QELUnicodeString(),
                              _sample.Container(), &found)) ||
        !found)
      return {};
    // The found pointer is adopted, so the handle releases it.
    return QELISpecObject_var(static_cast<QELISpecObject*>(found), QELAdopt);
  }

  QELDrwSampleDrawing _sample;
};

// A value written through the key on a feature reads back: the key fits that feature.
bool RoundTrips(QELISpecAttrAccess* access, QELISpecAttrKey* key) {
  // Writes a value of the key's kind at index 0 and reads it back; a failure in either the write
  // or the read makes the result false.
  switch (key->GetKind()) {
    case QELAttrKind::Real:
      return access->SetDouble(key, 2.5, 0) == S_OK && access->GetDouble(key, 0) == 2.5;
    case QELAttrKind::Integer:
      return access->SetInteger(key, 7, 0) == S_OK && access->GetInteger(key, 0) == 7;
    case QELAttrKind::String:
      return access->SetString(key, QELUnicodeString("x"), 0) == S_OK &&
             access->GetString(key, 0) == QELUnicodeString("x");
    default:
      return true;  // links need objects of their own; their kinds are checked by the caller
  }
}

// One accessor, two features of different types to ask through, and the name and kind that its key
// must have.
struct SharedKeyCase {
  const char* label;
  Accessor accessor;
  const char* first;   // a feature the attribute belongs to: the key must serve it
  const char* second;  // any other drawing feature
  const char* name;
  QELAttrKind kind;
};

// Pairs each accessor with a feature it belongs to and one it does not, to show that the key is
// the same either way.
TEST_F(KeySetDraftCatalog, OneAccessorAskedThroughTwoFeaturesGivesOneKeyOfItsOwnType) {
  // The two "Scale" rows share a name but not a kind: the make-up's key is External and the
  // sheet's is Real, so each accessor answers for its own feature type.
  const SharedKeyCase cases[] = {
      {"text string", &QELKeySetDraftCatalog::GetKeyDrwTextRTFString, "DrwText", "Sheet",
       "RTFString", QELAttrKind::String},
      {"component's Elder link", &QELKeySetDraftCatalog::GetKeyDrwAnnotationComponentJeleElderElt,
       "DrwSimpleText", "DrwText", "JeleElderElt", QELAttrKind::External},
      {"component's leader offset",
       &QELKeySetDraftCatalog::GetKeyDrwAnnotationComponentAnchorLeaderDelta, "DrwText",
       "DrwBalloon", "AnchorLeaderDelta", QELAttrKind::List},
      {"annotation position", &QELKeySetDraftCatalog::GetKeyDrwAnnotationAnnPositionX, "DrwRough",
       "DrwWelding", "AnnPositionX", QELAttrKind::Real},
      {"annotation alias", &QELKeySetDraftCatalog::GetKeyDrwAnnotationDrwAliasName, "DrwGDT",
       "View", "DrwAliasName", QELAttrKind::String},
      {"leader orientation type", &QELKeySetDraftCatalog::GetKeyDrwLeaderLeadAngleType, "DrwLeader",
       "View", "LeadAngletype", QELAttrKind::Integer},
      {"make-up scale", &QELKeySetDraftCatalog::GetKeyViewMakeUpScale, "ViewMakeUp", "Sheet",
       "Scale", QELAttrKind::External},
      {"sheet scale", &QELKeySetDraftCatalog::GetKeySheetScale, "Sheet", "ViewMakeUp", "Scale",
       QELAttrKind::Real},
      {"datum modifier", &QELKeySetDraftCatalog::GetKeyDrwGDTReferenceDrwGDTModifier,
       "DrwGDTReference", "DrwGDTTolerance", "DrwGDTModifier", QELAttrKind::Integer},
      {"compiled dimension", &QELKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly,
       "DrwDimension", "DrwText", "DimensionEarly", QELAttrKind::Component},
      {"balloon part number", &QELKeySetDraftCatalog::GetKeyDrwBalloonPartNumber, "DrwBalloon",
       "DrwDrawing", "PartNumber", QELAttrKind::SpecObject},
  };
  for (const SharedKeyCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Both features are made new for each case.
    QELISpecAttrAccess_var first = New(c.first), second = New(c.second);
    ASSERT_TRUE(first && second);
    // The key is a plain pointer and is not adopted, unlike the QELSpecGetCatalogKey result
    // further down, which the test adopts.
    QELISpecAttrKey* key = c.accessor(first);
    ASSERT_NE(key, nullptr);
    // Asking through a feature of another type returns the very same key pointer.
    EXPECT_EQ(c.accessor(second), key);
    EXPECT_TRUE(key->GetName() == QELUnicodeString(c.name));
    EXPECT_EQ(key->GetKind(), c.kind);
    EXPECT_TRUE(RoundTrips(first, key));
  }
}

// Every accessor finds its attribute on its own start-up of the shipped catalog, asked
// through the drawing's sheet (a feature of none of most accessors' types).
TEST_F(KeySetDraftCatalog, EveryAccessorFindsItsAttributeInTheShippedCatalog) {
  struct Row {
    const char* accessorName;
    Accessor accessor;
    const char* attribute;
  };
// Builds a row from one pair: KEY(Sheet, Scale) gives the label "Sheet.Scale", the accessor
// GetKeySheetScale and the attribute "Scale".
#define KEY(Feature, Attribute) \
  Row { #Feature "." #Attribute, &QELKeySetDraftCatalog::GetKey##Feature##Attribute, #Attribute }
  // Each row gives only the expected attribute name, not a kind.
  const Row rows[] = {
      KEY(DrwAnnotation, AnnPositionX),
      KEY(DrwAnnotation, AnnPositionY),
      KEY(DrwAnnotation, AnnAngle),
      KEY(DrwAnnotation, AssocPos),
      KEY(DrwAnnotation, AssocOri),
      KEY(DrwAnnotation, DrwAliasName),
      KEY(DrwAnnotationComponent, OrientationReference),
      KEY(DrwAnnotationComponent, LeaderList),
      KEY(DrwAnnotationComponent, LeaderStd),
      KEY(DrwAnnotationComponent, AnchorLeaderDelta),
      KEY(DrwAnnotationComponent, AnchorLeaderSymbol),
      KEY(DrwAnnotationComponent, JeleElderElt),
      KEY(DrwAnnotationComponent, TextStyle),
      KEY(DrwAnnotationComponent, GlobalTextFrame),
      KEY(DrwAnnotationComponent, ShowLeaders),
      KEY(DrwAnnotationComponent, LineSpacing),
      KEY(DrwAnnotationComponent, HorzAnchor),
      KEY(DrwAnnotationComponent, VertAnchor),
      KEY(DrwText, RTFString),
      KEY(DrwText, WrappingWidth),
      KEY(DrwText, Variable),
      KEY(DrwText, AnchorPos),
      KEY(DrwText, CharSlant),
      KEY(DrwText, SubTextFrame),
      KEY(DrwText, AutoFlip),
      KEY(DrwText, CharSpacing),
      KEY(DrwText, TextGlobalParameter),
      KEY(DrwWelding, EncodedStrings),
      KEY(DrwWelding, WeldingSymbols),
      KEY(DrwWelding, IdentificationLine),
      KEY(DrwGDT, DrwGDTRow),
      KEY(DrwGDTRow, DrwGDTReference),
      KEY(DrwGDTRow, DrwGDTToleranceType),
      KEY(DrwGDTRow, DrwGDTTolerance),
      KEY(DrwGDTTolerance, DrwGDTValueType),
      KEY(DrwGDTTolerance, DrwGDTValue),
      KEY(DrwGDTTolerance, DrwGDTModifier),
      KEY(DrwGDTReference, DrwGDTDatum),
      KEY(DrwGDTReference, DrwGDTModifier),
      KEY(DrwSimpleText, Justification),
      KEY(DrwSimpleText, SubtextList),
      KEY(DrwSimpleText, GlobalTextScoring),
      KEY(DrwBalloon, PartNumber),
      KEY(DrwDatumTarget, HasDiameter),
      KEY(DrwRough, RoughType),
      KEY(DrwRough, RoughContactArea),
      KEY(DrwRough, RoughMode),
      KEY(DrwDimension, DimensionEarly),
      KEY(DrwDimension, AngleSector),
      KEY(DrwLeader, SymbolType),
      KEY(DrwLeader, AnchorPoint),
      KEY(DrwLeader, XList),
      KEY(DrwLeader, YList),
      KEY(DrwLeader, PointAssoc),
      KEY(DrwLeader, OrientAssoc),
      KEY(DrwLeader, LeadAngleType),
      KEY(DrwLeader, LeadAngle),
      KEY(DrwTextStyle, PoliceName),
      KEY(DrwTextStyle, Color),
      KEY(DrwTextStyle, CharHeight),
      KEY(DrwTextStyle, CharWidth),
      KEY(DrwTextStyle, CharSlant),
      KEY(DrwTextStyle, CharSpacing),
      KEY(DrwTextStyle, CharFixedRatioMode),
      KEY(DrwAnnFrame, DescriptNo),
      KEY(DrwAxisLine, EltList),
      KEY(DrwAxisLine, CoordVectList),
      KEY(DrwAxisLine, OverRunList),
      KEY(DrwAxisLine, AppNoShow),
      KEY(DrwAxisLine, DrwAliasName),
      KEY(DrwCenterLine, EltList),
      KEY(DrwCenterLine, ShowCenterLine),
      KEY(DrwCenterLine, CoordVectList),
      KEY(DrwCenterLine, OverRunList),
      KEY(DrwCenterLine, DirectionRefElt),
      KEY(DrwCenterLine, PtrefCoordList),
      KEY(DrwCenterLine, AppNoShow),
      KEY(DrwCenterLine, DrwAliasName),
      KEY(DrwThread, ThreadType),
      // DrwThread.Quadrant: the test of a feature outside the catalog, which needs it unfound.
      KEY(DrwDrawing, Comment),
      KEY(DrwDrawing, Responsible),
      KEY(DrwDrawing, DimAssociativity),
      KEY(DrwDrawing, DimUnicity),
      KEY(DrwDrawing, Current_Sheet),
      KEY(DrwDrawing, SheetList),
      KEY(DrwDrawing, FormatList),
      KEY(DrwDrawing, TechnoFeatures),
      KEY(Sheet, Comment),
      KEY(Sheet, ViewMU),
      KEY(Sheet, Detail),
      KEY(Sheet, Current_View),
      KEY(Sheet, GenDim),
      KEY(Sheet, Scale),
      KEY(Sheet, ViewList),
      KEY(Sheet, FormatSheet),
      KEY(Sheet, ProjectionMethod),
      KEY(Sheet, Alias),
      KEY(View, Comment),
      KEY(View, ViewName),
      KEY(View, Name),
      KEY(View, Part),
      KEY(View, Doc),
      KEY(View, Type),
      KEY(View, DrwDressUp),
      KEY(View, HlrViewattr),
      KEY(View, DrwCalloutList),
      KEY(View, DocStamp),
      KEY(View, HiddenLinesMode),
      KEY(View, vector2Dx),
      KEY(View, vector2Dy),
      KEY(View, FilletRep),
      KEY(View, Operator),
      KEY(View, OLESiteList),
      KEY(ViewMakeUp, ScaleFactor),
      KEY(ViewMakeUp, Scale),
      KEY(ViewMakeUp, Angle),
      KEY(ViewMakeUp, X),
      KEY(ViewMakeUp, Y),
      KEY(ViewMakeUp, FrameVisu),
      KEY(ViewMakeUp, Relation),
      KEY(ViewMakeUp, View),
      KEY(ViewName, Formula),
      KEY(DrwDressUp, DrwArrowList),
      KEY(DrwDressUp, DimensionList),
      KEY(DrwDressUp, DrwTextList),
      KEY(DrwDressUp, CenterAxisLine),
      KEY(DrwDressUp, AreaFillList),
      KEY(DrwStandard, StandardName),
  };
#undef KEY
  // Every accessor is asked through the same sheet, so the accessor alone, not the asking feature,
  // picks the declaration.
  QELISpecAttrAccess_var sheet(_sample.Sheet());
  ASSERT_TRUE(sheet);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.accessorName);
    QELISpecAttrKey* key = row.accessor(sheet);
    // A null key ends the whole test, since ASSERT returns from the test body.
    ASSERT_NE(key, nullptr);
    // The leader's orientation type is spelt "LeadAngletype" in the catalog.
    std::string expected = row.accessor == &QELKeySetDraftCatalog::GetKeyDrwLeaderLeadAngleType
                               ? "LeadAngletype"
                               : row.attribute;
    EXPECT_TRUE(key->GetName() == QELUnicodeString(expected.c_str()));
  }
}

// Sheet and View each declare an attribute named Comment.
TEST_F(KeySetDraftCatalog, SheetAndViewCommentsKeepTheirOwnKeys) {
  QELISpecAttrAccess_var sheet(_sample.Sheet());
  QELISpecAttrAccess_var view(_sample.AddView(1, 200., 160.));
  ASSERT_TRUE(sheet && view);
  // The sheet's own accessor, asked through the sheet.
  QELISpecAttrKey* sheetKey = QELKeySetDraftCatalog::GetKeySheetComment(sheet);
  // Asked through the sheet, the view's accessor still answers the view's declaration.
  QELISpecAttrKey* viewKey = QELKeySetDraftCatalog::GetKeyViewComment(sheet);
  ASSERT_TRUE(sheetKey && viewKey);
  // There are two keys for one name, each tied to its own type's declaration.
  EXPECT_NE(sheetKey, viewKey);
  // Each accessor returns its own key, whichever feature asks.
  EXPECT_EQ(QELKeySetDraftCatalog::GetKeySheetComment(view), sheetKey);
  EXPECT_EQ(QELKeySetDraftCatalog::GetKeyViewComment(view), viewKey);
  EXPECT_TRUE(sheetKey->GetName() == viewKey->GetName());

  // Writing through each key on its own feature keeps the two comments apart.
  ASSERT_EQ(sheet->SetString(sheetKey, QELUnicodeString("sheet note"), 0), S_OK);
  ASSERT_EQ(view->SetString(viewKey, QELUnicodeString("view note"), 0), S_OK);
  EXPECT_TRUE(sheet->GetString(sheetKey, 0) == QELUnicodeString("sheet note"));
  EXPECT_TRUE(view->GetString(viewKey, 0) == QELUnicodeString("view note"));
}

TEST_F(KeySetDraftCatalog, WhatTheCatalogLacksGivesNoKey) {
  // A catalog name, an attribute name, an optional start-up type, and whether a key must be found.
  struct Case {
    const char* catalog;
    const char* name;
    const char* type;
    bool found;
  } cases[] = {
      {"DraftCatalog", "RTFString", "DrwText", true},
      {"DraftCatalog.feat", "RTFString", "DrwText", true},
      {"DraftCatalog", "RTFString", nullptr, true},  // the first start-up declaring it
      {"DraftCatalog", "NoSuchAttribute", nullptr, false},
      {"DraftCatalog", "RTFString", "Sheet", false},  // declared, but not on that start-up
      {"DraftCatalog", "RTFString", "NoSuchType", false},
      {"DraftCatalog", "X", "Point", false},  // another catalog's start-up
      {"DraftCatalog.fea", "RTFString", "DrwText", false},
      {"Draft", "RTFString", "DrwText", false},
      {"", "RTFString", "DrwText", false},
      {"DraftCatalog", "", "DrwText", false},
  };
  // All cases ask through one text feature.
  QELISpecAttrAccess_var text = New("DrwText");
  ASSERT_TRUE(text);
  // The catalog must match "DraftCatalog" whole or with ".feat"; "DraftCatalog.fea", "Draft" and
  // an empty name all fail, and so does an empty attribute name. A null type takes the first
  // start-up declaring the attribute, while a named type must itself declare it.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.catalog) + " " + c.name + " " + (c.type ? c.type : "(any)"));
    // The found key is adopted, so each iteration releases its own.
    QELISpecAttrKey_var key(QELSpecGetCatalogKey(text, c.catalog, c.name, c.type), QELAdopt);
    EXPECT_EQ(static_cast<bool>(key), c.found);
  }
}

// A key once found is kept, so this test must be the first to ask for the thread's Quadrant key.
TEST_F(KeySetDraftCatalog, AFeatureOutsideTheDraftCatalogFindsNothingAndTheAccessorAsksAgain) {
  // A start-up of another catalog lives in that catalog alone: the draft catalog is
  // out of its reach, wherever that catalog is loaded.
  QELISpecAttrAccess_var foreign(StartUp("Point"));
  ASSERT_TRUE(foreign);
  // Before any thread feature has asked, a foreign feature and a null access both get nullptr, and
  // neither failure is kept.
  EXPECT_EQ(QELKeySetDraftCatalog::GetKeyDrwThreadQuadrant(foreign), nullptr);
  EXPECT_EQ(QELKeySetDraftCatalog::GetKeyDrwThreadQuadrant(nullptr), nullptr);
  QELISpecAttrAccess_var thread = New("DrwThread");
  // Asked through a thread feature, the key is found.
  QELISpecAttrKey* key = QELKeySetDraftCatalog::GetKeyDrwThreadQuadrant(thread);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(QELKeySetDraftCatalog::GetKeyDrwThreadQuadrant(foreign), key);  // kept once found
}

}  // namespace
