/*
 * A unit converts between its own values and storage through FromStorage and ToStorage, and shows
 * stored values as text. Show either writes the number with the unit's symbol right after it or,
 * for a unit with a fraction denominator, writes feet, inches and a reduced fraction of an inch.
 * QELWskFormatNumber is the shared plain formatting, with 12 significant digits.
 */
#include "QELWskUnit.h"

#include <cmath>
#include <cstdio>
#include <string>

QEL_IMPLEMENT_CLASS(QELWskUnit, QELBaseUnknown, Implementation, "LiteralFeatures")

QELWskUnit::QELWskUnit(const char* name, const char* symbol, const char* magnitudeName, double factor,
                       int fractionDenominator)
    : _name(name), _symbol(symbol), _magnitude(magnitudeName), _factor(factor), _fraction(fractionDenominator) {}

QELUnicodeString QELWskFormatNumber(double value) {
  if (value == 0.0) return "0";  // also folds -0
  char text[40];
  // E.g. 0.1 + 0.2 shows as 0.3, since 12 significant digits hide the last bits of the sum.
  std::snprintf(text, sizeof text, "%.12g", value);
  return text;
}

namespace {
// Feet, inches and a fraction of an inch reduced to lowest terms.
std::string ShowFeetInch(double inches, int denominator) {
  std::string sign = inches < 0 ? "-" : "";
  inches = std::fabs(inches);
  if (denominator <= 1) {
    // Rounded first so that 11.9999999 inches does not show as 0'12".
    double rounded = std::round(inches * 1e9) / 1e9;
    long long feet = static_cast<long long>(std::floor(rounded / 12.0));
    double rest = rounded - 12.0 * static_cast<double>(feet);
    return sign + std::to_string(feet) + "'" + QELWskFormatNumber(rest).ToUTF8() + "\"";
  }
  // Counted in whole fractions first: 18.5 inches with denominator 16 is 296 sixteenths, that is 1
  // foot (192) with 104 left, or 6 inches and 8/16, halved down to 1/2, giving 1'6 1/2".
  long long units = std::llround(inches * denominator);
  long long perFoot = 12LL * denominator;
  long long feet = units / perFoot;
  long long rest = units % perFoot;
  long long whole = rest / denominator;
  long long num = rest % denominator;
  long long den = denominator;
  while (num != 0 && num % 2 == 0 && den % 2 == 0) {
    num /= 2;
    den /= 2;
  }
  // Appended piece by piece: g++ 12 warns falsely on chained temporaries here.
  std::string text = sign;
  text.append(std::to_string(feet)).append("'").append(std::to_string(whole));
  if (num != 0) text.append(" ").append(std::to_string(num)).append("/").append(std::to_string(den));
  text.append("\"");
  return text;
}
}  // namespace

QELUnicodeString QELWskUnit::Show(double storedValue) {
  if (!std::isfinite(storedValue)) return QELWskFormatNumber(storedValue);
  if (_fraction != 0) return ShowFeetInch(FromStorage(storedValue), _fraction);
  // The symbol follows the number with no space between them.
  return (QELWskFormatNumber(FromStorage(storedValue)).ToUTF8() + _symbol.ToUTF8());
}
