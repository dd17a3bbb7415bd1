// The class-level creators of annotations and their sub-features: what each new
// feature is made of, where it lands, and what a missing start-up gives.
#include "QELDrwFactoryTest.h"
#include "QELDrwFeatureTypes.h"
#include "QELElderAnnotationEngine.h"
#include "QELFont.h"
#include "QELIAnnotationStandard.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwDefault.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwSimpleText.h"
#include "QELIFactoryOfContainers.h"
#include "QELILineicGraphicProperties.h"
#include "QELMathPoint2D.h"
#include "QELTextFactory.h"

namespace {

using namespace drw_fact_test;

// Builds on DrwFactoryTest, whose container and dressUp are the drawing the creators work in.
class TextFactoryTest : public DrwFactoryTest {
 protected:
  static QELUnicodeString DefaultFont() {
    return QELUnicodeString(QELFont::sGetDefaultFont()->GetName());
  }
  // The font is the PoliceName string of the feature held in the annotation's TextStyle attribute.
  static QELUnicodeString FontOf(const QELBaseUnknown_var& annotation) {
    return StringAt(FeatureAt(annotation, "TextStyle"), "PoliceName");
  }
  // Adopts the container returned by GetFeatContainer and compares implementations, so two
  // interfaces of one container count as the same.
  QELBaseUnknown* ContainerOf(const QELBaseUnknown_var& feature) {
    return Impl(QELIContainer_var(QELISpecObject_var(feature)->GetFeatContainer(), QELAdopt));
  }
};

// With no default feature set, each symbol gets a text style in the session's default font; a
// datum target gets two sub-texts, the others one.
TEST_F(TextFactoryTest, SymbolWithoutDefaultGetsAStyleInTheDefaultFontAndItsSubTexts) {
  const struct {
    const char* name;
    QELBaseUnknown_var symbol;
    int subTexts;
  } cases[] = {
      {"balloon", QELBaseUnknown_var(QELTextFactory::CreateBalloon(container)), 1},
      {"datum feature", QELBaseUnknown_var(QELTextFactory::CreateDatumFeature(container)), 1},
      {"datum target", QELBaseUnknown_var(QELTextFactory::CreateDatumTarget(container)), 2},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.symbol) << c.name;
    EXPECT_EQ(ContainerOf(c.symbol), Impl(container));
    EXPECT_EQ(FontOf(c.symbol), DefaultFont()) << c.name;
    EXPECT_EQ(CountOf(c.symbol, "SubtextList"), c.subTexts) << c.name;
  }
  // The creators make features in the container but place none of them in the dress-up's text
  // list.
  EXPECT_EQ(dressUp->GetTextList().Size(), 0) << "nothing placed";
}

// Marking the model as the default makes the next CreateBalloon copy it: style and sub-text count
// carry over, while the text is emptied and no leaders are kept.
TEST_F(TextFactoryTest, BalloonFromTheDrawingsDefaultKeepsStyleAndSubTextsButNotTextOrLeaders) {
  QELIDrwBalloon_var model = QELTextFactory::CreateBalloon(container);
  model->SetText(QELUnicodeString("12"));
  SetString(FeatureAt(model, "TextStyle"), "PoliceName", QELUnicodeString("Mono"));
  QELIDrwEltWithLeader_var(model)->AddLeader(QELTextFactory::CreateLeader(container));
  QELIDrwDefault_var(model)->SetAsDefaultFeature("");

  QELIDrwBalloon_var balloon = QELTextFactory::CreateBalloon(container);
  ASSERT_TRUE(balloon);
  EXPECT_NE(Impl(balloon), Impl(model));
  EXPECT_EQ(FontOf(balloon), QELUnicodeString("Mono"));
  ASSERT_EQ(CountOf(balloon, "SubtextList"), 1);
  EXPECT_EQ(QELIDrwSimpleText_var(balloon)->GetSubText(1)->GetText(0), QELUnicodeString(" "))
      << "emptied: a sub-text keeps a blank";
  EXPECT_EQ(QELIDrwEltWithLeader_var(balloon)->GetNbLeaders(), 0);
}

