// The display of rich texts: what a text is drawn as, the settings its bag is laid out
// with, its leaders and their frame type, its moves in place and what picks on it select.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "QEL2DBagRep.h"
#include "QEL2DViewpoint.h"
#include "QEL3x3Matrix.h"
#include "QELDocument.h"
#include "QELDraftingViewer.h"
#include "QELDrwComplexTextRep.h"
#include "QELDrwComplexTextVisu.h"
#include "QELDrwCpxText2DBagRep.h"
#include "QELDrwFactoryTest.h"
#include "QELDrwServices.h"
#include "QELDrwTextFactory.h"
#include "QELDrwTextNotifications.h"
#include "QELEnv.h"
#include "QELFrmLayout.h"
#include "QELGraphAndDrwWindow.h"
#include "QELI2DGeoVisu.h"
#include "QELIDrwEltWithLeader.h"
#include "QELILayer.h"
#include "QELILayersAndFilters.h"
#include "QELILineicGraphicProperties.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELLineicGraphicAttribut.h"
#include "QELMathVector2D.h"
#include "QELPathElement.h"
#include "QELTextFactory.h"
#include "QELVisManager.h"

// An object of a late type shown as a rich text that is no rich text: it has no private text.
class VisuTestBareTextObject : public QELBaseUnknown {
  QEL_DECLARE_CLASS
};
QEL_IMPLEMENT_CLASS(VisuTestBareTextObject, QELBaseUnknown, Implementation, "DraftingFeatureTests",
                    "VisuTestBareText")

namespace {

using namespace drw_fact_test;

// Builds rich texts in the base fixture's view and reaches their display through dynamic casts.
// Each cast gives null when the rep is not a rich text bag or the adapter is not a rich text visu,
// so the tests can tell these cases apart.
class ComplexTextVisuTest : public DrwFactoryTest {
 protected:
  // The base set-up runs first, so that view, container and drawing exist before any test creates
  // a text.
  void SetUp() override {
    DrwFactoryTest::SetUp();
    SetStandInsActive(false);  // the shipped text, not the factory tests' stand-ins
  }
  QELIDrwText_var Text(const char* characters, double x = 50., double y = 40.) {
    QELIDrwText_var text = QELDrwTextFactory::CreateCpxText(x, y, view);
    if (text && characters) text->SetString(characters, 0, 0);
    return text;
  }
  static QELDrwCpxText2DBagRep* Bag(const QELBaseUnknown_var& text) {
    QELI2DGeoVisu_var visu(text);
    return visu ? dynamic_cast<QELDrwCpxText2DBagRep*>(visu->GiveRep()) : nullptr;
  }
  static QELDrwComplexTextVisu* Visu(const QELBaseUnknown_var& text) {
    QELDrwCpxText2DBagRep* bag = Bag(text);
    return bag ? dynamic_cast<QELDrwComplexTextVisu*>(bag->GetVisuAdapter()) : nullptr;
  }
  void Framed(const QELIDrwText_var& text, int frameType) {
    QELIDrwAnnFrame_var frame = QELTextFactory::CreateFrame(container);
    ASSERT_TRUE(frame);
    frame->SetFrameType(frameType);
    ASSERT_EQ(text->SetGlobalframe(frame), S_OK);
  }
  void AddLeader(const QELIDrwText_var& text, double x, double y) {
    QELIDrwLeader_var leader = QELTextFactory::CreateLeader(container);
    ASSERT_TRUE(leader);
    leader->AddPoint(0, x, y);
    ASSERT_EQ(QELIDrwEltWithLeader_var(text)->AddLeader(leader), S_OK);
  }
  // The key is adopted, so it is released with the var. Integer attributes such as LeaderStd
  // truncate the double, so 1.0 is written as 1. Real attributes such as WrappingWidth keep the
  // value, sign included.
  static void SetAttribute(const QELBaseUnknown_var& feature, const char* name, double value) {
    QELISpecAttrAccess_var access(feature);
    QELISpecAttrKey_var key(access->GetAttrKey(name), QELAdopt);
    ASSERT_TRUE(key) << name;
    if (key->GetKind() == QELAttrKind::Real)
      access->SetDouble(key, value, 0);
    else
      access->SetInteger(key, static_cast<int>(value), 0);
  }
};

// Reads the 1-based coefficients row by row into nine values. A null matrix reads as the identity
// {1,0,0, 0,1,0, 0,0,1}, so a bag without a matrix still compares.
std::vector<float> Coefficients(const QEL3x3Matrix* m) {
  std::vector<float> values;
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) values.push_back(m ? m->GetCoef(r, c) : (r == c ? 1.f : 0.f));
  return values;
}

}  // namespace

