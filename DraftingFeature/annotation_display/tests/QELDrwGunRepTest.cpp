// The text cursor: a caret or a selection polygon in the cursor's colour that picks pass
// through, swapped as the cursor moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QELDrwGunRep.h"
#include "QELDrwRepTestSupport.h"

namespace {

using G = QELDrwGunRep;

struct CursorCase {
  const char* label;
  int mode;
  std::vector<float> points;
  std::vector<RepPrimitive> primitives;
  int thicknessClass;
  std::vector<double> bound;
};

const CursorCase cursorCases[] = {
    {"caret with serifs",
     G::SerifCaret,
     {10, 0, 10, 5},
     {{"QEL2DLineGP", {9.5, 0, 10.5, 0}},
      {"QEL2DLineGP", {9.5, 5, 10.5, 5}},
      {"QEL2DLineGP", {10, 0, 10, 5}}},
     0,
     {9.5, 10.5, 0, 5}},
    {"thick caret",
     G::ThickCaret,
     {10, 0, 10, 5},
     {{"QEL2DLineGP", {10, 0, 10, 5}}},
     2,
     {10, 10, 0, 5}},
    {"plain caret", 7, {10, 0, 10, 5}, {{"QEL2DLineGP", {10, 0, 10, 5}}}, 0, {10, 10, 0, 5}},
    {"selection",
     G::SerifCaret,
     {0, 0, 8, 0, 8, 4, 0, 4},
     {{"QEL2DPolygonGP", {0, 0, 8, 0, 8, 4, 0, 4}}},
     0,
     {0, 8, 0, 4}},
    {"selection drawn right to left",
     G::ThickCaret,
     {8, 4, 0, 4, 0, 0},
     {{"QEL2DPolygonGP", {8, 4, 0, 4, 0, 0}}},
     0,
     {0, 8, 0, 4}},
    {"one point", G::SerifCaret, {3, 3}, {}, 0, {}},
};

// The cursor's own set: colour index 255 in its colour, line type 1, fixed field 4, not
// pickable.
QELGraphicAttributeSet CursorSet(int thicknessClass, unsigned colour) {
  QELGraphicAttributeSet set(0xFF014001u, colour);
  set.SetThickness(thicknessClass);
  return set;
}

}  // namespace

TEST(GunRep, CursorShapeFollowsPointCountAndMode) {
  for (const CursorCase& c : cursorCases) {
    QELDrwGunRep rep(0, nullptr);
    rep.SetCursorMode(c.mode);
    rep.SwapPolygon(static_cast<int>(c.points.size() / 2), c.points.data());
    ExpectPrimitives(rep, c.primitives, c.label);
    ExpectValuesNear(BoundOf(rep), c.bound, std::string(c.label) + " bound");
    for (const QELGraphicAttributeSet& set : SetsOf(rep))
      EXPECT_EQ(set, CursorSet(c.thicknessClass, 0xFFFFFFFFu)) << c.label;
  }
}

// A new cursor shows a white caret with serifs; nothing without points.
TEST(GunRep, ConstructionBuildsTheFirstShape) {
  const float caret[] = {10, 0, 10, 5};
  QELDrwGunRep rep(2, caret);
  EXPECT_EQ(rep.GetGPSize(), 3);
  for (const QELGraphicAttributeSet& set : SetsOf(rep)) EXPECT_EQ(set, CursorSet(0, 0xFFFFFFFFu));
  for (int n : {0, 2}) {
    QELDrwGunRep empty(n, nullptr);
    EXPECT_EQ(empty.GetGPSize(), 0);
    EXPECT_TRUE(BoundOf(empty).empty());
  }
}

// Colour and mode change the shapes made afterwards; a swap replaces the whole shape and
// its bound.
TEST(GunRep, SwapReplacesTheShapeInTheCurrentColourAndMode) {
  const float caret[] = {10, 0, 10, 5}, selection[] = {0, 0, 8, 0, 8, 4, 0, 4};
  QELDrwGunRep rep(2, caret);
  rep.SetColor(10, 20, 30);
  rep.SetCursorMode(G::ThickCaret);
  EXPECT_EQ(rep.GetGPSize(), 3);
  EXPECT_EQ(*rep.GetAttribut(1), CursorSet(0, 0xFFFFFFFFu));

  rep.SwapPolygon(4, selection);
  ExpectPrimitives(rep, {{"QEL2DPolygonGP", {0, 0, 8, 0, 8, 4, 0, 4}}}, "selection");
  EXPECT_EQ(*rep.GetAttribut(1), CursorSet(0, 0x0A141EFFu));
  ExpectValuesNear(BoundOf(rep), {0, 8, 0, 4}, "selection bound");

  rep.SwapPolygon(2, caret);
  ExpectPrimitives(rep, {{"QEL2DLineGP", {10, 0, 10, 5}}}, "thick caret");
  EXPECT_EQ(*rep.GetAttribut(1), CursorSet(2, 0x0A141EFFu));
  ExpectValuesNear(BoundOf(rep), {10, 10, 0, 5}, "caret bound");

  // A component outside 0 to 255 is no colour: the cursor keeps its own.
  rep.SetColor(10, 256, 30);
  rep.SwapPolygon(2, caret);
  EXPECT_EQ(*rep.GetAttribut(1), CursorSet(2, 0x0A141EFFu));

  // Fewer than two points: nothing shown, and no bound left from the last shape.
  rep.SwapPolygon(1, caret);
  EXPECT_EQ(rep.GetGPSize(), 0);
  EXPECT_TRUE(BoundOf(rep).empty());
}
