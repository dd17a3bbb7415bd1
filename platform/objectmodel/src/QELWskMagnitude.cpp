/*
 * A magnitude owns an ordered list of units and a current unit, and turns text into a stored
 * number and back. ParseNumber trims the text, tries the feet-and-inch forms for lengths, then
 * reads a leading number and an optional unit symbol, converting through the named unit or the
 * current one into storage. ShowNumber goes the other way through the current unit. GetUnit is the
 * lookup behind names, symbols and the extra aliases, and SetCurrentUnit changes what bare numbers
 * mean and how values show.
 */
#include "QELWskMagnitude.h"

#include <charconv>
#include <cmath>
#include <regex>
#include <string>

QEL_IMPLEMENT_CLASS(QELWskMagnitude, QELBaseUnknown, Implementation, "LiteralFeatures")

QELWskMagnitude::QELWskMagnitude(Kind kind, const char* name, std::vector<QELWskUnit*> units)
    : _kind(kind), _name(name), _units(std::move(units)), _current(_units.empty() ? nullptr : _units.front()) {}

// The constructor adds no reference to the units it is handed, so the magnitude takes over the
// vector's references and releases each once here.
QELWskMagnitude::~QELWskMagnitude() {
  for (QELWskUnit* unit : _units) unit->Release();
}

// The first unit, which is also the current unit of a new magnitude; null when there are no units.
QELIWskUnit_var QELWskMagnitude::StorageUnit() {
  return QELIWskUnit_var(_units.empty() ? nullptr : _units.front());
}

QELIWskUnit_var QELWskMagnitude::CurrentUnit() { return QELIWskUnit_var(_current); }

// Only a unit of this magnitude, matched by IsEqual, becomes current; on failure the current unit
// stays as it was.
HRESULT QELWskMagnitude::SetCurrentUnit(const QELIWskUnit_var& unit) {
  if (!unit) return E_FAIL;
  for (QELWskUnit* own : _units)
    if (own->IsEqual(unit)) {
      _current = own;
      return S_OK;
    }
  return E_FAIL;
}

HRESULT QELWskMagnitude::SetCurrentUnit(const QELUnicodeString& nameOrSymbol) {
  QELWskUnit* unit = GetUnit(nameOrSymbol);
  if (!unit) return E_FAIL;
  _current = unit;
  return S_OK;
}

QELIWskUnit_var QELWskMagnitude::FindUnit(const QELUnicodeString& name) { return QELIWskUnit_var(GetUnit(name)); }

// Appends to the list as given, without emptying it first.
HRESULT QELWskMagnitude::ListUnits(QELListValQELBaseUnknown_var& units) {
  for (QELWskUnit* unit : _units) units.Append(QELBaseUnknown_var(unit));
  return S_OK;
}

namespace {
// Symbols typed after a number, besides each unit's own symbol.
struct Alias {
  const char* text;
  const char* unit;
};
constexpr Alias kAliases[] = {
    {"inch", "INCH"}, {"\"", "INCH"},  {"foot", "FOOT"}, {"feet", "FOOT"}, {"'", "FOOT"},
    {"meter", "METER"}, {"\xC2\xB0", "DEGREE"}, {"gon", "GRADE"}, {"gr", "GRADE"},
};

// All-blank text gives an empty string, so callers need only one emptiness test.
std::string Trim(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// A leading number (sign, digits, decimals, exponent); false when there is none.
bool ReadNumber(const std::string& text, double& value, size_t& used) {
  size_t start = 0;
  bool negative = false;
  // The sign is taken off before from_chars, which does not accept a plus sign; e.g. "+2.5mm"
  // reads 2.5 with used at 4, counted from the start of the text.
  if (start < text.size() && (text[start] == '+' || text[start] == '-')) negative = text[start++] == '-';
  // Requiring a digit or point right after the sign also keeps from_chars from reading words such
  // as "inf" or "nan".
  if (start >= text.size() || !(std::isdigit(static_cast<unsigned char>(text[start])) || text[start] == '.'))
    return false;
  double read = 0.0;
  auto [end, ec] = std::from_chars(text.data() + start, text.data() + text.size(), read);
  if (ec != std::errc()) return false;
  value = negative ? -read : read;
  used = static_cast<size_t>(end - text.data());
  return true;
}

// 1'6 1/2", 1'6.5", 2', 6", 1/2" (inches); nullopt-like false when not that form.
bool ReadFeetInch(const std::string& text, double& inches) {
  static const std::regex form(
      R"(^([+-]?)\s*(?:(\d+(?:\.\d*)?)\s*')?\s*(?:(?:(\d+(?:\.\d*)?)\s*)?(?:(\d+)\s*/\s*(\d+)\s*)?")?$)");
  std::smatch m;
  if (!std::regex_match(text, m, form)) return false;
  // A lone inch mark or a bare sign matches the pattern with nothing captured, and is refused.
  if (!m[2].matched && !m[3].matched && !m[4].matched) return false;
  double value = 0.0;
  // E.g. "1'6 1/2\"" gives 12 * 1 + 6 + 1/2 = 18.5 inches, and "-2'" gives -24.
  if (m[2].matched) value += 12.0 * std::stod(m[2].str());
  if (m[3].matched) value += std::stod(m[3].str());
  if (m[4].matched) {
    double den = std::stod(m[5].str());
    // Returning false here sends ParseNumber on to its plain number reading.
    if (den == 0.0) return false;
    value += std::stod(m[4].str()) / den;
  }
  inches = m[1].str() == "-" ? -value : value;
  return true;
}
}  // namespace

