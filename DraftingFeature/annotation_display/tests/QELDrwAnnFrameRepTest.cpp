// Frames around texts: each shape's primitives and bound around the content box, and the
// line style an element's graphic properties give them.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "QELDrwAnnFrameRep.h"
#include "QELDrwRepTestSupport.h"
#include "QELLineicGraphicAttribut.h"
#include "QELMathConstants.h"
#include "QELTrace.h"

namespace {

using F = QELDrwAnnFrameRep;
const double pi = QELPI;

struct FrameCase {
  int frameType;
  float xmin, xmax, ymin, ymax;
  std::vector<RepPrimitive> primitives;
  std::vector<double> bound;  // xmin, xmax, ymin, ymax
};

// Content 0..10 by 0..4 (centre (5, 2), half sizes 5 and 2) unless the case says
// otherwise; 0..6 by 0..8 has the half diagonal 5.
const FrameCase frameCases[] = {
    {F::RECTANGLE, 0, 10, 0, 4, {{"QEL2DRectangleGP", {-2, -2, 12, 6}}}, {-2, 12, -2, 6}},
    {F::SQUARE, 0, 10, 0, 4, {{"QEL2DRectangleGP", {-2, -5, 12, 9}}}, {-2, 12, -5, 9}},
    {F::SQUARE, 0, 4, 0, 10, {{"QEL2DRectangleGP", {-5, -2, 9, 12}}}, {-5, 9, -2, 12}},
    {F::CIRCLE, 0, 6, 0, 8, {{"QEL2DArcCircleGP", {3, 4, 5, 0, 2 * pi}}}, {-2, 8, -1, 9}},
    {F::SCORED_CIRCLE,
     0,
     6,
     0,
     8,
     {{"QEL2DLineGP", {-2, 4, 8, 4}}, {"QEL2DArcCircleGP", {3, 4, 5, 0, 2 * pi}}},
     {-2, 8, -1, 9}},
    {F::DIAMOND, 0, 10, 0, 4, {{"QEL2DPolygonGP", {5, -5, 12, 2, 5, 9, -2, 2}}}, {-2, 12, -5, 9}},
    {F::TRIANGLE,
     0,
     10,
     0,
     4,
     {{"QEL2DPolygonGP", {-3.5, 0, 13.5, 0, 5, 7.5}}},
     {-3.5, 13.5, 0, 7.5}},
    {F::FLAG_RIGHT,
     0,
     10,
     0,
     4,
     {{"QEL2DPolygonGP", {-2, -2, -2, 6, 10, 6, 12, 2, 10, -2}}},
     {-2, 12, -2, 6}},
    {F::FLAG_LEFT,
     0,
     10,
     0,
     4,
     {{"QEL2DPolygonGP", {0, -2, -2, 2, 0, 6, 12, 6, 12, -2}}},
     {-2, 12, -2, 6}},
    {F::FLAG_BOTH,
     0,
     10,
     0,
     4,
     {{"QEL2DPolygonGP", {0, -2, -2, 2, 0, 6, 10, 6, 12, 2, 10, -2}}},
     {-2, 12, -2, 6}},
    {F::OBLONG,
     0,
     10,
     0,
     4,
     {{"QEL2DArcCircleGP", {10, 2, 4, -pi / 2, pi / 2}},
      {"QEL2DArcCircleGP", {0, 2, 4, pi / 2, -pi / 2}},
      {"QEL2DLineGP", {0, -2, 10, -2}},
      {"QEL2DLineGP", {0, 6, 10, 6}}},
     {-4, 14, -2, 6}},
    {F::ELLIPSE,
     0,
     10,
     0,
     4,
     {{"QEL2DArcEllipseGP", {-1.75, -1.75, 11.75, 5.75}}},
     {-1.75, 11.75, -1.75, 5.75}},
    {0, 0, 10, 0, 4, {}, {}},
    {12, 0, 10, 0, 4, {}, {}},
    {-1, 0, 10, 0, 4, {}, {}},
};

}  // namespace

