// The Elder texts and dimensions of the sample drawing's Elder annotation container as
// the annotation features reach them, and the free services beside them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "ComputeArcBoundingBox.h"
#include "DecodeAnndSelection.h"
#include "QEL2DAnnotationRep.h"
#include "QEL2DGeometricTextGP.h"
#include "QELDrwSampleDrawing.h"
#include "QELElderAnnotationEngine.h"
#include "QELElderDimRecords.h"
#include "QELElderRoutines.h"
#include "QELIAEntity.h"
#include "QELIDrwAccessContainer.h"
#include "QELIElderDimension.h"
#include "QELIElderText.h"
#include "QELMathPoint2D.h"
#include "QELTextFactory.h"

namespace {

using Engine = QELElderAnnotationEngine;

// Tests Elder texts and dimensions that are created directly through engine routines in the sample
// drawing's Elder container and then bound to their interfaces. It also tests two free services:
// the arc bounding box and the selection decoder. Distance fills raw dimension records for a line
// from (0, 0) to (10, 0) with reference point (5, -5) and creates it with tczcot, while Text
// creates a text at (20, 30) with cretext. Both place the new entity in container, the engine
// number that the constructor reads from the Elder container. Checks go through the interfaces and
// the engine log, where Last finds a routine's latest call, and the destructor clears any injected
// failures.
class ElderEntities : public ::testing::Test {
 protected:
  ElderEntities() {
    QELIDrwAccessContainer_var access(sample.Container());
    void* found = nullptr;
    if (access) access->GetElderAnnotationContainer(IID_QELIContainer, &found);
    elder = QELIContainer_var(static_cast<QELIContainer*>(found), QELAdopt);
    container = GetQELIAEntity(elder)->GetJele();
  }
  ~ElderEntities() override { Engine::ClearFailures(); }

  // A distance from (0, 0) to (10, 0) with its value on the line, made as the factory
  // makes one, bound to its interface.
  QELIElderDimension_var Distance(int valueKind = 1) {
    ElderDimHead head;
    ElderDimSel sel;
    ElderDimVal val;
    ElderDimGeo geo;
    ElderDimVisu visu;
    // The first head byte takes valueKind: 1 for this distance, while the angle test passes 2.
    head.bytes[0] = static_cast<unsigned char>(valueKind);
    // The six doubles go to the front of the geometry record: the two line ends, then the point
    // (5, -5) that the value-position tests treat as the reference point.
    const double line[6] = {0., 0., 10., 0., 5., -5.};
    std::memcpy(geo.bytes.data(), line, sizeof line);
    int two = 2, one = 1, entity = 0;
    // tcbcx01 is called with 2, 1 and the container before creation, and the binding test then
    // finds the new dimension in this container.
    tcbcx01(&two, &one, &container);
    tczcot(&head, &sel, &val, &geo, &visu, &entity);
    return QELIElderDimension_var(
        static_cast<QELIElderDimension*>(QELIABindInterface(&entity, "QELIElderDimension", &one)),
        QELAdopt);
  }
  QELIElderText_var Text(const char* text) {
    double x = 20., y = 30.;
    int length = static_cast<int>(std::strlen(text)), entity = 0, one = 1;
    // length is the byte count from strlen, not a character count.
    cretext(&container, &x, &y, &length, text, &entity);
    return QELIElderText_var(
        static_cast<QELIElderText*>(QELIABindInterface(&entity, "QELIElderText", &one)), QELAdopt);
  }
  // Searches from the end of the log, so a routine logged several times gives its latest call, and
  // it returns null if the routine was never logged. Callers that dereference the result rely on
  // the call having happened.
  static const Engine::Call* Last(const std::string& routine) {
    const auto& log = Engine::GetLog();
    for (auto it = log.rbegin(); it != log.rend(); ++it)
      if (it->routine == routine) return &*it;
    return nullptr;
  }

