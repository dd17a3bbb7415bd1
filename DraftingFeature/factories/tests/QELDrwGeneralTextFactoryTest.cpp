// What the general text factory does to each new annotation, and the sub-features it
// makes for them.
#include "QELDrwBalloonFactory.h"
#include "QELDrwFactoryTest.h"
#include "QELDrwFeatureTypes.h"
#include "QELFont.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwSimpleText.h"
#include "QELILineicGraphicProperties.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecEvents.h"
#include "QELIWskParm.h"
#include "QELKeySetDraftCatalog.h"

namespace {

using namespace drw_fact_test;

// Tests the balloon factory's general-text behaviour. Every test shares one factory whose context
// is the fixture's view, so what it makes lands in the container the view's features live in.
class GeneralTextFactoryTest : public DrwFactoryTest {
 protected:
  void SetUp() override {
    DrwFactoryTest::SetUp();
    // This runs after the base SetUp so that the view exists. Without a context the factory finds
    // no start-up and its Create calls return null.
    factory.SetContext(QELBaseUnknown_var(view));
  }
  // An annotation as a default copy brings it: sub-texts with these texts, leaders with
  // these symbols.
  QELISpecObject_var Annotation(const QELUnicodeString& type, std::vector<const char*> texts,
                                std::vector<int> symbols) {
    QELISpecObject_var annotation = Make(type);
    QELIDrwSimpleText_var simpleText(annotation);
    for (const char* text : texts) {
      QELIDrwSubText_var subText = factory.CreateSubText();
      subText->SetText(QELUnicodeString(text));
      simpleText->AddSubText(subText);
    }
    // Every leader is anchored at point 1 at the origin, and only its symbol varies.
    // PrepareInstance remembers the first symbol added, so {5, 2} gives GetLeaderSymbol() == 5.
    for (int symbol : symbols)
      QELIDrwEltWithLeader_var(annotation)->AddLeader(factory.CreateLeader(1, 0., 0., symbol));
    return annotation;
  }
  static QELUnicodeString SubText(const QELISpecObject_var& annotation, int index) {
    // Sub-texts are numbered from 1. GetText(0) is the shown text, which for a formula is its
    // evaluated value.
    return QELIDrwSimpleText_var(annotation)->GetSubText(index)->GetText(0);
  }
  static int Leaders(const QELISpecObject_var& annotation) {
    return QELIDrwEltWithLeader_var(annotation)->GetNbLeaders();
  }
  static std::vector<int> Color(const QELBaseUnknown_var& feature) {
    // Each channel starts at -1, so a colour that was never written cannot pass as black {0, 0,
    // 0}.
    std::vector<int> rgb(3, -1);
    QELILineicGraphicProperties_var(feature)->GetColor(rgb[0], rgb[1], rgb[2]);
    return rgb;
  }
  static QELUnicodeString DefaultFont() {
    return QELUnicodeString(QELFont::sGetDefaultFont()->GetName());
  }

