/*
 * Converts between platform strings and code-point strings; ASCII bytes widen one per code point,
 * as unsigned values, up to the terminating zero.
 */
#include "QELDrwTextChars.h"

std::u32string DrwToCodePoints(const QELUnicodeString& text) { return text.ToCodePoints(); }

QELUnicodeString DrwFromCodePoints(const std::u32string& text) {
  return QELUnicodeString::FromCodePoints(text);
}

std::u32string DrwAsciiCodePoints(const char* ascii) {
  std::u32string out;
  for (; *ascii; ++ascii) out += static_cast<char32_t>(static_cast<unsigned char>(*ascii));
  return out;
}
