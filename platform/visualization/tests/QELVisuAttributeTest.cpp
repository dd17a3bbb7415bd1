// Attribute sets: the words a new set reads, each field's round trip, and refusals.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "QEL2DCustomRep.h"
#include "QEL2DLineGP.h"
#include "QELGraphicAttributeSet.h"
#include "QELLineicGraphicAttribut.h"

TEST(GraphicAttributeSet, NewSetReadsDefaultWords) {
  QELGraphicAttributeSet set;
  // By the masks in the next test, the top byte FD is colour index 253, the byte 01 is line type
  // 1, and the 4 in bits 12–15 is fixed field 4. No flag bit in the low byte is set.
  EXPECT_EQ(set.GetWord1(), 0xFD014000u);
  // Read from the high byte down as red, green, blue and alpha, so a new set is colour 0,0,0 with
  // alpha 255.
  EXPECT_EQ(set.GetWord2(), 0x000000FFu);
  EXPECT_EQ(set.GetColorIndex(), 253);
  EXPECT_EQ(set.GetLineType(), 1);
  EXPECT_EQ(set.GetThickness(), 0);
  EXPECT_EQ(set.GetFixedField(), 4);
  EXPECT_EQ(set.IsNotPickable() + set.GetEngineFlag() + set.IsHidden() + set.GetAreaFlag(), 0);
}

struct FieldCase {
  const char* name;
  std::function<void(QELGraphicAttributeSet&, int)> set;
  std::function<int(const QELGraphicAttributeSet&)> get;
  // This is the biggest value the field's bits hold: 1 for a one-bit flag, 15 for four bits, 255
  // for a byte.
  int largest;
  uint32_t mask;
};

TEST(GraphicAttributeSet, EachFieldRoundTripsAndLeavesTheOthers) {
  const FieldCase cases[] = {
      {"not pickable", &QELGraphicAttributeSet::SetNotPickable, &QELGraphicAttributeSet::IsNotPickable, 1, 0x1u},
      {"engine flag", &QELGraphicAttributeSet::SetEngineFlag, &QELGraphicAttributeSet::GetEngineFlag, 1, 0x2u},
      {"hidden", &QELGraphicAttributeSet::SetHidden, &QELGraphicAttributeSet::IsHidden, 1, 0x8u},
      {"area flag", &QELGraphicAttributeSet::SetAreaFlag, &QELGraphicAttributeSet::GetAreaFlag, 1, 0x80u},
      {"thickness", &QELGraphicAttributeSet::SetThickness, &QELGraphicAttributeSet::GetThickness, 15, 0xF00u},
      {"fixed", &QELGraphicAttributeSet::SetFixedField, &QELGraphicAttributeSet::GetFixedField, 15, 0xF000u},
      {"line type", &QELGraphicAttributeSet::SetLineType, &QELGraphicAttributeSet::GetLineType, 255, 0xFF0000u},
      {"colour index", &QELGraphicAttributeSet::SetColorIndex, &QELGraphicAttributeSet::GetColorIndex, 255,
       0xFF000000u},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    // 0xA5A5A5A5 has mixed bits in every field, so a setter that touched a neighbouring field's
    // bits would show in the masked comparison.
    QELGraphicAttributeSet set(0xA5A5A5A5u, 7);
    c.set(set, c.largest);
    EXPECT_EQ(c.get(set), c.largest);
    EXPECT_EQ(set.GetWord1() & ~c.mask, 0xA5A5A5A5u & ~c.mask);
    c.set(set, 0);
    EXPECT_EQ(c.get(set), 0);
    EXPECT_THROW(c.set(set, c.largest + 1), std::out_of_range);
    EXPECT_THROW(c.set(set, -1), std::out_of_range);
    // Both refused values leave the field at its last good value, 0.
    EXPECT_EQ(c.get(set), 0);
    // No setter of word 1 reaches word 2.
    EXPECT_EQ(set.GetWord2(), 7u);
  }
}

TEST(GraphicAttributeSet, ColourWordPacksRedToAlpha) {
  QELGraphicAttributeSet set;
  set.SetColorRGBA(255, 128, 0, 255);
  EXPECT_EQ(set.GetWord2(), 0xFF8000FFu);
  int r, g, b, a;
  set.GetColorRGBA(r, g, b, a);
  // Folds the three channels into one number so they are compared at once: 255, 128 and 0 give
  // 255128000.
  EXPECT_EQ(r * 1000000 + g * 1000 + b, 255128000);
  EXPECT_EQ(a, 255);
  EXPECT_THROW(set.SetColorRGBA(256, 0, 0, 255), std::out_of_range);
  // The refused call left the colour word as it was.
  EXPECT_EQ(set.GetWord2(), 0xFF8000FFu);
}

TEST(CustomRep, LineicAttributStylesEveryPrimitive) {
  QEL2DCustomRep rep;
  const float points[4] = {0, 0, 1, 1};
  rep.AddGP(new QEL2DLineGP(points, 2, 1, 0));
  rep.AddGP(new QEL2DLineGP(points, 2, 1, 0), QELGraphicAttributeSet(0xFD014001u, 255));
  rep.SetGraphicAttribut(QELLineicGraphicAttribut(10, 20, 30, 70, 3, 1));
  for (int i = 1; i <= rep.GetGPSize(); ++i) {
    const QELGraphicAttributeSet& set = *rep.GetAttribut(i);
    EXPECT_EQ(set.GetColorIndex(), 255);
    // 10, 20 and 30 are 0x0A, 0x14 and 0x1E, and alpha stays at 0xFF.
    EXPECT_EQ(set.GetWord2(), 0x0A141EFFu);
    EXPECT_EQ(set.GetLineType(), 1);  // 70 is no line type: solid
    EXPECT_EQ(set.GetThickness(), 3);
    // The second primitive was added with the not-pickable bit (mask 0x1) set in 0xFD014001, and
    // the lineic attribute cleared it.
    EXPECT_EQ(set.IsNotPickable(), 0);
  }
  // Indices run from 1 to GetGPSize, which is 2 here, so 3 is out of range.
  EXPECT_THROW(rep.GetAttribut(3), std::out_of_range);
  EXPECT_THROW(rep.AddGP(nullptr), std::invalid_argument);
}

TEST(Primitives, BadInputIsRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float withNaN[4] = {0, 0, nan, 1};
  const float three[6] = {0, 0, 1, 1, 2, 2};
  EXPECT_THROW(QEL2DLineGP(withNaN, 2, 1, 0), std::invalid_argument);
  EXPECT_THROW(QEL2DLineGP(nullptr, 2, 1, 0), std::invalid_argument);
  EXPECT_THROW(QEL2DLineGP(three, 3, 1, 0), std::invalid_argument);  // segments come in pairs
  // The same three points are accepted once the last argument is 1, so the pairing rule depends on
  // it.
  EXPECT_NO_THROW(QEL2DLineGP(three, 3, 1, 1));
  QEL2DCustomRep rep;
  // A NaN coordinate is refused in a bounding element just as in a primitive.
  EXPECT_THROW(rep.AddBoundingElement(0, nan, 0, 1), std::invalid_argument);
}