// Covers three texts that give no laid-out rich text, then one shown text as a control: a text on
// a hidden layer, a text whose string holds no groups, and an object with no private text.
TEST_F(ComplexTextVisuTest, BuildResultsOfTextsThatCannotBeLaidOut) {
  QELIDrwText_var hidden = Text("Hidden");
  QELILayer_var(hidden)->SetLayer(9);
  QELILayersAndFilters_var(QELBaseUnknown_var(drawing.Document()))->ShowLayer(9, 0);
  QEL2DRep* filtered = QELI2DGeoVisu_var(hidden)->GiveRep();
  ASSERT_NE(filtered, nullptr) << "a filtered text shows an empty bag";
  EXPECT_EQ(dynamic_cast<QELDrwCpxText2DBagRep*>(filtered), nullptr);
  EXPECT_TRUE(static_cast<QEL2DBagRep*>(filtered)->GetChildren().empty());

  // A stored string that closes a brace it never opened holds no groups at all.
  QELIDrwText_var empty = Text(nullptr);
  empty->SetEncodedString(QELUnicodeString("}"));
  EXPECT_EQ(QELI2DGeoVisu_var(empty)->GiveRep(), nullptr) << "no groups, no rep";

  // The extension must be declared before Bag(bare), or the visu query on the bare object finds
  // nothing.
  QELDrwComplexTextVisu::MetaObject()->SetExtensionOf("VisuTestBareText");
  QELBaseUnknown_var bare(new VisuTestBareTextObject, QELAdopt);
  QELDrwCpxText2DBagRep* bareBag = Bag(bare);
  ASSERT_NE(bareBag, nullptr) << "no private text: an empty text bag";
  EXPECT_TRUE(bareBag->GetChildren().empty());
  EXPECT_EQ(bareBag->GetComplexTextRep(), nullptr);

  QELDrwCpxText2DBagRep* shown = Bag(Text("Shown"));
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown->GetComplexTextRep(), nullptr);
}

// A wrapping width is kept positive for a given width and negative for one frozen from the
// text's layout: both wrap at the width's size.
TEST_F(ComplexTextVisuTest, WrappingWidthsOfEitherSignWrapAtTheirSize) {
  const char* words = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda";
  for (double stored : {30., -30.}) {
    QELIDrwText_var text = Text(words);
    SetAttribute(text, "WrappingWidth", stored);
    int mode = 0;
    text->GetWrappingMode(mode);
    // The sign of the stored width sets the mode: 30 gives mode 1, -30 gives mode 2.
    EXPECT_EQ(mode, stored > 0 ? 1 : 2);
    QELDrwCpxText2DBagRep* bag = Bag(text);
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(bag->GetComplexTextRep(), nullptr);
    // The box width is 30 for both signs, so the layout wraps at the width's absolute value.
    EXPECT_FLOAT_EQ(bag->GetComplexTextRep()->GetBoxWidth(), 30.f) << stored;
    EXPECT_GT(bag->GetComplexTextRep()->GetLineCount(), 1) << stored;
  }
  QELDrwCpxText2DBagRep* unwrapped = Bag(Text(words));
  ASSERT_NE(unwrapped, nullptr);
  EXPECT_EQ(unwrapped->GetComplexTextRep()->GetLineCount(), 1);
}

TEST_F(ComplexTextVisuTest, StandardCodeOfTheTextsDrawing) {
  const struct {
    const char* standard;
    int code;
  } cases[] = {{"ISO", 0}, {"ANSI", 1}, {"JIS", 2}, {"DIN", 0}};
  for (const auto& c : cases) {
    QELIDrwText_var text = Text("S");
    DRW_SET_STANDARD(QELBaseUnknown_var(text), QELUnicodeString(c.standard));
    QELDrwComplexTextVisu* visu = Visu(text);
    ASSERT_NE(visu, nullptr);
    EXPECT_EQ(visu->GetStandardCode(), c.code) << c.standard;
  }
}

