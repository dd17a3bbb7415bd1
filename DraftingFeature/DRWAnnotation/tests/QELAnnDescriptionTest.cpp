// Dimension descriptions: their defaults, comparison and copies, and their conversion
// into the records of an Elder dimension with the checks that refuse what the engine
// cannot draw.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "QELAnnDescription.h"
#include "QELElderDimRecords.h"
#include "QELError.h"
#include "QELException.h"
#include "QELTrace.h"

namespace {

// Converts dimension descriptions with GetElderDescriptions into six Elder records and reads
// single fields back, through the numbers passed to GetInt and GetReal, to check what each kind of
// dimension becomes. Records holds those records and turns a thrown QELException into the message
// id of its error, so a case can test refusal in one call and reuse the same records for later
// conversions. Drawable gives a description that every listed type converts without refusal. Cases
// then change single points, values or fields to reach each check, the ordering rules or the
// comparison tolerance.
struct Records {
  ElderDimActions actions;
  ElderDimHead head;
  ElderDimSel sel;
  ElderDimVal val;
  ElderDimGeo geo;
  ElderDimVisu visu;

  // Converts the description; the message key of the error when it is refused, else
  // null.
  const char* Refusal(QELAnnDescription& description) {
    try {
      description.GetElderDescriptions(actions, head, sel, val, geo, visu);
    } catch (const QELException& e) {
      EXPECT_TRUE(e.Error()->IsAKindOf("QELDrwError"));
      EXPECT_STREQ(e.Error()->GetMessageCatalog(), "");
      refusal = e.Error()->GetMessageId();
      return refusal.c_str();
    }
    return nullptr;
  }
  std::string refusal;
};

// A description the engine accepts for every kind: the ends of the dimension line on
// one arc about the centre, the extension lines running out from it.
QELAnnDescription Drawable(QELDrwDimType type) {
  QELAnnDescription description(type);
  // The seven points are, in the order Dump prints them, ldc1 (30, 0), ldc2 (0, 30), ldcc (0, 0),
  // ldr1 (20, 0), ldr2 (0, 20), lrc1 (0, 0) and lrc2 (0, 0). Both ends of the dimension line are
  // 30 from the centre, and both ldr points are 20 from it.
  const double points[14] = {30, 0, 0, 30, 0, 0, 20, 0, 0, 20, 0, 0, 0, 0};
  description.SetPoints(points);
  // The first value is read back as val real 16. The chamfer test also reads the second value, 3,
  // as val real 24.
  const double values[2] = {12.5, 3};
  description.SetValue(values);
  return description;
}

}  // namespace

TEST(AnnDescription, DefaultIsEmptyAndConvertsToNoKindThenIsRefused) {
  QELAnnDescription description;
  EXPECT_EQ(description.GetMode(), QELDrwDimTypeNone);
  double points[14];
  description.GetPoints(points);
  for (double coordinate : points) EXPECT_EQ(coordinate, 0);
  double value = 1;
  description.GetValue(value);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(description.subForm, -1);
  Records records;
  // The default description is refused with an empty message id, and the head kind fields read -1
  // afterwards.
  EXPECT_NE(records.Refusal(description), nullptr) << "a null value is refused";
  EXPECT_STREQ(records.refusal.c_str(), "");
  EXPECT_EQ(records.head.GetInt(0), -1);
  EXPECT_EQ(records.head.GetInt(4), -1);
}

