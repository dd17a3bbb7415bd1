#include "QELDrwTextChars.h"

std::u32string DrwToCodePoints(const QELUnicodeString& text) {
  // The platform string keeps well-formed UTF-8, so decoding needs no validation;
  // the bounds checks only keep a broken invariant from reading past the end.
  const std::string& bytes = text.ToUTF8();
  std::u32string out;
  out.reserve(bytes.size());
  for (std::size_t pos = 0; pos < bytes.size();) {
    unsigned char lead = static_cast<unsigned char>(bytes[pos]);
    int size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t cp = size == 1 ? lead : (lead & (0x7F >> size));
    for (int i = 1; i < size && pos + i < bytes.size(); ++i)
      cp = (cp << 6) | (static_cast<unsigned char>(bytes[pos + i]) & 0x3F);
    out += cp;
    pos += size;
  }
  return out;
}

QELUnicodeString DrwFromCodePoints(const std::u32string& text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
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
  return QELUnicodeString(out);
}

std::u32string DrwAsciiCodePoints(const char* ascii) {
  std::u32string out;
  for (; *ascii; ++ascii) out += static_cast<char32_t>(static_cast<unsigned char>(*ascii));
  return out;
}