// White lines would vanish on the sheet: they take the current viewer's default colour.
TEST_F(ComplexTextVisuTest, WhiteLinesTakeTheViewersDefaultColour) {
  QELIDrwAnnFrame_var frame = QELTextFactory::CreateFrame(container);
  QELILineicGraphicProperties_var properties(frame);
  ASSERT_TRUE(properties);
  // Colour index 253 of the viewer's map is set to (10, 20, 30). The white case with a viewer
  // expects exactly those values.
  QELDraftingViewer viewer;
  viewer.GetColorMap().SetColor(253, 10, 20, 30);
  QELGraphAndDrwWindow window;
  window.SetCurrentSheetViewer(&viewer);
  QELFrmLayout* layout = QELFrmLayout::GetCurrentLayout();
  const struct {
    int red, green, blue;
    bool withViewer;
    int expected[3];
  } cases[] = {{255, 255, 255, true, {10, 20, 30}},
               {255, 255, 254, true, {255, 255, 254}},
               {0, 128, 0, true, {0, 128, 0}},
               {255, 255, 255, false, {255, 255, 255}}};
  // Only exact white with a current window is replaced. (255, 255, 254) is not exact white and
  // keeps its colour. With no current window, white stays white.
  for (const auto& c : cases) {
    layout->SetCurrentWindow(c.withViewer ? &window : nullptr);
    properties->SetColor(c.red, c.green, c.blue);
    properties->SetThickness(3);
    std::unique_ptr<QELLineicGraphicAttribut> attribut =
        QELDrwComplexTextVisu::MakeLineicAttribut(frame);
    int colour[3] = {-1, -1, -1};
    attribut->GetColor(colour[0], colour[1], colour[2]);
    EXPECT_EQ((std::vector<int>(colour, colour + 3)),
              (std::vector<int>(c.expected, c.expected + 3)))
        << c.red << " " << c.green << " " << c.blue << (c.withViewer ? " with" : " without")
        << " viewer";
    EXPECT_EQ(attribut->GetThickness(), 3);
  }
  // The window is local to this test, so the layout must not keep pointing at it once the test
  // ends.
  layout->SetCurrentWindow(nullptr);
}

TEST_F(ComplexTextVisuTest, FramedTextLeadersFollowTheLeaderStandard) {
  for (int standard : {1, 0}) {
    QELIDrwText_var text = Text("Framed");
    Framed(text, 1);
    AddLeader(text, 10., 10.);
    SetAttribute(text, "LeaderStd", standard);
    QELDrwComplexTextVisu* visu = Visu(text);
    ASSERT_NE(visu, nullptr);
    // LeaderStd 1 reports frame type -1 whatever frame the text has. LeaderStd 0 reports the
    // frame's own type, 1 here.
    EXPECT_EQ(visu->GetFrameType(), standard ? -1 : 1) << "LeaderStd " << standard;
  }
}

