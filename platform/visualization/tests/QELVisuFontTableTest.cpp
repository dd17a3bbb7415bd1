// The font manager's numbered table (shipped, and set by a test) and 2D bounding boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "QEL2DBoundingBox.h"
#include "QELFont.h"
#include "QELOutlineFont.h"

namespace {
std::string NameAt(int index) {
  const char* name = nullptr;
  int type = -1;
  return QELFont::sGetFontGeneralInformation(index, name, type) == S_OK ? name : "<none>";
}

// Restores the shipped table whatever the test did.
struct FontTableGuard {
  // The table is static state shared by every test in the process, so resetting it in a destructor
  // also restores it when an ASSERT leaves the test early.
  ~FontTableGuard() { QELFont::sResetFontTable(); }
};
}  // namespace

TEST(FontManager, ShippedTableAnswersByNumberWithItsDefaultsAndOutlineFamilies) {
  // The shipped table is numbered 0 to 7, so index 8 on the following lines is the first one past
  // the end.
  ASSERT_EQ(QELFont::sGetFontCount(), 8);
  EXPECT_EQ(NameAt(0), "SSS1.font");
  EXPECT_EQ(NameAt(6), "Monos.pfb");
  EXPECT_EQ(NameAt(8), "<none>");
  const char* name = "kept";
  int type = 7;
  // A refused index leaves both out-parameters as they were: name still points at "kept".
  EXPECT_EQ(QELFont::sGetFontGeneralInformation(-1, name, type), E_INVALIDARG);
  EXPECT_STREQ(name, "kept");
  ASSERT_EQ(QELFont::sGetFontGeneralInformation(6, name, type), S_OK);
  EXPECT_NE(type, 0);

  const char *unspecified = nullptr, *variable = nullptr, *fixed = nullptr;
  QELFont::sGetDefaultFont(unspecified, variable, fixed);
  EXPECT_STREQ(unspecified, "SSS1.font");
  EXPECT_STREQ(variable, "SSS1.font");
  EXPECT_STREQ(fixed, "Monos.pfb");

  const char *full = nullptr, *family = nullptr;
  int bold = -1, italic = -1, number = -1;
  float slant = -1;
  ASSERT_EQ(
      QELOutlineFont::sGetFontOtherGeneralInformation(6, full, family, bold, italic, number, slant),
      S_OK);
  EXPECT_STREQ(full, "Monos.pfb");
  EXPECT_STREQ(family, "Monos");
  EXPECT_EQ(bold + italic + number, 0);
  // A stroke font has no outline information.
  EXPECT_EQ(
      QELOutlineFont::sGetFontOtherGeneralInformation(0, full, family, bold, italic, number, slant),
      E_FAIL);
  // The failed call for stroke font 0 leaves full pointing at the answer of the earlier call for
  // font 6.
  EXPECT_STREQ(full, "Monos.pfb");
}

TEST(FontManager, TableSetByATestServesItsFontsAndTheShippedOneComesBack) {
  // Declared first, so the reset runs after every other local is gone, whichever way the test
  // ends.
  FontTableGuard guard;
  // The font object and its name are taken from the shipped table before it is replaced, to show
  // later that both outlive the swap.
  QELFont* before = QELFont::sGetFont("SSS1.font");
  const char* oldName = nullptr;
  int type = 0;
  QELFont::sGetFontGeneralInformation(0, oldName, type);

  QELFontTable table;
  table.fonts.push_back({"X.font", "DejaVuSans.ttf"});
  table.fonts.push_back({"X_Italic.font", "DejaVuSans.ttf", 0, 0, 1});
  table.fonts.push_back({"Outl", "DejaVuSansMono.ttf", 1, 1, 1, "Outline Family", 2, 12.5f});
  table.unspecifiedPitch = "X.font";
  table.variablePitch = "X_Italic.font";
  table.fixedPitch = "Outl";
  QELFont::sSetFontTable(table);

  EXPECT_EQ(QELFont::sGetFontCount(), 3);
  EXPECT_EQ(NameAt(1), "X_Italic.font");
  int bold = -1, italic = -1;
  ASSERT_EQ(QELFont::sGetFontStyle(1, bold, italic), S_OK);
  EXPECT_EQ(bold, 0);
  EXPECT_EQ(italic, 1);
  const char *full = nullptr, *family = nullptr;
  int number = 0;
  float slant = 0;
  ASSERT_EQ(
      QELOutlineFont::sGetFontOtherGeneralInformation(2, full, family, bold, italic, number, slant),
      S_OK);
  EXPECT_STREQ(family, "Outline Family");
  EXPECT_EQ(number, 2);
  EXPECT_FLOAT_EQ(slant, 12.5f);
  // Unknown names give the table's first font; fonts and names handed out before stay.
  EXPECT_STREQ(QELFont::sGetFont("SSS1.font")->GetName(), "X.font");
  EXPECT_STREQ(before->GetName(), "SSS1.font");
  EXPECT_STREQ(oldName, "SSS1.font");

  // An empty table is refused with invalid_argument, and the three-font table set above stays in
  // force.
  EXPECT_THROW(QELFont::sSetFontTable(QELFontTable()), std::invalid_argument);
  EXPECT_EQ(QELFont::sGetFontCount(), 3);

  QELFont::sResetFontTable();
  EXPECT_EQ(QELFont::sGetFontCount(), 8);
  // After the reset, sGetFont hands back the very same object as before the swap, not a new one
  // with an equal name.
  EXPECT_EQ(QELFont::sGetFont("SSS1.font"), before);
}

TEST(BoundingBox2D, ParametersComeInTheOrderXminXmaxYminYmaxAndWiden) {
  QEL2DBoundingBox box;
  EXPECT_TRUE(box.IsEmpty());
  // Adding an empty box to an empty box keeps it empty.
  box += QEL2DBoundingBox();
  EXPECT_TRUE(box.IsEmpty());
  box.AddPoint(2.f, -1.f);
  box.AddPoint(-3.f, 4.f);
  box += QEL2DBoundingBox(0.f, 5.f, 0.f, 1.f);
  float xmin, xmax, ymin, ymax;
  // Worked: points (2, -1) and (-3, 4) plus the box x 0 to 5, y 0 to 1 widen to x -3 to 5 and y -1
  // to 4; the added box's y range already lies inside.
  box.GetParameters(xmin, xmax, ymin, ymax);
  EXPECT_FALSE(box.IsEmpty());
  EXPECT_EQ(xmin, -3.f);
  EXPECT_EQ(xmax, 5.f);
  EXPECT_EQ(ymin, -1.f);
  EXPECT_EQ(ymax, 4.f);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A box whose xmin is greater than its xmax (1 > 0) is refused, and so is any NaN coordinate.
  EXPECT_THROW(QEL2DBoundingBox(1.f, 0.f, 0.f, 1.f), std::invalid_argument);
  EXPECT_THROW(QEL2DBoundingBox(0.f, 1.f, 0.f, nan), std::invalid_argument);
  EXPECT_THROW(box.AddPoint(nan, 0.f), std::invalid_argument);
  // The refused AddPoint leaves the box as it was.
  box.GetParameters(xmin, xmax, ymin, ymax);
  EXPECT_EQ(xmin, -3.f);
}
