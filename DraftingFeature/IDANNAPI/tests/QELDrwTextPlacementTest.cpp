// Where a complex text goes: made in a view by its factory, moved (an associative
// position having the last word), built, and the lists of annotations moved together.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELDrwFactoryTest.h"
#include "QELDrwSession.h"
#include "QELDrwText.h"
#include "QELDrwTextFactory.h"
#include "QELDrwTextNotifications.h"
#include "QELDrwTextUtilities.h"
#include "QELEventSubscriber.h"
#include "QELICatalogManager.h"
#include "QELIFactoryOfContainers.h"
#include "QELIModelEvents.h"
#include "QELIMove2D.h"
#include "QELMathTransformation2D.h"
#include "QELMathVector2D.h"
#include "QELSpecObjectExt.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELTrace.h"
#include "QELMathPoint2D.h"
#include "QELTextFactory.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwAnnFrame.h"

namespace {

using namespace drw_fact_test;

// Keeps the 16 floats of each text move it hears.
class TextMoveListener : public QELEventSubscriber {
 public:
  // Registers OnMove for "QELDrwTextModify" notifications on the given publisher. The tests pass
  // the text's own dispatcher, so only that text's move notifications reach this listener.
  void Listen(QELBaseUnknown* publisher) {
    AddCallback(publisher, "QELDrwTextModify",
                static_cast<QELCallbackMethod>(&TextMoveListener::OnMove));
  }
  // Any notification that is not a QELDrwTextModify is ignored. Otherwise the first 16 floats of
  // GetElements() are copied into a new entry, giving one entry per notification heard.
  void OnMove(QELBaseUnknown*, QELNotification* notification, void*, QELCallback) {
    if (auto* moved = dynamic_cast<QELDrwTextModify*>(notification))
      matrices.emplace_back(moved->GetElements(), moved->GetElements() + 16);
  }
  // One 16-float copy per move notification, in the order heard. Its size tells how many
  // notifications a single change sent.
  std::vector<std::vector<float>> matrices;
};

class TextPlacementTest : public DrwFactoryTest {
 protected:
  // Makes a complex text at (x, y) in the fixture's view through the factory under test.
  QELIDrwText_var Text(double x, double y) { return QELDrwTextFactory::CreateCpxText(x, y, view); }
  // A reference element standing for the horizontal line y = lineY.
  QELISpecObject_var Line(double lineY) {
    // Builds a test element whose "DrwFactTestLineY" holds the height and whose "DrwFactTestView"
    // ties it to the view. Line(50.) is what the texts below snap onto.
    QELISpecObject_var element = Element();
    SetReal(element, "DrwFactTestLineY", lineY);
    SetFeature(element, "DrwFactTestView", QELBaseUnknown_var(view));
    return element;
  }
  // Is null when the text holds no associative position.
  static QELISpecObject_var AssocPos(const QELBaseUnknown_var& text) {
    return FeatureAt(text, "AssocPos");
  }
};

TEST_F(TextPlacementTest, MoveStoresTheNewPlaceAndTellsTheVisualisation) {
  QELIDrwText_var text = Text(10., 10.);
  ASSERT_TRUE(text);
  TextMoveListener listener;
  listener.Listen(QELIModelEvents_var(text)->GetDispatcher());
  // From (10, 10), a move of (2, 3) must give the stored position 12 = 10 + 2 and 13 = 10 + 3.
  EXPECT_EQ(text->Move(2., 3.), S_OK);
  EXPECT_DOUBLE_EQ(RealAt(text, "AnnPositionX"), 12.);
  EXPECT_DOUBLE_EQ(RealAt(text, "AnnPositionY"), 13.);
  ASSERT_EQ(listener.matrices.size(), 1u);
  // The matrix carries the new position (12, 13) in elements 8 and 9, not the offset (2, 3).
  // Elements 0, 1, 4 and 5 hold an identity 2x2 block, and element 10 is 1.
  const std::vector<float> expected = {1.f,  0.f,  0.f, 0.f, 0.f, 1.f, 0.f, 0.f,
                                       12.f, 13.f, 1.f, 0.f, 0.f, 0.f, 0.f, 0.f};
  EXPECT_EQ(listener.matrices[0], expected);
}

// A plane transformation of the text moves it the way its own move does: the
// visualisation is told with the text's move notification.
TEST_F(TextPlacementTest, PlaneTransformationMovesTheTextAsItsMoveDoes) {
  QELIDrwText_var text = Text(10., 10.);
  ASSERT_TRUE(text);
  TextMoveListener listener;
  listener.Listen(QELIModelEvents_var(text)->GetDispatcher());
  // The linear part is the identity and the translation is (2, 3), so (10, 10) should go to (12,
  // 13) exactly as Move(2., 3.) does.
  const QELMathTransformation2D shift(1., 0., 0., 1., QELMathVector2D(2., 3.));
  ASSERT_EQ(QELIMove2D_var(text)->ApplyTransformation(shift), S_OK);
  EXPECT_DOUBLE_EQ(RealAt(text, "AnnPositionX"), 12.);
  EXPECT_DOUBLE_EQ(RealAt(text, "AnnPositionY"), 13.);
  // Exactly one notification, the same count as a direct Move.
  EXPECT_EQ(listener.matrices.size(), 1u);
}

TEST_F(TextPlacementTest, AssociativePositionHasTheLastWordOnAMove) {
  QELIDrwText_var text = Text(10., 10.);
  // Ties the text to the line y = 50 with offset 0. AssocPos then holds the link.
  ASSERT_EQ(text->SetAssociativePosition(QELBaseUnknown_var(Line(50.)), 0., 1, 0, 0), S_OK);
  ASSERT_TRUE(AssocPos(text));
  // Puts Y back at 10 so that a result of 50 can only come from the snap, not from a leftover
  // value.
  SetReal(text, "AnnPositionY", 10.);
  text->Move(2., 3.);
  EXPECT_DOUBLE_EQ(RealAt(text, "AnnPositionX"), 12.);
  // X follows the move (10 + 2 = 12), but Y ends at the line's 50 instead of 10 + 3 = 13.
  EXPECT_DOUBLE_EQ(RealAt(text, "AnnPositionY"), 50.) << "snapped onto the line";

  // Build follows the position too.
  SetReal(text, "AnnPositionY", 0.);
  // Build returns 0 and pulls Y from 0 back to the line's 50.
  EXPECT_EQ(QELIDrwAnnotationComponent_var(text)->Build(), 0);
  EXPECT_DOUBLE_EQ(RealAt(text, "AnnPositionY"), 50.);
}

TEST_F(TextPlacementTest, WobblyPositionIsHandedOutOnceThenDropped) {
  QELIDrwText_var text = Text(1., 1.);
  ASSERT_EQ(text->SetAssociativePosition(QELBaseUnknown_var(Line(5.)), 0., 1, 0, 0), S_OK);
  // Marks the held position as wobbly through the test element's flag.
  SetInt(AssocPos(text), "DrwFactTestWobbly", 1);
  QELIDrwAssociativePosition_var position;
  // The first read still hands out the wobbly position with S_OK. Afterwards the text no longer
  // holds AssocPos, so a second read yields a null position.
  EXPECT_EQ(text->GetAssociativePosition(position), S_OK);
  EXPECT_TRUE(position);
  EXPECT_FALSE(AssocPos(text));
  text->GetAssociativePosition(position);
  EXPECT_FALSE(position);
}

TEST_F(TextPlacementTest, FactoryPutsTheTextInTheViewAndAnnouncesIt) {
  DrwFactTestListener listener;
  // Listens for "QELCreate" on the dress-up, which is where the factory announces a new text.
  listener.Listen(QELIModelEvents_var(dressUp)->GetDispatcher(), "QELCreate");
  double x = 30., y = 40.;
  QELIDrwText_var text = QELDrwTextFactory::CreateCpxText(x, y, view);
  ASSERT_TRUE(text);
  EXPECT_EQ(QELISpecObject_var(text)->GetType(), QELUnicodeString("DrwText"));
  // The dress-up's text list holds exactly this one text.
  EXPECT_EQ(Objects(dressUp->GetTextList()), std::vector<QELBaseUnknown*>{Impl(text)});
  EXPECT_DOUBLE_EQ(RealAt(text, "AnnPositionX"), 30.);
  EXPECT_DOUBLE_EQ(RealAt(text, "AnnPositionY"), 40.);
  const DrwFactTestListener::Heard created{"QELCreate", Impl(text)};
  EXPECT_EQ(listener.heard, std::vector<DrwFactTestListener::Heard>{created});

  // Kind 0 announces a creation on the father, any other kind a change of the feature.
  listener.heard.clear();
  // The listener now also hears "QELModify" from the text itself.
  listener.Listen(QELIModelEvents_var(text)->GetDispatcher(), "QELModify");
  QELDrwTextFactory::SendEvent(QELISpecObject_var(text), 0);
  // Kind 0 repeats the creation event on the dress-up and nothing else.
  EXPECT_EQ(listener.heard, std::vector<DrwFactTestListener::Heard>{created});
  listener.heard.clear();
  QELDrwTextFactory::SendEvent(QELISpecObject_var(text), 1);
  // Only the last event heard is checked, since kind 1 may send others before it.
  ASSERT_FALSE(listener.heard.empty());
  EXPECT_EQ(listener.heard.back(), (DrwFactTestListener::Heard{"QELModify", Impl(text)}));
}

TEST_F(TextPlacementTest, CreationAndParsingAreTraced) {
  std::ostringstream traced;
  // Turns on "IDANNAPI" tracing at level 1 and routes the trace into the local stream.
  QELTrace::Enable("IDANNAPI", 1);
  QELTrace::SetSink(&traced);
  QELIDrwText_var text = Text(1., 2.);
  QELUnicodeString shown;
  text->GetString(shown, 0, 0);
  // The sink and the enabling are undone before any ASSERT can return early, so the sink never
  // outlives the stream.
  QELTrace::SetSink(nullptr);
  QELTrace::ResetEnabling();
  const std::string lines = traced.str();
  const auto at = [&](const char* line) { return lines.find(line); };
  // The "position" line of CreateCpxText must appear, and it must come before the plain
  // CreateCpxText line.
  ASSERT_NE(at("[IDANNAPI] QELDrwTextFactory::CreateCpxText - position \n"), std::string::npos);
  EXPECT_LT(at("[IDANNAPI] QELDrwTextFactory::CreateCpxText - position \n"),
            at("[IDANNAPI] QELDrwTextFactory::CreateCpxText\n"));
  // GetString on a fresh text traces InitListOfGroup followed by an empty "stg".
  EXPECT_NE(at("[IDANNAPI] QELDrwText::InitListOfGroup \n[IDANNAPI] stg = <>\n"),
            std::string::npos);
}

// A view that lost its dress-up has nowhere to hold a text: nothing is made.
TEST_F(TextPlacementTest, ViewWithoutDressUpGetsNoText) {
  QELIView_var bare = drawing.AddView(1, 200., 100.);
  ASSERT_TRUE(bare);
  QELISpecAttrAccess_var access(bare);
  // The key is adopted, so it is released when it goes out of scope.
  QELISpecAttrKey_var key(access->GetAttrKey("DrwDressUp"), QELAdopt);
  ASSERT_TRUE(key);
  // Removing the dress-up link leaves the view with no place to list a text.
  access->UnsetValue(key, 0);
  ASSERT_FALSE(bare->GetDressUp());
  // The count taken before the calls would show any text left half-made.
  const int texts = CountOfType("DrwText");
  double x = 1., y = 2.;
  // Both factory overloads, with and without a position, must return null.
  EXPECT_FALSE(QELDrwTextFactory::CreateCpxText(bare));
  EXPECT_FALSE(QELDrwTextFactory::CreateCpxText(x, y, bare));
  EXPECT_EQ(CountOfType("DrwText"), texts);
}

TEST_F(TextPlacementTest, NoViewOutsideADrawingGivesNoText) {
  QELDocument* part = QELDocument::Create("QELPart");
  QELDrwSession* session = QELDrwSession::GetSession();
  // The session's drawing container is saved here and restored at the end of the block.
  const QELIContainer_var previous = session->GetDrwContainer();
  {
    void* made = nullptr;
    QELIFactoryOfContainers_var containers(part->GetCompoundContainer());
    ASSERT_EQ(containers->CreateContainer("QELDrwCont", "QELIContainer", "QELFeatCont", &made),
              S_OK);
    // Adopts the container that CreateContainer handed out through made.
    QELIContainer_var partContainer(static_cast<QELIContainer*>(made), QELAdopt);
    QELICatalogManager_var(partContainer)->LoadCatalog("DraftCatalog.feat", "QELIContainer", &made);
    // The catalog pointer returned by LoadCatalog is released at once; only the load itself is
    // needed.
    static_cast<QELBaseUnknown*>(made)->Release();
    // Points the session at a drawing container inside a part document, where no view exists.
    session->SetDrwContainer(partContainer);
    const int members = partContainer->GetMemberCount();
    // A null view gives no text and adds no member to the container.
    EXPECT_FALSE(QELDrwTextFactory::CreateCpxText(QELIView_var()));
    EXPECT_EQ(partContainer->GetMemberCount(), members);
    session->SetDrwContainer(previous);
  }
  part->Close();
  part->Release();
}

TEST_F(TextPlacementTest, ListForMoveKeepsOnlyTheLeadingAnnotations) {
  QELIDrwText_var a = Text(0., 0.), b = Text(5., 5.), c = Text(9., 9.);
  // Makes a follow B through an associative position; c stays unrelated.
  ASSERT_EQ(a->SetAssociativePosition(QELBaseUnknown_var(b), 0., 1, 0, 0), S_OK);
  const QELISpecObject_var A(a), B(b), C(c);
  struct Case {
    const char* name;
    QELListVal<QELISpecObject_var> given;
    std::vector<QELBaseUnknown*> kept;
  } cases[] = {
      {"two: left as is", {}, {Impl(A), Impl(B)}},
      {"A follows B", {}, {Impl(B), Impl(C)}},
      {"A after B", {}, {Impl(B), Impl(C)}},
      {"unrelated", {}, {Impl(B), Impl(C), Impl(C)}},
  };
  // The lists are filled after the initializer because each QELListVal member starts empty.
  for (QELISpecObject_var f : {A, B}) cases[0].given.Append(f);
  // Worked example: {A, B, C} loses A because the B it follows is also in the list, leaving {B,
  // C}. A two-element list (case 0) comes back unchanged even though A follows B. Order does not
  // matter ({B, A, C} also gives {B, C}), and duplicates are kept ({B, C, C}).
  for (QELISpecObject_var f : {A, B, C}) cases[1].given.Append(f);
  for (QELISpecObject_var f : {B, A, C}) cases[2].given.Append(f);
  for (QELISpecObject_var f : {B, C, C}) cases[3].given.Append(f);
  for (Case& c : cases) {
    // CleanListForMove edits the list in place.
    CleanListForMove(c.given);
    EXPECT_EQ(Objects(c.given), c.kept) << c.name;
  }
}

// The box is that of the text's display object: in the text's frame, and through the
// display object's placement in the view. A layout made for the call (mode 0) measures the
// same characters.
TEST_F(TextPlacementTest, TextBoxIsThatOfTheLaidOutText) {
  QELIDrwText_var text = Text(30., 40.);
  ASSERT_TRUE(text);
  text->SetString("Box of a text", 0, 0);
  QELMathPoint2D p1, p2, p3, p4;
  EXPECT_EQ(text->GetTextBox(p1, p2, p3, p4), S_OK);
  // Anchored by its top-left corner (anchor 1) at its position.
  EXPECT_NEAR(p3.GetX(), 30., 1e-4);
  EXPECT_NEAR(p3.GetY(), 40., 1e-4);
  // p2 lies to the right of p1 and p3 lies above it.
  EXPECT_GT(p2.GetX(), p1.GetX());
  EXPECT_GT(p3.GetY(), p1.GetY());

  // Reaches the QELDrwText implementation so that ComputeTextBox can be called directly.
  auto* impl = QELSpecObjectExt::ExtensionOf<QELDrwText>(text, IID_QELIDrwText);
  ASSERT_TRUE(impl);
  double box[3][4] = {};
  for (int mode : {0, 1, 2}) {
    QELMathTransformation2D* transformation = nullptr;
    // ComputeTextBox fills four values and, for modes 1 and 2, hands out a transformation that the
    // caller deletes; mode 0 gives none.
    impl->ComputeTextBox(box[mode][0], box[mode][1], box[mode][2], box[mode][3], mode,
                         transformation);
    EXPECT_EQ(transformation != nullptr, mode != 0) << mode;
    delete transformation;
  }
  // A layout made for the call (mode 0) gives the same four values as mode 1.
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(box[0][k], box[1][k], 1e-4) << k;
  // The second value exceeds the first, so the box has a positive extent.
  EXPECT_GT(box[1][1] - box[1][0], 0.);
  // Leaders of an unframed one-line text attach at its bottom, from end to end.
  EXPECT_NEAR(box[2][0], box[1][0], 1e-4);
  EXPECT_NEAR(box[2][1], box[1][1], 1e-4);
  EXPECT_NEAR(box[2][2], box[1][2], 1e-4);
  // Mode 2 keeps mode 1's first three values and repeats the third as the fourth, a band of zero
  // height.
  EXPECT_NEAR(box[2][3], box[1][2], 1e-4);
}

}  // namespace