  QELDrwSampleDrawing sample;
  QELIContainer_var elder;
  int container = 0;
};

// Centre (1, 2), radius 2. A quarter arc from 0 to pi/2 spans x 1 to 3 and y 2 to 4. The whole
// circle spans -1 to 3 and 0 to 4. From pi/4 to 3pi/4 the ends sit at x = 1 ± sqrt 2, y = 2 + sqrt
// 2, and the top (1, 4) is passed on the way. A NaN radius gives an empty box.
TEST(ElderArcBoundingBox, TheBoxHoldsTheEndsAndTheExtremesPassed) {
  constexpr float pi = std::numbers::pi_v<float>;
  const struct {
    float start, end;
    float xmin, xmax, ymin, ymax;
  } cases[] = {
      {0.f, pi / 2, 1.f, 3.f, 2.f, 4.f},             // (x + r, y) and (x, y + r)
      {3 * pi / 2, 5 * pi / 2, 1.f, 3.f, 0.f, 4.f},  // passes 2pi: (x + r, y) through the shift
      {0.f, 2 * pi, -1.f, 3.f, 0.f, 4.f},            // the whole circle
      {pi / 4, 3 * pi / 4, 1.f - std::sqrt(2.f), 1.f + std::sqrt(2.f), 2.f + std::sqrt(2.f), 4.f},
  };
  for (const auto& c : cases) {
    QEL2DBoundingBox box = ComputeArcBoundingBox(1.f, 2.f, 2.f, c.start, c.end);
    float xmin, xmax, ymin, ymax;
    box.GetParameters(xmin, xmax, ymin, ymax);
    EXPECT_NEAR(xmin, c.xmin, 1e-5f) << c.start << " " << c.end;
    EXPECT_NEAR(xmax, c.xmax, 1e-5f) << c.start << " " << c.end;
    EXPECT_NEAR(ymin, c.ymin, 1e-5f) << c.start << " " << c.end;
    EXPECT_NEAR(ymax, c.ymax, 1e-5f) << c.start << " " << c.end;
  }
  EXPECT_EQ(ComputeArcBoundingBox(0.f, 0.f, NAN, 0.f, 1.f).IsEmpty(), 1);
}

// Among the 2xxx codes, 2002 is the only one decoded to 200; 2001, 2102 and 2003 all give 2.
TEST(ElderSelection, TheTwoValueSelectionsOfADimensionAreToldApart) {
  const std::pair<int, int> cases[] = {{2001, 2}, {2002, 200}, {2102, 2},
                                       {2003, 2}, {3002, 3},   {0, 0}};
  for (auto [code, kind] : cases) EXPECT_EQ(DecodeAnndSelection(code), kind) << code;
}

// A dimension handle does not cast to the text interface. The two entities get different engine
// numbers, and both belong to the fixture's container.
TEST_F(ElderEntities, EntitiesAreBoundByTheirElderKind) {
  QELIElderDimension_var dimension = Distance();
  QELIElderText_var text = Text("A");
  ASSERT_TRUE(dimension);
  ASSERT_TRUE(text);
  EXPECT_FALSE(QELIElderText_var(dimension));
  EXPECT_NE(dimension->Get_Jele(), text->Get_Jele());
  EXPECT_EQ(Engine::ContainerOf(dimension->Get_Jele()), container);
}

// Each entity is drawn inside a project session, as the engine lays it out: the text
// shows its characters, the dimension its extension lines, arrows and value.
TEST_F(ElderEntities, DisplayDrawsTheEntityInsideAProjectSession) {
  QELIElderText_var text = Text("AB");
  QELIElderDimension_var dimension = Distance();
  ASSERT_TRUE(text && dimension);
  // The log is cleared after both creations, so the positions found below cover only Display.
  Engine::ClearLog();
  std::unique_ptr<QEL2DAnnotationRep> textRep(text->Display());
  ASSERT_TRUE(textRep);
  ASSERT_EQ(textRep->GetGPCount(QEL2DAnnotationRep::TextKind), 1);
  auto* characters =
      dynamic_cast<QEL2DGeometricTextGP*>(textRep->GetGP(QEL2DAnnotationRep::TextKind, 1));
  ASSERT_NE(characters, nullptr);
  EXPECT_EQ(characters->GetCharacters(), U"AB");
  EXPECT_EQ(textRep->GetIdentificator().GetObject(), text->GetImpl());
  const auto& log = Engine::GetLog();
  // Returns the index of the routine's first log entry, or -1 if it is absent.
  auto at = [&](const char* routine) {
    for (std::size_t i = 0; i < log.size(); ++i)
      if (log[i].routine == routine) return static_cast<int>(i);
    return -1;
  };
  ASSERT_GE(at("BeginPRJSession"), 0);
  EXPECT_LT(at("BeginPRJSession"), at("v2sco3"));
  EXPECT_LT(at("v2sco4"), at("EndPRJSession"));

  std::unique_ptr<QEL2DAnnotationRep> dimensionRep(dimension->Display());
  ASSERT_TRUE(dimensionRep);
  EXPECT_EQ(dimensionRep->GetGPCount(QEL2DAnnotationRep::TextKind), 1);
  // The value of this short dimension is wider than its line: the value's frame hides
  // the whole line and leaves the two extension lines.
  EXPECT_EQ(dimensionRep->GetGPCount(QEL2DAnnotationRep::CurveKind), 2);
  EXPECT_EQ(dimensionRep->GetGPCount(QEL2DAnnotationRep::ContourKind), 6);  // two arrow heads
  EXPECT_EQ(dimensionRep->GetGPCount(QEL2DAnnotationRep::PolygonKind), 2);  // the frame is hidden
}

TEST_F(ElderEntities, TheDefaultValuePositionLeavesTheOffsetsAsTheyWere) {
  QELIElderDimension_var dimension = Distance();
  ASSERT_EQ(dimension->SetValueOffset(2., 3.), 0);
  QELMathPoint2D fallback, placed;
  ASSERT_EQ(dimension->GetValuePosition(fallback, 1), S_OK);
  // Without offsets the value stands on its reference point.
  EXPECT_NEAR(fallback.GetX(), 5., 1e-12);
  EXPECT_NEAR(fallback.GetY(), -5., 1e-12);
  QELElderValueFrame frame;
  dimension->GetValueFrame(frame);
  EXPECT_EQ(frame.first, 2.);
  EXPECT_EQ(frame.second, 3.);
  // The second frame direction has unit length.
  EXPECT_NEAR(std::hypot(frame.directions[1][0], frame.directions[1][1]), 1., 1e-12);
  // With them, the first goes across the line and the second along it.
  dimension->GetValuePosition(placed, 0);
  EXPECT_NEAR(placed.GetX(), 5. + 3., 1e-12);
  EXPECT_NEAR(placed.GetY(), -5. + 2., 1e-12);
}

// With kind 2, the first offset acts as an angle of turn.
TEST_F(ElderEntities, AnAngleValueTurnsAboutItsCentre) {
  QELIElderDimension_var angle = Distance(2);
  ASSERT_EQ(angle->SetValueOffset(std::numbers::pi / 2, 0.), 0);
  QELMathPoint2D point;
  angle->GetValuePosition(point, 0);
  // The reference point (5, -5) a quarter turn about the centre (5, -5) stays.
  EXPECT_NEAR(point.GetX(), 5., 1e-12);
  EXPECT_NEAR(point.GetY(), -5., 1e-12);
}

// With the engine answering, the second point is the line's end (10, 0) and flag becomes 1. When
// tcglcl fails, the call returns 0 and leaves the points and flag untouched, as the preset (7, 7)
// and -1 show.
TEST_F(ElderEntities, LinePointsAreGivenOnlyWhenTheEngineReadsThem) {
  QELIElderDimension_var dimension = Distance();
  QELMathPoint2D a, b, c;
  int flag = -1;
  EXPECT_EQ(dimension->GetLinePoints(a, b, c, 0, flag, 0), 1);
  EXPECT_EQ(b, QELMathPoint2D(10., 0.));
  EXPECT_EQ(flag, 1);
  Engine::SetFailure("tcglcl", 5);
  QELMathPoint2D untouched(7., 7.);
  flag = -1;
  EXPECT_EQ(dimension->GetLinePoints(untouched, b, c, 0, flag, 0), 0);
  EXPECT_EQ(untouched, QELMathPoint2D(7., 7.));
  EXPECT_EQ(flag, -1);
}

// Text sent to tcgmli is cut to at most 132 bytes, so 200 x's become 132. In the accented text,
// byte 132 falls inside a character, so the cut stops at 131 bytes. An empty text is sent as a
// single space.
TEST_F(ElderEntities, TextsAreCutForTheEngineOnACharacterBoundary) {
  QELIElderText_var text = Text("A");
  QELElderLineText line;
  line.text = QELUnicodeString(std::string(200, 'x'));
  EXPECT_EQ(text->ModifyLine(line), 0);
  EXPECT_EQ(Last("tcgmli")->arguments[5], std::string(132, 'x'));
  // "a" then 70 two-byte characters: 141 bytes, cut to "a" and 65 of them.
  std::string accented = "a";
  for (int i = 0; i < 70; ++i) accented.append("\xC3\xA9");
  line.text = QELUnicodeString(accented);
  text->ModifyLine(line);
  EXPECT_EQ(Last("tcgmli")->arguments[5], accented.substr(0, 131));
  line.text = QELUnicodeString("");
  text->ModifyLine(line);
  EXPECT_EQ(Last("tcgmli")->arguments[5], " ");
}

// For each leader, tcgclt gets the text number, the leader number, a point count of 3, and then
// the two points and the marker. Symbol type 1 is sent as code 13 and type 25 as 11. Types 22 and
// 0 are read with tcglas but not sent, and -1 is not even read. A null leader returns 1 and makes
// no engine call.
TEST_F(ElderEntities, ALeaderReachesTheEngineWithItsMarkerAndItsSymbolWhenAllowed) {
  QELIElderText_var text = Text("A");
  ASSERT_TRUE(text);
  const struct {
    int symbolType;
    const char* engineCode;  // null: no symbol set
    bool symbolRead;
  } cases[] = {{1, "13", true},
               {25, "11", true},
               {22, nullptr, true},
               {-1, nullptr, false},
               {0, nullptr, true}};
  int number = 0;
  for (const auto& c : cases) {
    QELMathPoint2D first(3., 4.), second(-1., 0.5);
    QELListPtr<QELMathPoint2D> points;
    points.Append(&first);
    points.Append(&second);
    QELIDrwLeader_var leader =
        QELTextFactory::CreateLeader(2, points, c.symbolType, sample.Container());
    ASSERT_TRUE(leader);
    Engine::ClearLog();
    EXPECT_EQ(text->SetLeader(leader, ++number, 0), 1);
    const Engine::Call* created = Last("tcgclt");
    ASSERT_NE(created, nullptr);
    // Header, leader, second word, point count, anchor, then the points: the leader's
    // two and the marker.
    EXPECT_EQ(
        created->arguments,
        (std::vector<std::string>{std::to_string(text->Get_Jele()), std::to_string(number), "0",
                                  "3", "2", "3", "4", "-1", "0.5", "0.123456789", "-0.123456789"}));
    EXPECT_EQ(Last("tcglas") != nullptr, c.symbolRead) << c.symbolType;
    const Engine::Call* symbol = Last("tcgmse");
    EXPECT_EQ(symbol != nullptr, c.engineCode != nullptr) << c.symbolType;
    if (symbol && c.engineCode) {
      EXPECT_EQ(symbol->arguments[2], c.engineCode);
    }
  }
  Engine::ClearLog();
  EXPECT_EQ(text->SetLeader(QELIDrwLeader_var(), 9, 0), 1);
  EXPECT_TRUE(Engine::GetLog().empty());
  QELListPtr<QELMathPoint2D> points;
  QELListVal<int> words;
  // After five leaders there are 6 points. The text's anchor (20, 30) comes first, then each
  // leader's first point, with 1 as the word for the first leader.
  EXPECT_EQ(text->GetPoints(points, words), 1 + number);  // the text's anchor, then each leader's
  ASSERT_EQ(points.Size(), 1 + number);
  EXPECT_EQ(*points[1], QELMathPoint2D(20., 30.));
  EXPECT_EQ(*points[2], QELMathPoint2D(3., 4.));
  EXPECT_EQ(words[2], 1);
  // GetPoints hands out points that the caller must delete; the list indexes start at 1.
  for (int i = 1; i <= points.Size(); ++i) delete points[i];
}

// SetAnchorPoint and SetJustification both go through tcgmty, with the value in its last argument.
// After SetPosition(7, 8), the box's lower left corner is (7, 8) and the other corners lie to its
// right and above it. A typed box of kind 1 is sent with an empty text, and one of kind 2 with its
// text.
TEST_F(ElderEntities, TextParametersAndPlacementReachTheEngine) {
  QELIElderText_var text = Text("A");
  EXPECT_EQ(text->SetAnchorPoint(2, 1), 0);
  EXPECT_EQ(Last("tcgmty")->arguments, (std::vector<std::string>{std::to_string(text->Get_Jele()),
                                                                 "2", "SPTACT  ", "4", "1", "8"}));
  EXPECT_EQ(text->SetJustification(3), 0);
  EXPECT_EQ(Last("tcgmty")->arguments[5], "3");
  EXPECT_EQ(text->SetPosition(7., 8.), 0);
  QELMathPoint2D lowerRight, upperRight, lowerLeft, upperLeft;
  ASSERT_EQ(text->GetTextBox(lowerRight, upperRight, lowerLeft, upperLeft), S_OK);
  EXPECT_EQ(lowerLeft, QELMathPoint2D(7., 8.));
  EXPECT_GT(lowerRight.GetX(), lowerLeft.GetX());
  EXPECT_GT(upperLeft.GetY(), lowerLeft.GetY());
  QELElderTypedBox typed;
  typed.kind = 1;
  typed.text = QELUnicodeString("kept back");
  EXPECT_EQ(text->AddTypedBox(typed), 1);
  EXPECT_EQ(Last("addbox")->arguments.back(), "");
  typed.kind = 2;
  EXPECT_EQ(text->AddTypedBox(typed), 1);
  EXPECT_EQ(Last("addbox")->arguments.back(), "kept back");
}

}  // namespace