// A text move turns the bag about its anchor in place; the leaders are built again.
TEST_F(ComplexTextVisuTest, TextMoveMovesTheBagInPlace) {
  QELIDrwText_var text = Text("Moved");
  AddLeader(text, 10., 10.);
  QELDrwCpxText2DBagRep* bag = Bag(text);
  ASSERT_NE(bag, nullptr);
  const size_t children = bag->GetChildren().size();
  const std::vector<float> m = Coefficients(bag->GetMatrix());
  QELMathVector2D anchor;
  bag->GetAnchorTranslation(anchor);
  // The move is given as 16 floats. The check compares against the 3x3 matrix the notification
  // gives back, not against n itself.
  const float n[16] = {0.f, 1.f, 0.f, 0.f, -1.f, 0.f, 0.f, 0.f,
                       4.f, 5.f, 1.f, 0.f, 0.f,  0.f, 0.f, 1.f};
  QELBaseUnknown_var move(new QELDrwTextModify(text, n), QELAdopt);
  // The var owns the notification. The double cast only reaches the concrete type so that its
  // matrix can be read.
  auto* notification = static_cast<QELDrwTextModify*>(static_cast<QELBaseUnknown*>(move));
  const std::vector<float> nm = Coefficients(notification->GetMatrix());

  ASSERT_EQ(QELI2DGeoVisu_var(text)->ModifyRep(notification), 1);
  EXPECT_EQ(QELI2DGeoVisu_var(text)->GetRep(), bag);
  // Indices 2 and 5 are the translation entries (row 1 and row 2, column 3). The expected matrix
  // is the former matrix with the anchor as its translation, multiplied on the right by the move.
  // This shows that the bag turns about its anchor, not about the origin.
  std::vector<float> a = m;
  a[2] = static_cast<float>(anchor.GetX());
  a[5] = static_cast<float>(anchor.GetY());
  const std::vector<float> moved = Coefficients(bag->GetMatrix());
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      float expected = 0.f;
      for (int k = 0; k < 3; ++k) expected += a[r * 3 + k] * nm[k * 3 + c];
      EXPECT_NEAR(moved[r * 3 + c], expected, 1e-4) << r << ", " << c;
    }
  EXPECT_EQ(bag->GetChildren().size(), children) << "the leader replaced, not doubled";

  // Any other change lays the text out again.
  QELModify change(text);
  EXPECT_EQ(QELI2DGeoVisu_var(text)->ModifyRep(&change), 0);
  EXPECT_NE(QELI2DGeoVisu_var(text)->GetRep(), nullptr);
}

// A rich text is picked on its characters: its leaders select nothing.
TEST_F(ComplexTextVisuTest, PicksSelectTheTextOnlyOnItsCharacters) {
  QELIDrwText_var text = Text("WWWW", 50., 40.);
  AddLeader(text, 10., 10.);
  QELDrwCpxText2DBagRep* bag = Bag(text);
  ASSERT_NE(bag, nullptr);
  QEL2DViewpoint viewpoint;
  viewpoint.AddRep(bag);
  QELVisManager* manager = QELVisManager::GetVisManager();

  QELBaseUnknown_var leaderPath(new QELPathElement, QELAdopt);
  auto* onLeader = static_cast<QELPathElement*>(static_cast<QELBaseUnknown*>(leaderPath));
  // What the path held before is emptied too: nothing of the pick is kept.
  onLeader->AddChildElement(view);
  // (10, 10) is the leader's only point. With tolerance 0.2 the pick hits the leader and still
  // fails.
  EXPECT_EQ(manager->Pick(&viewpoint, QELMathPoint2D(10., 10.), 0.2, onLeader), E_FAIL);
  EXPECT_EQ(onLeader->GetSize(), 0);

  QELMathBox2D box;
  bag->GetComplexTextRep()->GetBoundingElement(box);
  const QEL3x3Matrix* m = bag->GetMatrix();
  // Takes the centre of the layout box in the text's own coordinates. The bag matrix then maps it
  // to the viewpoint's coordinates as an affine transform, or it is taken as is when there is no
  // matrix.
  const double cx = (box.GetLow().GetX() + box.GetHigh().GetX()) / 2.;
  const double cy = (box.GetLow().GetY() + box.GetHigh().GetY()) / 2.;
  const QELMathPoint2D centre =
      m ? QELMathPoint2D(m->GetCoef(1, 1) * cx + m->GetCoef(1, 2) * cy + m->GetCoef(1, 3),
                         m->GetCoef(2, 1) * cx + m->GetCoef(2, 2) * cy + m->GetCoef(2, 3))
        : QELMathPoint2D(cx, cy);
  QELBaseUnknown_var textPath(new QELPathElement, QELAdopt);
  auto* onText = static_cast<QELPathElement*>(static_cast<QELBaseUnknown*>(textPath));
  EXPECT_EQ(manager->Pick(&viewpoint, centre, 1., onText), S_OK);
  ASSERT_GT(onText->GetSize(), 0);
  // The leaf of the picked path is the text itself. Implementations are compared rather than
  // interface pointers.
  EXPECT_EQ(onText->GetLeaf()->GetImpl(), text->GetImpl());
  // Detaches the bag from the local viewpoint before the viewpoint is destroyed at the end of the
  // test.
  viewpoint.RemoveRep(bag);
}