// Leaders attach around the laid-out text: the whole set of its frame's shape, or only
// its two base anchors while the text follows the leader standard; the anchors come in
// view coordinates, one kind 1 each.
TEST_F(TextPlacementTest, LeaderAnchorsFollowTheFrameShapeAndTheLeaderStandard) {
  const struct {
    int frameType, leaderStd, anchors;
  } cases[] = {{0, 1, 2}, {1, 1, 2}, {1, 0, 8}, {6, 0, 6}};
  for (const auto& c : cases) {
    QELIDrwText_var text = Text(50., 50.);
    ASSERT_EQ(text->SetString(QELUnicodeString("Anchor"), 0, 0), 0);
    if (c.frameType) {
      // A frame is made in the container and set as the global frame only for a nonzero frame
      // type.
      QELIDrwAnnFrame_var frame = QELTextFactory::CreateFrame(container);
      ASSERT_EQ(frame->SetFrameType(c.frameType), S_OK);
      text->SetGlobalframe(frame);
    }
    // The leader standard is set after the frame, just before the anchors are read.
    SetInt(text, "LeaderStd", c.leaderStd);
    QELListPtr<QELMathPoint2D> points;
    QELRawCollint kinds;
    ASSERT_EQ(QELIDrwEltWithLeader_var(text)->GetLeaderAnchorPoints(points, kinds), S_OK);
    EXPECT_EQ(points.Size(), c.anchors) << c.frameType << "/" << c.leaderStd;
    EXPECT_EQ(kinds.Size(), c.anchors);
    // The lists are 1-based, and the caller owns and deletes each point.
    for (int i = 1; i <= points.Size(); ++i) {
      // A tolerance of 60 around 50 only checks that x falls in [-10, 110], near the text at x =
      // 50.
      EXPECT_NEAR(points[i]->GetX(), 50., 60.);  // around the text, in the view
      delete points[i];
    }
  }
}

