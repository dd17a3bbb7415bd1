/*
 * Tests knowledge parameters. Texts with units are read into values kept in storage units:
 * millimetres for lengths, radians for angles. Malformed text is refused and the previous value
 * kept. Values are shown in the session's current unit, and strings, integers, booleans and reals
 * each follow their own rules. Current units live on magnitudes shared through QELParmDictionary,
 * so TearDown sets them back; every parameter from Make is released by the fixture's destructor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "QELParmDictionary.h"
#include "QELWskParm.h"

namespace {
// Each test starts and ends in the session's default units.
class QELWskParmTest : public ::testing::Test {
 protected:
  // Sets length back to MM and angle back to DEGREE, since ShownInTheCurrentUnit changes both.
  void TearDown() override {
    QELParmDictionary::LengthType()->SetCurrentUnit(QELUnicodeString("MM"));
    QELParmDictionary::AngleType()->SetCurrentUnit(QELUnicodeString("DEGREE"));
  }
  QELWskParm* Make(QELWskMagnitude* magnitude, const char* name) {
    held.push_back(new QELWskParm(magnitude, name));
    return held.back();
  }
  ~QELWskParmTest() override {
    for (QELWskParm* p : held) p->Release();
  }
  std::vector<QELWskParm*> held;
};

// Expected values are in storage units. "1'6 1/2\"" is 18.5 inches, so 18.5 * 25.4mm. 200grad is a
// half turn, pi. A bare number is read in the current unit, so "45" is 45 degrees, pi/4.
TEST_F(QELWskParmTest, TextsReadIntoStorageUnits) {
  struct Case {
    QELWskMagnitude* magnitude;
    const char* text;
    double stored;
  } cases[] = {
      {QELParmDictionary::LengthType(), "0 mm", 0.0},
      {QELParmDictionary::LengthType(), "25.4mm", 25.4},
      {QELParmDictionary::LengthType(), "1 in", 25.4},
      {QELParmDictionary::LengthType(), " -2.5 cm ", -25.0},
      {QELParmDictionary::LengthType(), "1.5e-3 km", 1500.0},
      {QELParmDictionary::LengthType(), "1'6 1/2\"", 18.5 * 25.4},
      {QELParmDictionary::LengthType(), "3.5", 3.5},  // current unit: millimetres
      {QELParmDictionary::AngleType(), "90 deg", std::numbers::pi / 2},
      {QELParmDictionary::AngleType(), "200grad", std::numbers::pi},
      {QELParmDictionary::AngleType(), "45", std::numbers::pi / 4},  // current unit: degrees
      {QELParmDictionary::RealType(), "3.5", 3.5},
      {QELParmDictionary::IntegerType(), "-12", -12.0},
  };
  for (const Case& c : cases) {
    QELWskParm* p = Make(c.magnitude, "p");
    EXPECT_EQ(p->Valuate(QELUnicodeString(c.text)), S_OK) << c.text;
    EXPECT_NEAR(p->AsReal(), c.stored, 1e-9) << c.text;
    EXPECT_TRUE(p->LastError().ToUTF8().empty()) << c.text;
  }
}

// Each parameter first holds 1.0. A refused text must leave both the value and its shown text
// unchanged and set LastError. Cases include a unit of the wrong magnitude, two numbers, a zero
// denominator, a fraction for an integer and "nan" for a real.
TEST_F(QELWskParmTest, MalformedTextFailsAndKeepsTheValue) {
  struct Case {
    QELWskMagnitude* magnitude;
    const char* text;
  } cases[] = {
      {QELParmDictionary::LengthType(), ""},          {QELParmDictionary::LengthType(), "mm"},
      {QELParmDictionary::LengthType(), "12 deg"},    {QELParmDictionary::LengthType(), "1 2 mm"},
      {QELParmDictionary::LengthType(), "12 parsec"}, {QELParmDictionary::LengthType(), "1/0\""},
      {QELParmDictionary::AngleType(), "3 mm"},       {QELParmDictionary::RealType(), "3.5 mm"},
      {QELParmDictionary::IntegerType(), "2.5"},      {QELParmDictionary::RealType(), "nan"},
      {QELParmDictionary::BooleanType(), "maybe"},
  };
  for (const Case& c : cases) {
    QELWskParm* p = Make(c.magnitude, "p");
    ASSERT_EQ(p->Valuate(1.0), S_OK);
    QELUnicodeString before = p->Show();
    EXPECT_EQ(p->Valuate(QELUnicodeString(c.text)), E_FAIL) << c.text;
    EXPECT_EQ(p->AsReal(), 1.0) << c.text;
    EXPECT_EQ(p->Show().ToUTF8(), before.ToUTF8()) << c.text;
    EXPECT_FALSE(p->LastError().ToUTF8().empty()) << c.text;
  }
}

// The stored value stays 25.4mm and only the display follows the current unit: 25.4 / 304.8 gives
// 0.0833333333333 feet.
TEST_F(QELWskParmTest, ShownInTheCurrentUnit) {
  QELWskParm* length = Make(QELParmDictionary::LengthType(), "Gap");
  ASSERT_EQ(length->Valuate(QELUnicodeString("1 in")), S_OK);
  EXPECT_EQ(length->Show().ToUTF8(), "25.4mm");
  struct Case {
    const char* unit;
    const char* shown;
  } cases[] = {{"INCH", "1in"}, {"CM", "2.54cm"}, {"METER", "0.0254m"}, {"FOOT", "0.0833333333333ft"}};
  for (const Case& c : cases) {
    ASSERT_EQ(QELParmDictionary::LengthType()->SetCurrentUnit(QELUnicodeString(c.unit)), S_OK);
    EXPECT_EQ(length->Show().ToUTF8(), c.shown) << c.unit;
  }
  // Feet and inches: a fraction rounded to the unit's step, or decimal inches.
  ASSERT_EQ(length->Valuate(QELUnicodeString("18.5 in")), S_OK);
  // F_I_F64 shows feet, inches and a fraction of an inch; 18.5 inches is 1 foot 6.5 inches.
  QELParmDictionary::LengthType()->SetCurrentUnit(QELUnicodeString("F_I_F64"));
  EXPECT_EQ(length->Show().ToUTF8(), "1'6 1/2\"");
  QELParmDictionary::LengthType()->SetCurrentUnit(QELUnicodeString("F_I_DEC"));
  EXPECT_EQ(length->Show().ToUTF8(), "1'6.5\"");
  // A bare number is read in the current unit, whatever it is.
  QELParmDictionary::LengthType()->SetCurrentUnit(QELUnicodeString("INCH"));
  // With INCH current, "2" is stored as 2 * 25.4 = 50.8mm.
  ASSERT_EQ(length->Valuate(QELUnicodeString("2")), S_OK);
  EXPECT_DOUBLE_EQ(length->AsReal(), 50.8);

  QELWskParm* angle = Make(QELParmDictionary::AngleType(), "Angle");
  ASSERT_EQ(angle->Valuate(std::numbers::pi / 2), S_OK);
  EXPECT_EQ(angle->Show().ToUTF8(), "90deg");
  QELParmDictionary::AngleType()->SetCurrentUnit(QELUnicodeString("GRADE"));
  EXPECT_EQ(angle->Show().ToUTF8(), "100grad");
  // An angle magnitude refuses a length unit and keeps its current unit, GRADE.
  EXPECT_EQ(QELParmDictionary::AngleType()->SetCurrentUnit(QELUnicodeString("MM")), E_FAIL);
  EXPECT_EQ(QELParmDictionary::AngleType()->GetCurrentUnit()->Name().ToUTF8(), "GRADE");
}

TEST_F(QELWskParmTest, KindsKeepTheirOwnValues) {
  QELWskParm* text = Make(QELParmDictionary::StringType(), "LittSubText");
  EXPECT_EQ(text->Valuate(QELUnicodeString("SubText")), S_OK);
  EXPECT_EQ(text->Show().ToUTF8(), "SubText");
  EXPECT_EQ(text->Type().ToUTF8(), "String");

  QELWskParm* integer = Make(QELParmDictionary::IntegerType(), "n");
  // An integer parameter rounds 2.6 to 3. Valuating 1e12 is refused and the 3 is kept.
  EXPECT_EQ(integer->Valuate(2.6), S_OK);
  EXPECT_EQ(integer->AsInteger(), 3);
  EXPECT_EQ(integer->Show().ToUTF8(), "3");
  EXPECT_EQ(integer->Valuate(1e12), E_FAIL);
  EXPECT_EQ(integer->AsInteger(), 3);

  QELWskParm* flag = Make(QELParmDictionary::BooleanType(), "b");
  EXPECT_EQ(flag->Valuate(QELUnicodeString("TRUE")), S_OK);
  EXPECT_EQ(flag->AsBoolean(), 1);
  EXPECT_EQ(flag->Show().ToUTF8(), "true");

  QELWskParm* real = Make(QELParmDictionary::RealType(), "r");
  // An infinite real is refused, and the parameter keeps its initial 0.
  EXPECT_EQ(real->Valuate(INFINITY), E_FAIL);
  EXPECT_EQ(real->AsReal(), 0.0);
}

// Find returns the parameter when given the parameter itself, and null for null or for a
// magnitude.
TEST_F(QELWskParmTest, FoundBehindItselfOnly) {
  QELWskParm* p = Make(QELParmDictionary::RealType(), "p");
  EXPECT_EQ(QELWskParm::Find(p), p);
  EXPECT_EQ(QELWskParm::Find(nullptr), nullptr);
  EXPECT_EQ(QELWskParm::Find(QELParmDictionary::RealType()), nullptr);
}
}  // namespace