  QELDrwBalloonFactory factory;
};

// A roughness symbol keeps its one sub-text and gains six after it, 1 + 6 = 7. Each added sub-text
// has empty text, which reads back as one blank.
TEST_F(GeneralTextFactoryTest, RoughnessSymbolGetsSixEmptySubTextsAppended) {
  QELISpecObject_var rough = Annotation(DfDrwRough, {"Ra 3.2"}, {});
  factory.PrepareInstance(rough);
  ASSERT_EQ(CountOf(rough, "SubtextList"), 7) << "appended to what it held";
  EXPECT_EQ(SubText(rough, 1), QELUnicodeString("Ra 3.2"));
  for (int i = 2; i <= 7; ++i)
    EXPECT_EQ(SubText(rough, i), QELUnicodeString(" ")) << i << ": given the empty text, a blank";
  EXPECT_EQ(StringAt(FeatureAt(rough, "TextStyle"), "PoliceName"), DefaultFont())
      << "a style in the default font";
}

// A bare symbol gets the sub-texts its type calls for: one for a balloon or datum feature, two for
// a datum target. Having no leader, it leaves the remembered symbol at -1.
TEST_F(GeneralTextFactoryTest, SymbolWithoutSubTextsGetsItsOwn) {
  struct Case {
    const QELUnicodeString* type;
    int subTexts;
  } cases[] = {{&DfDrwBalloon, 1}, {&DfDrwDatumTarget, 2}, {&DfDrwDatumFeature, 1}};
  for (const Case& c : cases) {
    QELISpecObject_var symbol = Make(*c.type);
    factory.PrepareInstance(symbol);
    EXPECT_EQ(CountOf(symbol, "SubtextList"), c.subTexts) << c.type->ConvertToChar();
    EXPECT_EQ(factory.GetLeaderSymbol(), -1);
  }
}

// A copy that already has sub-texts and leaders keeps its sub-text count but blanks each sub-text.
// It drops every leader and remembers the first leader's symbol.
TEST_F(GeneralTextFactoryTest, SymbolCopiedFromADefaultIsEmptiedAndRemembersItsFirstLeader) {
  struct Case {
    const QELUnicodeString* type;
    std::vector<const char*> texts;
  } cases[] = {
      {&DfDrwBalloon, {"12"}}, {&DfDrwDatumFeature, {"A"}}, {&DfDrwDatumTarget, {"A1", "B2"}}};
  for (const Case& c : cases) {
    QELISpecObject_var symbol = Annotation(*c.type, c.texts, {5, 2});
    factory.PrepareInstance(symbol);
    ASSERT_EQ(CountOf(symbol, "SubtextList"), static_cast<int>(c.texts.size()))
        << "its sub-texts stay";
    for (int i = 1; i <= CountOf(symbol, "SubtextList"); ++i)
      EXPECT_EQ(SubText(symbol, i), QELUnicodeString(" ")) << "emptied: a blank";
    EXPECT_EQ(Leaders(symbol), 0);
    EXPECT_EQ(factory.GetLeaderSymbol(), 5) << c.type->ConvertToChar();
  }
}

// Unlike a symbol, a simple text loses its sub-texts outright. The style set before
// PrepareInstance stays the very same object, and the first leader symbol, 7, is remembered.
TEST_F(GeneralTextFactoryTest, SimpleTextCopiedFromADefaultEndsEmptyKeepingItsStyle) {
  QELISpecObject_var text = Annotation(DfDrwSimpleText, {"one", "two"}, {7, 3});
  QELIDrwTextStyle_var style = factory.CreateTextStyle();
  QELIDrwAnnotationComponent_var(text)->SetTextStyle(style);

  factory.PrepareInstance(text);

  EXPECT_EQ(CountOf(text, "SubtextList"), 0);
  EXPECT_EQ(Leaders(text), 0);
  EXPECT_EQ(Impl(FeatureAt(text, "TextStyle")), Impl(style));
  EXPECT_EQ(factory.GetLeaderSymbol(), 7);
  EXPECT_FALSE(FeatureAt(text, "GlobalTextFrame")) << "it had sub-texts: no frame";
}

// With no sub-texts, a simple text instead gains a black DfDrwFrame and a style in the default
// font.
TEST_F(GeneralTextFactoryTest, SimpleTextWithoutSubTextsGetsABlackGlobalFrame) {
  QELISpecObject_var text = Make(DfDrwSimpleText);
  factory.PrepareInstance(text);
  QELISpecObject_var frame = FeatureAt(text, "GlobalTextFrame");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->GetType(), DfDrwFrame);
  EXPECT_EQ(Color(frame), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(StringAt(FeatureAt(text, "TextStyle"), "PoliceName"), DefaultFont());
  EXPECT_EQ(factory.GetLeaderSymbol(), -1);
}

TEST_F(GeneralTextFactoryTest, SubTextHoldsItsLiteralTextParameter) {
  QELIDrwSubText_var subText = factory.CreateSubText();
  ASSERT_TRUE(subText);
  // The literal text parameter is named LittSubText and shows SubText. Its sub-text is created in
  // the fixture's container.
  QELIWskParm_var literal = subText->GetLitteralText();
  ASSERT_TRUE(literal);
  EXPECT_EQ(literal->Name(), QELUnicodeString("LittSubText"));
  EXPECT_EQ(literal->Show(), QELUnicodeString("SubText"));
  EXPECT_EQ(Impl(QELIContainer_var(QELISpecObject_var(subText)->GetFeatContainer(), QELAdopt)),
            Impl(container));
}

TEST_F(GeneralTextFactoryTest, LeaderIsBlackWithOnePointAndFollowsItsAttachedPosition) {
  // The arguments are anchor 4, position (10, 20) and symbol 6. The position becomes the single
  // point, stored at index 1 of XList and YList.
  QELIDrwLeader_var leader = factory.CreateLeader(4, 10., 20., 6);
  ASSERT_TRUE(leader);
  EXPECT_EQ(leader->GetAnchorPoint(), 4);
  EXPECT_EQ(leader->GetSymbolType(), 6);
  ASSERT_EQ(leader->GetNbPoint(), 1);
  EXPECT_EQ(RealAt(leader, "XList", 1), 10.);
  EXPECT_EQ(RealAt(leader, "YList", 1), 20.);
  EXPECT_EQ(Color(leader), (std::vector<int>{0, 0, 0}));
  // The leader is connected to the attribute named by the point-association key, which is how it
  // follows its attached position.
  QELISpecAttrAccess_var access(leader);
  EXPECT_EQ(QELISpecEvents_var(leader)->IsConnectedToAttribute(
                QELKeySetDraftCatalog::GetKeyDrwLeaderPointAssoc(access)),
            1);
}

}  // namespace