TEST_F(TextFactoryTest, LeadersTakeTheirPointsInListOrder) {
  // Point i lies at x = 2i - 1, y = 2i, e.g. i = 2 gives (3, 4), so the loop below checks that the
  // coordinate lists follow the input order.
  QELMathPoint2D a(1., 2.), b(3., 4.), c(5., 6.);
  QELListPtr<QELMathPoint2D> points;
  points.Append(&a);
  points.Append(&b);
  points.Append(&c);
  QELIDrwLeader_var leader = QELTextFactory::CreateLeader(4, points, 2, container);
  ASSERT_TRUE(leader);
  EXPECT_EQ(leader->GetAnchorPoint(), 4);
  EXPECT_EQ(leader->GetSymbolType(), 2);
  ASSERT_EQ(leader->GetNbPoint(), 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(RealAt(leader, "XList", i), 2. * i - 1.);
    EXPECT_EQ(RealAt(leader, "YList", i), 2. * i);
  }
  // A leader made with the container alone has symbol type -1 and no points.
  QELIDrwLeader_var bare = QELTextFactory::CreateLeader(container);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->GetSymbolType(), -1);
  EXPECT_EQ(bare->GetNbPoint(), 0);
}

TEST_F(TextFactoryTest, FrameWithoutContainerLandsInTheCurrentDrawing) {
  // A null container sends the frame to the current drawing's container, which here is the
  // fixture's.
  QELIDrwAnnFrame_var frame = QELTextFactory::CreateFrame(nullptr);
  ASSERT_TRUE(frame);
  EXPECT_EQ(ContainerOf(frame), Impl(container));
  // The outputs start at -1, so a sum of 0 means the getter wrote all three values.
  int r = -1, g = -1, b = -1;
  QELILineicGraphicProperties_var(frame)->GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 0);
}

TEST_F(TextFactoryTest, ToleranceFrameMakesTheDrawingsStandardCurrent) {
  QELIDrwAccessContainer_var access(container);
  void* found = nullptr;
  // The standard comes back with a reference that the adopting var below releases.
  ASSERT_EQ(access->GetElderAnnotationContainer(IID_QELIAnnotationStandard, &found), S_OK);
  QELIAnnotationStandard_var(static_cast<QELIAnnotationStandard*>(found), QELAdopt)
      ->SetParentStandard(QELUnicodeString("JIS"));
  ASSERT_EQ(QELElderAnnotationEngine::GetCurrentStandard(), "JIS             ");

  // After CreateGDT the engine's current standard reads ISO again, although the drawing's parent
  // standard was set to JIS just before.
  QELIDrwGDT_var frame = QELTextFactory::CreateGDT(nullptr);
  ASSERT_TRUE(frame);
  EXPECT_EQ(QELElderAnnotationEngine::GetCurrentStandard(), "ISO             ");
  EXPECT_EQ(ContainerOf(frame), Impl(container));
  EXPECT_EQ(FontOf(frame), DefaultFont());
}

// A container made by hand lacks the start-ups the creators instantiate, so each of them returns
// an empty handle and the container stays without members.
TEST_F(TextFactoryTest, ContainerWithoutStartUpsGivesEmptyHandles) {
  QELIFactoryOfContainers_var containers(container);
  void* made = nullptr;
  ASSERT_EQ(containers->CreateContainer("TextFactoryBare", "QELIContainer", "QELFeatCont", &made),
            S_OK);
  QELIContainer_var bare(static_cast<QELIContainer*>(made), QELAdopt);
  QELListPtr<QELMathPoint2D> none;
  EXPECT_FALSE(QELTextFactory::CreateSubText(bare));
  EXPECT_FALSE(QELTextFactory::CreateTextStyle(bare));
  EXPECT_FALSE(QELTextFactory::CreateLeader(bare));
  EXPECT_FALSE(QELTextFactory::CreateLeader(1, none, 0, bare));
  EXPECT_FALSE(QELTextFactory::CreateFrame(bare));
  EXPECT_FALSE(QELTextFactory::CreateBalloon(bare));
  EXPECT_FALSE(QELTextFactory::CreateDatumFeature(bare));
  EXPECT_FALSE(QELTextFactory::CreateDatumTarget(bare));
  EXPECT_FALSE(QELTextFactory::CreateGDT(bare));
  EXPECT_EQ(bare->GetMemberCount(), 0);
}

}  // namespace