TEST(AnnDescription, EachTypeConvertsToItsElderKind) {
  struct Case {
    QELDrwDimType type;
    int kind, subKind, head20, head24, head28, geo192, geo196, extLines;
  } const cases[] = {
      {QELDrwDimTypeDistance, 1, 1, 1, 1, 2, 1, 5, 2},
      {QELDrwDimTypeOffset, 1, 2, 1, 1, 2, 5, 6, 2},
      {QELDrwDimTypeAngle, 3, 1, 2, 1, 2, 5, 6, 2},
      {QELDrwDimTypeRadius, 4, 2, 1, 2, 1, 5, 6, 1},
      {QELDrwDimTypeDiameter, 5, 2, 1, 2, 2, 5, 6, 2},
      {QELDrwDimTypeChamfer, 6, -1, 1, 1, 1, 1, 5, 1},
      {QELDrwDimTypeSlope, 7, 2, 1, 2, 1, 5, 6, 1},
      {QELDrwDimTypeGDT, -1, -1, 1, 1, 1, 5, 6, 2},
  };
  // SCOPED_TRACE names the type in each failure inside the loop. Every type in the table must
  // convert, and its value of 12.5 must reach val real 16.
  for (const Case& c : cases) {
    SCOPED_TRACE(QELDrwDimTypeName(c.type));
    QELAnnDescription description = Drawable(c.type);
    Records records;
    ASSERT_EQ(records.Refusal(description), nullptr);
    EXPECT_EQ(records.head.GetInt(0), c.kind);
    EXPECT_EQ(records.head.GetInt(4), c.subKind);
    EXPECT_EQ(records.head.GetInt(20), c.head20);
    EXPECT_EQ(records.head.GetInt(24), c.head24);
    EXPECT_EQ(records.head.GetInt(28), c.head28);
    EXPECT_EQ(records.geo.GetInt(192), c.geo192);
    EXPECT_EQ(records.geo.GetInt(196), c.geo196);
    EXPECT_EQ(records.geo.GetInt(256), c.extLines);
    EXPECT_EQ(records.val.GetReal(16), 12.5);
  }
}

TEST(AnnDescription, RadiusHeadFollowsItsSubForm) {
  QELAnnDescription description = Drawable(QELDrwDimTypeRadius);
  // A radius description starts with valueFormat 3, which the conversion writes to val int 0.
  EXPECT_EQ(description.valueFormat, 3);
  Records records;
  ASSERT_EQ(records.Refusal(description), nullptr);
  EXPECT_EQ(records.head.GetInt(8), 1);
  EXPECT_EQ(records.val.GetInt(0), 3);
  description.subForm = 2;
  // Setting subForm to 2 turns head int 20 from 1 into 4; the same Records is reused for the
  // second conversion.
  ASSERT_EQ(records.Refusal(description), nullptr);
  EXPECT_EQ(records.head.GetInt(20), 4);
}

TEST(AnnDescription, ChamferCarriesBothValuesAndItsRepresentation) {
  QELAnnDescription description = Drawable(QELDrwDimTypeChamfer);
  Records records;
  ASSERT_EQ(records.Refusal(description), nullptr);
  EXPECT_EQ(records.val.GetInt(4), 2);
  EXPECT_EQ(records.val.GetInt(8), 1);
  EXPECT_EQ(records.val.GetInt(12), 2);
  EXPECT_EQ(records.val.GetReal(16), 12.5);
  EXPECT_EQ(records.val.GetReal(24), 3);
  // The length representation: two extension lines.
  description.SetChamferRepType(QELDrwDimChfRepLength);
  ASSERT_EQ(records.Refusal(description), nullptr);
  EXPECT_EQ(records.head.GetInt(28), 2);
  EXPECT_EQ(records.geo.GetInt(256), 2);
}

TEST(AnnDescription, ChamferRepresentationSetsTheSubFormOnlyForItsTwoValues) {
  struct Case {
    int representation, subForm;
  } const cases[] = {{2, 2}, {3, 1}, {0, 7}, {1, 7}, {4, 7}};
  // Representation 2 sets subForm 2 and representation 3 sets 1; every other value tried leaves
  // the preset 7.
  for (const Case& c : cases) {
    QELAnnDescription description(QELDrwDimTypeChamfer);
    description.subForm = 7;
    description.SetChamferRepType(static_cast<QELDrwDimChfRepType>(c.representation));
    EXPECT_EQ(description.subForm, c.subForm) << "representation " << c.representation;
  }
}

