/*
 * Packs the graphic attributes into bit fields of _word1 and the explicit colour into _word2, one
 * byte each from red in the top byte down to alpha in the bottom. Setters raise std::out_of_range
 * instead of truncating a value that does not fit.
 */
#include "QELGraphicAttributeSet.h"

#include <stdexcept>
#include <string>

namespace {
// Gives the low width bits set, so width 3 gives 7.
uint32_t Mask(int width) { return (1u << width) - 1u; }

void CheckComponent(int value) {
  if (value < 0 || value > 255) throw std::out_of_range("QELGraphicAttributeSet: colour component " + std::to_string(value));
}
}  // namespace

int QELGraphicAttributeSet::Field(int firstBit, int width) const {
  return static_cast<int>((_word1 >> firstBit) & Mask(width));
}

void QELGraphicAttributeSet::SetField(int firstBit, int width, int value) {
  // A field of width bits accepts 0 to 2^width - 1, so a width of 4 takes 0 to 15.
  if (value < 0 || static_cast<uint32_t>(value) > Mask(width))
    throw std::out_of_range("QELGraphicAttributeSet: value " + std::to_string(value) + " does not fit bits " +
                            std::to_string(firstBit) + "-" + std::to_string(firstBit + width - 1));
  // The field's old bits are cleared before the new value is ORed in, and the other fields keep
  // their bits.
  _word1 = (_word1 & ~(Mask(width) << firstBit)) | (static_cast<uint32_t>(value) << firstBit);
}

void QELGraphicAttributeSet::SetColorRGBA(int red, int green, int blue, int alpha) {
  CheckComponent(red);
  CheckComponent(green);
  CheckComponent(blue);
  CheckComponent(alpha);
  // For example, red 255, green 128, blue 0 and alpha 255 pack to 0xFF8000FF.
  _word2 = static_cast<uint32_t>(red) << 24 | static_cast<uint32_t>(green) << 16 | static_cast<uint32_t>(blue) << 8 |
           static_cast<uint32_t>(alpha);
}

void QELGraphicAttributeSet::GetColorRGBA(int& red, int& green, int& blue, int& alpha) const {
  red = static_cast<int>(_word2 >> 24 & 0xFF);
  green = static_cast<int>(_word2 >> 16 & 0xFF);
  blue = static_cast<int>(_word2 >> 8 & 0xFF);
  alpha = static_cast<int>(_word2 & 0xFF);
}
