// Leaders of annotations: the polyline from the attachment point to the tip, the end
// symbol there, and, on a text's leader, the anchor point and stub it attaches by.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "QEL2DArrowSymbolGP.h"
#include "QEL2DSymbolGP.h"
#include "QELDrwFactoryStandIns.h"
#include "QELDrwFactoryTest.h"
#include "QELDrwLeaderRep.h"
#include "QELDrwRepTestSupport.h"
#include "QELDrwServices.h"
#include "QELDrwTextFactory.h"
#include "QELIDrwAnnFrame.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwLeader.h"
#include "QELILineicGraphicProperties.h"
#include "QELLineicGraphicAttribut.h"
#include "QELMathPoint2D.h"
#include "QELMathVector2D.h"
#include "QELMetaClass.h"
#include "QELTextFactory.h"
#include "QELTrace.h"

namespace {

using Points = std::vector<QELMathPoint2D>;

// Owns the points of a platform list for the length of a test.
struct PointList {
  explicit PointList(const Points& points = {}) {
    for (const QELMathPoint2D& p : points) list.Append(new QELMathPoint2D(p));
  }
  ~PointList() {
    for (int i = 1; i <= list.Size(); ++i) delete list[i];
  }
  PointList(const PointList&) = delete;
  PointList& operator=(const PointList&) = delete;
  QELListPtr<QELMathPoint2D> list;
};

// The type of the end symbol (the rep's second primitive), 0 when there is none.
int EndSymbolType(const QEL2DCustomRep& rep) {
  if (rep.GetGPSize() < 2) return 0;
  if (auto* arrow = dynamic_cast<const QEL2DArrowSymbolGP*>(rep.GetGP(2))) return arrow->GetType();
  if (auto* symbol = dynamic_cast<const QEL2DSymbolGP*>(rep.GetGP(2))) return symbol->GetType();
  return 0;
}

const QELGraphicAttributeSet defaultSet(0xFD014000u, 0x000000FFu);

}  // namespace

// The polyline runs from the attachment point back through the points to the first, the
// tip; an arrow there points along the last segment (its head lies behind the tip, turned
// by the half opening in degrees), another symbol sits centred on it.
TEST(LeaderRep, PolylineEndsAtTheFirstPointWithItsSymbol) {
  const struct {
    const char* label;
    Points points;
    int symbolType;
    float angle;
    std::vector<RepPrimitive> primitives;
    int endType;
    std::vector<double> bound;
  } cases[] = {
      {"arrow along the last segment",
       {{0, 0}, {5, 5}},
       14,
       30,
       {{"QEL2DPolylineGP", {10, 5, 5, 5, 0, 0}}, {"QEL2DArrowSymbolGP", {0, 0, 1.93185, 1.93185}}},
       14,
       {0, 10, 0, 5}},
      {"-1 stands for the open arrow",
       {{0, 0}, {5, 5}},
       -1,
       30,
       {{"QEL2DPolylineGP", {10, 5, 5, 5, 0, 0}}, {"QEL2DArrowSymbolGP", {0, 0, 1.93185, 1.93185}}},
       14,
       {0, 10, 0, 5}},
      {"filled arrow",
       {{0, 0}, {5, 5}},
       16,
       30,
       {{"QEL2DPolylineGP", {10, 5, 5, 5, 0, 0}}, {"QEL2DArrowSymbolGP", {0, 0, 1.93185, 1.93185}}},
       16,
       {0, 10, 0, 5}},
      {"other symbol",
       {{0, 0}, {5, 5}},
       7,
       30,
       {{"QEL2DPolylineGP", {10, 5, 5, 5, 0, 0}}, {"QEL2DSymbolGP", {-1, -1, 1, 1}}},
       7,
       {0, 10, 0, 5}},
      {"one point: from the attachment point",
       {{0, 0}},
       14,
       0,
       {{"QEL2DPolylineGP", {10, 5, 0, 0}}, {"QEL2DArrowSymbolGP", {0, 0, 1.78885, 0.89443}}},
       14,
       {0, 10, 0, 5}},
      {"tip on the point before: no direction, no arrow",
       {{5, 5}, {5, 5}},
       14,
       30,
       {{"QEL2DPolylineGP", {10, 5, 5, 5, 5, 5}}},
       0,
       {5, 10, 5, 5}},
      {"no points: nothing", {}, 14, 30, {}, 0, {}},
  };
  for (const auto& c : cases) {
    PointList points(c.points);
    QELDrwLeaderRep rep(points.list, QELMathPoint2D(10, 5), c.symbolType, 2.f, c.angle);
    ExpectPrimitives(rep, c.primitives, c.label);
    EXPECT_EQ(EndSymbolType(rep), c.endType) << c.label;
    ExpectValuesNear(BoundOf(rep), c.bound, std::string(c.label) + " bound");
    for (const QELGraphicAttributeSet& set : SetsOf(rep)) EXPECT_EQ(set, defaultSet) << c.label;
  }
}

