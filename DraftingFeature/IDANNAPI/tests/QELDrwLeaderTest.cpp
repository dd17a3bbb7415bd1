// Leaders of annotations: their polyline, the anchor they leave their annotation from,
// the offset of that anchor, the associativity of their free end, and the redraw of
// their annotation when a change of theirs is taken back or made again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "QELCatalog.h"
#include "QELDrwAnnotationComponent.h"
#include "QELDrwFactoryTest.h"
#include "QELDrwModelUtilities.h"
#include "QELIBuild.h"
#include "QELICatalogManager.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwAnnotation.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwAssociativeOrientation.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwLeader.h"
#include "QELIDrwObjectToUpdate.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIWskParm.h"
#include "QELMathConstants.h"
#include "QELMathDirection2D.h"
#include "QELMathPoint2D.h"
#include "QELMathVector2D.h"
#include "QELSpecTransaction.h"
#include "QELTextFactory.h"
#include "QELTie.h"
#include "QELTrace.h"
#include "TIE_QELIDrwAnnotation.h"
#include "TIE_QELIDrwAnnotationComponent.h"
#include "TIE_QELIDrwAssociativeOrientation.h"
#include "TIE_QELIDrwEltWithLeader.h"

namespace {

using namespace drw_fact_test;

// The reals of a list attribute of the feature, in order.
std::vector<double> Reals(const QELBaseUnknown_var& feature, const char* name) {
  // Items are read from 1 up to CountOf, the indexing the attribute access uses.
  std::vector<double> values;
  for (int i = 1, n = CountOf(feature, name); i <= n; ++i)
    values.push_back(RealAt(feature, name, i));
  return values;
}

// Clears the list with UnsetValue before writing each value in order, so passing an empty vector
// leaves the list cleared.
void SetReals(const QELBaseUnknown_var& feature, const char* name,
              const std::vector<double>& values) {
  QELISpecAttrAccess_var access(feature);
  QELISpecAttrKey_var key(access->GetAttrKey(name), QELAdopt);
  access->UnsetValue(key, 0);
  for (double value : values) access->SetDouble(key, value, 0);
}

}  // namespace

// A tolerance frame that lays its anchors out itself: its anchor points in
// "LdrTestAnchors" and the directions its leaders leave them along in "LdrTestDirections"
// (x and y in turn), its anchor offsets in "AnchorLeaderDelta".
class LdrTestNote : public QELDrwAnnotationComponent {
  QEL_DECLARE_CLASS
 public:
  // Reads the anchors as flat x, y pairs, ignoring a trailing odd value; every anchor gets kind 0.
  HRESULT GetLeaderAnchorPoints(QELListPtr<QELMathPoint2D>& points, QELRawCollint& kinds) override {
    const std::vector<double> xy = Reals(GetImpl(), "LdrTestAnchors");
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
      points.Append(new QELMathPoint2D(xy[i], xy[i + 1]));
      kinds.Append(0);
    }
    return S_OK;
  }
  // Anchors are numbered from 1, and index k reads xy[2k-2] and xy[2k-1]; for example, index 2 of
  // {0, 0, 10, 0} gives (10, 0). Indices outside the list give the origin.
  QELMathPoint2D GetLeaderAnchorPoint(int index) override {
    const std::vector<double> xy = Reals(GetImpl(), "LdrTestAnchors");
    if (index < 1 || 2 * static_cast<size_t>(index) > xy.size()) return QELMathPoint2D(0., 0.);
    return QELMathPoint2D(xy[2 * index - 2], xy[2 * index - 1]);
  }
  // The offsets come from the inherited GetAnchorLeaderDelta, and one direction is built from each
  // pair of LdrTestDirections.
  HRESULT GetAnchorLeaderDirections(QELRawColldouble& deltas,
                                    QELListPtr<QELMathVector2D>& directions) override {
    GetAnchorLeaderDelta(deltas);
    const std::vector<double> xy = Reals(GetImpl(), "LdrTestDirections");
    for (size_t i = 0; i + 1 < xy.size(); i += 2)
      directions.Append(new QELMathVector2D(xy[i], xy[i + 1]));
    return S_OK;
  }
};
// Registered as a data extension of the LdrTestNote feature type defined in the test catalog
// below.
QEL_IMPLEMENT_CLASS(LdrTestNote, QELDrwAnnotationComponent, DataExtension, "DraftingFeatureTests",
                    "LdrTestNote")