TEST(AnnDescription, ChecksRefuseWhatTheEngineCannotDraw) {
  struct Case {
    const char* what;
    QELDrwDimType type;
    double ldc1x, ldc2y, value;
    bool refused;
  } const cases[] = {
      {"angle arc", QELDrwDimTypeAngleArc, 30, 30, 1, true},
      {"circular length", QELDrwDimTypeCircularLength, 30, 30, 1, true},
      {"negligible value", QELDrwDimTypeDistance, 30, 30, 0.000005, true},
      {"far end", QELDrwDimTypeDistance, 100001, 30, 1, true},
      // ldc2 2% farther from the vertex (squared) than ldc1; then within 1%.
      {"angle ends off one arc", QELDrwDimTypeAngle, 30, 30 * std::sqrt(1.02), 1, true},
      {"angle ends on one arc", QELDrwDimTypeAngle, 30, 30 * std::sqrt(1.009), 1, false},
      {"angle from its vertex", QELDrwDimTypeAngle, 0.005, 0.005, 1, true},
  };
  // Angle arc and circular length are refused on their type alone. A value of 0.000005 and an end
  // at x = 100001 are refused for distances. For the angle, the ends sit 30 and about 30.30 (30
  // times √1.02) from the vertex: refused. At about 30.13 (30 times √1.009): accepted.
  for (const Case& c : cases) {
    QELAnnDescription description = Drawable(c.type);
    description.ldc1[0] = c.ldc1x;
    description.ldc2[1] = c.ldc2y;
    description.SetValue(c.value);
    Records records;
    EXPECT_EQ(records.Refusal(description) != nullptr, c.refused) << c.what;
  }
}

TEST(AnnDescription, EndsOfOneDistanceMayNotMeet) {
  QELAnnDescription description = Drawable(QELDrwDimTypeDistance);
  // ldc2 moves from (0, 30) to (30.005, 0.005), about 0.007 from ldc1 at (30, 0), and that is
  // refused.
  description.ldc2[0] = 30.005, description.ldc2[1] = 0.005;
  Records records;
  EXPECT_NE(records.Refusal(description), nullptr);
}