// Attached to a framed box, the leader leaves anchor point 5, (10, 2), along its stub
// (1, 0); the stub is drawn when it is longer than the length tolerance 0.001.
TEST(LeaderRep, StubLongerThanTheLengthToleranceIsDrawn) {
  const struct {
    double length;
    std::vector<RepPrimitive> primitives;
  } cases[] = {
      {0.0005,
       {{"QEL2DPolylineGP", {10.0005, 2, 20, 2, 30, 2}}, {"QEL2DArrowSymbolGP", {28, 2, 30, 2}}}},
      {3.,
       {{"QEL2DPolylineGP", {13, 2, 20, 2, 30, 2}},
        {"QEL2DArrowSymbolGP", {28, 2, 30, 2}},
        {"QEL2DLineGP", {13, 2, 10, 2}}}},
  };
  for (const auto& c : cases) {
    PointList box({{0, 0}, {10, 4}}), points({{30, 2}, {20, 2}});
    QELRawColldouble lengths;
    QELListPtr<QELMathVector2D> directions;
    std::vector<QELMathVector2D> held(8, QELMathVector2D(1, 0));
    for (QELMathVector2D& d : held) {
      lengths.Append(c.length);
      directions.Append(&d);
    }
    QELDrwLeaderRep rep(box.list, 1, 0, points.list, 14, 5, lengths, directions, nullptr, 2.f, 0.f);
    ExpectPrimitives(rep, c.primitives, "stub " + std::to_string(c.length));
  }
}

TEST(LeaderRep, TracesBothFormsAndNamesItsClass) {
  std::ostringstream traced;
  QELTrace::Enable("IDANNREP", 1);
  QELTrace::SetSink(&traced);
  {
    PointList points({{0, 0}}), box({{0, 0}, {10, 4}});
    QELDrwLeaderRep first(points.list, QELMathPoint2D(10, 5), 14, 2.f, 30.f);
    QELDrwLeaderRep second(box.list, 1, 0, points.list, 14, 0, QELRawColldouble(),
                           QELListPtr<QELMathVector2D>(), nullptr, 2.f, 30.f);
  }
  QELTrace::SetSink(nullptr);
  QELTrace::ResetEnabling();
  EXPECT_EQ(traced.str(),
            "[IDANNREP] >>>QELDrwLeaderRep::QELDrwLeaderRep()\n"
            "[IDANNREP] >>>QELDrwLeaderRep::QELDrwLeaderRep() bis\n"
            "[IDANNREP] >>>QELDrwLeaderRep::~QELDrwLeaderRep()\n"
            "[IDANNREP] >>>QELDrwLeaderRep::~QELDrwLeaderRep()\n");
  EXPECT_STREQ(QELDrwLeaderRep::ClassName(), "QELDrwLeaderRep");
  EXPECT_STREQ(QELDrwLeaderRep::MetaObject()->GetFrameworkName(), "DraftingFeature");
  EXPECT_STREQ(QELDrwLeaderRep::MetaObject()->GetLateType(), "");
}