QEL_TIE(QELIDrwAnnotation, LdrTestNote, 6);
QEL_TIE(QELIDrwAnnotationComponent, LdrTestNote, 6);
QEL_TIE(QELIDrwEltWithLeader, LdrTestNote, 6);

// An orientation that records the point of its point/element criterion, and computes the
// point "LdrTestResultX", "LdrTestResultY" when it has one.
class LdrTestOrientation : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Entries the tests do not reach return empty values or E_NOTIMPL.
  QELISpecObject_var GetReferenceElement() { return {}; }
  unsigned char IsWobbly() { return 0; }
  HRESULT ComputeProcess(QELBaseUnknown*, QELBaseUnknown*, const double*, int) { return E_NOTIMPL; }
  HRESULT SetReferenceView(const QELIView_var&) { return E_NOTIMPL; }
  // Counts its calls in LdrTestUpdates, so a test can check how many updates a build asked for.
  HRESULT UpdateProcess() {
    SetInt(GetImpl(), "LdrTestUpdates", IntAt(GetImpl(), "LdrTestUpdates") + 1);
    return S_OK;
  }
  HRESULT ValidateModelTree() { return E_NOTIMPL; }
  // Stores the criterion point and angle so the test can read back what the leader handed over.
  HRESULT SetPointElemCriteria(const QELMathPoint2D& point, double angle) {
    SetReal(GetImpl(), "LdrTestCriterionX", point.GetX());
    SetReal(GetImpl(), "LdrTestCriterionY", point.GetY());
    SetReal(GetImpl(), "LdrTestAngle", angle);
    return S_OK;
  }
  HRESULT SetPointViewCriteria(const QELMathPoint2D&, double) { return E_NOTIMPL; }
  HRESULT SetPointSheetCriteria(const QELMathPoint2D&, double) { return E_NOTIMPL; }
  HRESULT SetViewElemCriteria(double, double) { return E_NOTIMPL; }
  HRESULT SetSheetElemCriteria(double, double) { return E_NOTIMPL; }
  // Returns 1 and appends nothing while LdrTestResultX is unset. Otherwise it returns 0 with the
  // stored point and the direction (0, 1).
  int GetResult(QELListPtr<QELMathPoint2D>& points, QELListPtr<QELMathDirection2D>& directions) {
    if (!HasValue(GetImpl(), "LdrTestResultX")) return 1;
    points.Append(new QELMathPoint2D(RealAt(GetImpl(), "LdrTestResultX"),
                                     RealAt(GetImpl(), "LdrTestResultY")));
    directions.Append(new QELMathDirection2D(0., 1.));
    return 0;
  }
  HRESULT ComputeReferenceToOrientable(QELIDrwOrientable_var&) { return E_NOTIMPL; }
};
QEL_IMPLEMENT_CLASS(LdrTestOrientation, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "LdrTestOrientation")
QEL_TIE(QELIDrwAssociativeOrientation, LdrTestOrientation, 5);

