// The text style and frame features of the shipped catalog, made as the text factory
// makes them in the sample drawing: typed access to their attributes.
#include <gtest/gtest.h>

#include <cstdint>

#include "QELDrwSampleDrawing.h"
#include "QELIDrwAnnFrame.h"
#include "QELIDrwTextStyle.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELTextFactory.h"

namespace {

class DrwTextStyleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    style = QELTextFactory::CreateTextStyle(drawing.Container());
    ASSERT_TRUE(style);
    frame = QELTextFactory::CreateFrame(drawing.Container());
    ASSERT_TRUE(frame);
  }
  // A real attribute of a shipped feature, as any reader of the feature sees it.
  static double RealOf(const QELBaseUnknown_var& feature, const char* name) {
    QELISpecAttrAccess_var access(feature);
    QELISpecAttrKey_var key(access->GetAttrKey(name), QELAdopt);
    return key ? access->GetDouble(key, 0) : -1.;
  }

  QELDrwSampleDrawing drawing;
  QELIDrwTextStyle_var style;
  QELIDrwAnnFrame_var frame;
};

}  // namespace

TEST_F(DrwTextStyleTest, ColourPacksBytesFromTheTopAndReadsThemUnsigned) {
  struct Case {
    int red, green, blue;
    std::uint32_t code;
  } cases[] = {{1, 2, 3, 0x010203FFu}, {200, 0, 0, 0xC80000FFu}, {255, 255, 255, 0xFFFFFFFFu}};
  for (const Case& c : cases) {
    ASSERT_EQ(style->SetColor(c.red, c.green, c.blue), S_OK);
    EXPECT_EQ(static_cast<std::uint32_t>(style->GetEncodedColor()), c.code) << c.red;
    int red = -1, green = -1, blue = -1;
    EXPECT_EQ(style->GetColor(red, green, blue), S_OK);
    EXPECT_EQ(red, c.red);
    EXPECT_EQ(green, c.green);
    EXPECT_EQ(blue, c.blue);
  }
}

TEST_F(DrwTextStyleTest, CharacterParametersLandInTheirOwnAttributes) {
  ASSERT_EQ(style->SetCharacterParameters(3.5, 2., 1, 10., 0.25), S_OK);
  double height = 0., width = 0., slant = 0., spacing = 0.;
  int mode = 0;
  EXPECT_EQ(style->GetCharacterParameters(height, width, mode, slant, spacing), S_OK);
  EXPECT_EQ(height, 3.5);
  EXPECT_EQ(width, 2.);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(slant, 10.);
  EXPECT_EQ(spacing, 0.25);
  // A swap of two values would read back symmetric; the feature's attributes would not.
  EXPECT_EQ(RealOf(style, "CharSlant"), 10.);
  EXPECT_EQ(RealOf(style, "CharSpacing"), 0.25);
}

TEST_F(DrwTextStyleTest, FontNameIsKeptAndTheTwoEmptyOperationsChangeNothing) {
  ASSERT_EQ(style->SetFontName(QELUnicodeString("Outl BI")), S_OK);
  ASSERT_EQ(style->SetColor(1, 2, 3), S_OK);
  EXPECT_EQ(style->NoOperation1(7, 8), S_OK);
  EXPECT_EQ(style->NoOperation2(-1, 0), S_OK);
  EXPECT_EQ(style->GetFontName(), QELUnicodeString("Outl BI"));
  EXPECT_EQ(static_cast<std::uint32_t>(style->GetEncodedColor()), 0x010203FFu);
}

TEST_F(DrwTextStyleTest, FrameTypeCopiesOutOnlyAFrameShape) {
  constexpr int untouched = -7;
  struct Case {
    int stored, read;
  } cases[] = {{0, 0}, {11, 11}, {12, untouched}, {-1, untouched}, {128, untouched}};
  for (const Case& c : cases) {
    // Any code is stored as given: a simple text keeps its Elder frame codes here.
    EXPECT_EQ(frame->SetFrameType(c.stored), S_OK);
    EXPECT_EQ(frame->GetDescriptNo(), c.stored);
    int type = untouched;
    EXPECT_EQ(frame->GetFrameType(type), S_OK);
    EXPECT_EQ(type, c.read) << c.stored;
  }
  frame->SetDescriptNo(4);
  int type = untouched;
  frame->GetFrameType(type);
  EXPECT_EQ(type, 4);
}