namespace {

// A complex text of the draft catalog in the fixture's view with one leader made by the
// text factory; its content box is 0..10 by 0..4 in the text's frame. The rep is made
// from what the text and its leader tell, as the text's display makes it.
class TextLeaderRep : public DrwFactoryTest {
 protected:
  void SetUp() override {
    DrwFactoryTest::SetUp();
    MakeText();
  }
  // A new text, with a new leader, becomes the text of the test.
  void MakeText() {
    double x = 50., y = 50.;
    text = QELDrwTextFactory::CreateCpxText(x, y, view);
    ASSERT_TRUE(text);
    QELIDrwLeader_var made = QELTextFactory::CreateLeader(container);
    ASSERT_TRUE(made);
    ASSERT_EQ(QELIDrwEltWithLeader_var(text)->AddLeader(made), S_OK);
  }
  QELIDrwLeader_var Leader() {
    QELIDrwLeader_var leader;
    QELIDrwEltWithLeader_var(text)->GetLeader(leader, 1);
    return leader;
  }
  void AddPoints(const Points& points) {
    QELIDrwLeader_var leader = Leader();
    for (const QELMathPoint2D& p : points)
      leader->AddPoint(leader->GetNbPoint(), p.GetX(), p.GetY());
  }
  std::unique_ptr<QELDrwLeaderRep> Rep(int frameType, bool styled) {
    QELIDrwLeader_var leader = Leader();
    PointList points;
    points.list = leader->GetPoints();
    // As the text's display hands it over: the anchor the leader keeps, 0 for the nearest.
    const int anchor = std::abs(leader->GetAnchorPoint());
    QELLineicGraphicAttribut style;
    EXPECT_EQ(QELILineicGraphicProperties_var(leader)->MigrateToVisProperties(style), S_OK);
    const int standard =
        DRW_GET_STANDARD(QELBaseUnknown_var(text)) == QELUnicodeString("ISO") ? 0 : 1;
    QELRawColldouble lengths;
    QELListPtr<QELMathVector2D> directions;
    QELIDrwEltWithLeader_var(text)->GetAnchorLeaderDirections(lengths, directions);
    auto rep = std::make_unique<QELDrwLeaderRep>(box.list, frameType, standard, points.list,
                                                 leader->GetSymbolType(), anchor, lengths,
                                                 directions, styled ? &style : nullptr, 2.f, 0.f);
    for (int i = 1; i <= directions.Size(); ++i) delete directions[i];
    return rep;
  }

  QELIDrwText_var text;
  PointList box{{{0, 0}, {10, 4}}};
};

}  // namespace

