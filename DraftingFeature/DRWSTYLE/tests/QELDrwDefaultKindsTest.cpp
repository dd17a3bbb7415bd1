// The kinds whose defaults drop the links of the feature they were made from:
// callouts lose their texts, dimensions their constraint and legacy link, sheets take
// a format of their own, views lose their placement, generated feature and geometry.
#include <gtest/gtest.h>

#include "QELDrwDefaultTestFeatures.h"
#include "QELIDrwCallout.h"
#include "QELIDrwDefault.h"
#include "QELIDrwSimpleText.h"
#include "QELIFormatable.h"
#include "QELISketch.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELListValQELBaseUnknown_var.h"

namespace {

// Fixture giving each test a fresh sample drawing; members initialize in declaration order, so
// drawing must stay above container, and defaults and lookup are one default container seen
// through two interfaces.
class DrwDefaultKindsTest : public ::testing::Test {
 protected:
  QELDrwSampleDrawing drawing;
  QELIContainer_var container = drawing.Container();
  QELIContainer_var defaults = DrwDfltContainerOf(container);
  QELIDrwDefaultContainer_var lookup = DrwDfltLookupOf(container);

  // Makes a feature from the stored default of type in the drawing's container; subKind picks
  // among defaults of one type, such as a dimension kind, and an empty handle comes back when the
  // type has no start-up.
  QELISpecObject_var Transfer(const char* type, const char* subKind = "") {
    QELIDrwDefault_var startUp(DrwDfltStartUp(container, type));
    return startUp ? startUp->TransfertDefaultValue(QELUnicodeString(subKind), container)
                   : QELISpecObject_var();
  }
};

// The key is empty when the feature has no attribute access or no attribute of that name, and the
// key GetAttrKey hands back is adopted.
QELISpecAttrKey_var KeyOf(const QELISpecObject_var& feature, const char* name) {
  QELISpecAttrAccess_var access(feature);
  return QELISpecAttrKey_var(access ? access->GetAttrKey(name) : nullptr, QELAdopt);
}

// A list attribute counts as set when it has at least one element, any other when its first value
// is present; an unknown name gives false before access is used.
bool HasValue(const QELISpecObject_var& feature, const char* name) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  QELISpecAttrAccess_var access(feature);
  if (!key) return false;
  return key->GetKind() == QELAttrKind::List ? access->GetListSize(key) > 0
                                             : access->HasValue(key, 0) != 0;
}

}  // namespace

// A callout set as default in the empty context keeps its plain settings in what a transfer makes,
// but the two texts it points to are left behind.
TEST_F(DrwDefaultKindsTest, ATransferredSectionCalloutHasNoTexts) {
  QELISpecObject_var callout = DrwDfltMake(container, "DrwSectionCallout");
  QELIDrwCallout_var asCallout(callout);
  ASSERT_TRUE(asCallout);
  // A visibility value checked after the transfer to show that plain values do come across.
  asCallout->SetVisibilityMode(3);
  asCallout->SetText1(QELIDrwSimpleText_var(DrwDfltMake(container, "DrwSimpleText")));
  asCallout->SetText2(QELIDrwSimpleText_var(DrwDfltMake(container, "DrwSimpleText")));
  ASSERT_TRUE(asCallout->GetText1() && asCallout->GetText2());
  QELIDrwDefault_var(callout)->SetAsDefaultFeature("");

  // Transfer goes through the callout start-up, so the copy comes from the stored default and not
  // from asCallout itself.
  QELIDrwCallout_var made(Transfer("DrwSectionCallout"));
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->GetText1());
  EXPECT_FALSE(made->GetText2());
  EXPECT_EQ(made->GetVisibilityMode(), 3);
  EXPECT_TRUE(asCallout->GetText1()) << "the callout set as default keeps its texts";
}