// Names and symbols of the units are tried before the aliases, and an alias resolves only to a
// unit of this magnitude whose name is the alias's target; e.g. "feet" finds the unit named FOOT
// only when the magnitude has one.
QELWskUnit* QELWskMagnitude::GetUnit(const QELUnicodeString& nameOrSymbol) const {
  const std::string& key = nameOrSymbol.ToUTF8();
  if (key.empty()) return nullptr;
  for (QELWskUnit* unit : _units)
    if (unit->Name().ToUTF8() == key || unit->Symbol().ToUTF8() == key) return unit;
  for (const Alias& alias : kAliases)
    if (key == alias.text)
      for (QELWskUnit* unit : _units)
        if (unit->Name().ToUTF8() == alias.unit) return unit;
  return nullptr;
}

HRESULT QELWskMagnitude::ParseNumber(const QELUnicodeString& text, double& stored, QELUnicodeString& error) const {
  std::string body = Trim(text.ToUTF8());
  if (_kind == String || _kind == Boolean) {
    error = "not a number magnitude: " + _name.ToUTF8();
    return E_FAIL;
  }
  if (body.empty()) {
    error = "no value in \"" + text.ToUTF8() + "\"";
    return E_FAIL;
  }
  // Only text holding an apostrophe or an inch mark is tried this way; when that reading fails,
  // the text is read below as a plain number and symbol.
  if (_kind == Length && body.find_first_of("'\"") != std::string::npos) {
    double inches = 0.0;
    QELWskUnit* inch = GetUnit("INCH");
    if (inch && ReadFeetInch(body, inches)) {
      stored = inch->ToStorage(inches);
      return S_OK;
    }
  }
  double value = 0.0;
  size_t used = 0;
  if (!ReadNumber(body, value, used) || !std::isfinite(value)) {
    error = "not a number: \"" + text.ToUTF8() + "\"";
    return E_FAIL;
  }
  // Whatever follows the number is the unit symbol; with none, the current unit applies, so "12"
  // means 12 of whatever unit is current.
  std::string symbol = Trim(body.substr(used));
  QELWskUnit* unit = _current;
  if (!symbol.empty()) {
    // A dimensionless magnitude takes no symbol at all, and feet-and-inch units are reached only
    // through the forms above or as the current unit, never by symbol.
    unit = IsDimensioned() ? GetUnit(symbol) : nullptr;
    if (!unit || unit->IsFeetInch()) {
      error = "\"" + symbol + "\" is not a unit of " + _name.ToUTF8();
      return E_FAIL;
    }
  }
  // A bare number in a feet-and-inch unit is in inches, which is what its factor gives.
  double result = unit ? unit->ToStorage(value) : value;
  // The integer check is on the stored result, after the unit's conversion; e.g. 2.5 fails, and so
  // does 3e9, beyond the 32-bit range.
  if (_kind == Integer && (result != std::floor(result) || std::fabs(result) > 2147483647.0)) {
    error = "not an integer: \"" + text.ToUTF8() + "\"";
    return E_FAIL;
  }
  stored = result;
  return S_OK;
}

QELUnicodeString QELWskMagnitude::ShowNumber(double stored) const {
  // Integers show as the nearest whole number with no unit symbol; other numbers go through the
  // current unit, or as a plain number when there is none.
  if (_kind == Integer) return std::to_string(static_cast<long long>(std::llround(stored)));
  return _current ? _current->Show(stored) : QELWskFormatNumber(stored);
}
