// Where leaders attach to texts: the anchor points around a text's box for each frame
// shape, and the choice of the anchor point and of the stub for a leader's end.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "QEL2DBoundingBox.h"
#include "QELDrwLeaderAnchorPoints.h"
#include "QELMathConstants.h"
#include "QELMathPoint2D.h"
#include "QELMathVector2D.h"

namespace {

using Points = std::vector<QELMathPoint2D>;

// Owns the points of a platform list for the length of a test.
class PointList {
 public:
  PointList() = default;
  explicit PointList(const Points& points) {
    // Each point is copied onto the heap; the destructor deletes them, so this wrapper owns every
    // point in the list.
    for (const QELMathPoint2D& p : points) list.Append(new QELMathPoint2D(p));
  }
  ~PointList() {
    // The platform list is indexed from 1 to Size().
    for (int i = 1; i <= list.Size(); ++i) delete list[i];
  }
  PointList(const PointList&) = delete;
  PointList& operator=(const PointList&) = delete;
  // Copies the points out by value so they stay valid after the wrapper deletes its own.
  Points Values() const {
    Points values;
    for (int i = 1; i <= list.Size(); ++i) values.push_back(*list[i]);
    return values;
  }
  QELListPtr<QELMathPoint2D> list;
};

// Formats the points as "(x, y) " pairs for failure messages.
std::string Describe(const Points& points) {
  std::ostringstream text;
  for (const QELMathPoint2D& p : points) text << "(" << p.GetX() << ", " << p.GetY() << ") ";
  return text.str();
}

void ExpectNear(const Points& actual, const Points& expected, const std::string& label) {
  // ASSERT returns from this helper on a size mismatch, so the loop below never reads past either
  // vector.
  ASSERT_EQ(actual.size(), expected.size()) << label << ": " << Describe(actual);
  for (size_t i = 0; i < actual.size(); ++i) {
    // A tolerance of 1e-4 absorbs the float bounds and the trigonometric expected values.
    EXPECT_NEAR(actual[i].GetX(), expected[i].GetX(), 1e-4) << label << " point " << i + 1;
    EXPECT_NEAR(actual[i].GetY(), expected[i].GetY(), 1e-4) << label << " point " << i + 1;
  }
}

// Runs the bounds form of GetListOfLAP into a fresh list and returns the points it produced.
Points AnchorPoints(float xmin, float xmax, float ymin, float ymax, int frameType, int standard) {
  PointList points;
  GetListOfLAP(xmin, xmax, ymin, ymax, frameType, points.list, standard);
  return points.Values();
}

// d45 = 5·cos 45°, about 3.5355, is the offset the frame 3 and 4 cases expect on both axes from
// the centre. e60 = 3·√0.75, about 2.598, is the vertical offset frame 11 expects.
const double d45 = 5 * std::cos(QELPI / 4), e60 = 3 * std::sqrt(0.75);

}  // namespace

// Box 1..11 by 3..9: centre (6, 6), half sizes 5 and 3, flag inset k = 1.
TEST(LeaderAnchorPoints, EachFrameShapeHasItsAnchorPointsInLeaderOrder) {
  // Frames 1 and 2 give corners and side midpoints, top row first. Frames 7 to 10 pull some points
  // in by the inset 1. For example, frame 7's top middle is (5.5, 9), halfway between 1 and 10.
  const struct {
    int frameType;
    Points expected;
  } cases[] = {
      {1, {{1, 9}, {6, 9}, {11, 9}, {1, 6}, {11, 6}, {1, 3}, {6, 3}, {11, 3}}},
      {2, {{1, 9}, {6, 9}, {11, 9}, {1, 6}, {11, 6}, {1, 3}, {6, 3}, {11, 3}}},
      {3,
       {{1, 6},
        {6 - d45, 6 + d45},
        {6, 9},
        {6 + d45, 6 + d45},
        {11, 6},
        {6 + d45, 6 - d45},
        {6, 3},
        {6 - d45, 6 - d45}}},
      {4,
       {{1, 6},
        {6 - d45, 6 + d45},
        {6, 9},
        {6 + d45, 6 + d45},
        {11, 6},
        {6 + d45, 6 - d45},
        {6, 3},
        {6 - d45, 6 - d45}}},
      {5, {{1, 6}, {3.5, 7.5}, {6, 9}, {8.5, 7.5}, {11, 6}, {8.5, 4.5}, {6, 3}, {3.5, 4.5}}},
      {6, {{1, 3}, {3.5, 6}, {6, 9}, {8.5, 6}, {11, 3}, {6, 3}}},
      {7, {{1, 9}, {5.5, 9}, {10, 9}, {1, 6}, {11, 6}, {1, 3}, {5.5, 3}, {10, 3}}},
      {8, {{2, 9}, {6.5, 9}, {11, 9}, {1, 6}, {11, 6}, {2, 3}, {6.5, 3}, {11, 3}}},
      {9, {{2, 9}, {6, 9}, {10, 9}, {1, 6}, {11, 6}, {2, 3}, {6, 3}, {10, 3}}},
      {10, {{2, 9}, {6, 9}, {10, 9}, {1, 6}, {11, 6}, {2, 3}, {6, 3}, {10, 3}}},
      {11,
       {{1, 6},
        {3.5, 6 + e60},
        {6, 9},
        {8.5, 6 + e60},
        {11, 6},
        {8.5, 6 - e60},
        {6, 3},
        {3.5, 6 - e60}}},
  };
  // Every shape is checked with standard 0.
  for (const auto& c : cases)
    ExpectNear(AnchorPoints(1, 11, 3, 9, c.frameType, 0), c.expected,
               "frame " + std::to_string(c.frameType));
}

