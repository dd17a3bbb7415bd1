// The text bag: its children, the placement of the text (anchor, angle, auto-flip,
// mirror, view scale), the leaders' attachment points, the selection outline and edit
// mode through the bag.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "QEL3x3Matrix.h"
#include "QELDrwAnnFrameRep.h"
#include "QELDrwCpxText2DBagRep.h"
#include "QELDrwLeaderRep.h"
#include "QELDrwRichTextTestSupport.h"
#include "QELLineicGraphicAttribut.h"
#include "QELMathConstants.h"
#include "QELMathPoint2D.h"
#include "QELMathVector2D.h"
#include "QELRecordRender.h"

namespace {

// Tolerance for placed coordinates, which pass through float matrix coefficients and float box
// bounds.
constexpr double kEps = 1e-3;

// Holds the bag constructor's placement arguments with the defaults the tests start from: origin
// position, no frame, no rotation, anchor 1, no auto-flip, no mirror and view scale 1.
struct Placement {
  float x = 0.f, y = 0.f;
  int frameType = 0;
  double angle = 0., viewAngle = 0.;
  int reference = 0, anchor = 1, autoFlip = 0, mirror = 0;
  double viewScale = 1.;
};

class TextBagTest : public RichTextRepTest {
 protected:
  // Builds a bag over the fixture's groups for the text, putting each Placement field at its
  // constructor position and fixed values in the other slots; the caller owns the result.
  std::unique_ptr<QELDrwCpxText2DBagRep> Bag(const QELIDrwText_var& text, const Placement& p) {
    return std::make_unique<QELDrwCpxText2DBagRep>(
        Groups(text), p.x, p.y, GetHeaderGroup(), 0, 0.f, static_cast<QELDrwFrameType>(p.frameType),
        p.angle, p.viewAngle, p.reference, static_cast<QELDrwAnchorPoint>(p.anchor), nullptr, 0,
        p.autoFlip, 0.f, 2.f, 0.f, 0, p.mirror, p.viewScale);
  }
  // A point of the text's own coordinates in the view.
  static QELMathPoint2D Placed(const QELDrwCpxText2DBagRep& bag, double x, double y) {
    // Applies only the first two rows of the matrix, whose coefficients are indexed from 1 with
    // the third column as translation, so (x, y) maps as an affine point.
    const QEL3x3Matrix* m = bag.GetMatrix();
    return {m->GetCoef(1, 1) * x + m->GetCoef(1, 2) * y + m->GetCoef(1, 3),
            m->GetCoef(2, 1) * x + m->GetCoef(2, 2) * y + m->GetCoef(2, 3)};
  }
  // Gives the text box in the text's own coordinates, before the matrix is applied.
  static void Box(const QELDrwCpxText2DBagRep& bag, float& xmin, float& xmax, float& ymin,
                  float& ymax) {
    bag.GetTextBox(xmin, xmax, ymin, ymax);
  }
};

// A default-built bag has no children and an identity matrix, zeroes the box, yields no cursor
// points even in edit mode, and reports character location 0.
TEST_F(TextBagTest, EmptyBagHasNoTextAndAnIdentityPlacement) {
  QELDrwCpxText2DBagRep bag;
  EXPECT_TRUE(bag.GetChildren().empty());
  ASSERT_TRUE(bag.GetMatrix());
  EXPECT_EQ(bag.GetMatrix()->GetCoef(1, 1), 1.f);
  EXPECT_EQ(bag.GetMatrix()->GetCoef(1, 3), 0.f);
  // Every output starts at 1, so a sum of 0 shows that the call wrote all four.
  float xmin = 1.f, xmax = 1.f, ymin = 1.f, ymax = 1.f;
  bag.GetTextBox(xmin, xmax, ymin, ymax);
  EXPECT_EQ(xmin + xmax + ymin + ymax, 0.f);
  float* points = nullptr;
  // The count starts at 3, so reading 0 afterwards shows the call overwrote it.
  int count = 3;
  bag.SetEditMode();
  bag.GetGunBoundingBox(1, 0, points, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(bag.GetCharLocation(0, 3), 0);
}

TEST_F(TextBagTest, AnchorPointComesToThePosition) {
  QELIDrwText_var text = Text("Anchor\nme");
  struct Case {
    int anchor;
    double u, v;  // the point of the text box, as fractions from its low corner
  } cases[] = {{1, 0., 1.}, {5, 0.5, 0.5}, {9, 1., 0.}, {3, 0., 0.}, {7, 1., 1.}};
  for (const Case& c : cases) {
    Placement p;
    p.x = 30.f;
    p.y = 40.f;
    p.anchor = c.anchor;
    auto bag = Bag(text, p);
    float xmin, xmax, ymin, ymax;
    Box(*bag, xmin, xmax, ymin, ymax);
    ASSERT_LT(xmin, xmax);
    // For a box 0..w by 0..h with anchor 9, this is the point (w, 0), which must land on (30, 40).
    const QELMathPoint2D at = Placed(*bag, xmin + c.u * (xmax - xmin), ymin + c.v * (ymax - ymin));
    EXPECT_NEAR(at.GetX(), 30., kEps) << c.anchor;
    EXPECT_NEAR(at.GetY(), 40., kEps) << c.anchor;
    // The anchor translation is the placement without the move to the position.
    QELMathVector2D anchor;
    // The matrix translation must equal the position plus this vector, so the vector is the shift
    // of the box relative to the position.
    bag->GetAnchorTranslation(anchor);
    EXPECT_NEAR(anchor.GetX(), bag->GetMatrix()->GetCoef(1, 3) - 30., kEps);
    EXPECT_NEAR(anchor.GetY(), bag->GetMatrix()->GetCoef(2, 3) - 40., kEps);
  }
}

TEST_F(TextBagTest, BaselineAnchorsSitOnTheBaselines) {
  QELIDrwText_var text = Text("Ag\nbaseline");
  Placement p;
  p.anchor = 13;  // left end of the last line's baseline
  auto bag = Bag(text, p);
  float dx = 0.f, dy = 0.f;
  bag->GetComplexTextRep()->GetLineTranslation(2, dx, dy);
  float xmin, xmax, ymin, ymax;
  Box(*bag, xmin, xmax, ymin, ymax);
  const QELMathPoint2D at = Placed(*bag, xmin, dy);
  EXPECT_NEAR(at.GetX(), 0., kEps);
  EXPECT_NEAR(at.GetY(), 0., kEps);
}

TEST_F(TextBagTest, UpsideDownTextIsTurnedBackOnlyWithAutoFlip) {
  QELIDrwText_var text = Text("flip");
  struct Case {
    int reference, autoFlip;
    double viewAngle, a11;
  } cases[] = {{0, 1, 0., 1.},
               {0, 0, 0., -1.},
               {3, 1, 0., -1.},
               // Relative to the view: the text reads upside down on the sheet only.
               {1, 1, QELPI, -1.}};
  for (const Case& c : cases) {
    Placement p;
    p.angle = QELPI;
    p.reference = c.reference;
    p.autoFlip = c.autoFlip;
    p.viewAngle = c.viewAngle;
    // Anchor 5 pins the box centre, so the centre check below holds however the text is turned.
    p.anchor = 5;
    auto bag = Bag(text, p);
    EXPECT_NEAR(bag->GetMatrix()->GetCoef(1, 1), c.a11, kEps) << c.reference << " " << c.autoFlip;
    EXPECT_NEAR(bag->GetMatrix()->GetCoef(2, 2), c.a11, kEps);
    // The anchor stays at the position whichever way the text is turned.
    float xmin, xmax, ymin, ymax;
    Box(*bag, xmin, xmax, ymin, ymax);
    const QELMathPoint2D centre = Placed(*bag, (xmin + xmax) / 2., (ymin + ymax) / 2.);
    EXPECT_NEAR(centre.GetX(), 0., kEps);
    EXPECT_NEAR(centre.GetY(), 0., kEps);
  }
}

TEST_F(TextBagTest, MirrorAndViewScaleShapeThePlacement) {
  QELIDrwText_var text = Text("mirror");
  Placement plain;
  auto reference = Bag(text, plain);
  float xmin, xmax, ymin, ymax;
  Box(*reference, xmin, xmax, ymin, ymax);

  Placement mirrored;
  mirrored.mirror = 1;
  auto bag = Bag(text, mirrored);
  // x reversed about the box's centre: the left end lands where the right end was.
  const QELMathPoint2D left = Placed(*bag, xmin, ymax), right = Placed(*reference, xmax, ymax);
  EXPECT_NEAR(left.GetX(), right.GetX(), kEps);
  EXPECT_NEAR(left.GetY(), right.GetY(), kEps);
  // Mirroring negates only the x coefficient; y keeps 1.
  EXPECT_NEAR(bag->GetMatrix()->GetCoef(1, 1), -1., kEps);
  EXPECT_NEAR(bag->GetMatrix()->GetCoef(2, 2), 1., kEps);

  Placement scaled;
  scaled.viewScale = 2.;
  bag = Bag(text, scaled);
  // A view scale of 2 halves the coefficient, so the placed width is half the box width.
  EXPECT_NEAR(bag->GetMatrix()->GetCoef(1, 1), 0.5, kEps);
  EXPECT_NEAR(Placed(*bag, xmax, ymax).GetX() - Placed(*bag, xmin, ymax).GetX(), (xmax - xmin) / 2.,
              kEps);
  // A view scale of 0 is no scale at all.
  scaled.viewScale = 0.;
  EXPECT_NEAR(Bag(text, scaled)->GetMatrix()->GetCoef(1, 1), 1., kEps);
}

TEST_F(TextBagTest, FrameComesFirstAndWidensTheTextBox) {
  QELIDrwText_var text = Text("framed");
  Placement p;
  auto plain = Bag(text, p);
  float xmin, xmax, ymin, ymax;
  Box(*plain, xmin, xmax, ymin, ymax);
  // Without a frame, the text rep is the only child.
  ASSERT_EQ(plain->GetChildren().size(), 1u);

  p.frameType = QELDrwAnnFrameRep::CIRCLE;
  auto framed = Bag(text, p);
  ASSERT_EQ(framed->GetChildren().size(), 2u);
  EXPECT_TRUE(dynamic_cast<QELDrwAnnFrameRep*>(framed->GetChildren()[0]));
  EXPECT_EQ(framed->GetChildren()[1], framed->GetComplexTextRep());
  float fxmin, fxmax, fymin, fymax;
  Box(*framed, fxmin, fxmax, fymin, fymax);
  // A circle frame puts the box's left edge further left and its top edge higher than the bare
  // text's.
  EXPECT_LT(fxmin, xmin);
  EXPECT_GT(fymax, ymax);
}

TEST_F(TextBagTest, LeaderPointsLieOnTheTextBox) {
  auto one = Bag(Text("one"), Placement());
  auto two = Bag(Text("first\nsecond\nthird"), Placement());
  float xmin, xmax, ymin, ymax;
  struct Case {
    QELDrwCpxText2DBagRep* bag;
    int mode, index;
    std::vector<double> heights;  // of the pairs, or of the corners (mode nonzero)
  };
  Box(*one, xmin, xmax, ymin, ymax);
  const double oneMid = (ymin + ymax) / 2., oneLow = ymin;
  Box(*two, xmin, xmax, ymin, ymax);
  const QELDrwComplexTextRep& lines = *two->GetComplexTextRep();
  const Case cases[] = {
      {one.get(), 1, 0, {}},
      {one.get(), 0, 1, {oneMid}},
      {one.get(), 0, 3, {oneLow}},
      {two.get(), 0, 0, {ymin}},
      {two.get(), 0, 1, {(lines.GetLineTop(1) + lines.GetLineBottom(1)) / 2.}},
      {two.get(), 0, 3, {lines.GetLineBottom(1)}},
      {two.get(), 0, 4, {lines.GetLineBottom(1), lines.GetLineBottom(2), lines.GetLineBottom(3)}},
      {two.get(), 0, 5, {}},
  };
  for (const Case& c : cases) {
    QELListPtr<QELMathPoint2D>* points = nullptr;
    c.bag->GetPointsForLeader(c.mode, c.index, points);
    ASSERT_TRUE(points);
    float bxmin, bxmax, bymin, bymax;
    c.bag->GetTextBox(bxmin, bxmax, bymin, bymax);
    if (c.mode) {
      // In mode 1 there are four points, and the second and fourth are the box's top left and top
      // right corners; the list is indexed from 1.
      ASSERT_EQ(points->Size(), 4);
      EXPECT_NEAR((*points)[2]->GetX(), bxmin, kEps);
      EXPECT_NEAR((*points)[2]->GetY(), bymax, kEps);
      EXPECT_NEAR((*points)[4]->GetX(), bxmax, kEps);
      EXPECT_NEAR((*points)[4]->GetY(), bymax, kEps);
    } else {
      ASSERT_EQ(points->Size(), 2 * static_cast<int>(c.heights.size())) << c.index;
      for (int i = 0; i < points->Size(); ++i) {
        // Even i are left points at xmin and odd i right points at xmax; i / 2 picks the pair's
        // height.
        EXPECT_NEAR((*points)[i + 1]->GetX(), i % 2 ? bxmax : bxmin, kEps);
        EXPECT_NEAR((*points)[i + 1]->GetY(), c.heights[i / 2], kEps) << c.index << " " << i;
      }
    }
    // The caller owns both the returned list and its points.
    for (QELMathPoint2D* point : *points) delete point;
    delete points;
  }
}

TEST_F(TextBagTest, LeadersAreAddedAfterTheTextAndRemovedFirstFirst) {
  Placement p;
  p.frameType = QELDrwAnnFrameRep::RECTANGLE;
  auto bag = Bag(Text("lead"), p);
  QELListPtr<QELMathPoint2D>* candidates = nullptr;
  // The mode 1 candidates serve as the box the leaders attach to.
  bag->GetPointsForLeader(1, 0, candidates);
  QELMathPoint2D far(-30., -20.);
  QELListPtr<QELMathPoint2D> points;
  // The only leader point is its tip, (-30, -20); symbol type 14 is passed below.
  points.Append(&far);
  QELRawColldouble lengths;
  QELListPtr<QELMathVector2D> directions;
  bag->CreateLeader(*candidates, 1, 0, points, 14, 0, lengths, directions, nullptr);
  bag->CreateLeader(*candidates, 1, 0, points, 14, 0, lengths, directions, nullptr);
  // Frame and text come first; the two leaders follow at children 2 and 3.
  ASSERT_EQ(bag->GetChildren().size(), 4u);
  auto* leader = dynamic_cast<QELDrwLeaderRep*>(bag->GetChildren()[2]);
  ASSERT_TRUE(leader);
  EXPECT_GT(leader->GetGPSize(), 0);
  QEL2DRep* second = bag->GetChildren()[3];
  // Removing leader 1 takes the first leader, so the second moves into index 2.
  bag->RemoveLeaders(1);
  ASSERT_EQ(bag->GetChildren().size(), 3u);
  EXPECT_EQ(bag->GetChildren()[2], second);
  // With one leader left, asking to remove 5 still leaves the frame and the text.
  bag->RemoveLeaders(5);
  EXPECT_EQ(bag->GetChildren().size(), 2u);  // frame and text stay
  for (QELMathPoint2D* point : *candidates) delete point;
  delete candidates;
}

TEST_F(TextBagTest, SelectionOutlineIsKeptOnlyInContextTwo) {
  Placement p;
  p.x = 10.f;
  auto bag = Bag(Text("path"), p);
  struct Case {
    int context;
    bool drawn, kept;
  } cases[] = {{2, true, true}, {1, true, false}, {0, false, false}};
  for (const Case& c : cases) {
    QELRecordRender render;
    render.SetInteractiveContext(c.context);
    bag->DrawPath(render, 0, nullptr);
    const std::string dump = render.GetDump();
    // A drawn outline shows in the dump as a closed four-point polygon.
    EXPECT_EQ(dump.find("POLY closed 4") != std::string::npos, c.drawn) << c.context << "\n"
                                                                        << dump;
    EXPECT_EQ(bag->GetPathOutline() != nullptr, c.kept) << c.context;
    if (c.drawn) {
      EXPECT_NE(dump.find("| FE"), std::string::npos) << dump;  // colour index 254
    }
  }
  // A hidden, unhighlighted text shows no outline.
  bag->SetShowMode(0);
  QELRecordRender render;
  render.SetInteractiveContext(2);
  bag->DrawPath(render, 0, nullptr);
  // With show mode 0, no outline is kept even in context 2.
  EXPECT_EQ(bag->GetPathOutline(), nullptr);
}

TEST_F(TextBagTest, EditModeReachesTheTextThroughTheBag) {
  auto bag = Bag(Text("ab\ncd"), Placement());
  // For "ab\ncd", location (0, 3) gives 4.
  EXPECT_EQ(bag->GetCharLocation(0, 3), 4);
  float* points = nullptr;
  int count = 0;
  // Outside edit mode there are no cursor points.
  bag->GetGunBoundingBox(1, 0, points, count);
  EXPECT_EQ(count, 0);
  bag->SetEditMode();
  bag->GetGunBoundingBox(1, 5, points, count);
  // In edit mode, position 5 yields 8 floats (four x, y pairs), which the caller frees with
  // delete[].
  EXPECT_EQ(count, 8);
  delete[] points;
  bag->ResetEditMode();
  // After ResetEditMode the cursor is empty again.
  bag->GetGunBoundingBox(1, 2, points, count);
  EXPECT_EQ(count, 0);
}

}  // namespace
