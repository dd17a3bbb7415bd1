// The factories of each kind of annotation and dress-up line of a view.
#include <functional>

#include "QELDrwArrowFactory.h"
#include "QELDrwAxisLineFactory.h"
#include "QELDrwBalloonFactory.h"
#include "QELDrwCenterLineFactory.h"
#include "QELDrwDatumFeatureFactory.h"
#include "QELDrwDatumTargetFactory.h"
#include "QELDrwDressUpTextFactory.h"
#include "QELDrwFactoryTest.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwGDTFactory.h"
#include "QELDrwRoughnessFactory.h"
#include "QELDrwThreadFactory.h"
#include "QELIDrwDefault.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwSimpleText.h"
#include "QELILineicGraphicProperties.h"
#include "QELTextFactory.h"

namespace {

using namespace drw_fact_test;

// Fixture for the per-kind factories; view, dressUp and container come from DrwFactoryTest, and
// each test builds its factories directly rather than through the view's annotation factory.
class AnnotationFactoriesTest : public DrwFactoryTest {
 protected:
  // Context the factories are built on: the view in every test except CentreLineNeedsAView, which
  // passes the container instead.
  QELBaseUnknown_var Context() const { return QELBaseUnknown_var(view); }
  // Raw identities of the dress-up's centre-line list, so EXPECT_EQ compares objects rather than
  // interface pointers; axis lines land in this list too, as the axis-line test checks.
  std::vector<QELBaseUnknown*> Lines() { return Objects(dressUp->GetCenterLineList()); }
  // Raw identities of the dress-up's text list; complex texts, balloons, datum features, datum
  // targets and tolerance frames all land here.
  std::vector<QELBaseUnknown*> Texts() { return Objects(dressUp->GetTextList()); }
  // Thickness, line type and colour.
  static std::vector<int> Look(const QELBaseUnknown_var& feature) {
    QELILineicGraphicProperties_var properties(feature);
    // Layout is {thickness, line type, red, green, blue}; every slot starts at -1, so a getter
    // that writes nothing leaves -1 and fails the comparison with generatedLook.
    std::vector<int> look(5, -1);
    properties->GetThickness(look[0]);
    properties->GetLineType(look[1]);
    properties->GetColor(look[2], look[3], look[4]);
    return look;
  }
  // The characters a complex text shows.
  static QELUnicodeString Shown(const QELBaseUnknown_var& text) {
    QELUnicodeString shown;
    // Reads with the same 0, 0 arguments the tests pass to SetString, so a written string reads
    // back as it was written.
    QELIDrwText_var(text)->GetString(shown, 0, 0);
    return shown;
  }
  static QELUnicodeString SubText(const QELBaseUnknown_var& annotation, int index) {
    // Sub-texts are read from index 1; the datum target also carries a second one at index 2.
    return QELIDrwSimpleText_var(annotation)->GetSubText(index)->GetText(0);
  }
  // What every generated line is expected to carry: thickness 1, line type 4 and colour 0, 0, 0,
  // in Look's slot order.
  const std::vector<int> generatedLook{1, 4, 0, 0, 0};
};

// The second element is kept only when it resolves to something; a path resolving to nothing is
// dropped without failing, and the line is still made with the first element alone.
TEST_F(AnnotationFactoriesTest, AxisLineTakesTheSecondElementOnlyWhenItResolves) {
  QELISpecObject_var first = Element(), second = Element();
  struct Case {
    const char* name;
    QELBaseUnknown_var second;
    std::vector<QELBaseUnknown*> references;
  } cases[] = {{"none", {}, {Impl(first)}},
               {"an element", QELBaseUnknown_var(second), {Impl(first), Impl(second)}},
               {"a path that resolves to nothing", QELBaseUnknown_var(Path()), {Impl(first)}}};
  // A fresh factory for each case, while the view's dress-up keeps every line from earlier cases.
  for (const Case& c : cases) {
    QELDrwAxisLineFactory factory(Context());
    QELIDrwAxisLine_var line = factory.CreateDrwAxisLine(QELBaseUnknown_var(first), c.second);
    ASSERT_TRUE(line) << c.name;
    QELListVal<QELISpecObject_var> references;
    line->GetReferences(references);
    EXPECT_EQ(Objects(references), c.references) << c.name;
    // The list grows by one line per case, so the line just made must be the last entry.
    EXPECT_EQ(Lines().back(), Impl(line)) << "in the view's dress-up";
    // DrwFactTestBuilds counts how often the feature was built; exactly one build is expected per
    // creation.
    EXPECT_EQ(IntAt(line, "DrwFactTestBuilds"), 1) << "built";
    EXPECT_EQ(Look(line), generatedLook);
  }
}

// A path that resolves to nothing as the first element makes each of the three factories answer
// null and leave behind neither a dress-up entry nor a feature of its type.
TEST_F(AnnotationFactoriesTest, UnresolvableFirstElementCreatesNothing) {
  QELBaseUnknown_var path(Path());
  QELDrwAxisLineFactory axis(Context());
  QELDrwCenterLineFactory centre(Context());
  QELDrwThreadFactory thread(Context());
  EXPECT_FALSE(axis.CreateDrwAxisLine(path, QELBaseUnknown_var(Element())));
  EXPECT_FALSE(centre.CreateDrwCenterLine(path, {}));
  EXPECT_FALSE(thread.CreateDrwThread(path, {}, 1, 1));
  EXPECT_TRUE(Lines().empty());
  for (const char* type : {"DrwAxisLine", "DrwCenterLine", "DrwThread"})
    EXPECT_EQ(CountOfType(type), 0) << type;
}

// Unlike the axis line's second element, the centre line's direction reference is kept exactly as
// given, even when it is a path resolving to nothing; the circle is stored at EltList index 1.
TEST_F(AnnotationFactoriesTest, CentreLineTurnedByAnUnresolvableElementTakesItAsItIs) {
  QELISpecObject_var circle = Element(), direction = Path();
  QELDrwCenterLineFactory factory(Context());
  QELIDrwCenterLine_var line =
      factory.CreateDrwCenterLine(QELBaseUnknown_var(circle), QELBaseUnknown_var(direction));
  ASSERT_TRUE(line);
  QELISpecObject_var turnedBy;
  line->GetDirectionReference(turnedBy);
  EXPECT_EQ(Impl(turnedBy), Impl(direction));
  EXPECT_EQ(Impl(FeatureAt(line, "EltList", 1)), Impl(circle));
  EXPECT_EQ(Lines(), std::vector<QELBaseUnknown*>{Impl(line)});
  EXPECT_EQ(Look(line), generatedLook) << "not a default copy: drawn as generated lines are";
}

TEST_F(AnnotationFactoriesTest, CentreLineOrThreadWhoseGeometryFailsLeavesTheDressUp) {
  // Zero radius gives no geometry, so building fails after the feature would already exist; each
  // check below proves the feature was removed again.
  QELBaseUnknown_var point(Element(0.));  // no radius: no geometry
  QELDrwCenterLineFactory centre(Context());
  QELDrwThreadFactory thread(Context());
  EXPECT_FALSE(centre.CreateDrwCenterLine(point, {}));
  EXPECT_FALSE(thread.CreateDrwThread(point, {}, 1, 1));
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(CountOfType("DrwCenterLine"), 0);
  EXPECT_EQ(CountOfType("DrwThread"), 0);
}

// Quadrants 0 to 4 are stored and anything outside is left unset; for example 5 and -1 both leave
// no Quadrant value, while 0 is stored. ThreadType 2 is stored in every case.
TEST_F(AnnotationFactoriesTest, ThreadKeepsOnlyAQuadrantFromZeroToFour) {
  struct Case {
    int quadrant;
    int stored;  // -1: none
  } cases[] = {{2, 2}, {5, -1}, {-1, -1}, {0, 0}};
  for (const Case& c : cases) {
    QELDrwThreadFactory factory(Context());
    QELIDrwThread_var thread =
        factory.CreateDrwThread(QELBaseUnknown_var(Element()), {}, c.quadrant, 2);
    ASSERT_TRUE(thread) << c.quadrant;
    EXPECT_EQ(IntAt(thread, "ThreadType"), 2);
    // HasValue is checked first because an unset Quadrant has no value to read; -1 stands for
    // "unset" in the case table.
    EXPECT_EQ(HasValue(thread, "Quadrant") ? IntAt(thread, "Quadrant") : -1, c.stored)
        << c.quadrant;
    EXPECT_EQ(Look(thread), generatedLook);
  }
}

TEST_F(AnnotationFactoriesTest, CentreLineNeedsAView) {
  // Built on the container rather than a view: the factory answers null and creates no centre
  // line.
  QELDrwCenterLineFactory factory{QELBaseUnknown_var(container)};
  EXPECT_FALSE(factory.CreateDrwCenterLine(QELBaseUnknown_var(Element()), {}));
  EXPECT_EQ(CountOfType("DrwCenterLine"), 0);
}

// Both the empty and the positioned overload give each new text a single AnchorLeaderDelta of 3.0;
// only the positioned one gets a position and shown characters.
TEST_F(AnnotationFactoriesTest, NewTextsStandTheirLeadersOffByThree) {
  QELDrwDressUpTextFactory factory(Context());
  QELIDrwText_var empty = factory.CreateDrwText();
  QELIDrwText_var placed = factory.CreateDrwText(30., 40., QELUnicodeString("Note"));
  ASSERT_TRUE(empty && placed);
  EXPECT_EQ(Texts(), (std::vector<QELBaseUnknown*>{Impl(empty), Impl(placed)}));
  // CountOf counts the values in the list and RealAt reads them from index 1, so exactly one delta
  // equal to 3.0 is required.
  EXPECT_EQ(CountOf(empty, "AnchorLeaderDelta"), 1);
  EXPECT_EQ(RealAt(empty, "AnchorLeaderDelta", 1), 3.0);
  EXPECT_EQ(CountOf(placed, "AnchorLeaderDelta"), 1);
  EXPECT_EQ(RealAt(placed, "AnchorLeaderDelta", 1), 3.0);
  EXPECT_EQ(RealAt(placed, "AnnPositionX"), 30.);
  EXPECT_EQ(RealAt(placed, "AnnPositionY"), 40.);
  EXPECT_EQ(Shown(placed), QELUnicodeString("Note"));
  // The empty text has no RTFString value at all.
  EXPECT_EQ(HasValue(empty, "RTFString"), 0);
}

TEST_F(AnnotationFactoriesTest, TextFromTheDrawingsDefaultComesOutEmpty) {
  // A text marked as the drawing's default, holding its own string "Default" and a delta of 8.
  QELISpecObject_var model = Make(DfDrwText);
  QELIDrwText_var(model)->SetString(QELUnicodeString("Default"), 0, 0);
  SetReal(model, "AnchorLeaderDelta", 8.);
  QELIDrwDefault_var(model)->SetAsDefaultFeature("");

  QELDrwDressUpTextFactory factory(Context());
  QELISpecObject_var probe;
  bool isDefault = false;
  // Confirms the factory sees the marked text as the default before creating, so the checks below
  // cover the default path and not the ordinary start-up.
  ASSERT_EQ(factory.GetInstance(probe, isDefault), S_OK);
  ASSERT_TRUE(isDefault) << "the drawing's default text is the model";
  QELIDrwText_var text = factory.CreateDrwText(1., 2., QELUnicodeString());
  ASSERT_TRUE(text);
  // Created from the default, the text still shows no characters, has no leaders, and gets a delta
  // of 3.0 instead of the model's 8.
  EXPECT_EQ(Shown(text), QELUnicodeString());
  EXPECT_EQ(QELIDrwEltWithLeader_var(text)->GetNbLeaders(), 0);
  EXPECT_EQ(CountOf(text, "AnchorLeaderDelta"), 1);
  EXPECT_EQ(RealAt(text, "AnchorLeaderDelta", 1), 3.0);
}

TEST_F(AnnotationFactoriesTest, CopyOfATextKeepsNamePositionContentAndLook) {
  QELISpecObject_var source = Make(DfDrwText);
  QELIDrwText_var(source)->SetString(QELUnicodeString("Copied"), 0, 0);
  QELILineicGraphicProperties_var(source)->SetColor(200, 10, 20);
  const double position[2] = {5., 6.};
  QELListVal<QELISpecObject_var> contexts;

  QELDrwDressUpTextFactory factory(Context());
  // The copying overload, with a position and a contexts list; the next line uses the overload
  // that takes only the source.
  QELIDrwText_var copy = factory.CreateDrwText(source, position, &contexts);
  QELIDrwText_var plain = factory.CreateDrwText(source);
  ASSERT_TRUE(copy && plain);
  // The result is a new feature, not the source itself.
  EXPECT_NE(Impl(copy), Impl(source));
  EXPECT_EQ(QELISpecObject_var(copy)->GetName(), source->GetName());
  EXPECT_EQ(RealAt(copy, "AnnPositionX"), 5.);
  EXPECT_EQ(RealAt(copy, "AnnPositionY"), 6.);
  EXPECT_EQ(Shown(copy), QELUnicodeString("Copied"));
  EXPECT_EQ(Shown(plain), QELUnicodeString("Copied"));
  int r = 0, g = 0, b = 0;
  QELILineicGraphicProperties_var(copy)->GetColor(r, g, b);
  EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({200, 10, 20}));
  // Both copies are placed in the view's text list in creation order, and nothing else is.
  EXPECT_EQ(Texts(), (std::vector<QELBaseUnknown*>{Impl(copy), Impl(plain)}));
}

