/*
 * Stores Unicode text as UTF-8 that is always well-formed: each constructor from bytes replaces
 * invalid sequences with U+FFFD. Lengths, offsets and substrings count code points by skipping
 * continuation bytes. Case mapping and the UTF-16 and wchar_t conversions decode to code points
 * and encode back. Buffer writes follow the caller's capacity and never split a surrogate pair.
 */
#include "QELUnicodeString.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one well-formed sequence at pos; answers its size, or 0 when the bytes
// there are not one (overlong forms, surrogates and values past U+10FFFF included).
int DecodeStrict(const std::string& text, std::size_t pos, char32_t* cp) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(pos);
  if (lead < 0x80) {
    *cp = lead;
    return 1;
  }
  // Lead bytes 0x80 to 0xC1 are never valid leads, because 0xC0 and 0xC1 could only start overlong
  // forms; the byte count comes from the lead.
  int size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (size == 0 || lead > 0xF4 || pos + size > text.size()) return 0;
  // Keeps the lead's payload bits. For example, C3 A9 gives 0x03 from the lead, and (0x03 << 6) |
  // 0x29 = 0xE9.
  char32_t value = lead & (0x7F >> size);
  for (int i = 1; i < size; ++i) {
    if (!IsContinuation(byte(pos + i))) return 0;
    value = (value << 6) | (byte(pos + i) & 0x3F);
  }
  static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms such as E0 80 80 (value 0, under 0x800), surrogate halves and values
  // above 0x10FFFF.
  if (value < kMinimum[size] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *cp = value;
  return size;
}

void Encode(std::string& out, char32_t cp) {
  // Values that cannot be encoded become U+FFFD instead of producing ill-formed bytes.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Sanitize(const std::string& raw) {
  std::string clean;
  clean.reserve(raw.size());
  for (std::size_t pos = 0; pos < raw.size();) {
    char32_t cp = 0;
    int size = DecodeStrict(raw, pos, &cp);
    // Each bad byte is replaced on its own, so "\xFF\xFE" becomes two U+FFFD.
    if (size == 0) {
      Encode(clean, kReplacement);
      pos += 1;
    } else {
      clean.append(raw, pos, size);
      pos += size;
    }
  }
  return clean;
}

// The stored text is well-formed, so every walk may decode without checks failing.
std::u32string Decode(const std::string& text) {
  std::u32string out;
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t cp = kReplacement;
    int size = DecodeStrict(text, pos, &cp);
    out += cp;
    // Advancing by at least one byte keeps the walk moving even past bytes that do not decode.
    pos += size > 0 ? size : 1;
  }
  return out;
}

std::string EncodeAll(const std::u32string& cps) {
  std::string out;
  for (char32_t cp : cps) Encode(out, cp);
  return out;
}

// Byte offset of code point index, or text.size() when the string is shorter.
std::size_t OffsetOf(const std::string& text, int index) {
  std::size_t pos = 0;
  // Counts lead bytes only. In "aé", index 1 is at byte 1 and index 2 is the end, byte 3.
  for (int seen = 0; pos < text.size(); ++pos) {
    if (IsContinuation(static_cast<unsigned char>(text[pos]))) continue;
    if (seen++ == index) return pos;
  }
  return text.size();
}

char32_t MapCase(char32_t cp, bool toLower) {
  // Maps only ASCII and the Latin-1 letters, skipping 0xD7 and 0xF7. It leaves 0xDF and 0xFF
  // unchanged, since neither has a partner 0x20 away inside these ranges.
  bool upper = (cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7);
  bool lower = (cp >= 'a' && cp <= 'z') || (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7);
  if (toLower && upper) return cp + 0x20;
  if (!toLower && lower) return cp - 0x20;
  return cp;
}

// Reads UTF-16 units (from char16_t or wchar_t), pairing surrogates; a lone half
// becomes U+FFFD.
template <class Unit>
std::string FromUnits(const Unit* text, std::size_t length) {
  std::string out;
  for (std::size_t i = 0; i < length; ++i) {
    char32_t cp = static_cast<char32_t>(text[i]);
    // A high half followed by a low half forms one code point. For example, D83D DE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < length) {
      char32_t low = static_cast<char32_t>(text[i + 1]);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    Encode(out, cp);
  }
  return out;
}

template <class Unit>
void WriteUnits(const std::basic_string<Unit>& units, Unit* out, int* count, int capacity) {
  if (!out) {
    if (count) *count = 0;
    return;
  }
  // The capacity counts the terminator, and a negative capacity means no limit. A capacity of 0
  // writes nothing, not even a terminator, and reports 0.
  int room = capacity < 0 ? static_cast<int>(units.size()) : capacity - 1;
  int written = 0;
  if (room >= 0) {
    written = std::min(room, static_cast<int>(units.size()));
    // A surrogate pair is never cut in two.
    if (written > 0 && written < static_cast<int>(units.size()) &&
        static_cast<char32_t>(units[written - 1]) >= 0xD800 &&
        static_cast<char32_t>(units[written - 1]) <= 0xDBFF)
      --written;
    units.copy(out, written);
    out[written] = 0;
  }
  if (count) *count = written;
}