// Box 0..10 by 0..4. Without frame the standard places the two points; a negative frame
// type asks for two points without margin, on the base line or the middle line.
TEST(LeaderAnchorPoints, UnframedAndNegativeFrameTypesGiveTwoPoints) {
  // Frames 0 and 12 give (-2, 2) and (12, 2), 2 beyond the box at mid height, under standard 1.
  // Under standard 0 they give the base corners. For negative types, -3, -9 and INT_MIN land on y
  // = 2, and -1 and -6 on y = 0. -12 follows the standard: y = 2 under 1 and y = 0 under 0.
  const struct {
    int frameType, standard;
    Points expected;
  } cases[] = {
      {0, 1, {{-2, 2}, {12, 2}}},  {0, 0, {{0, 0}, {10, 0}}},   {12, 1, {{-2, 2}, {12, 2}}},
      {12, 0, {{0, 0}, {10, 0}}},  {-3, 0, {{0, 2}, {10, 2}}},  {-3, 1, {{0, 2}, {10, 2}}},
      {-1, 1, {{0, 0}, {10, 0}}},  {-6, 0, {{0, 0}, {10, 0}}},  {-9, 0, {{0, 2}, {10, 2}}},
      {-12, 1, {{0, 2}, {10, 2}}}, {-12, 0, {{0, 0}, {10, 0}}}, {INT_MIN, 1, {{0, 2}, {10, 2}}},
  };
  for (const auto& c : cases)
    ExpectNear(AnchorPoints(0, 10, 0, 4, c.frameType, c.standard), c.expected,
               "frame " + std::to_string(c.frameType) + " standard " + std::to_string(c.standard));
}

TEST(LeaderAnchorPoints, BoxFormReadsTheBoxAndAppendsToTheList) {
  // The list starts with a marker point, so a replaced list would fail the check; the eight
  // anchors must follow it.
  PointList points({{99, 99}});
  GetListOfLAP(QEL2DBoundingBox(0.f, 10.f, 0.f, 4.f), 1, points.list, 0);
  ExpectNear(points.Values(),
             {{99, 99}, {0, 4}, {5, 4}, {10, 4}, {0, 2}, {10, 2}, {0, 0}, {5, 0}, {10, 0}},
             "box form");
}

namespace {

// One call of the list form on the box 0..10 by 0..4 (frame 1 anchors: (0, 4), (5, 4),
// (10, 4), (0, 2), (10, 2), (0, 0), (5, 0), (10, 0)). p1 and p2 start at a sentinel.
struct NearestCase {
  // Label shown in the scoped trace and in failure messages.
  const char* label;
  Points box;
  int frameType;
  QELMathPoint2D end;
  // Requested anchor going in; the cases expect 0, a negative value or one past the anchors to
  // mean the nearest.
  int index;
  std::vector<double> lengths;
  std::vector<QELMathVector2D> directions;
  // When false, both stub lists are passed as null pointers.
  bool withStubs;
  // Passed through unchanged; keepOpposite only matters in the negative-frame cases.
  int standard, keepOpposite;
  QELMathPoint2D p1, p2;
  // Value index must hold after the call.
  int indexAfter;
};

// Starting value of p1 and p2, so cases where the call does nothing can check they were left
// untouched.
const QELMathPoint2D sentinel(-99., -99.);
// Two opposite corners of the box, the form most cases hand to the list form.
const Points box{{0, 0}, {10, 4}};
// One leaving direction per frame 1 anchor, in anchor order; anchor 4 at (0, 2) leaves along (-1,
// 0).
const std::vector<QELMathVector2D> eight{{-1, 0}, {0, 1},  {1, 0},  {-1, 0},
                                         {1, 0},  {-1, 0}, {0, -1}, {1, 0}};

void RunNearest(const NearestCase& c) {
  SCOPED_TRACE(c.label);
  PointList boxPoints(c.box);
  QELListPtr<QELMathVector2D> vectors;
  std::vector<QELMathVector2D> held(c.directions);
  // The vector list points into held, which outlives the call, so nothing here is deleted.
  for (QELMathVector2D& d : held) vectors.Append(&d);
  QELRawColldouble lengths;
  for (double length : c.lengths) lengths.Append(length);
  QELMathPoint2D p1 = sentinel, p2 = sentinel;
  int index = c.index;
  // p1, p2 and index are outputs; index also carries the requested anchor in.
  GetNearestAnchorPoint(boxPoints.list, c.frameType, c.end, p1, p2, index,
                        c.withStubs ? &vectors : nullptr, c.withStubs ? &lengths : nullptr,
                        c.standard, c.keepOpposite);
  EXPECT_EQ(index, c.indexAfter);
  ExpectNear({p1, p2}, {c.p1, c.p2}, c.label);
}

}  // namespace

