// The graphic attributes of a representation or of one primitive: two 32-bit words.
// Word 1 packs flags, thickness class, a fixed field, line type and colour index;
// word 2 is the true colour (red << 24 | green << 16 | blue << 8 | alpha), which the
// renders use when the colour index is 255. Bit 0 is the least significant.
//
//   word 1 bit 0      not pickable        word 1 bits 8-11   thickness class
//   word 1 bit 1      engine flag         word 1 bits 12-15  fixed field
//   word 1 bit 3      hidden              word 1 bits 16-23  line type
//   word 1 bit 7      area flag           word 1 bits 24-31  colour index
#pragma once

#include <cstdint>

class QELGraphicAttributeSet {
 public:
  // A new set: colour index 253 (default colour), line type 1, thickness 0, fixed
  // field 4, no flag; opaque black (0xFD014000, 0x000000FF).
  QELGraphicAttributeSet() = default;
  QELGraphicAttributeSet(uint32_t word1, uint32_t word2) : _word1(word1), _word2(word2) {}

  uint32_t GetWord1() const { return _word1; }
  uint32_t GetWord2() const { return _word2; }
  void SetWord1(uint32_t word) { _word1 = word; }
  void SetWord2(uint32_t word) { _word2 = word; }

  // Field setters raise std::out_of_range for a value that does not fit its bits
  // (flags take 0 or 1); the set is then unchanged.
  int IsNotPickable() const { return Field(0, 1); }
  void SetNotPickable(int flag) { SetField(0, 1, flag); }
  int GetEngineFlag() const { return Field(1, 1); }
  void SetEngineFlag(int flag) { SetField(1, 1, flag); }
  int IsHidden() const { return Field(3, 1); }
  void SetHidden(int flag) { SetField(3, 1, flag); }
  int GetAreaFlag() const { return Field(7, 1); }
  void SetAreaFlag(int flag) { SetField(7, 1, flag); }
  int GetThickness() const { return Field(8, 4); }
  void SetThickness(int thicknessClass) { SetField(8, 4, thicknessClass); }
  int GetFixedField() const { return Field(12, 4); }
  void SetFixedField(int value) { SetField(12, 4, value); }
  int GetLineType() const { return Field(16, 8); }
  void SetLineType(int lineType) { SetField(16, 8, lineType); }
  int GetColorIndex() const { return Field(24, 8); }
  void SetColorIndex(int index) { SetField(24, 8, index); }

  // Word 2, one component at a time (0 to 255 each; std::out_of_range otherwise).
  void SetColorRGBA(int red, int green, int blue, int alpha);
  void GetColorRGBA(int& red, int& green, int& blue, int& alpha) const;

  bool operator==(const QELGraphicAttributeSet& other) const = default;

 private:
  int Field(int firstBit, int width) const;
  void SetField(int firstBit, int width, int value);

  uint32_t _word1 = 0xFD014000u;
  uint32_t _word2 = 0x000000FFu;
};