// A text without stub lengths leaves its two sides by 3 mm; with lengths, each anchor of
// its frame's shape leaves along its own direction.
TEST_F(TextPlacementTest, StubsOfATextFollowItsFrameShape) {
  QELIDrwText_var text = Text(0., 0.);
  QELIDrwEltWithLeader_var leaders(text);
  QELRawColldouble lengths;
  QELListPtr<QELMathVector2D> directions;
  ASSERT_EQ(leaders->GetAnchorLeaderDirections(lengths, directions), S_OK);
  // With no stub lengths there are two stubs, each 3 long. The first direction points to -x and
  // the second to +x.
  ASSERT_EQ(lengths.Size(), 2);
  EXPECT_EQ(lengths[1], 3.);
  ASSERT_EQ(directions.Size(), 2);
  EXPECT_EQ(directions[1]->GetX(), -1.);
  EXPECT_EQ(directions[2]->GetX(), 1.);
  for (int i = 1; i <= directions.Size(); ++i) delete directions[i];

  const struct {
    int frameType, lengths, directions;
  } cases[] = {{1, 8, 8}, {6, 6, 6}, {3, 8, 8}, {10, 8, 0}, {0, 8, 2}};
  for (const auto& c : cases) {
    QELIDrwText_var framed = Text(0., 0.);
    if (c.frameType) {
      QELIDrwAnnFrame_var frame = QELTextFactory::CreateFrame(container);
      frame->SetFrameType(c.frameType);
      framed->SetGlobalframe(frame);
    }
    QELISpecAttrAccess_var access(framed);
    QELISpecAttrKey_var key(access->GetAttrKey("AnchorLeaderDelta"), QELAdopt);
    // Writes the values 2 + i, for i from 1 to c.lengths, into AnchorLeaderDelta.
    for (int i = 1; i <= c.lengths; ++i) access->SetDouble(key, 2. + i, 0);
    QELRawColldouble stubLengths;
    QELListPtr<QELMathVector2D> stubDirections;
    // The return value is not checked; only the sizes of the two lists are compared.
    QELIDrwEltWithLeader_var(framed)->GetAnchorLeaderDirections(stubLengths, stubDirections);
    // The number of lengths follows what was written, even where the number of directions differs.
    EXPECT_EQ(stubLengths.Size(), c.lengths) << c.frameType;
    EXPECT_EQ(stubDirections.Size(), c.directions) << c.frameType;
    for (int i = 1; i <= stubDirections.Size(); ++i) delete stubDirections[i];
  }
}
