// The platform's narrow string: bytes in the process's narrow encoding (UTF-8 here),
// for names, keys and paths that never need code point work.
#pragma once

#include <string>

class QELUnicodeString;

class QELString {
 public:
  QELString() = default;
  QELString(const char* text) : _text(text ? text : "") {}
  QELString(const std::string& text) : _text(text) {}
  explicit QELString(const QELUnicodeString& text);

  const char* CastToCharPtr() const { return _text.c_str(); }
  const std::string& ToStdString() const { return _text; }
  // Narrow strings count bytes.
  int GetLengthInChar() const { return static_cast<int>(_text.size()); }
  int IsNull() const { return _text.empty() ? 1 : 0; }
  QELUnicodeString ToUnicode() const;

  // 2 for equal strings, 0 otherwise, as QELUnicodeString answers.
  int Compare(const QELString& other) const { return _text == other._text ? 2 : 0; }
  friend bool operator==(const QELString& a, const QELString& b) { return a._text == b._text; }
  friend bool operator!=(const QELString& a, const QELString& b) { return !(a == b); }
  friend bool operator<(const QELString& a, const QELString& b) { return a._text < b._text; }

  QELString& operator+=(const QELString& tail) {
    _text += tail._text;
    return *this;
  }
  friend QELString operator+(QELString head, const QELString& tail) { return head += tail; }

 private:
  std::string _text;
};
