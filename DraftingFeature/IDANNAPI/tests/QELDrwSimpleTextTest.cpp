// The simple text of the draft catalog: its build hands it to the Elder engine (kind,
// place, standard parameters and link), its moves and turns, its anchors, sub-texts and
// scoring, its text properties and its paste.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "LifeCycleObject.h"
#include "QELDrwCoordConverter.h"
#include "QELDrwElderFactoryRecorder.h"
#include "QELDrwFactoryTest.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwSTDParameter.h"
#include "QELElderAnnotationEngine.h"
#include "QELIAlias.h"
#include "QELIAnnotationStandard.h"
#include "QELICutAndPastable.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwElement.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwSimpleText.h"
#include "QELIDrwTextProperties.h"
#include "QELIElderText.h"
#include "QELIFactoryOfContainers.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELMathConstants.h"
#include "QELMathPoint2D.h"
#include "QELSpecTransaction.h"
#include "QELTextFactory.h"

namespace {

using namespace drw_fact_test;


class SimpleTextTest : public DrwFactoryTest {
 protected:
  void SetUp() override {
    DrwFactoryTest::SetUp();
    QELIDrwAccessContainer_var access(container);
    void* found = nullptr;
    if (access) access->GetElderAnnotationContainer(IID_QELIAnnotationStandard, &found);
    standard = QELIAnnotationStandard_var(static_cast<QELIAnnotationStandard*>(found), QELAdopt);
    ASSERT_TRUE(standard);
    recorder.emplace();
  }

  // A simple text in the fixture's view with that many sub-texts and leaders.
  QELIDrwSimpleText_var Text(int subTexts = 0, int leaders = 0) {
    QELIDrwSimpleText_var text(Make(DfDrwSimpleText));
    if (!text) return {};
    text->InitPosition(10., 20., 0.);
    for (int i = 0; i < subTexts; ++i) text->AddSubText(QELTextFactory::CreateSubText(container));
    for (int i = 0; i < leaders; ++i) AddLeader(text, 1);
    view->AddText(QELISpecObject_var(text));
    return text;
  }
  // A leader whose "AnchorPoint" holds that value.
  void AddLeader(const QELIDrwSimpleText_var& text, int anchor) {
    QELIDrwLeader_var leader = QELTextFactory::CreateLeader(container);
    SetInt(leader, "AnchorPoint", anchor);
    QELIDrwEltWithLeader_var(text)->AddLeader(leader);
  }
  static QELIElderText_var Entity(const QELBaseUnknown_var& text) {
    QELISpecAttrAccess_var access(text);
    QELISpecAttrKey_var key(access->GetAttrKey("JeleElderElt"), QELAdopt);
    if (!key || !access->HasValue(key, 0)) return {};
    return QELIElderText_var(QELBaseUnknown_var(access->GetExternalObject(key, 0), QELAdopt));
  }
  std::vector<int> Read(const char* code, int count) {
    std::vector<int> values(count, -1);
    int status = 0;
    standard->GetParameter(QELDrwSTDIntegers(code, count), values.data(), status, 0);
    return values;
  }
  void Write(const char* code, std::vector<int> values) {
    standard->SetParameter(QELDrwSTDIntegers(code, static_cast<int>(values.size())), values.data(), 0);
  }
  int Calls() const { return static_cast<int>(recorder->ComplexTexts().size()); }

