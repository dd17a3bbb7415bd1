// The default features of a drawing: which default a lookup answers, how set-as-default
// replaces one, and what a transfer makes of it.
#include <gtest/gtest.h>

#include "QELDrwDefault.h"
#include "QELDrwDefaultTestFeatures.h"
#include "QELDrwSession.h"
#include "QELIDrwDefault.h"
#include "QELILineicGraphicProperties.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"

namespace {

// Fixture with a fresh sample drawing; defaults and lookup are one default container through two
// interfaces, and members must keep this order because each initializer reads the one above it.
class DrwDefaultTest : public ::testing::Test {
 protected:
  QELDrwSampleDrawing drawing;
  QELIContainer_var container = drawing.Container();
  QELIContainer_var defaults = DrwDfltContainerOf(container);
  QELIDrwDefaultContainer_var lookup = DrwDfltLookupOf(container);

  // Each call makes a new DrwText feature as constraint, so no two dimensions share one.
  QELISpecObject_var Dimension(int type, bool cumulated = false) {
    return DrwDfltDimension(container, type, DrwDfltMake(container, "DrwText"), cumulated);
  }
  // Stores the feature as default of its kind under context, the empty string unless one is given.
  static void SetAsDefault(const QELISpecObject_var& feature, const char* context = "") {
    QELIDrwDefault_var(feature)->SetAsDefaultFeature(context);
  }
};

QELUnicodeString ContextOf(const QELISpecObject_var& feature) {
  QELISpecAttrAccess_var access(feature);
  QELISpecAttrKey_var key(access->GetAttrKey("Context"), QELAdopt);
  return key ? access->GetString(key, 0) : QELUnicodeString("<none>");
}

}  // namespace

// The defaults live in a container of their own, distinct from the drawing's, and answer the
// lookup interface.
TEST_F(DrwDefaultTest, TheDrawingAnswersItsDefaultContainer) {
  ASSERT_TRUE(defaults);
  ASSERT_TRUE(lookup);
  EXPECT_FALSE(defaults->IsEqual(container));
}

// Each dimension type maps to a fixed sub-kind; the cumulated flag turns types 2 and 4 into their
// Cumulate variants while type 15 stays empty either way, and other features give their own type
// name or nothing.
TEST_F(DrwDefaultTest, DimensionsAreStoredUnderTheKindOfTheirType) {
  struct Case {
    int type;
    bool cumulated;
    const char* subKind;
  };
  const Case cases[] = {
      {0, false, "Distance"},        {3, false, "Distance"},     {4, false, "Angle"},
      {5, false, "Radius"},          {8, false, "Radius"},       {9, false, "Diameter"},
      {13, false, "Diameter"},       {14, false, "Chamfer"},     {15, false, ""},
      {2, true, "DistanceCumulate"}, {4, true, "AngleCumulate"}, {15, true, ""}};
  // The type is streamed on failure so the failing row is named.
  for (const Case& c : cases)
    EXPECT_EQ(QELDrwDefault::SubKindOf(Dimension(c.type, c.cumulated)).ToUTF8(), c.subKind)
        << c.type;
  // A balloon's sub-kind is its own type name, which keeps balloon lookups apart from simple
  // texts.
  EXPECT_EQ(QELDrwDefault::SubKindOf(DrwDfltMake(container, "DrwBalloon")).ToUTF8(), "DrwBalloon");
  EXPECT_EQ(QELDrwDefault::SubKindOf(DrwDfltMake(container, "DrwAreaFill")).ToUTF8(), "");
}

// Angle default, then radius, then a second angle: the second replaces the first, so the count
// stays at two, new angle plus radius, instead of three.
TEST_F(DrwDefaultTest, ASecondAngleDefaultReplacesTheFirstARadiusOneLeavesIt) {
  SetAsDefault(Dimension(4), "View");
  SetAsDefault(Dimension(6), "View");
  QELISpecObject_var angle = lookup->GetDefaultFeature("DrwDimension", "View", "Angle");
  ASSERT_TRUE(angle);
  SetAsDefault(Dimension(4), "View");
  EXPECT_EQ(DrwDfltCount(defaults, "DrwDimension"), 2);
  QELISpecObject_var second = lookup->GetDefaultFeature("DrwDimension", "View", "Angle");
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->IsEqual(angle));
  // The radius is still found, even with an empty context, so replacing the angle left it in
  // place.
  EXPECT_EQ(DrwDfltDimType(lookup->GetDefaultFeature("DrwDimension", "", "Radius")), 6);
}