// An angle set as default is stripped of constraint and legacy link when stored, and a radius
// default that still holds both loses them only in what a transfer makes.
TEST_F(DrwDefaultKindsTest, DimensionDefaultsKeepNoConstraintNorLegacyLink) {
  // A radius default placed as it was stored by an earlier version: still linked.
  QELISpecObject_var constraint = DrwDfltMake(container, "DrwText");
  QELISpecObject_var radius = DrwDfltDimension(defaults, 6, constraint);
  // The angle is made in the drawing, not among the defaults, so storing it goes through the copy
  // that clears its links.
  QELISpecObject_var angle = DrwDfltDimension(container, 4, constraint);
  QELIDrwDefault_var(angle)->SetAsDefaultFeature("View");

  // An empty context is enough here, as angle lookups ignore the context they are given.
  QELISpecObject_var storedAngle = lookup->GetDefaultFeature("DrwDimension", "", "Angle");
  ASSERT_TRUE(storedAngle);
  EXPECT_FALSE(DrwDfltConstraint(storedAngle));
  EXPECT_FALSE(DrwDfltHasLegacyLink(storedAngle));
  EXPECT_TRUE(DrwDfltConstraint(radius)) << "only the stored angle default is cleared";
  EXPECT_TRUE(DrwDfltHasLegacyLink(radius));
  EXPECT_TRUE(DrwDfltConstraint(angle)) << "the dimension set as default keeps its own";

  // Sub-kind Radius selects the radius default made above, so the copy keeps its type 6 while the
  // links stay behind.
  QELISpecObject_var made = Transfer("DrwDimension", "Radius");
  ASSERT_TRUE(made);
  EXPECT_EQ(DrwDfltDimType(made), 6);
  EXPECT_FALSE(DrwDfltConstraint(made));
  EXPECT_FALSE(DrwDfltHasLegacyLink(made));
  EXPECT_TRUE(DrwDfltConstraint(radius)) << "a transfer leaves the default as it is";
}

// A sheet set as default in the Drawing context is stored as a new sheet holding a format feature
// of its own, equal in name, size and orientation to the drawing sheet's.
TEST_F(DrwDefaultKindsTest, ASheetDefaultIsAFreshSheetWithItsOwnEqualFormat) {
  QELISheet_var sheet = drawing.Sheet();
  double half = 0.5;
  sheet->SetScale(half);
  sheet->SetProjectionMethod(1);
  QELIDrwDefault_var(sheet)->SetAsDefaultFeature("Drawing");

  QELISpecObject_var stored = lookup->GetDefaultFeature("Sheet", "Drawing", QELUnicodeString());
  ASSERT_TRUE(stored);
  QELISheet_var asSheet(stored);
  EXPECT_DOUBLE_EQ(asSheet->GetScale(), 0.5);
  EXPECT_EQ(asSheet->GetProjectionMethod(), 1);
  QELISpecAttrAccess_var from(sheet), to(stored);
  // Both format features are read from index 0 of FormatSheet and adopted, then compared first by
  // identity and then by value.
  QELISpecObject_var ownFormat(to->GetSpecObject(KeyOf(stored, "FormatSheet"), 0), QELAdopt);
  QELISpecObject_var sheetFormat(
      from->GetSpecObject(KeyOf(QELISpecObject_var(sheet), "FormatSheet"), 0), QELAdopt);
  ASSERT_TRUE(ownFormat && sheetFormat);
  // Identity differs: the stored sheet got its own format rather than sharing the drawing's.
  EXPECT_FALSE(ownFormat->IsEqual(sheetFormat));
  // The new format lives in the defaults container, so it goes with the default sheet and not with
  // the drawing.
  QELIContainer_var home(ownFormat->GetFeatContainer(), QELAdopt);
  EXPECT_TRUE(home->IsEqual(defaults));
  QELIFormatable_var a(ownFormat), b(sheetFormat);
  EXPECT_EQ(a->GetFormatName(), b->GetFormatName());
  EXPECT_DOUBLE_EQ(a->GetWidth(), b->GetWidth());
  EXPECT_DOUBLE_EQ(a->GetHeight(), b->GetHeight());
  EXPECT_EQ(a->GetOrientation(), b->GetOrientation());

  // The sub-kind of a transfer plays no part; the sheet made is unnamed.
  QELISpecObject_var made = Transfer("Sheet", "Angle");
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->GetName().IsNull());
  EXPECT_DOUBLE_EQ(QELISheet_var(made)->GetScale(), 0.5);

  // A sheet without projection method replaces the default with one without.
  QELISpecObject_var plain = DrwDfltMake(container, "Sheet");
  QELIDrwDefault_var(plain)->SetAsDefaultFeature("Drawing");
  QELISpecObject_var replaced = lookup->GetDefaultFeature("Sheet", "Drawing", QELUnicodeString());
  ASSERT_TRUE(replaced);
  EXPECT_FALSE(replaced->IsEqual(stored));
  EXPECT_FALSE(HasValue(replaced, "ProjectionMethod"));
  // Exactly one sheet remains among the defaults, so the earlier stored sheet was removed, not
  // only unlisted.
  EXPECT_EQ(DrwDfltCount(defaults, "Sheet"), 1);
}

