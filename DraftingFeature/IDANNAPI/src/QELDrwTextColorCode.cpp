#include "QELDrwTextColorCode.h"

#include <cstdint>

void EncodeRGB(int& red, int& green, int& blue, int& /*alpha*/, int& code) {
  // Unsigned arithmetic: a component above 255 spills into the next one and bits
  // pushed past the top are lost, as the stored codes expect.
  std::uint32_t value = static_cast<std::uint32_t>(red);
  value = value * 256u | static_cast<std::uint32_t>(green);
  value = value * 256u | static_cast<std::uint32_t>(blue);
  value = value * 256u | 255u;
  code = static_cast<int>(value);
}

void DecodeRGB(int code, int& red, int& green, int& blue, int& alpha) {
  std::uint32_t value = static_cast<std::uint32_t>(code);
  red = static_cast<int>(value >> 24);
  green = static_cast<int>((value >> 16) & 0xFFu);
  blue = static_cast<int>((value >> 8) & 0xFFu);
  alpha = 255;
}
