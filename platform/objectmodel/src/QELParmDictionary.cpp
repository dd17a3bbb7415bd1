/*
 * Hands out six magnitudes: length, angle, real, integer, string and boolean. They are made once
 * on first use and never freed, with length units given as factors to MM and angle units as
 * factors to RADIAN. Each type accessor goes through All(), so every caller shares the same
 * objects and whatever current unit is set on them. FindType looks a magnitude up by its kind name
 * or by its own name.
 */
#include "QELParmDictionary.h"

#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;

// Made on first use and kept for the process: parameters and units handed out refer
// to them, and the current units are session state.
struct Magnitudes {
  // MM has a factor of 1.0, so 2 INCH is 2 × 25.4 = 50.8 in MM, and 1 KM is 1.0e6. The three F_I_
  // units share the inch factor and differ only by their last argument.
  QELWskMagnitude* length = new QELWskMagnitude(
      QELWskMagnitude::Length, "LENGTH",
      {new QELWskUnit("MM", "mm", "LENGTH", 1.0), new QELWskUnit("CM", "cm", "LENGTH", 10.0),
       new QELWskUnit("METER", "m", "LENGTH", 1000.0), new QELWskUnit("KM", "km", "LENGTH", 1.0e6),
       new QELWskUnit("INCH", "in", "LENGTH", 25.4), new QELWskUnit("FOOT", "ft", "LENGTH", 304.8),
       new QELWskUnit("F_I_F64", "", "LENGTH", 25.4, 64), new QELWskUnit("F_I_F16", "", "LENGTH", 25.4, 16),
       new QELWskUnit("F_I_DEC", "", "LENGTH", 25.4, 1)});
  // DEGREE is pi/180, so 90 degrees give 1.5708 radians, and GRADE is pi/200, so 100 grades give
  // the same.
  QELWskMagnitude* angle = new QELWskMagnitude(
      QELWskMagnitude::Angle, "ANGLE",
      {new QELWskUnit("RADIAN", "rad", "ANGLE", 1.0), new QELWskUnit("DEGREE", "deg", "ANGLE", kPi / 180.0),
       new QELWskUnit("GRADE", "grad", "ANGLE", kPi / 200.0)});
  QELWskMagnitude* real = new QELWskMagnitude(QELWskMagnitude::Real, "REAL", {});
  QELWskMagnitude* integer = new QELWskMagnitude(QELWskMagnitude::Integer, "INTEGER", {});
  QELWskMagnitude* string = new QELWskMagnitude(QELWskMagnitude::String, "STRING", {});
  QELWskMagnitude* boolean = new QELWskMagnitude(QELWskMagnitude::Boolean, "BOOLEAN", {});
  Magnitudes() {
    // Shown in millimetres and degrees until the session says otherwise.
    angle->SetCurrentUnit(QELUnicodeString("DEGREE"));
  }
};

Magnitudes& All() {
  static Magnitudes* magnitudes = new Magnitudes;
  return *magnitudes;
}
}  // namespace

QELWskMagnitude* QELParmDictionary::LengthType() { return All().length; }
QELWskMagnitude* QELParmDictionary::AngleType() { return All().angle; }
QELWskMagnitude* QELParmDictionary::RealType() { return All().real; }
QELWskMagnitude* QELParmDictionary::IntegerType() { return All().integer; }
QELWskMagnitude* QELParmDictionary::StringType() { return All().string; }
QELWskMagnitude* QELParmDictionary::BooleanType() { return All().boolean; }

const char* QELParmDictionary::KindName(QELWskMagnitude::Kind kind) {
  switch (kind) {
    case QELWskMagnitude::String: return "String";
    case QELWskMagnitude::Integer: return "Integer";
    case QELWskMagnitude::Real: return "Real";
    case QELWskMagnitude::Boolean: return "Boolean";
    case QELWskMagnitude::Length: return "Length";
    case QELWskMagnitude::Angle: return "Angle";
  }
  return "";
}

// Matches either the kind name (Length) or the magnitude's own name (LENGTH), comparing exactly,
// so "length" finds nothing. The first of the six in this order wins, and null means no match.
QELWskMagnitude* QELParmDictionary::FindType(const QELUnicodeString& name) {
  for (QELWskMagnitude* magnitude : {LengthType(), AngleType(), RealType(), IntegerType(), StringType(), BooleanType()})
    if (name.ToUTF8() == KindName(magnitude->GetKind()) || name.ToUTF8() == magnitude->Name().ToUTF8())
      return magnitude;
  return nullptr;
}