TEST(AnnFrameRep, EachShapeDrawsItsPrimitivesAroundTheContent) {
  for (const FrameCase& c : frameCases) {
    const std::string label = "frame " + std::to_string(c.frameType);
    QELDrwAnnFrameRep rep(c.xmin, c.xmax, c.ymin, c.ymax, c.frameType, nullptr);
    ExpectPrimitives(rep, c.primitives, label);
    ExpectValuesNear(BoundOf(rep), c.bound, label + " bound");
    // Unstyled primitives keep the default set: colour index 253, line type 1, opaque black.
    for (const QELGraphicAttributeSet& set : SetsOf(rep))
      EXPECT_EQ(set, QELGraphicAttributeSet(0xFD014000u, 0x000000FFu)) << label;
  }
}

// Content whose coordinates are no numbers draws nothing instead of failing.
TEST(AnnFrameRep, ContentThatIsNoNumberDrawsNothing) {
  for (int frameType = F::RECTANGLE; frameType <= F::ELLIPSE; ++frameType) {
    QELDrwAnnFrameRep rep(0, NAN, 0, 4, frameType, nullptr);
    EXPECT_EQ(rep.GetGPSize(), 0) << frameType;
    EXPECT_TRUE(BoundOf(rep).empty()) << frameType;
  }
}

// Every primitive takes the colour in true colour, the line type below 64 (else 1), the
// thickness class below 16 (else 1), and is pickable only with a nonzero pick mode.
TEST(AnnFrameRep, LineStyleAppliesToEveryPrimitive) {
  const struct {
    QELLineicGraphicAttribut attribut;
    int lineType, thicknessClass, notPickable;
  } cases[] = {
      {{10, 20, 30, 5, 3, 1}, 5, 3, 0},
      {{10, 20, 30, 63, 15, 0}, 63, 15, 1},
      {{10, 20, 30, 64, 16, 1}, 1, 1, 0},
      {{10, 20, 30, 200, 40, 2}, 1, 1, 0},
  };
  for (const auto& c : cases) {
    QELDrwAnnFrameRep rep(0, 10, 0, 4, F::OBLONG, &c.attribut);
    ASSERT_EQ(rep.GetGPSize(), 4);
    for (const QELGraphicAttributeSet& set : SetsOf(rep)) {
      EXPECT_EQ(set.GetColorIndex(), 255);
      EXPECT_EQ(set.GetWord2(), 0x0A141EFFu);
      EXPECT_EQ(set.GetLineType(), c.lineType);
      EXPECT_EQ(set.GetThickness(), c.thicknessClass);
      EXPECT_EQ(set.IsNotPickable(), c.notPickable);
      EXPECT_EQ(set.GetFixedField(), 4);
    }
  }
  // A colour that is no colour leaves the frame in its default style.
  const QELLineicGraphicAttribut wrong(300, 0, 0, 5, 3, 0);
  QELDrwAnnFrameRep rep(0, 10, 0, 4, F::OBLONG, &wrong);
  for (const QELGraphicAttributeSet& set : SetsOf(rep))
    EXPECT_EQ(set, QELGraphicAttributeSet(0xFD014000u, 0x000000FFu));
}

TEST(AnnFrameRep, TracesItsLifeOnTheRepresentationChannel) {
  std::ostringstream traced;
  QELTrace::Enable("IDANNREP", 1);
  QELTrace::SetSink(&traced);
  { QELDrwAnnFrameRep rep(0, 10, 0, 4, F::CIRCLE, nullptr); }
  QELTrace::SetSink(nullptr);
  QELTrace::ResetEnabling();
  EXPECT_EQ(traced.str(),
            "[IDANNREP] >>>QELDrwAnnFrameRep::QELDrwAnnFrameRep()\n"
            "[IDANNREP] >>>QELDrwAnnFrameRep::CreateGP\n"
            "[IDANNREP] >>>QELDrwAnnFrameRep::~QELDrwAnnFrameRep()\n");
}