namespace {

// Each test type derives from a shipped startup and adds the attributes the fixture and the tests
// set or read on it.
void DefineLeaderTestCatalog(QELCatalogDefinition& catalog) {
  using K = QELAttrKind;
  catalog.AddStartUp("LdrTestNote", "DrwGDT")
      .AddAttribute("AnnPositionX", K::Real)
      .AddAttribute("AnnPositionY", K::Real)
      .AddAttribute("AnnAngle", K::Real)
      .AddAttribute("AssocPos", K::Component)
      .AddAttribute("AssocOri", K::Component)
      .AddAttribute("OrientationReference", K::Integer)
      .AddAttribute("LeaderList", K::List, K::Component)
      .AddAttribute("AnchorLeaderDelta", K::List, K::Real)
      .AddAttribute("LeaderStd", K::Integer)
      .AddAttribute("ShowLeaders", K::Integer)
      .AddAttribute("LdrTestAnchors", K::List, K::Real)
      .AddAttribute("LdrTestDirections", K::List, K::Real);
  catalog.AddStartUp("LdrTestOrientation", "DrwAssociativeOrientation")
      .AddAttribute("LdrTestCriterionX", K::Real)
      .AddAttribute("LdrTestCriterionY", K::Real)
      .AddAttribute("LdrTestAngle", K::Real)
      .AddAttribute("LdrTestResultX", K::Real)
      .AddAttribute("LdrTestResultY", K::Real)
      .AddAttribute("LdrTestUpdates", K::Integer);
}
// Registration runs during static initialization, before any test; the comma operator makes the
// value true whatever Register returns.
const bool leaderCatalogRegistered =
    (QELCatalogRegistry::Register("LdrTestCatalog.feat", &DefineLeaderTestCatalog), true);

using Points = std::vector<QELMathPoint2D>;

class LeaderTest : public DrwFactoryTest {
 protected:
  // Loads the test catalog into the fixture's container so the two test types can be made there.
  void SetUp() override {
    DrwFactoryTest::SetUp();
    ASSERT_TRUE(leaderCatalogRegistered);
    QELICatalogManager_var manager(container);
    void* catalog = nullptr;
    ASSERT_EQ(manager->LoadCatalog("LdrTestCatalog.feat", "QELIContainer", &catalog), S_OK);
    // The catalog pointer that LoadCatalog returns is not kept, so its reference is released at
    // once.
    static_cast<QELBaseUnknown*>(catalog)->Release();
  }
  // A free leader of the shipped catalog with those points.
  QELIDrwLeader_var Leader(const Points& points) {
    QELIDrwLeader_var leader = QELTextFactory::CreateLeader(container);
    // Inserting after position GetNbPoint appends, so the points keep their given order.
    for (const QELMathPoint2D& p : points)
      leader->AddPoint(leader->GetNbPoint(), p.GetX(), p.GetY());
    return leader;
  }
  // Covers points 1 to GetNbPoint only; point 0, the anchor point, is left out.
  static Points PointsOf(const QELIDrwLeader_var& leader) {
    Points points;
    for (int i = 1; i <= leader->GetNbPoint(); ++i) points.push_back(leader->GetPoint(i));
    return points;
  }
  // A tolerance frame of the test type at the origin, in the fixture's view, with those
  // anchor points and anchor directions.
  QELISpecObject_var Note(const std::vector<double>& anchors,
                          const std::vector<double>& directions = {}) {
    // An empty handle comes back when MakeTest fails.
    QELISpecObject_var note = MakeTest("LdrTestNote");
    if (!note) return {};
    QELIDrwAnnotation_var(note)->InitPosition(0., 0., 0.);
    view->AddText(note);
    SetReals(note, "LdrTestAnchors", anchors);
    // An empty directions vector leaves LdrTestDirections cleared, so the note reports no
    // directions.
    SetReals(note, "LdrTestDirections", directions);
    return note;
  }
  // A leader of those points owned by the note.
  QELIDrwLeader_var LeaderOf(const QELISpecObject_var& note, const Points& points) {
    QELIDrwLeader_var leader = Leader(points);
    // AddLeader makes the note the leader's owner, which the anchor, offset and undo tests rely
    // on.
    QELIDrwEltWithLeader_var(note)->AddLeader(leader);
    return leader;
  }
  // Sets the fixture view's scale through its literal parameter and its angle, then releases the
  // make-up returned by MakeUpOf.
  void SetViewMakeUp(double scale, double angle) {
    QELIDftViewMakeUp* makeUp = drawing.MakeUpOf(view);
    ASSERT_NE(makeUp, nullptr);
    QELIWskParm_var(GetScaleAsLiteral(makeUp))->Valuate(scale);
    makeUp->SetAngle(angle);
    makeUp->Release();
  }
};

// Position p inserts after point p, so 0 puts the new point first. Negative positions and
// positions above the count fail and leave the list as it was. The YList check keeps the y list as
// long as the points.
TEST_F(LeaderTest, AddPointInsertsAfterTheGivenPositionAndIgnoresOthers) {
  const QELMathPoint2D a(1., 1.), b(2., 2.), n(9., 9.);
  const struct {
    int position;
    HRESULT result;
    Points expected;
  } cases[] = {{0, S_OK, {n, a, b}}, {1, S_OK, {a, n, b}}, {2, S_OK, {a, b, n}},
               {5, E_FAIL, {a, b}},  {3, E_FAIL, {a, b}},  {-1, E_FAIL, {a, b}}};
  for (const auto& c : cases) {
    QELIDrwLeader_var leader = Leader({a, b});
    EXPECT_EQ(leader->AddPoint(c.position, n.GetX(), n.GetY()), c.result) << c.position;
    EXPECT_EQ(PointsOf(leader), c.expected) << c.position;
    EXPECT_EQ(CountOf(leader, "YList"), leader->GetNbPoint()) << c.position;
  }
}

// Index -1 clears the whole polyline and returns S_OK, while 0 and any index past the last point
// fail; 1 and 2 remove that point.
TEST_F(LeaderTest, RemovePointEmptiesOnNegativeIndexAndIgnoresZeroAndBeyond) {
  const QELMathPoint2D a(1., 1.), b(2., 2.);
  const struct {
    int index;
    HRESULT result;
    Points expected;
  } cases[] = {
      {-1, S_OK, {}}, {0, E_FAIL, {a, b}}, {3, E_FAIL, {a, b}}, {1, S_OK, {b}}, {2, S_OK, {a}}};
  for (const auto& c : cases) {
    QELIDrwLeader_var leader = Leader({a, b});
    EXPECT_EQ(leader->RemovePoint(c.index), c.result) << c.index;
    EXPECT_EQ(PointsOf(leader), c.expected) << c.index;
    EXPECT_EQ(CountOf(leader, "YList"), static_cast<int>(c.expected.size())) << c.index;
  }
}

// Points are read and written from 1; what lies outside reads as the origin and is not
// written.
TEST_F(LeaderTest, PointsOutsideThePolylineReadAsOriginAndAreNotWritten) {
  QELIDrwLeader_var leader = Leader({{1., 2.}, {3., 4.}});
  EXPECT_EQ(leader->GetPoint(-1), QELMathPoint2D(0., 0.));
  EXPECT_EQ(leader->GetPoint(3), QELMathPoint2D(0., 0.));
  // Both out-of-range writes fail, and the read below shows that only point 2 changed.
  EXPECT_EQ(leader->SetPoint(3, 7., 7.), E_FAIL);
  EXPECT_EQ(leader->SetPoint(-2, 7., 7.), E_FAIL);
  EXPECT_EQ(leader->SetPoint(2, 5., 6.), S_OK);
  // GetPoints hands back heap points that the caller deletes, as the loop below does.
  QELListPtr<QELMathPoint2D> all = leader->GetPoints();
  ASSERT_EQ(all.Size(), 2);
  EXPECT_EQ(*all[1], QELMathPoint2D(1., 2.));
  EXPECT_EQ(*all[2], QELMathPoint2D(5., 6.));
  for (int i = 1; i <= all.Size(); ++i) delete all[i];
  // A leader without points still has an anchor point to ask for.
  QELIDrwLeader_var bare = Leader({});
  EXPECT_EQ(bare->GetPoint(0), QELMathPoint2D(0., 0.));
}

// A negative stored value -k gives index k with flag 0, and a positive one gives itself with flag
// 1. 0 picks the anchor nearest the last point, with flag 0. At (5, 0) and (15, 0) two anchors tie
// at distance 5, and the later one wins (2 and 3). The no-argument GetAnchorPoint returns the
// stored value as is.
TEST_F(LeaderTest, AnchorIndexIsStoredDerivedFromMinusKOrNearestToTheLastPoint) {
  QELISpecObject_var note = Note({0., 0., 10., 0., 20., 0.});
  const struct {
    int stored;
    QELMathPoint2D last;
    int index, flag;
  } cases[] = {{-2, {0., 0.}, 2, 0}, {3, {0., 0.}, 3, 1},  {0, {1., 1.}, 1, 0},
               {0, {5., 0.}, 2, 0},  {0, {15., 0.}, 3, 0}, {0, {19., 0.}, 3, 0}};
  for (const auto& c : cases) {
    QELIDrwLeader_var leader = LeaderOf(note, {{50., 50.}, c.last});
    ASSERT_EQ(leader->SetAnchorPoint(c.stored), S_OK);
    int index = -9, flag = -9;
    EXPECT_EQ(leader->GetAnchorPoint(index, flag), S_OK);
    EXPECT_EQ(index, c.index) << c.stored << " near " << c.last.GetX();
    EXPECT_EQ(flag, c.flag) << c.stored;
    EXPECT_EQ(leader->GetAnchorPoint(), c.stored);
  }
}

TEST_F(LeaderTest, AnchorBeyondTheOwnersAnchorsIsRefused) {
  // Two anchors, so anchor 2 is accepted and anchor 3 refused, leaving 2 stored.
  QELISpecObject_var note = Note({0., 0., 10., 0.});
  QELIDrwLeader_var leader = LeaderOf(note, {{1., 1.}});
  EXPECT_EQ(leader->SetAnchorPoint(2), S_OK);
  EXPECT_EQ(leader->SetAnchorPoint(3), E_FAIL);
  EXPECT_EQ(leader->GetAnchorPoint(), 2);
  // Without owner (or an owner without anchors) any anchor is kept for later.
  QELIDrwLeader_var free = Leader({{1., 1.}});
  EXPECT_EQ(free->SetAnchorPoint(7), S_OK);
  EXPECT_EQ(free->GetAnchorPoint(), 7);
}

// The anchor point moves off the owner's anchor by the anchor's offset, at paper size,
// along the anchor's direction turned with the owner.
TEST_F(LeaderTest, ComputedAnchorPointTakesTheOffsetAlongTheTurnedDirection) {
  // Owner at 0, view unturned: anchor (10, 0) plus 2 along (1, 0) gives (12, 0). Owner at 90 with
  // reference 1 and scale 2: the direction turns to (0, 1) and the offset halves to 1, giving (10,
  // 1) whatever the view angle. With reference 0 and the view at -π/2, the point is (10, 2).
  const struct {
    const char* label;
    std::vector<double> deltas;
    double ownerAngle;
    int reference;
    double scale, viewAngle;
    QELMathPoint2D expected;
  } cases[] = {
      {"owner at 90 on the sheet, scale 2", {2.}, 90., 1, 2., 0.5, {10., 1.}},
      {"owner at 0, view unturned", {2.}, 0., 0, 1., 0., {12., 0.}},
      {"view turned by a quarter, reference 0", {2.}, 0., 0, 1., -QELPI / 2, {10., 2.}},
      {"no offset for the anchor", {}, 90., 1, 2., 0., {10., 0.}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The view is shared by all cases, so each case sets its make-up again.
    SetViewMakeUp(c.scale, c.viewAngle);
    QELISpecObject_var note = Note({10., 0.}, {1., 0.});
    // An empty list clears the offset, leaving the bare anchor (10, 0).
    SetReals(note, "AnchorLeaderDelta", c.deltas);
    QELIDrwAnnotation_var(note)->SetOrientation(c.ownerAngle);
    QELIDrwAnnotationComponent_var(note)->SetOrientationReference(c.reference);
    QELIDrwLeader_var leader = LeaderOf(note, {{30., 30.}});
    leader->SetAnchorPoint(1);
    // Point 0 is the computed anchor point, not a polyline point.
    const QELMathPoint2D point = leader->GetPoint(0);
    EXPECT_NEAR(point.GetX(), c.expected.GetX(), 1e-9);
    EXPECT_NEAR(point.GetY(), c.expected.GetY(), 1e-9);
  }
}

// Owner at the origin, anchor (10, 0) leaving along (1, 0) with offset 2: the anchor point
// is (12, 0). Moving it sets the offset by how far the point lies along the owner's
// line beyond it; across the owner's line, or closer in than the anchor, no offset.
TEST_F(LeaderTest, MovingTheAnchorPointSetsTheOwnersOffset) {
  // The offset is the distance along (1, 0) beyond the anchor at x = 10, and y = 3 plays no part.
  // So x = 20 gives 10, and x = 12 gives back 2. x = 5 lies inside the anchor and x = -5 across
  // the owner, and both give 0.
  const struct {
    double x;
    double delta;
  } cases[] = {{20., 10.}, {11., 1.}, {5., 0.}, {-5., 0.}, {12., 2.}};
  for (const auto& c : cases) {
    QELISpecObject_var note = Note({10., 0.}, {1., 0.});
    SetReals(note, "AnchorLeaderDelta", {2.});
    QELIDrwLeader_var leader = LeaderOf(note, {{30., 30.}});
    leader->SetAnchorPoint(1);
    EXPECT_EQ(leader->SetPoint(0, c.x, 3.), S_OK) << c.x;
    EXPECT_EQ(Reals(note, "AnchorLeaderDelta"), std::vector<double>{c.delta}) << c.x;
    // Writing point 0 changes only the owner's offset; the polyline keeps its single point.
    EXPECT_EQ(PointsOf(leader), Points{QELMathPoint2D(30., 30.)}) << c.x;
  }
}

// At first the associative position drives point 1 to (5, 6) in the build. Once the position reads
// as wobbly through DrwFactTestWobbly, the next build keeps the point as set, drops the position
// and leaves PointAssoc unset.
TEST_F(LeaderTest, WobblyPositionIsDroppedAndNoLongerMovesThePoint) {
  QELIDrwLeader_var leader = Leader({{0., 0.}, {4., 4.}});
  QELIDrwAssociativePosition_var position(Make(QELUnicodeString("DrwAssociativePosition")));
  ASSERT_TRUE(position);
  const double at[2] = {5., 6.};
  position->ComputeProcess(nullptr, nullptr, at, 1);
  ASSERT_EQ(leader->SetAssocPos(position), S_OK);
  EXPECT_EQ(QELIBuild_var(leader)->Build(), 0);
  EXPECT_EQ(leader->GetPoint(1), QELMathPoint2D(5., 6.));
  EXPECT_TRUE(leader->GetAssocPos());

  SetInt(position, "DrwFactTestWobbly", 1);
  leader->SetPoint(1, 1., 1.);
  EXPECT_EQ(QELIBuild_var(leader)->Build(), 0);
  EXPECT_EQ(leader->GetPoint(1), QELMathPoint2D(1., 1.));
  EXPECT_FALSE(leader->GetAssocPos());
  EXPECT_FALSE(HasValue(leader, "PointAssoc"));
}

// The orientation is asked from the owner's anchor point for a leader of one point and
// from point 2 otherwise; point 1 becomes what it computes, or the last point.
TEST_F(LeaderTest, OrientationMovesTheFirstPointFromItsReference) {
  // With one point the criterion is anchor 2 at (20, 5); with two points it is point 2 at (7, 8).
  // When GetResult returns 1, point 1 takes the last point, which is (7, 8) here. The angle passed
  // is 90 in every case, and no case adds or removes points.
  const struct {
    const char* label;
    Points points;
    bool computes;
    QELMathPoint2D criterion, first;
  } cases[] = {
      {"one point", {{1., 1.}}, true, {20., 5.}, {50., 60.}},
      {"two points", {{1., 1.}, {7., 8.}}, true, {7., 8.}, {50., 60.}},
      {"nothing computed", {{1., 1.}, {7., 8.}}, false, {7., 8.}, {7., 8.}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    QELISpecObject_var note = Note({0., 0., 20., 5.});
    QELIDrwLeader_var leader = LeaderOf(note, c.points);
    leader->SetAnchorPoint(2);
    // A fresh orientation per case, so each case starts with no stored result and its own update
    // count.
    QELISpecObject_var orientation = MakeTest("LdrTestOrientation");
    ASSERT_TRUE(orientation);
    if (c.computes) {
      SetReal(orientation, "LdrTestResultX", 50.);
      SetReal(orientation, "LdrTestResultY", 60.);
    }
    ASSERT_EQ(leader->SetAssocOrient(QELIDrwAssociativeOrientation_var(orientation)), S_OK);
    EXPECT_EQ(QELIBuild_var(leader)->Build(), 0);
    EXPECT_EQ(QELMathPoint2D(RealAt(orientation, "LdrTestCriterionX"),
                             RealAt(orientation, "LdrTestCriterionY")),
              c.criterion);
    EXPECT_EQ(RealAt(orientation, "LdrTestAngle"), 90.);
    EXPECT_EQ(IntAt(orientation, "LdrTestUpdates"), 1);
    EXPECT_EQ(leader->GetPoint(1), c.first);
    EXPECT_EQ(leader->GetNbPoint(), static_cast<int>(c.points.size()));
  }
}

// Taking a leader change back, or making it again, tells the owning annotation; the
// leader names its owner as the feature to update.
TEST_F(LeaderTest, UndoAndRedoOfALeaderChangeTellTheOwner) {
  QELISpecObject_var note = Note({0., 0.});
  QELIDrwLeader_var leader = LeaderOf(note, {{1., 1.}, {2., 2.}});
  QELIDrwObjectToUpdate_var toUpdate(leader);
  ASSERT_TRUE(toUpdate);
  // The leader names the note that owns it; a free leader names nothing.
  EXPECT_EQ(Impl(toUpdate->GetObjectToUpdate()), Impl(note));
  EXPECT_FALSE(QELIDrwObjectToUpdate_var(Leader({}))->GetObjectToUpdate());

  using Change = void (*)(const QELIDrwLeader_var&);
  const struct {
    const char* label;
    Change change;
  } cases[] = {
      {"symbol", [](const QELIDrwLeader_var& l) { l->SetSymbolType(4); }},
      {"added point", [](const QELIDrwLeader_var& l) { l->AddPoint(0, 5., 5.); }},
      {"moved point", [](const QELIDrwLeader_var& l) { l->SetPoint(1, 5., 5.); }},
      {"removed point", [](const QELIDrwLeader_var& l) { l->RemovePoint(1); }},
  };
  const DrwFactTestListener::Heard toldOwner{"QELModify", Impl(note)};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Each change gets its own closed transaction, so one Undo and one Redo act on exactly that
    // change.
    QELSpecTransaction transaction;
    transaction.Open();
    c.change(leader);
    transaction.Close();
    // The listener starts after the change, so it counts only what Undo and Redo send.
    DrwFactTestListener listener;
    listener.Listen(note, "QELModify");
    auto told = [&] { return std::count(listener.heard.begin(), listener.heard.end(), toldOwner); };
    // Undo and Redo each return 1 and each tell the note once, so the count goes to 1 and then 2.
    ASSERT_EQ(transaction.Undo(), 1);
    EXPECT_EQ(told(), 1);
    ASSERT_EQ(transaction.Redo(), 1);
    EXPECT_EQ(told(), 2);
  }
  // Outside a transaction nothing is recorded.
  DrwFactTestListener listener;
  listener.Listen(note, "QELModify");
  leader->SetSymbolType(5);
  EXPECT_EQ(std::count(listener.heard.begin(), listener.heard.end(), toldOwner), 0);
}

// The three point operations share one trace line; the build names the leader.
TEST_F(LeaderTest, OperationsTraceTheirNames) {
  QELIDrwLeader_var leader = Leader({{1., 1.}});
  // Enables the IDANNAPI trace at level 1 and captures it into a string. Afterwards it resets the
  // sink and the enabling so later cases trace nothing. It returns the first line with its
  // newline; text without a newline gives an empty string, because npos + 1 wraps to 0.
  auto firstLine = [](const std::function<void()>& operation) {
    std::ostringstream traced;
    QELTrace::Enable("IDANNAPI", 1);
    QELTrace::SetSink(&traced);
    operation();
    QELTrace::SetSink(nullptr);
    QELTrace::ResetEnabling();
    const std::string text = traced.str();
    return text.substr(0, text.find('\n') + 1);
  };
  const struct {
    const char* line;
    std::function<void()> operation;
  } cases[] = {
      {"[IDANNAPI] QELDrwLeader::GetPoints\n", [&] { leader->GetPoint(1); }},
      {"[IDANNAPI] QELDrwLeader::GetPoints\n", [&] { leader->SetPoint(1, 2., 2.); }},
      {"[IDANNAPI] QELDrwLeader::GetPoints\n",
       [&] {
         QELListPtr<QELMathPoint2D> all = leader->GetPoints();
         for (int i = 1; i <= all.Size(); ++i) delete all[i];
       }},
      {"[IDANNAPI] QELDrwLeader::GetAnchorPoint\n",
       [&] {
         int index = 0, flag = 0;
         leader->GetAnchorPoint(index, flag);
       }},
      {"[IDANNAPI] QELDrwLeader::SetSymbolType\n", [&] { leader->SetSymbolType(3); }},
  };
  for (const auto& c : cases) EXPECT_EQ(firstLine(c.operation), c.line);
  // Only the start and end of the build line are checked; the text between them is not.
  const std::string build = firstLine([&] { QELIBuild_var(leader)->Build(); });
  EXPECT_EQ(build.rfind("[IDANNAPI] >>> QELDrwLeader::Build [ ", 0), 0u) << build;
  EXPECT_EQ(build.substr(build.size() - 4), " ].\n") << build;
}

}  // namespace
