/*
 * Stores one value of a standard description: a kind fixed by SetType, a set flag, and raw storage
 * reused for a double, float, integer or fixed-width text. Each setter writes only into a slot of
 * its own kind and marks it set. Each getter zeroes its output and returns 0 unless the kind
 * matches and the slot is set. Valuate parses text according to the slot's kind through the To
 * helpers, then calls the matching setter.
 */
#include "QELDrwSTDValue.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "QELException.h"

namespace {

// Leading blanks are skipped in the conversions, as the standard files align values.
const char* SkipBlanks(const char* text) {
  while (text && (*text == ' ' || *text == '\t')) ++text;
  return text;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The leading decimal real: sign, digits with an optional point, optional exponent.
// Written out so that "inf", "nan" or hexadecimal forms are not taken as numbers.
std::string DecimalPrefix(const char* text) {
  const char* p = text;
  if (*p == '+' || *p == '-') ++p;
  const char* digits = p;
  while (Digit(*p)) ++p;
  if (*p == '.') {
    ++p;
    while (Digit(*p)) ++p;
  }
  // No digits at all, or a lone point, gives an empty prefix: "." and "inf" give "", while "-.5"
  // is kept whole.
  if (p == digits || (p == digits + 1 && *digits == '.')) return std::string();
  // An exponent is kept only when digits follow it: "1e" gives "1", while "2E-3x" gives "2E-3".
  if (*p == 'e' || *p == 'E') {
    const char* e = p + 1;
    if (*e == '+' || *e == '-') ++e;
    if (Digit(*e)) {
      while (Digit(*e)) ++e;
      p = e;
    }
  }
  return std::string(text, p);
}

// out must hold width + 1 bytes. The text is copied up to its first NUL or width characters, the
// rest is blank-padded, and a NUL goes at out[width]; a null text yields all blanks.
int ToText(const char* text, char* out, int width) {
  if (!out) return 0;
  std::memset(out, ' ', static_cast<std::size_t>(width));
  for (int i = 0; text && i < width && text[i]; ++i) out[i] = text[i];
  out[width] = '\0';
  return 1;
}

}  // namespace

QELDrwSTDValue::QELDrwSTDValue() { std::memset(_storage, 0, sizeof _storage); }

int QELDrwSTDValue::AsDouble(double& out) const {
  out = 0.;
  if (_type != kDouble || _set <= 0) return 0;
  std::memcpy(&out, _storage, sizeof out);
  return 1;
}

int QELDrwSTDValue::AsFloat(float& out) const {
  out = 0.f;
  if (_type != kFloat || _set <= 0) return 0;
  std::memcpy(&out, _storage, sizeof out);
  return 1;
}

int QELDrwSTDValue::AsInteger(int& out) const {
  out = 0;
  if (_type != kInteger || _set <= 0) return 0;
  std::memcpy(&out, _storage, sizeof out);
  return 1;
}

// out must hold at least width bytes, and a full-width text gets no terminator, so callers pass a
// zeroed buffer one byte longer.
int QELDrwSTDValue::AsText(char* out, int width, int type) const {
  if (!out || _type != type || _set <= 0) return 0;
  // strncpy's contract: NULs after a shorter text, none after a full-width one.
  std::strncpy(out, reinterpret_cast<const char*>(_storage), static_cast<std::size_t>(width));
  return 1;
}

int QELDrwSTDValue::AsCharX8(char* out) const { return AsText(out, 8, kCharX8); }
int QELDrwSTDValue::AsCharX16(char* out) const { return AsText(out, 16, kCharX16); }

int QELDrwSTDValue::AsString(QELUnicodeString& out) const {
  if ((_type == kCharX8 && _set > 0) || _type == kCharX16) {
    out = QELUnicodeString(reinterpret_cast<const char*>(_storage));
    return 1;
  }
  return 0;
}

void QELDrwSTDValue::SetDouble(double value) {
  if (_type != kDouble) return;
  std::memcpy(_storage, &value, sizeof value);
  _set = 1;
}

void QELDrwSTDValue::SetFloat(float value) {
  if (_type != kFloat) return;
  std::memcpy(_storage, &value, sizeof value);
  _set = 1;
}

void QELDrwSTDValue::SetInteger(int value) {
  if (_type != kInteger) return;
  std::memcpy(_storage, &value, sizeof value);
  _set = 1;
}

// Storage is first filled with width blanks and a NUL at width, then the text is copied up to
// width characters. A leading double quote is shifted out, so "AB with width 8 becomes AB followed
// by five blanks.
void QELDrwSTDValue::SetText(const char* text, int width, int type) {
  char* stored = reinterpret_cast<char*>(_storage);
  std::memset(stored, ' ', static_cast<std::size_t>(width));
  stored[width] = '\0';
  if (_type != type) return;
  _set = 1;
  for (int i = 0; text && i < width && text[i]; ++i) stored[i] = text[i];
  if (stored[0] == '"') std::memmove(stored, stored + 1, static_cast<std::size_t>(width));
}

void QELDrwSTDValue::SetCharX8(const char* text) { SetText(text, 8, kCharX8); }
void QELDrwSTDValue::SetCharX16(const char* text) { SetText(text, 16, kCharX16); }

// buffer holds the widest text, 16 characters, plus its NUL. A failure reported by a To helper
// leaves the stored value and its set flag unchanged.
void QELDrwSTDValue::Valuate(const char* text) {
  double real = 0.;
  int integer = 0;
  char buffer[17];
  switch (_type) {
    case kDouble:
      if (ToReal(text, real)) SetDouble(real);
      break;
    case kFloat:
      if (ToReal(text, real)) SetFloat(static_cast<float>(real));
      break;
    case kInteger:
      if (ToInteger(text, integer)) SetInteger(integer);
      break;
    case kCharX8:
      if (ToCharX8(text, buffer)) SetCharX8(buffer);
      break;
    case kCharX16:
      if (ToCharX16(text, buffer)) SetCharX16(buffer);
      break;
    default:
      break;
  }
}

// Text without a decimal prefix still succeeds with 0, so "abc" sets a real slot to 0; only a
// QELException makes the conversion fail.
int QELDrwSTDValue::ToReal(const char* text, double& out) {
  try {
    out = 0.;
    std::string number = text ? DecimalPrefix(SkipBlanks(text)) : std::string();
    if (!number.empty()) out = std::strtod(number.c_str(), nullptr);
    return 1;
  } catch (const QELException&) {
    return 0;
  }
}

int QELDrwSTDValue::ToInteger(const char* text, int& out) {
  try {
    out = 0;
    if (!text) return 1;
    // YES and NO must match exactly, case and blanks included, and map to 2 and 1; "3000000000"
    // becomes 2147483647.
    if (std::strcmp(text, "YES") == 0) {
      out = 2;
    } else if (std::strcmp(text, "NO") == 0) {
      out = 1;
    } else {
      // Only sign and digits count: "12.5" is 12, and an overflow is clamped.
      long value = std::strtol(SkipBlanks(text), nullptr, 10);
      out = value > 2147483647L        ? 2147483647
            : value < -2147483647L - 1 ? -2147483647 - 1
                                       : static_cast<int>(value);
    }
    return 1;
  } catch (const QELException&) {
    return 0;
  }
}

int QELDrwSTDValue::ToCharX8(const char* text, char* out) { return ToText(text, out, 8); }
int QELDrwSTDValue::ToCharX16(const char* text, char* out) { return ToText(text, out, 16); }
