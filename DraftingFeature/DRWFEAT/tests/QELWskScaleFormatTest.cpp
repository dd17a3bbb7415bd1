// The view's scale parameter shown through the scale format once the view's name text
// is made.
#include <gtest/gtest.h>

#include <string>

#include "QELApplication.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwServices.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwText.h"
#include "QELIView.h"
#include "QELIWskParm.h"
#include "QELSettingRepository.h"

namespace {

// What the view's last text shows.
std::string LastText(const QELIView_var& view) {
  QELListVal<QELISpecObject_var> texts = view->GetTextList();
  QELIDrwText_var text(texts.Size() ? texts[texts.Size()] : QELISpecObject_var());
  QELUnicodeString shown;
  if (text) text->GetString(shown, 0, 0);
  return shown.ToUTF8();
}

class WskScaleFormatTest : public ::testing::Test {
 protected:
  void SetUp() override { QELSettingRepository::GetRepository("DraftingOptions")->Clear(); }
  void TearDown() override {
    QELSettingRepository::GetRepository("DraftingOptions")->Clear();
    QELApplication::MainApplication()->FlushDelayedDestructions();
  }
  QELIWskParm_var ScaleOf(const QELIView_var& view) {
    QELIDftViewMakeUp* makeUp = _sample.MakeUpOf(view);
    if (!makeUp) return {};
    QELIWskParm_var scale(GetScaleAsLiteral(makeUp));
    makeUp->Release();
    return scale;
  }
  static std::string Shown(const QELIWskParm_var& parameter) { return parameter->Show().ToUTF8(); }

  QELDrwSampleDrawing _sample;
};

TEST_F(WskScaleFormatTest, NamedViewShowsItsScaleAsARatioInTheDrawingsStandard) {
  QELIView_var view = _sample.AddView(1, 100, 100, 0.5);
  ASSERT_TRUE(view);
  QELIWskParm_var scale = ScaleOf(view);
  ASSERT_TRUE(scale);
  const std::string plain = Shown(scale);
  EXPECT_EQ(plain, "0.5");

  ASSERT_EQ(view->InitViewName(2), S_OK);
  EXPECT_EQ(Shown(scale), "  1:2");
  EXPECT_EQ(scale->AsReal(), 0.5) << "the value stays the scale";
  const std::string shown = LastText(view);
  ASSERT_GE(shown.size(), 5u);
  EXPECT_EQ(shown.substr(shown.size() - 5), "  1:2") << "the name text ends with the ratio";

  // The ratio follows the drawing's standard and the scale's value as they change.
  DRW_SET_STANDARD(QELBaseUnknown_var(view), QELUnicodeString("JIS"));
  EXPECT_EQ(Shown(scale), "  (1:2)");
  scale->Valuate(2.0);
  EXPECT_EQ(Shown(scale), "  (2:1)");
  DRW_SET_STANDARD(QELBaseUnknown_var(view), QELUnicodeString("ISO"));
  EXPECT_EQ(Shown(scale), "  2:1");

  // Another naming replaces the format rather than showing through two.
  ASSERT_EQ(view->InitViewName(1), S_OK);
  EXPECT_EQ(Shown(scale), "  2:1");
}

TEST_F(WskScaleFormatTest, OnlyANamingThatMakesTheTextFormatsTheScale) {
  // The setting "ViewScale" off does not keep mode 1 from formatting: the name text may
  // show the scale later.
  QELSettingRepository::GetRepository("DraftingOptions")->WriteSetting("ViewScale", 0);
  struct Row {
    int type;
    int mode;
    const char* shown;
  } rows[] = {{1, 0, "0.5"},  {1, 1, "  1:2"}, {1, 2, "  1:2"}, {7, 2, "  1:2"},
              {12, 2, "0.5"}, {13, 2, "0.5"},  {0, 2, "0.5"}};
  for (const Row& row : rows) {
    QELIView_var view = _sample.AddView(1, 100, 100, 0.5);
    ASSERT_TRUE(view);
    int type = row.type;
    view->SetViewType(type);
    view->InitViewName(row.mode);
    EXPECT_EQ(Shown(ScaleOf(view)), row.shown) << "type " << row.type << " mode " << row.mode;
  }
}

}  // namespace