// A view stored as default in the Sheet context keeps plain values such as HiddenLinesMode but
// none of its links, callouts or sketch geometry, while the view itself is left unchanged.
TEST_F(DrwDefaultKindsTest, AViewDefaultKeepsItsValuesButNotItsLinksNorGeometry) {
  QELIView_var view = drawing.AddView(1, 120., 80.);
  QELISpecObject_var feature(view);
  QELISpecAttrAccess_var access(feature);
  access->SetInteger(KeyOf(feature, "HiddenLinesMode"), 2, 0);
  QELISpecObject_var line;
  // One line of geometry, so the stored copy's empty list and the view's count of one can be told
  // apart.
  ASSERT_EQ(QELISketch_var(view)->CreateLine(0., 0., 10., 5., line), S_OK);
  QELISpecObject_var generative = DrwDfltMake(container, "HlrViewFeat");
  access->SetSpecObject(KeyOf(feature, "HlrViewattr"), generative, 0);
  // Checked before storing so that its absence on the stored copy shows it was dropped rather than
  // never set.
  ASSERT_TRUE(HasValue(feature, "DrwDressUp"));
  QELIDrwDefault_var(view)->SetAsDefaultFeature("Sheet");

  QELISpecObject_var stored = lookup->GetDefaultFeature("View", "Sheet", QELUnicodeString());
  ASSERT_TRUE(stored);
  // Each name is streamed on failure to show which link survived.
  for (const char* name :
       {"HlrViewattr", "DrwDressUp", "Operator", "DrwCalloutList", "Part", "Doc"})
    EXPECT_FALSE(HasValue(stored, name)) << name;
  QELListValQELBaseUnknown_var geometry;
  QELISketch_var(stored)->GetGeometry(geometry);
  EXPECT_EQ(geometry.Size(), 0);
  QELISpecAttrAccess_var kept(stored);
  EXPECT_EQ(kept->GetInteger(KeyOf(stored, "HiddenLinesMode"), 0), 2);
  QELListValQELBaseUnknown_var still;
  QELISketch_var(view)->GetGeometry(still);
  EXPECT_EQ(still.Size(), 1) << "the view set as default keeps its geometry";

  // Radius is not a view sub-kind, yet the transfer still answers the stored view with its values.
  QELISpecObject_var made = Transfer("View", "Radius");
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->GetName().IsNull());
  EXPECT_EQ(QELISpecAttrAccess_var(made)->GetInteger(KeyOf(made, "HiddenLinesMode"), 0), 2);

  // A second view in the same context replaces the first default.
  QELIDrwDefault_var(drawing.AddView(1, 200., 80.))->SetAsDefaultFeature("Sheet");
  // One view default: storing the second view removed the first instead of adding beside it.
  EXPECT_EQ(DrwDfltCount(defaults, "View"), 1);
}