  QELIAnnotationStandard_var standard;
  std::optional<QELDrwElderFactoryRecorder> recorder;
};

TEST_F(SimpleTextTest, AnswersTheComponentsInterfacesItself) {
  QELIDrwSimpleText_var text = Text();
  ASSERT_TRUE(text);
  EXPECT_TRUE(QELIDrwAnnotationComponent_var(text));
  EXPECT_TRUE(QELIDrwEltWithLeader_var(text));
  EXPECT_TRUE(QELIDrwAnnotation_var(text));
  EXPECT_TRUE(QELIAlias_var(text));
  EXPECT_TRUE(LifeCycleObject_var(text));
  EXPECT_TRUE(QELIDrwTextProperties_var(text));
  EXPECT_TRUE(QELIDrwElement_var(text));
  EXPECT_TRUE(QELICutAndPastable_var(text));
  // The component's build is the simple text's: it makes an Elder entity.
  EXPECT_EQ(QELIDrwAnnotationComponent_var(text)->Build(), 0);
  EXPECT_TRUE(Entity(text));
}

// Kind 9 without leaders, 15 with; the place and angle (in radians) and the sub-text
// attribute reach the factory; the new entity is linked.
TEST_F(SimpleTextTest, BuildHandsTheTextToTheElderFactoryAndLinksTheEntity) {
  struct Case {
    int subTexts, leaders, kind;
  } cases[] = {{2, 0, 9}, {1, 2, 15}, {0, 1, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.subTexts << " sub-texts, " << c.leaders << " leaders");
    QELIDrwSimpleText_var text = Text(c.subTexts, c.leaders);
    ASSERT_TRUE(text);
    text->SetOrientation(90.);
    recorder->Clear();
    ASSERT_EQ(text->Build(), 0);
    ASSERT_EQ(Calls(), 1);
    const auto& call = recorder->ComplexTexts()[0];
    EXPECT_EQ(call.kind, c.kind);
    EXPECT_EQ(call.x, 10.);
    EXPECT_EQ(call.y, 20.);
    EXPECT_DOUBLE_EQ(call.angle, QELPI / 2.);
    EXPECT_EQ(call.subTextCount, c.subTexts);
    EXPECT_EQ(call.itemCount, c.subTexts);
    EXPECT_EQ(call.owner, Impl(text));
    QELIElderText_var entity = Entity(text);
    ASSERT_TRUE(entity);
    EXPECT_EQ(entity->Get_Jele(), call.entity);
  }
}

// The first build creates and tells nobody; a later one, of a placed text, is an
// update that the text's subscribers hear of, on top of the modifications of its
// attributes that the feature modeler tells.
TEST_F(SimpleTextTest, OnlyARebuildOfAPlacedTextIsToldAsAModification) {
  auto heard = [&](bool placed, int builds) {
    QELIDrwSimpleText_var text(Make(DfDrwSimpleText));
    if (placed) view->AddText(QELISpecObject_var(text));
    for (int i = 1; i < builds; ++i) text->Build();
    DrwFactTestListener listener;
    listener.Listen(text, "QELModify");
    EXPECT_EQ(text->Build(), 0);
    for (const auto& h : listener.heard) EXPECT_EQ(h.object, Impl(text));
    return listener.heard.size();
  };
  EXPECT_EQ(heard(true, 1), heard(false, 1)) << "a creation";
  EXPECT_EQ(heard(true, 2), heard(false, 2) + 1) << "an update";
}

// The Elder standard takes the scoring, frame, justification and anchor of the text
// before its entity is made.
TEST_F(SimpleTextTest, BuildWritesTheTextsSettingsToTheElderStandard) {
  struct Case {
    const char* name;
    int frameCode;  // -1: no frame
    int scoring, justification, h, v;
    int frames;
    std::vector<int> codes;
  } cases[] = {
      {"frame 7", 7, 2, 3, 1, 1, 2, {7, 5, 6}},
      {"no frame", -1, 0, 1, 0, 2, 1, {4, 5, 6}},
      {"frame holding 0", 0, 3, 2, 2, 0, 1, {4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("UNMENC2", {4, 5, 6});
    Write("UNBWHO", {0});
    QELIDrwSimpleText_var text = Text(1);
    text->SetGlobalScoring(c.scoring);
    text->SetJustification(c.justification);
    text->SetHVPosition(c.h, c.v);
    if (c.frameCode >= 0) {
      QELIDrwAnnFrame_var frame = QELTextFactory::CreateFrame(container);
      frame->SetDescriptNo(c.frameCode);
      text->SetGlobalframe(frame);
    }
    ASSERT_EQ(text->Build(), 0);
    EXPECT_EQ(Read("USCWHO", 1), std::vector<int>{c.scoring + 1});
    EXPECT_EQ(Read("UNBWHO", 1), std::vector<int>{c.frames});
    EXPECT_EQ(Read("UNMENC2", 3), c.codes);
    EXPECT_EQ(Read("SJUSTE", 1), std::vector<int>{c.justification});
    EXPECT_EQ(Read("SPTACT", 1), std::vector<int>{3 * c.h - c.v + 3});
  }
}

// Without the Elder annotation container, or without its factory, the build answers 1
// and the text keeps what it had.
TEST_F(SimpleTextTest, BuildWithoutElderContainerOrFactoryChangesNothing) {
  void* made = nullptr;
  ASSERT_EQ(QELIFactoryOfContainers_var(container)->CreateContainer(
                "SimpleTextTestCont", "QELIContainer", "QELFeatCont", &made),
            S_OK);
  QELIContainer_var elsewhere(static_cast<QELIContainer*>(made), QELAdopt);
  QELIDrwSimpleText_var outside(Make(DfDrwSimpleText));
  ASSERT_TRUE(outside);
  QELIDrwSimpleText_var moved(QELISpecObject_var(
      QELISpecObject_var(outside)->Instanciate("Outside", elsewhere, 0), QELAdopt));
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->Build(), 1);
  EXPECT_FALSE(Entity(moved));
  EXPECT_EQ(Calls(), 0);

  QELIDrwSimpleText_var text = Text(1);
  ASSERT_EQ(text->Build(), 0);
  QELIElderText_var first = Entity(text);
  ASSERT_TRUE(first);
  recorder.reset();  // the container answers no factory any more
  EXPECT_EQ(text->Build(), 1);
  EXPECT_EQ(Entity(text)->Get_Jele(), first->Get_Jele());
}

TEST_F(SimpleTextTest, AnchorsSubTextsAndSettingsKeepToTheirRanges) {
  QELIDrwSimpleText_var text = Text(2);
  int h = -1, v = -1;
  text->SetHVPosition(1, 2);
  text->SetHVPosition(3, -1);  // both out of range: skipped
  text->GetHVPosition(h, v);
  EXPECT_EQ(h, 1);
  EXPECT_EQ(v, 2);
  EXPECT_DOUBLE_EQ(text->GetLineSpacing(), 0.001);
  text->SetLineSpacing(2.5);
  EXPECT_DOUBLE_EQ(text->GetLineSpacing(), 2.5);
  EXPECT_EQ(text->ReservedGetA(), 0);
  EXPECT_EQ(text->ReservedGetB(), 0);

  QELIDrwSubText_var first = text->GetSubText(1), second = text->GetSubText(2);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(text->GetSubTextAttribute()->GetListSize(), 2);
  for (int outside : {0, 3, -1}) {
    EXPECT_FALSE(text->GetSubText(outside)) << outside;
    text->RemoveSubText(outside);
    text->ModifySubText(outside, QELTextFactory::CreateSubText(container));
  }
  EXPECT_EQ(text->GetSubTextAttribute()->GetListSize(), 2);
  QELIDrwSubText_var replacement = QELTextFactory::CreateSubText(container);
  text->ModifySubText(2, replacement);
  EXPECT_EQ(Impl(text->GetSubText(2)), Impl(replacement));
  text->RemoveSubText(1);
  EXPECT_EQ(text->GetSubTextAttribute()->GetListSize(), 1);
  EXPECT_EQ(Impl(text->GetSubText(1)), Impl(replacement));
}

class SimpleTextProperties : public SimpleTextTest {
 protected:
  void SetUp() override {
    SimpleTextTest::SetUp();
    text = Text(1);
    properties = QELIDrwTextProperties_var(text);
    ASSERT_TRUE(properties);
  }
  QELIDrwSimpleText_var text;
  QELIDrwTextProperties_var properties;
};

// Underline, strike-through and overline are one scoring: setting one replaces the
// others, clearing any clears it.
TEST_F(SimpleTextProperties, ScoringsExcludeOneAnother) {
  using Setter = HRESULT (QELIDrwTextProperties::*)(const unsigned char&);
  struct Case {
    int before;
    Setter set;
    unsigned char value;
    int after;
  } cases[] = {{3, &QELIDrwTextProperties::SetUnderline, 0, 0},
               {3, &QELIDrwTextProperties::SetUnderline, 1, 1},
               {1, &QELIDrwTextProperties::SetStrikeThru, 1, 2},
               {2, &QELIDrwTextProperties::SetOverline, 1, 3},
               {1, &QELIDrwTextProperties::SetOverline, 0, 0},
               {0, &QELIDrwTextProperties::SetStrikeThru, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.before << " -> " << c.after);
    text->SetGlobalScoring(c.before);
    EXPECT_EQ((properties->*c.set)(c.value), S_OK);
    EXPECT_EQ(text->GetGlobalScoring(), c.after);
    unsigned char under = 9, strike = 9, over = 9;
    properties->GetUnderline(under);
    properties->GetStrikeThru(strike);
    properties->GetOverline(over);
    EXPECT_EQ(under, c.after == 1);
    EXPECT_EQ(strike, c.after == 2);
    EXPECT_EQ(over, c.after == 3);
  }
}

TEST_F(SimpleTextProperties, AnchorPointIsTheGridOfTheAnchorCodes) {
  struct Case {
    int point;
    HRESULT result;
    int h, v;  // stored afterwards
  } cases[] = {{5, S_OK, 1, 1},    {1, S_OK, 0, 2},   {3, S_OK, 0, 0},   {9, S_OK, 2, 0},
               {10, E_FAIL, 2, 0}, {0, E_FAIL, 2, 0}, {-2, E_FAIL, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    EXPECT_EQ(properties->SetAnchorPoint(QELDrwAnchorPoint{c.point}), c.result);
    int h = -1, v = -1;
    text->GetHVPosition(h, v);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(v, c.v);
    QELDrwAnchorPoint read{77};
    EXPECT_EQ(properties->GetAnchorPoint(read), S_OK);
    EXPECT_EQ(read, 3 * c.h - c.v + 3);
  }
  // Stored codes that make no grid point.
  SetInt(text, "HorzAnchor", 5);
  QELDrwAnchorPoint untouched{42};
  EXPECT_EQ(properties->GetAnchorPoint(untouched), E_FAIL);
  EXPECT_EQ(untouched, 42);
}

// The frame holds the Elder frame code of the type: SetFrameType(4) stores 9.
TEST_F(SimpleTextProperties, FrameTypesAndTheirElderCodes) {
  QELDrwFrameType type{77};
  EXPECT_EQ(properties->GetFrameType(type), S_OK);
  EXPECT_EQ(type, 0) << "no frame";
  EXPECT_EQ(properties->SetFrameType(QELDrwFrameType{8}), E_FAIL);
  EXPECT_FALSE(text->GetGlobalframe()) << "a refused type makes no frame";

  EXPECT_EQ(properties->SetFrameType(QELDrwFrameType{1}), S_OK);
  QELIDrwAnnFrame_var frame = text->GetGlobalframe();
  ASSERT_TRUE(frame) << "made and linked";
  EXPECT_EQ(frame->GetDescriptNo(), 1);

  struct Case {
    int type, code;
  } cases[] = {{0, 0}, {2, 7}, {3, 4}, {4, 9}, {5, 21}, {6, 19}, {7, 2}, {10, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(properties->SetFrameType(QELDrwFrameType{c.type}), S_OK) << c.type;
    EXPECT_EQ(frame->GetDescriptNo(), c.code) << c.type;
    EXPECT_EQ(properties->GetFrameType(type), S_OK);
    EXPECT_EQ(type, c.type);
  }
  EXPECT_EQ(Impl(text->GetGlobalframe()), Impl(frame)) << "the one frame is reused";
  frame->SetDescriptNo(5);
  EXPECT_EQ(properties->GetFrameType(type), S_OK);
  EXPECT_EQ(type, 255) << "a code no type stands for";
}

TEST_F(SimpleTextProperties, JustificationIsStoredAsGivenAndRefreshBuilds) {
  EXPECT_EQ(properties->SetJustification(QELDrwJustification{7}), S_OK);
  EXPECT_EQ(text->GetJustification(), 7);
  QELDrwJustification read{0};
  EXPECT_EQ(properties->GetJustification(read), S_OK);
  EXPECT_EQ(read, 7);

  EXPECT_EQ(properties->Refresh(QELDrwRefreshContext{0}), S_OK);
  EXPECT_EQ(Calls(), 1);
  EXPECT_TRUE(Entity(text));
}

// A move takes the Elder entity along. Leaders with fixed anchors only need the entity
// moved and the subscribers told; a leader that picks its nearest anchor makes it a
// build.
TEST_F(SimpleTextTest, MoveShiftsTheEntityAndBuildsOnlyForLeadersThatFollow) {
  struct Case {
    const char* name;
    std::vector<int> anchors;
    int builds;
  } cases[] = {{"no leader", {}, 0}, {"fixed anchors", {1, 1}, 0}, {"nearest anchor", {1, 0}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QELIDrwSimpleText_var text = Text(1);
    for (int anchor : c.anchors) AddLeader(text, anchor);
    ASSERT_EQ(text->Build(), 0);
    recorder->Clear();
    DrwFactTestListener listener;
    listener.Listen(text, "QELModify");
    ASSERT_EQ(text->Move(5., -2.), S_OK);
    EXPECT_EQ(RealAt(text, "AnnPositionX"), 15.);
    EXPECT_EQ(RealAt(text, "AnnPositionY"), 18.);
    EXPECT_EQ(Calls(), c.builds);
    if (c.builds == 0) {
      // The two position attributes written, then the text itself.
      EXPECT_EQ(listener.heard.size(), 3u);
      EXPECT_EQ(QELIDrwEltWithLeader_var(text)->GetLeaderAnchorPoint(1), QELMathPoint2D(15., 18.));
    } else {
      EXPECT_EQ(recorder->ComplexTexts()[0].x, 15.);
    }
  }
}

// Within a transaction the move leaves a record holding the link's attribute; when the
// transaction ends, the entity and the link are still in place.
TEST_F(SimpleTextTest, MoveInATransactionKeepsTheEntityAndItsLink) {
  QELIDrwSimpleText_var text = Text(1);
  ASSERT_EQ(text->Build(), 0);
  const int entity = Entity(text)->Get_Jele();
  {
    QELSpecTransaction transaction;
    transaction.Open();
    text->Move(1., 1.);
    transaction.Close();
    EXPECT_GT(transaction.GetRecordCount(), 0);
  }
  EXPECT_NE(QELElderAnnotationEngine::EntityOf(entity), nullptr);
  ASSERT_TRUE(Entity(text));
  EXPECT_EQ(Entity(text)->Get_Jele(), entity);
}

TEST_F(SimpleTextTest, RotateTurnsAndBuilds) {
  QELIDrwSimpleText_var text = Text(1);
  text->SetOrientation(20.);
  ASSERT_EQ(text->Rotate(10.), S_OK);
  EXPECT_DOUBLE_EQ(RealAt(text, "AnnAngle"), 30.);
  ASSERT_EQ(Calls(), 1);
  EXPECT_DOUBLE_EQ(recorder->ComplexTexts()[0].angle, 30. * QELDegreeToRadian);
}

// A pasted text lets go of the Elder entity it was copied with; its next build makes
// its own. Pasted into a view it stays where it is; pasted onto the sheet, whose current
// view is its first, it moves by the middle of the sheet's frame seen in that view.
TEST_F(SimpleTextTest, PastedTextHasNoElderLinkUntilItsNextBuild) {
  double x1 = 0., y1 = 0., x2 = 0., y2 = 0.;
  drawing.Sheet()->GetFramePoints(x1, y1, x2, y2);
  const QELMathPoint2D centre = QELDrwCoordConverter(drawing.Sheet()->GetMainView())
                                    .SheetToView(QELMathPoint2D((x1 + x2) / 2., (y1 + y2) / 2.));
  struct Case {
    const char* name;
    QELISpecObject_var target;
    QELMathPoint2D position;
  } cases[] = {{"view", QELISpecObject_var(view), QELMathPoint2D(10., 20.)},
               {"sheet", QELISpecObject_var(drawing.Sheet()),
                QELMathPoint2D(10. + centre.GetX(), 20. + centre.GetY())}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.target);
    QELIDrwSimpleText_var text = Text(1);
    ASSERT_EQ(text->Build(), 0);
    ASSERT_TRUE(Entity(text));
    QELIDrwElement_var(text)->AdjustForPaste(c.target);
    EXPECT_FALSE(Entity(text));
    double x = 0., y = 0.;
    text->GetPosition(x, y);
    EXPECT_NEAR(x, c.position.GetX(), 1e-9);
    EXPECT_NEAR(y, c.position.GetY(), 1e-9);
    ASSERT_EQ(text->Build(), 0);
    EXPECT_TRUE(Entity(text));
  }
}

}  // namespace