// Dimensions are made straight in the defaults container; with two angles listed, an Angle lookup
// answers the second whatever type name or context it is given.
TEST_F(DrwDefaultTest, AnAngleLookupIgnoresTheContextAndTheLastListedWins) {
  QELISpecObject_var first = DrwDfltDimension(defaults, 4, {});
  QELISpecObject_var second = DrwDfltDimension(defaults, 4, {});
  DrwDfltDimension(defaults, 1, {});
  for (const char* context : {"", "Sheet", "Anything"}) {
    QELISpecObject_var found = lookup->GetDefaultFeature("Whatever", context, "Angle");
    EXPECT_TRUE(found && found->IsEqual(second)) << context;
  }
  // An empty sub-kind asks by type: the first dimension listed, whatever its kind.
  QELISpecObject_var byType = lookup->GetDefaultFeature("DrwDimension", "", QELUnicodeString());
  EXPECT_TRUE(byType && byType->IsEqual(first));
}

// Chamfer defaults are found by their type; a cumulated kind finds only cumulated
// dimensions of its kind, while the plain kind finds either.
TEST_F(DrwDefaultTest, ChamferAndCumulatedDefaultsAreFoundAgain) {
  // Made straight among the defaults, so the lookup is checked on its own, without set-as-default.
  QELISpecObject_var chamfer = DrwDfltDimension(defaults, 14, {});
  QELISpecObject_var cumulated = DrwDfltDimension(defaults, 2, {}, true);
  EXPECT_TRUE(lookup->GetDefaultFeature("", "", "Chamfer")->IsEqual(chamfer));
  EXPECT_TRUE(lookup->GetDefaultFeature("", "", "DistanceCumulate")->IsEqual(cumulated));
  // No cumulated radius exists, so RadiusCumulate answers nothing although a cumulated distance
  // does.
  EXPECT_FALSE(lookup->GetDefaultFeature("", "", "RadiusCumulate"));
  // A plain distance listed after the cumulated one: DistanceCumulate still skips it, while
  // Distance now answers it as last listed, giving type 1.
  DrwDfltDimension(defaults, 1, {});
  EXPECT_TRUE(lookup->GetDefaultFeature("", "", "DistanceCumulate")->IsEqual(cumulated));
  EXPECT_EQ(DrwDfltDimType(lookup->GetDefaultFeature("", "", "Distance")), 1);
}

// A simple text default must not answer a balloon lookup, and storing a balloon later must not
// replace the simple text default.
TEST_F(DrwDefaultTest, ABalloonLookupNeverAnswersASimpleText) {
  SetAsDefault(DrwDfltMake(container, "DrwSimpleText"));
  EXPECT_FALSE(lookup->GetDefaultFeature("DrwSimpleText", "", "DrwBalloon"));
  EXPECT_TRUE(lookup->GetDefaultFeature("", "", "DrwSimpleText"));
  SetAsDefault(DrwDfltMake(container, "DrwBalloon"));
  QELISpecObject_var balloon = lookup->GetDefaultFeature("DrwSimpleText", "", "DrwBalloon");
  ASSERT_TRUE(balloon);
  EXPECT_EQ(balloon->GetType().ToUTF8(), "DrwBalloon");
  // Count of one: the balloon counts under its own type DrwBalloon, and the simple text stayed.
  EXPECT_EQ(DrwDfltCount(defaults, "DrwSimpleText"), 1);
}

// A view on a sheet is stored under the Sheet context whatever context is passed, here unused, and
// as a copy rather than the view itself.
TEST_F(DrwDefaultTest, AViewOnASheetSetAsDefaultIsFoundInTheSheetContext) {
  QELIView_var view = drawing.AddView(1, 100., 100.);
  lookup->SetFeatureAsDefault(QELISpecObject_var(view), "unused");
  QELISpecObject_var found = lookup->GetDefaultFeature("View", "Sheet", QELUnicodeString());
  ASSERT_TRUE(found);
  EXPECT_EQ(ContextOf(found).ToUTF8(), "Sheet");
  EXPECT_FALSE(found->IsEqual(view));
  EXPECT_FALSE(lookup->GetDefaultFeature("View", "Drawing", QELUnicodeString()));
  // An empty context still finds it, unlike the unrelated Drawing context.
  EXPECT_TRUE(lookup->GetDefaultFeature("View", "", QELUnicodeString()));
}