// The leader (tip (30, 10), end (20, 6)) attaches to the text's anchor point nearest its
// end, or to the one it keeps; a text without frame in the ISO standard is underlined by
// the stub from the anchor point to the other end of its base line.
TEST_F(TextLeaderRep, LeaderOfATextAttachesToTheNearestAnchorPoint) {
  const RepPrimitive arrow{"QEL2DArrowSymbolGP", {28.14305, 9.25722, 30, 10}};
  const struct {
    const char* label;
    const char* standard;
    int frameType, anchor, symbolType;
    std::vector<RepPrimitive> primitives;
    std::vector<double> bound;
  } cases[] = {
      {"framed: the nearest corner",
       "ANSI",
       1,
       0,
       0,
       {{"QEL2DPolylineGP", {10, 4, 20, 6, 30, 10}}, arrow},
       {10, 30, 4, 10}},
      {"framed: the anchor the leader keeps",
       "ANSI",
       1,
       -6,
       0,
       {{"QEL2DPolylineGP", {0, 0, 20, 6, 30, 10}}, arrow},
       {0, 30, 0, 10}},
      {"unframed ISO: stub along the base line and 3 mm beyond it",
       "ISO",
       0,
       0,
       0,
       {{"QEL2DPolylineGP", {13, 0, 20, 6, 30, 10}}, arrow, {"QEL2DLineGP", {13, 0, 0, 0}}},
       {0, 30, 0, 10}},
      {"unframed ANSI: beside the middle line, left along the text's 3 mm stub",
       "ANSI",
       0,
       0,
       0,
       {{"QEL2DPolylineGP", {15, 2, 20, 6, 30, 10}}, arrow, {"QEL2DLineGP", {15, 2, 12, 2}}},
       {12, 30, 2, 10}},
      {"leader ending on a symbol",
       "ANSI",
       1,
       0,
       7,
       {{"QEL2DPolylineGP", {10, 4, 20, 6, 30, 10}}, {"QEL2DSymbolGP", {29, 9, 31, 11}}},
       {10, 30, 4, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    MakeText();
    DRW_SET_STANDARD(QELBaseUnknown_var(text), QELUnicodeString(c.standard));
    AddPoints({{30, 10}, {20, 6}});
    if (c.frameType) {
      QELIDrwAnnFrame_var frame = QELTextFactory::CreateFrame(container);
      ASSERT_TRUE(frame);
      ASSERT_EQ(frame->SetFrameType(c.frameType), S_OK);
      QELIDrwAnnotationComponent_var(text)->SetGlobalframe(frame);
    }
    if (c.anchor) {
      // A text that follows the leader standard offers only its two base anchors; the
      // leader keeps one of the whole set when the text does not.
      drw_fact_test::SetInt(QELBaseUnknown_var(text), "LeaderStd", 0);
      ASSERT_EQ(Leader()->SetAnchorPoint(c.anchor), S_OK);
    }
    if (c.symbolType) {
      ASSERT_EQ(Leader()->SetSymbolType(c.symbolType), S_OK);
    }
    std::unique_ptr<QELDrwLeaderRep> rep = Rep(c.frameType, false);
    ExpectPrimitives(*rep, c.primitives, c.label);
    ExpectValuesNear(BoundOf(*rep), c.bound, std::string(c.label) + " bound");
  }
}

// The leader's graphic properties style every primitive, the stub's too.
TEST_F(TextLeaderRep, LeaderIsDrawnInItsLineStyle) {
  DRW_SET_STANDARD(QELBaseUnknown_var(text), QELUnicodeString("ISO"));
  AddPoints({{30, 10}, {20, 6}});
  QELILineicGraphicProperties_var properties(Leader());
  ASSERT_TRUE(properties);
  ASSERT_EQ(properties->SetColor(200, 0, 0), S_OK);
  ASSERT_EQ(properties->SetLineType(70), S_OK);
  ASSERT_EQ(properties->SetThickness(20), S_OK);
  ASSERT_EQ(properties->SetPickMode(0), S_OK);
  std::unique_ptr<QELDrwLeaderRep> rep = Rep(0, true);
  ASSERT_EQ(rep->GetGPSize(), 3);
  for (const QELGraphicAttributeSet& set : SetsOf(*rep)) {
    EXPECT_EQ(set.GetColorIndex(), 255);
    EXPECT_EQ(set.GetWord2(), 0xC80000FFu);
    EXPECT_EQ(set.GetLineType(), 1);
    EXPECT_EQ(set.GetThickness(), 1);
    EXPECT_EQ(set.IsNotPickable(), 1);
  }
}

// A leader without points has no end to attach, no tip and no end symbol.
TEST_F(TextLeaderRep, LeaderWithoutPointsDrawsNothing) {
  ASSERT_EQ(Leader()->GetNbPoint(), 0);
  std::unique_ptr<QELDrwLeaderRep> rep = Rep(1, true);
  EXPECT_EQ(rep->GetGPSize(), 0);
  EXPECT_TRUE(BoundOf(*rep).empty());
}
