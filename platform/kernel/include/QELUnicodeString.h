// The platform's Unicode string. Text is kept as well-formed UTF-8; every length,
// position and order the class answers counts code points, never bytes.
#pragma once

#include <string>

class QELUnicodeString {
 public:
  QELUnicodeString() = default;
  // Bytes that are not well-formed UTF-8 become U+FFFD, one per bad byte, so that
  // every later operation may trust the stored text.
  QELUnicodeString(const char* utf8);
  QELUnicodeString(const std::string& utf8);

  // The text as a null-terminated UTF-8 string; valid until the string changes.
  const char* ConvertToChar() const { return _text.c_str(); }
  const std::string& ToUTF8() const { return _text; }

  int GetLengthInChar() const;
  int IsNull() const { return _text.empty() ? 1 : 0; }

  // 2 for equal strings, 0 otherwise: the platform's convention, relied upon by callers.
  int Compare(const QELUnicodeString& other) const { return _text == other._text ? 2 : 0; }
  friend bool operator==(const QELUnicodeString& a, const QELUnicodeString& b) {
    return a._text == b._text;
  }
  friend bool operator!=(const QELUnicodeString& a, const QELUnicodeString& b) { return !(a == b); }
  // UTF-8 byte order is code point order, so the bytes decide.
  friend bool operator<(const QELUnicodeString& a, const QELUnicodeString& b) {
    return a._text < b._text;
  }

  QELUnicodeString& Append(const QELUnicodeString& tail);
  QELUnicodeString& operator+=(const QELUnicodeString& tail) { return Append(tail); }
  friend QELUnicodeString operator+(QELUnicodeString head, const QELUnicodeString& tail) {
    return head.Append(tail);
  }

  // Code point index of the first occurrence at or after start, or -1.
  int SearchSubString(const QELUnicodeString& sub, int start = 0) const;
  // The code points [start, start + length), cut to what the string holds;
  // a negative length means "to the end".
  QELUnicodeString ExtractSubString(int start, int length) const;
  // Case mapping covers ASCII and the Latin-1 letters; other code points are kept.
  QELUnicodeString ToLower() const;
  QELUnicodeString ToUpper() const;

  // wchar_t holds UTF-32 on this system; surrogate halves read as UTF-16 pairs
  // so that text coming from a 16-bit source survives.
  QELUnicodeString& BuildFromWChar(const wchar_t* text);
  // Writes the code points and a terminating 0. The caller gives room for
  // GetLengthInChar() + 1 elements, or states the room in capacity; the text is
  // cut to fit. count receives the number written, terminator excluded.
  void ConvertToWChar(wchar_t* out, int* count, int capacity = -1) const;
  // 16-bit form (UTF-16). Code points above U+FFFF take two units, so the room
  // needed is GetLengthInUTF16() + 1 units.
  QELUnicodeString& BuildFromUTF16(const char16_t* text, int length = -1);
  // The text as code points, and back (a surrogate or a value past U+10FFFF becomes
  // U+FFFD): for code that indexes characters directly.
  std::u32string ToCodePoints() const;
  static QELUnicodeString FromCodePoints(const std::u32string& codePoints);
  void ConvertToUTF16(char16_t* out, int* count, int capacity = -1) const;
  int GetLengthInUTF16() const;

  QELUnicodeString& BuildFromNum(int value);
  // Shortest form that reads back as the same double ("2.5", "3", "1e-07").
  QELUnicodeString& BuildFromNum(double value);

 private:
  std::string _text;
};