// With no container, the transfer makes its feature at the top of the session's drawing, carrying
// the stored default's colour and thickness.
TEST_F(DrwDefaultTest, ATransferWithoutContainerLandsInTheSessionsDrawingWithTheDefaultsLines) {
  // Precondition: the session's drawing is the fixture drawing, or the container check below would
  // prove nothing.
  ASSERT_TRUE(QELDrwSession::GetSession()->GetDrwContainer()->IsEqual(container));
  QELISpecObject_var fill = DrwDfltMake(container, "DrwAreaFill");
  QELILineicGraphicProperties_var(fill)->SetColor(200, 10, 20);
  QELILineicGraphicProperties_var(fill)->SetThickness(4);
  SetAsDefault(fill, "View");

  QELISpecObject_var startUp = DrwDfltStartUp(container, "DrwAreaFill");
  // An empty container handle is passed on purpose; the result must still land in the drawing.
  QELISpecObject_var made =
      QELIDrwDefault_var(startUp)->TransfertDefaultValue(QELUnicodeString(), {});
  ASSERT_TRUE(made);
  QELIContainer_var where(made->GetFeatContainer(), QELAdopt);
  EXPECT_TRUE(where->IsEqual(container));
  QELISpecObject_var father(made->GetFather(), QELAdopt);
  // No father: the made feature is not attached under another feature.
  EXPECT_FALSE(father);
  int r = 0, g = 0, b = 0, thickness = 0;
  QELILineicGraphicProperties_var(made)->GetColor(r, g, b);
  QELILineicGraphicProperties_var(made)->GetThickness(thickness);
  // Packs the channels into one number so a single check covers all three: 200*65536 + 10*256 + 20
  // = 13109780.
  EXPECT_EQ(r * 65536 + g * 256 + b, 200 * 65536 + 10 * 256 + 20);
  EXPECT_EQ(thickness, 4);
  EXPECT_EQ(DrwDfltCount(defaults, "DrwAreaFill"), 1) << "a transfer never changes the defaults";
}

// DrwWelding is never set as default here, so its transfer makes nothing.
TEST_F(DrwDefaultTest, WithoutADefaultATransferMakesNothing) {
  QELISpecObject_var startUp = DrwDfltStartUp(container, "DrwWelding");
  EXPECT_FALSE(QELIDrwDefault_var(startUp)->TransfertDefaultValue(QELUnicodeString(), container));
}

// The former default must survive a copy that fails: it goes only once its successor
// is stored.
TEST_F(DrwDefaultTest, AFailingCopyKeepsTheFormerDefault) {
  // This first area fill becomes the former default that must be kept.
  SetAsDefault(DrwDfltMake(container, "DrwAreaFill"));
  QELISpecObject_var former = lookup->GetDefaultFeature("DrwAreaFill", "", QELUnicodeString());
  ASSERT_TRUE(former);

  QELISpecObject_var broken = DrwDfltMake(container, "DrwAreaFill");
  QELISpecAttrAccess_var access(broken);
  // A component attribute added only to this feature, holding a compiled feature whose Copy
  // returns null, so copying broken for storage fails.
  QELISpecAttrKey_var key(access->AddAttribute("Extra", QELAttrKind::Component, QELAttrKind::None),
                          QELAdopt);
  ASSERT_EQ(access->SetSpecObject(key, DrwDfltUncopiable(container), 0), S_OK);
  SetAsDefault(broken);

  QELISpecObject_var now = lookup->GetDefaultFeature("DrwAreaFill", "", QELUnicodeString());
  // Still the former default and still one area fill: the failed store neither replaced nor added.
  EXPECT_TRUE(now && now->IsEqual(former));
  EXPECT_EQ(DrwDfltCount(defaults, "DrwAreaFill"), 1);
}

// DrwArrow answers no QELIDrwDefault interface at all, while MarkupArrow and HatchingPattern do.
TEST_F(DrwDefaultTest, FeaturesOutsideTheGeneralRuleAnswerNoDefaults) {
  EXPECT_FALSE(QELIDrwDefault_var(DrwDfltMake(container, "DrwArrow")));
  EXPECT_TRUE(QELIDrwDefault_var(DrwDfltMake(container, "MarkupArrow")));
  EXPECT_TRUE(QELIDrwDefault_var(DrwDfltMake(container, "HatchingPattern")));
}
