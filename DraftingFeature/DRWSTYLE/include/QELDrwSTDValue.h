// One typed value of a drafting standard (a real, a single, an integer or a text of 8
// or 16 characters): what a standard file gives as text, converted and kept until a
// description or parameter takes it.
#pragma once

#include "QELUnicodeString.h"

class QELDrwSTDValue {
 public:
  enum Type { kUnset = -1, kDouble = 1, kFloat = 2, kInteger = 3, kCharX8 = 4, kCharX16 = 5 };

  QELDrwSTDValue();
  QELDrwSTDValue(const QELDrwSTDValue&) = default;
  QELDrwSTDValue& operator=(const QELDrwSTDValue&) = default;
  virtual ~QELDrwSTDValue() = default;

  void SetType(int type) { _type = type; }
  int GetType() const { return _type; }
  // 1 when the set flag is not 0 (a value never stored still counts: its flag is -1).
  int IsSet() const { return _set != 0 ? 1 : 0; }
  // Positive once a value of the type was stored.
  bool HasValue() const { return _set > 0; }

  // The out argument is 0 unless the value is of that type and stored; result 1 when given.
  int AsDouble(double& out) const;
  int AsFloat(float& out) const;
  int AsInteger(int& out) const;
  // Copies the text, NUL-padded to the width, no NUL after a full-width text; the
  // buffer is untouched (result 0) for another type or a value not stored.
  int AsCharX8(char* out) const;
  int AsCharX16(char* out) const;
  // A stored text of 8, or any text of 16 (unstored: its blank form).
  int AsString(QELUnicodeString& out) const;

  // Store when the type matches; otherwise nothing changes.
  void SetDouble(double value);
  void SetFloat(float value);
  void SetInteger(int value);
  // The width is always blanked first; the text is taken only for its own type, at
  // most the width, and an opening double quote is dropped.
  void SetCharX8(const char* text);
  void SetCharX16(const char* text);
  // Converts the text by the type and stores it.
  void Valuate(const char* text);

  // Conversions of standard-file texts; 1, or 0 when the conversion raised an error.
  static int ToReal(const char* text, double& out);
  static int ToInteger(const char* text, int& out);
  // out holds 9 (17) characters: the first 8 (16), blank-padded, then a NUL.
  static int ToCharX8(const char* text, char* out);
  static int ToCharX16(const char* text, char* out);

 private:
  void SetText(const char* text, int width, int type);
  int AsText(char* out, int width, int type) const;

  int _type = kUnset;
  int _set = -1;
  unsigned char _storage[32];
};