std::u16string ToUTF16(const std::string& text) {
  std::u16string out;
  for (char32_t cp : Decode(text)) {
    if (cp < 0x10000) {
      out += static_cast<char16_t>(cp);
    } else {
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
  }
  return out;
}

}  // namespace

// Null reads as empty text; invalid bytes become U+FFFD.
QELUnicodeString::QELUnicodeString(const char* utf8) : _text(Sanitize(utf8 ? utf8 : "")) {}

QELUnicodeString::QELUnicodeString(const std::string& utf8) : _text(Sanitize(utf8)) {}

int QELUnicodeString::GetLengthInChar() const {
  int count = 0;
  for (char c : _text)
    if (!IsContinuation(static_cast<unsigned char>(c))) ++count;
  return count;
}

QELUnicodeString& QELUnicodeString::Append(const QELUnicodeString& tail) {
  _text += tail._text;
  return *this;
}

int QELUnicodeString::SearchSubString(const QELUnicodeString& sub, int start) const {
  if (start < 0) start = 0;
  std::size_t from = OffsetOf(_text, start);
  // A start past the last code point finds nothing; a start exactly at the end can still match an
  // empty sub.
  if (from == _text.size() && start > GetLengthInChar()) return -1;
  std::size_t found = _text.find(sub._text, from);
  if (found == std::string::npos) return -1;
  // Both texts are well-formed, so a byte match always starts on a code point.
  return QELUnicodeString(_text.substr(0, found)).GetLengthInChar();
}

QELUnicodeString QELUnicodeString::ExtractSubString(int start, int length) const {
  QELUnicodeString part;
  // A negative start or a zero length gives empty text, and a negative length runs to the end.
  // Offsets past the end clamp to the text size.
  if (start < 0 || length == 0) return part;
  std::size_t begin = OffsetOf(_text, start);
  std::size_t end = length < 0 ? _text.size() : OffsetOf(_text, start + length);
  part._text = _text.substr(begin, end - begin);
  return part;
}

QELUnicodeString QELUnicodeString::ToLower() const {
  std::u32string cps = Decode(_text);
  for (char32_t& cp : cps) cp = MapCase(cp, true);
  QELUnicodeString result;
  result._text = EncodeAll(cps);
  return result;
}

QELUnicodeString QELUnicodeString::ToUpper() const {
  std::u32string cps = Decode(_text);
  for (char32_t& cp : cps) cp = MapCase(cp, false);
  QELUnicodeString result;
  result._text = EncodeAll(cps);
  return result;
}

QELUnicodeString& QELUnicodeString::BuildFromWChar(const wchar_t* text) {
  _text = text ? FromUnits(text, std::char_traits<wchar_t>::length(text)) : std::string();
  return *this;
}

void QELUnicodeString::ConvertToWChar(wchar_t* out, int* count, int capacity) const {
  std::wstring wide;
  // Each code point becomes one wchar_t, with no surrogate pairing.
  for (char32_t cp : Decode(_text)) wide += static_cast<wchar_t>(cp);
  WriteUnits(wide, out, count, capacity);
}

QELUnicodeString& QELUnicodeString::BuildFromUTF16(const char16_t* text, int length) {
  if (!text) {
    _text.clear();
    return *this;
  }
  std::size_t size =
      length < 0 ? std::char_traits<char16_t>::length(text) : static_cast<std::size_t>(length);
  _text = FromUnits(text, size);
  return *this;
}

void QELUnicodeString::ConvertToUTF16(char16_t* out, int* count, int capacity) const {
  WriteUnits(ToUTF16(_text), out, count, capacity);
}

// Characters beyond U+FFFF count as two units.
int QELUnicodeString::GetLengthInUTF16() const { return static_cast<int>(ToUTF16(_text).size()); }

QELUnicodeString& QELUnicodeString::BuildFromNum(int value) {
  _text = std::to_string(value);
  return *this;
}

QELUnicodeString& QELUnicodeString::BuildFromNum(double value) {
  char buffer[40];
  // Tries precisions 1 to 17 and keeps the first that reads back to the same value. For example,
  // 0.1 stops at "0.1", while values needing more digits go up to 17.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
    if (std::strtod(buffer, nullptr) == value) break;
  }
  _text = buffer;
  return *this;
}

std::u32string QELUnicodeString::ToCodePoints() const { return Decode(_text); }

QELUnicodeString QELUnicodeString::FromCodePoints(const std::u32string& codePoints) {
  return QELUnicodeString(EncodeAll(codePoints));
}