TEST_F(AnnotationFactoriesTest, SymbolsCarryTheirTextAndALeaderAnchoredAtNine) {
  // Balloon, datum feature and datum target take anchor X, anchor Y, position X, position Y, then
  // their texts; the datum target's last argument 1 is stored as HasDiameter.
  QELDrwBalloonFactory balloons(Context());
  QELDrwDatumFeatureFactory datums(Context());
  QELDrwDatumTargetFactory targets(Context());
  QELIDrwBalloon_var balloon =
      balloons.CreateDrwBalloon(10., 20., 30., 40., QELUnicodeString("12"));
  QELIDrwDatumFeature_var datum =
      datums.CreateDrwDatumFeature(1., 2., 3., 4., QELUnicodeString("A"));
  QELIDrwDatumTarget_var target = targets.CreateDrwDatumTarget(
      5., 6., 7., 8., QELUnicodeString("A1"), QELUnicodeString("B2"), 1);
  ASSERT_TRUE(balloon && datum && target);

  EXPECT_EQ(SubText(balloon, 1), QELUnicodeString("12"));
  EXPECT_EQ(SubText(datum, 1), QELUnicodeString("A"));
  EXPECT_EQ(SubText(target, 1), QELUnicodeString("A1"));
  EXPECT_EQ(SubText(target, 2), QELUnicodeString("B2"));
  EXPECT_EQ(IntAt(target, "HasDiameter"), 1);
  struct Placed {
    QELBaseUnknown_var symbol;
    double anchorX, anchorY, x, y;
  } placed[] = {{QELBaseUnknown_var(balloon), 10., 20., 30., 40.},
                {QELBaseUnknown_var(datum), 1., 2., 3., 4.},
                {QELBaseUnknown_var(target), 5., 6., 7., 8.}};
  // Each symbol gets its position from the third and fourth arguments and exactly one leader,
  // whose first point is the anchor from the first two.
  for (const Placed& p : placed) {
    EXPECT_EQ(RealAt(p.symbol, "AnnPositionX"), p.x);
    EXPECT_EQ(RealAt(p.symbol, "AnnPositionY"), p.y);
    ASSERT_EQ(QELIDrwEltWithLeader_var(p.symbol)->GetNbLeaders(), 1);
    QELIDrwLeader_var leader;
    QELIDrwEltWithLeader_var(p.symbol)->GetLeader(leader, 1);
    // Anchor point 9 for every one of the three kinds.
    EXPECT_EQ(leader->GetAnchorPoint(), 9);
    EXPECT_EQ(leader->GetSymbolType(), -1) << "a new symbol remembers no leader";
    EXPECT_EQ(RealAt(leader, "XList", 1), p.anchorX);
    EXPECT_EQ(RealAt(leader, "YList", 1), p.anchorY);
    // Built once, and given a TextStyle feature.
    EXPECT_EQ(IntAt(p.symbol, "DrwFactTestBuilds"), 1);
    EXPECT_TRUE(FeatureAt(p.symbol, "TextStyle"));
  }
  EXPECT_EQ(Texts(), (std::vector<QELBaseUnknown*>{Impl(balloon), Impl(datum), Impl(target)}));
}