// Index 0, an index past the eight anchors and a negative index all pick the nearest anchor. The
// end (12, 5) lies about 2.24 from anchor 3 at (10, 4) and about 3.61 from anchor 5 at (10, 2). A
// fixed index of 5 still yields (10, 2).
TEST(LeaderAnchorPoints, NearestAnchorPointChoosesTheAnchorAndTheStub) {
  // In the tie case, (2.5, 4) is 2.5 from both (0, 4) and (5, 4), and the later anchor 2 wins.
  // With stubs, the end (-1, 2) picks anchor 4 at (0, 2), and direction (-1, 0) times length 3
  // puts p1 at (-3, 2) while p2 stays on the anchor. With stub lists of two entries, or none, both
  // points sit on the anchor.
  const NearestCase cases[] = {
      {"nearest", box, 1, {12, 5}, 0, {}, {}, false, 0, 0, {10, 4}, {10, 4}, 3},
      {"tie goes to the later point", box, 1, {2.5, 4}, 0, {}, {}, false, 0, 0, {5, 4}, {5, 4}, 2},
      {"fixed index", box, 1, {12, 5}, 5, {}, {}, false, 0, 0, {10, 2}, {10, 2}, 5},
      {"index beyond the set", box, 1, {12, 5}, 9, {}, {}, false, 0, 0, {10, 4}, {10, 4}, 3},
      {"negative index", box, 1, {12, 5}, -2, {}, {}, false, 0, 0, {10, 4}, {10, 4}, 3},
      {"four box points: first and last",
       {{0, 0}, {10, 0}, {0, 4}, {10, 4}},
       1,
       {12, 5},
       0,
       {},
       {},
       false,
       0,
       0,
       {10, 4},
       {10, 4},
       3},
      {"stub along its direction",
       box,
       1,
       {-1, 2},
       0,
       std::vector<double>(8, 3.),
       eight,
       true,
       0,
       0,
       {-3, 2},
       {0, 2},
       4},
      {"stub lists shorter than the index",
       box,
       1,
       {-1, 2},
       0,
       {3., 3.},
       {{-1, 0}, {1, 0}},
       true,
       0,
       0,
       {0, 2},
       {0, 2},
       4},
      {"empty stub lists", box, 1, {-1, 2}, 0, {}, {}, true, 0, 0, {0, 2}, {0, 2}, 4},
      {"unframed ISO: the stub spans the base line",
       box,
       0,
       {-5, 0},
       0,
       {},
       {},
       false,
       0,
       0,
       {0, 0},
       {10, 0},
       1},
      {"unframed ISO, right end", box, 0, {15, 0}, 0, {}, {}, false, 0, 0, {10, 0}, {0, 0}, 2},
      {"unframed other standard: no span",
       box,
       0,
       {-5, 0},
       0,
       {},
       {},
       false,
       1,
       0,
       {-2, 2},
       {-2, 2},
       1},
      {"negative frame keeping the opposite point",
       box,
       -1,
       {15, 0},
       0,
       {},
       {},
       false,
       0,
       1,
       {10, 0},
       {0, 0},
       2},
      {"negative frame not keeping it",
       box,
       -1,
       {15, 0},
       0,
       {},
       {},
       false,
       0,
       0,
       {10, 0},
       {10, 0},
       2},
      {"three box points: nothing happens",
       {{0, 0}, {5, 5}, {10, 4}},
       1,
       {12, 5},
       0,
       {},
       {},
       false,
       0,
       0,
       sentinel,
       sentinel,
       0},
      {"no box points: nothing happens",
       {},
       1,
       {12, 5},
       4,
       {},
       {},
       false,
       0,
       0,
       sentinel,
       sentinel,
       4},
  };
  // With frame 0 and standard 0, p2 is the far end of the base line: (10, 0) for an end on the
  // left, (0, 0) for one on the right. With standard 1 both points are (-2, 2). Frame -1 sets p2
  // to the opposite end only when keepOpposite is 1.
  for (const NearestCase& c : cases) RunNearest(c);
}