// The first point is (50, 20), to the right of the second. The conversion sets reversed on the
// description and exchanges the order fields sel 12 and sel 16. geo real 0 still holds the first
// point's x of 50.
TEST(AnnDescription, BackwardLineIsReversedAndOrdered) {
  QELAnnDescription description = Drawable(QELDrwDimTypeDistance);
  const double left[2] = {0, 20}, right[2] = {50, 20};
  description.SetPoints(right, left, nullptr, nullptr, nullptr, nullptr, nullptr);
  Records records;
  ASSERT_EQ(records.Refusal(description), nullptr);
  EXPECT_EQ(description.reversed, 1);
  EXPECT_EQ(records.sel.GetInt(12), 2);
  EXPECT_EQ(records.sel.GetInt(16), 1);
  EXPECT_EQ(records.geo.GetReal(0), 50) << "the points go unchanged, the orders say it";
  // Read forwards, nothing is exchanged.
  QELAnnDescription forwards = Drawable(QELDrwDimTypeDistance);
  forwards.SetPoints(left, right, nullptr, nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(records.Refusal(forwards), nullptr);
  EXPECT_EQ(forwards.reversed, 0);
  EXPECT_EQ(records.sel.GetInt(0), 1);
  EXPECT_EQ(records.sel.GetInt(12), 1);
}

// With directOrder 0 the angle's order fields sel 0 and sel 4 are exchanged, and the description
// is marked reversed. A copy-constructed description reads reversed 0, while an assigned one keeps
// 1 along with the mode.
TEST(AnnDescription, IndirectOrderExchangesTheSelectionAndSticks) {
  QELAnnDescription description = Drawable(QELDrwDimTypeAngle);
  description.directOrder = 0;
  Records records;
  ASSERT_EQ(records.Refusal(description), nullptr);
  EXPECT_EQ(records.sel.GetInt(0), 2);
  EXPECT_EQ(records.sel.GetInt(4), 1);
  EXPECT_EQ(description.reversed, 1);
  QELAnnDescription copy(description);
  EXPECT_EQ(copy.reversed, 0);
  QELAnnDescription assigned;
  assigned = description;
  EXPECT_EQ(assigned.reversed, 1);
  EXPECT_EQ(assigned.GetMode(), QELDrwDimTypeAngle);
}

TEST(AnnDescription, ExtensionLinesAreOrderedAboutTheirCentres) {
  QELAnnDescription description = Drawable(QELDrwDimTypeDiameter);
  // Line 1 turns clockwise from its reference point to the dimension line: exchanged;
  // line 2 turns counter-clockwise: kept.
  const double ldc1[2] = {10, 0}, ldr1[2] = {0, 10}, lrc1[2] = {0, 0};
  const double ldc2[2] = {-10, 0}, ldr2[2] = {-10, 5}, lrc2[2] = {0, 0};
  description.SetPoints(ldc1, ldc2, lrc1, ldr1, ldr2, lrc1, lrc2);
  Records records;
  ASSERT_EQ(records.Refusal(description), nullptr);
  EXPECT_EQ(records.geo.GetInt(260), 2);
  EXPECT_EQ(records.geo.GetReal(96), 10);
  EXPECT_EQ(records.geo.GetReal(112 + 8), 10);
  EXPECT_EQ(records.geo.GetInt(264), 1);
  EXPECT_EQ(records.geo.GetReal(144), -10);
  EXPECT_EQ(records.geo.GetReal(152), 5);
  // A radius has one extension line: only the second is ordered.
  QELAnnDescription radius = Drawable(QELDrwDimTypeRadius);
  // For the radius, geo real 96 stays 0, geo int 260 reads 1 and the second line's -10 is read at
  // geo real 160.
  radius.SetPoints(ldc1, ldc2, lrc1, ldr1, ldr2, lrc1, lrc2);
  ASSERT_EQ(records.Refusal(radius), nullptr);
  EXPECT_EQ(records.geo.GetReal(96), 0);
  EXPECT_EQ(records.geo.GetInt(260), 1);
  EXPECT_EQ(records.geo.GetReal(160), -10);
}

// A shift of 0.0005 in ldr2 still compares equal, while a total shift of 0.0015 does not.
// ldcDirection, extLine1Display and directOrder are not compared, but secondValue and the type
// are.
TEST(AnnDescription, EqualWithinToleranceBlindToDirectionAndDisplay) {
  QELAnnDescription one = Drawable(QELDrwDimTypeDistance), other = one;
  other.ldr2[0] += 0.0005;
  other.ldcDirection[0] = 1;
  other.extLine1Display = 2;
  other.directOrder = 0;
  EXPECT_TRUE(one == other);
  other.ldr2[0] += 0.001;
  EXPECT_FALSE(one == other);
  QELAnnDescription valued = one;
  valued.secondValue = 4;
  EXPECT_FALSE(one == valued);
  EXPECT_FALSE(one == Drawable(QELDrwDimTypeLength));
}

// Output from the AnnEval trace goes to a string stream. The sink and the switch are restored
// before the comparison, so a mismatch leaves the trace as it was. ldcDirection is set to (0, -1)
// so that its y shows in the dump.
TEST(AnnDescription, DumpWritesThePointsToTheEvaluationTrace) {
  std::ostringstream traced;
  QELTrace::Enable("AnnEval", 1);
  QELTrace::SetSink(&traced);
  QELAnnDescription description = Drawable(QELDrwDimTypeDistance);
  description.ldcDirection[1] = -1;
  description.Dump();
  QELTrace::SetSink(nullptr);
  QELTrace::Enable("AnnEval", 0);
  const std::string expected =
      "[AnnEval] Dump de la description\n"
      "[AnnEval] ----------------------\n"
      "[AnnEval] pt_ldc1 x = 30\n[AnnEval]         y = 0\n"
      "[AnnEval] pt_ldc2 x = 0\n[AnnEval]         y = 30\n"
      "[AnnEval] pt_ldcc x = 0\n[AnnEval]         y = 0\n"
      "[AnnEval] pt_ldr1 x = 20\n[AnnEval]         y = 0\n"
      "[AnnEval] pt_ldr2 x = 0\n[AnnEval]         y = 20\n"
      "[AnnEval] pt_lrc1 x = 0\n[AnnEval]         y = 0\n"
      "[AnnEval] pt_lrc2 x = 0\n[AnnEval]         y = 0\n"
      "[AnnEval] LDC Direction x = 0\n"
      "[AnnEval]               y = -1\n"
      "[AnnEval] ----------------------\n";
  EXPECT_EQ(traced.str(), expected);
}