TEST_F(AnnotationFactoriesTest, ToleranceFrameIsPlacedWithAStyle) {
  // The tolerance frame takes no arguments and is still given a TextStyle and placed in the text
  // list.
  QELDrwGDTFactory factory(Context());
  QELIDrwGDT_var frame = factory.CreateDrwGDT();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(FeatureAt(frame, "TextStyle"));
  EXPECT_EQ(Texts(), std::vector<QELBaseUnknown*>{Impl(frame)});
}

// Kinds whose feature is not built yet: their start-ups exist, but nothing answers the
// kind's interface. Asking for one answers nothing and leaves the drawing as it was,
// the style and sub-texts a symbol would have been given included.
TEST_F(AnnotationFactoriesTest, KindsNotBuiltLeaveTheDrawingAsTheyFoundIt) {
  SetStandInsActive(false);
  // Six empty strings and two points: input enough for the roughness and arrow calls to be made.
  const QELUnicodeString texts[6];
  const double bottom[2] = {0., 0.}, head[2] = {10., 0.};
  const struct {
    const char* name;
    std::function<bool()> create;  // true when something was answered
  } cases[] = {
      {"tolerance frame", [&] { return bool(QELTextFactory::CreateGDT(container)); }},
      {"balloon", [&] { return bool(QELTextFactory::CreateBalloon(container)); }},
      {"datum feature", [&] { return bool(QELTextFactory::CreateDatumFeature(container)); }},
      {"datum target", [&] { return bool(QELTextFactory::CreateDatumTarget(container)); }},
      {"view's tolerance frame", [&] { return bool(QELDrwGDTFactory(Context()).CreateDrwGDT()); }},
      {"view's balloon",
       [&] {
         return bool(
             QELDrwBalloonFactory(Context()).CreateDrwBalloon(0, 0, 5, 5, QELUnicodeString("1")));
       }},
      {"view's datum feature",
       [&] {
         return bool(QELDrwDatumFeatureFactory(Context()).CreateDrwDatumFeature(
             0, 0, 5, 5, QELUnicodeString("A")));
       }},
      {"view's datum target",
       [&] {
         return bool(QELDrwDatumTargetFactory(Context()).CreateDrwDatumTarget(
             0, 0, 5, 5, QELUnicodeString("A1"), QELUnicodeString(), 0));
       }},
      {"roughness",
       [&] {
         return bool(
             QELDrwRoughnessFactory(Context()).CreateDrwRoughness(5, 5, 2.5, texts, 1, 0, 0));
       }},
      {"arrow",
       [&] {
         return bool(
             QELDrwArrowFactory(Context()).CreateDrwArrow(1, bottom, nullptr, head, nullptr));
       }},
  };
  // The container's member count before and after each attempt shows that no partly made feature,
  // style or sub-text was left in the drawing.
  for (const auto& c : cases) {
    const int members = container->GetMemberCount();
    EXPECT_FALSE(c.create()) << c.name;
    EXPECT_EQ(container->GetMemberCount(), members) << c.name;
  }
  EXPECT_EQ(Texts().size(), 0u) << "nothing placed in the view";
  // Nothing in this test is an ASSERT, so this restoring line is always reached.
  SetStandInsActive(true);
}

}  // namespace
