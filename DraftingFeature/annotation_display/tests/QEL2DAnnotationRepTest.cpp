// The legacy annotation representation on entities of the Elder engine whose display
// lists the tests give: primitives and boxes, attribute words, clipping by polygons,
// the display filter, picks and lookups, texts, and the engine calls it makes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>

#include "QEL2DAnnotationRep.h"
#include "QEL2DArcCircleGP.h"
#include "QEL2DBagRep.h"
#include "QEL2DGeometricTextGP.h"
#include "QEL2DLineGP.h"
#include "QEL2DPolygonGP.h"
#include "QEL2DPolylineGP.h"
#include "QEL4x4Matrix.h"
#include "QELElderAnnotationEngine.h"
#include "QELElderDisplayFixture.h"
#include "QELElderDisplayRoutines.h"
#include "QELRecordRender.h"
#include "QELTrace.h"

namespace {

constexpr double Pi = std::numbers::pi;
using Rep = QEL2DAnnotationRep;

// Builds a display graphic from a reference code and its elements; visibility, attributes and the
// clippable flag keep their defaults unless a test overwrites them afterwards.
QELElderDisplayGraphic Graphic(int code, std::vector<QELElderDisplayElement> elements) {
  QELElderDisplayGraphic graphic;
  graphic.code = code;
  graphic.elements = std::move(elements);
  return graphic;
}

// An element of type 1 takes flat x, y pairs; Square repeats its first corner at the end, so it
// gives five points and four segments.
QELElderDisplayElement Polyline(std::vector<double> xy) { return {1, std::move(xy)}; }
QELElderDisplayElement Square(double x0, double y0, double x1, double y1) {
  return Polyline({x0, y0, x1, y0, x1, y1, x0, y1, x0, y0});
}

// Only the code, the raw bytes and the placement point are set; height, angle, reals, settings and
// font keep their defaults unless a test changes them.
QELElderDisplayText Text(int code, std::string bytes, double x = 0., double y = 0.) {
  QELElderDisplayText text;
  text.code = code;
  text.bytes = std::move(bytes);
  text.placement.x = x;
  text.placement.y = y;
  return text;
}

class AnnotationRepTest : public ::testing::Test {
 protected:
  // Clearing the fixture and the engine log before each test stops entity definitions, code
  // answers and old calls from reaching the next test's LastCall or GP lists.
  void SetUp() override {
    QELElderDisplayFixture::Clear();
    QELElderAnnotationEngine::ClearLog();
  }
  void TearDown() override { QELElderDisplayFixture::Clear(); }

  // The list becomes an engine entity first, because the rep is built on its number; once the
  // constructor returns, the engine calls are in the log and the GP lists are filled.
  std::unique_ptr<Rep> Build(const QELElderDisplayList& list,
                             Rep::VisuContext context = Rep::DraftingVisuContext,
                             const QEL4x4Matrix* placement = nullptr) {
    const int entity = QELElderDisplayFixture::Define(list);
    return std::make_unique<Rep>(QELModelIdentificator(), entity, context, placement);
  }
  // Wraps the out-parameter form of GetBoundingElement so that tests can compare corners inline.
  static QELMathBox2D Bound(const Rep& rep) {
    QELMathBox2D box;
    rep.GetBoundingElement(box);
    return box;
  }
  // Draws through a recording renderer and returns its text dump, which the tests read one line
  // per drawn primitive.
  static std::string Draw(Rep& rep) {
    QELRecordRender render;
    render.Draw(rep);
    return render.GetDump();
  }
  // Counts only non-empty lines, so a trailing newline adds nothing and an empty dump gives 0.
  static int Lines(const std::string& dump) {
    int count = 0;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) count += !line.empty();
    return count;
  }
  // The arguments of the last call of a routine in the engine's log.
  static std::vector<std::string> LastCall(const std::string& routine) {
    // Walks the log from its end so the most recent call wins; an empty result means the routine
    // was never called, and a later .at() on it then throws.
    const auto& log = QELElderAnnotationEngine::GetLog();
    for (auto it = log.rbegin(); it != log.rend(); ++it)
      if (it->routine == routine) return it->arguments;
    return {};
  }
};

TEST_F(AnnotationRepTest, CurveElementsBecomePrimitivesWithTheirBoxes) {
  QELElderDisplayList list;
  list.curves.push_back(Graphic(
      12,
      {Polyline({0, 0, 10, 0, 10, 5}), {2, {20, 0, 3, 0, Pi / 2}}, {4, {0, 10, 5, 20, 10, 10}}}));
  auto rep = Build(list);
  // Three elements of the one graphic give three curve primitives, numbered from 1 in element
  // order.
  ASSERT_EQ(rep->GetGPCount(Rep::CurveKind), 3);

  // The type-1 element with points (0,0), (10,0), (10,5) becomes a line primitive in draw mode 0.
  auto* line = dynamic_cast<QEL2DLineGP*>(rep->GetGP(Rep::CurveKind, 1));
  ASSERT_NE(line, nullptr);
  // Three points: two separate segments, the middle point twice.
  ASSERT_EQ(line->GetPoints().size(), 4u);
  EXPECT_EQ(line->GetDrawMode(), 0);
  EXPECT_DOUBLE_EQ(line->GetPoints()[1].GetX(), 10.);
  EXPECT_DOUBLE_EQ(line->GetPoints()[2].GetX(), 10.);

  // The type-2 data reads as centre (20,0), radius 3, and angles 0 to pi/2.
  auto* arc = dynamic_cast<QEL2DArcCircleGP*>(rep->GetGP(Rep::CurveKind, 2));
  ASSERT_NE(arc, nullptr);
  EXPECT_DOUBLE_EQ(arc->GetRadius(), 3.);
  // The type-4 element with three points becomes a polyline primitive and not a line.
  EXPECT_NE(dynamic_cast<QEL2DPolylineGP*>(rep->GetGP(Rep::CurveKind, 3)), nullptr);

  // Every primitive of the graphic reports the graphic's code 12, its kind, and its own 1-based
  // index within that kind.
  for (int i = 1; i <= 3; ++i) {
    int kind = 0, index = 0;
    EXPECT_EQ(rep->GetReferenceInfo(rep->GetGP(Rep::CurveKind, i), kind, index), 12);
    EXPECT_EQ(kind, Rep::CurveKind);
    EXPECT_EQ(index, i);
  }
  // The arc's box holds (x + r, y) and (x, y + r); the sampled curve reaches y 15.
  QELMathBox2D box = Bound(*rep);
  // High x 23 is the arc's centre x 20 plus radius 3; low y 0 comes from the polyline and the
  // arc's start point.
  EXPECT_NEAR(box.GetHigh().GetX(), 23., 1e-6);
  EXPECT_NEAR(box.GetLow().GetY(), 0., 1e-6);
  EXPECT_NEAR(box.GetHigh().GetY(), 15., 1e-6);
}

TEST_F(AnnotationRepTest, ArcBoxHoldsItsQuarterPoints) {
  QELElderDisplayList list;
  // With centre (5,5), radius 2 and angles 0 to pi/2, the end points (7,5) and (5,7) alone give
  // the box (5,5)-(7,7).
  list.curves.push_back(Graphic(1, {{2, {5, 5, 2, 0, Pi / 2}}}));
  QELMathBox2D box = Bound(*Build(list));
  EXPECT_NEAR(box.GetLow().GetX(), 5., 1e-5);
  EXPECT_NEAR(box.GetLow().GetY(), 5., 1e-5);
  EXPECT_NEAR(box.GetHigh().GetX(), 7., 1e-5);
  EXPECT_NEAR(box.GetHigh().GetY(), 7., 1e-5);

  // An arc whose end angle is given below its start runs on through 0: (x + r, y) is in.
  QELElderDisplayList wrapped;
  // From 3pi/2 on to pi/4 the arc starts at (5,3), giving low y 3 and low x 5, and it passes angle
  // 0 at (7,5), giving high x 7.
  wrapped.curves.push_back(Graphic(1, {{2, {5, 5, 2, 3 * Pi / 2, Pi / 4}}}));
  box = Bound(*Build(wrapped));
  EXPECT_NEAR(box.GetHigh().GetX(), 7., 1e-5);
  EXPECT_NEAR(box.GetLow().GetY(), 3., 1e-5);
  EXPECT_NEAR(box.GetLow().GetX(), 5., 1e-5);
}

// Malformed elements are passed over, whatever the engine hands out.
TEST_F(AnnotationRepTest, MalformedElementsMakeNoPrimitive) {
  // Each bad element covers one way an element can fail: too few coordinates, missing or
  // impossible arc values, a non-finite number, or a type code with no primitive.
  const QELElderDisplayElement bad[] = {Polyline({1, 1}),        // one point
                                        Polyline({1, 1, 2}),     // one point and a half
                                        {2, {0, 0, 1}},          // an arc without angles
                                        {2, {0, 0, -1, 0, 1}},   // a negative radius
                                        {2, {0, 0, NAN, 0, 1}},  // no number
                                        {4, {1, 1}},             // a sampled curve of one point
                                        {7, {0, 0, 1, 1}},       // an unknown type
                                        Polyline({0, 0, INFINITY, 1})};  // a point at infinity
  // Each element goes into both the curve list and the contour list, so both paths must reject it
  // on its own.
  for (const auto& element : bad) {
    QELElderDisplayList list;
    list.curves.push_back(Graphic(1, {element}));
    list.contours.push_back(Graphic(1, {element}));
    auto rep = Build(list);
    // Streaming the element type labels which case failed.
    EXPECT_EQ(rep->GetGPCount(Rep::CurveKind), 0) << element.type;
    EXPECT_EQ(rep->GetGPCount(Rep::ContourKind), 0) << element.type;
  }
  // Text settings the platform cannot show draw nothing either.
  QELElderDisplayList list;
  // Each text breaks one setting: the first has the settings {9, 9, 0}, the second a negative
  // height of -2.
  list.texts = {Text(1, "A"), Text(1, "B")};
  list.texts[0].placement.settings = {9, 9, 0};
  list.texts[1].placement.height = -2.;
  EXPECT_EQ(Build(list)->GetGPCount(Rep::TextKind), 0);
}

// Polygons take their attributes from the contour of the same index: a hidden one is
// not made. They fill what the curves bound and add nothing to the box.
TEST_F(AnnotationRepTest, PolygonsSkipHiddenOnesAndDoNotGrowTheBox) {
  // Only the curve (0,0)-(1,1) may reach the box; the squares out to plus and minus 70 would widen
  // it if polygons counted.
  QELElderDisplayList list;
  list.curves.push_back(Graphic(1, {Polyline({0, 0, 1, 1})}));
  list.polygons.push_back(Graphic(4, {Square(-50, -50, 50, 50)}));
  list.polygons.push_back(Graphic(5, {Square(-60, -60, 60, 60)}));
  list.polygons.push_back(Graphic(6, {Square(-70, -70, 70, 70)}));
  // The third polygon is left out by its own visibility pair, and the second by contour 1's hidden
  // flag, so only the first, code 4, remains.
  list.polygons[2].visibility = {0, 1};
  for (int i = 0; i < 3; ++i) {
    // The contours have no elements and draw nothing; they are there only so that each polygon
    // index has a contour whose attributes it takes.
    list.contours.push_back(Graphic(9, {}));
    list.contours[i].visibility = {0, 0};
  }
  list.contours[1].attributes.hidden = 1;
  auto rep = Build(list);
  ASSERT_EQ(rep->GetGPCount(Rep::PolygonKind), 1);
  auto* polygon = dynamic_cast<QEL2DPolygonGP*>(rep->GetGP(Rep::PolygonKind, 1));
  ASSERT_NE(polygon, nullptr);
  EXPECT_EQ(polygon->IsFilled(), 1);
  int kind = 0, index = 0;
  // The reference is the polygon's own code 4 and not its contour's code 9.
  EXPECT_EQ(rep->GetReferenceInfo(polygon, kind, index), 4);
  QELMathBox2D box = Bound(*rep);
  EXPECT_DOUBLE_EQ(box.GetHigh().GetX(), 1.);
  EXPECT_DOUBLE_EQ(box.GetLow().GetX(), 0.);
}

TEST_F(AnnotationRepTest, ContoursDrawEachSegmentAndSkipHiddenOnes) {
  QELElderDisplayList list;
  // Contour 0 gives four two-point segments from its square plus one arc, which is five
  // primitives; contour 1 is dropped by its hidden flag and contour 2 by its visibility {1, 0}.
  list.contours.push_back(Graphic(7, {Square(0, 0, 2, 2), {2, {0, 0, 1, 0, Pi}}}));
  list.contours.push_back(Graphic(8, {Square(0, 0, 9, 9)}));
  list.contours[1].attributes.hidden = 1;
  list.contours.push_back(Graphic(9, {Square(0, 0, 9, 9)}));
  list.contours[2].visibility = {1, 0};
  auto rep = Build(list);
  ASSERT_EQ(rep->GetGPCount(Rep::ContourKind), 5);
  // Each side of the square becomes its own line primitive of two points, not one four-segment
  // line.
  EXPECT_EQ(dynamic_cast<QEL2DLineGP*>(rep->GetGP(Rep::ContourKind, 1))->GetPoints().size(), 2u);
  // The arc follows the four square segments, so it is primitive 5.
  EXPECT_NE(dynamic_cast<QEL2DArcCircleGP*>(rep->GetGP(Rep::ContourKind, 5)), nullptr);
  QELMathBox2D box = Bound(*rep);
  // The half arc of radius 1 about (0,0) from 0 to pi passes (-1,0), giving low x -1; high y 2
  // comes from the square, above the arc's top at (0,1).
  EXPECT_NEAR(box.GetLow().GetX(), -1., 1e-6);
  EXPECT_NEAR(box.GetHigh().GetY(), 2., 1e-6);
}

// Without a feature every primitive's colour index is 245; the rep's own set has the
// thickness class 1 and a fixed field of 0.
TEST_F(AnnotationRepTest, AttributeWordsOfPrimitivesAndOfTheRep) {
  // The default set, the rep's own set and a primitive's set all share word 2 and differ only in
  // word 1.
  EXPECT_EQ(QELGraphicAttributeSet().GetWord1(), 0xFD014000u);
  EXPECT_EQ(QELGraphicAttributeSet().GetWord2(), 0x000000FFu);
  QELElderDisplayList list;
  list.curves.push_back(Graphic(1, {Polyline({0, 0, 1, 1})}));
  auto rep = Build(list);
  EXPECT_EQ(rep->GetGraphicAttributeSet().GetWord1(), 0xFD010100u);
  EXPECT_EQ(rep->GetGraphicAttributeSet().GetWord2(), 0x000000FFu);
  const QELGraphicAttributeSet* set = rep->GetGPAttributes(Rep::CurveKind, 1);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetWord1(), 0xF5014100u);
  EXPECT_EQ(set->GetWord2(), 0x000000FFu);
}

TEST_F(AnnotationRepTest, EngineAttributesArePacked) {
  // Each case pairs engine attributes with the packed values expected: thickness 0.3499 gives
  // class 1 and 0.35 gives 2, 1.7499 gives 5 and 1.75 gives 6; line types 63 stay as they are
  // while 64 and -3 become 1; in the Elder context colours 1 and 300 become 253 while 255 and 7
  // stay; in the drafting context colour 7 becomes 245.
  struct Case {
    double thickness;
    int lineType, notPickable, flagB, hidden, colour;
    Rep::VisuContext context;
    int thicknessClass, packedLineType, packedColour;
  } cases[] = {
      {0.3499, 1, 0, 0, 0, 1, Rep::ElderVisuContext, 1, 1, 253},
      {0.35, 2, 0, 0, 0, 255, Rep::ElderVisuContext, 2, 2, 255},
      {1.75, 63, 0, 0, 0, 300, Rep::ElderVisuContext, 6, 63, 253},
      {1.7499, 64, 1, 1, 1, 7, Rep::ElderVisuContext, 5, 1, 7},
      {-1., -3, 0, 0, 0, 7, Rep::DraftingVisuContext, 1, 1, 245},
  };
  for (const Case& c : cases) {
    QELElderDisplayList list;
    list.curves.push_back(Graphic(1, {Polyline({0, 0, 1, 1})}));
    list.curves[0].attributes = {c.thickness, c.lineType, c.notPickable,
                                 c.flagB,     c.hidden,   c.colour};
    auto rep = Build(list, c.context);
    const QELGraphicAttributeSet* set = rep->GetGPAttributes(Rep::CurveKind, 1);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetThickness(), c.thicknessClass) << c.thickness;
    EXPECT_EQ(set->GetLineType(), c.packedLineType) << c.lineType;
    EXPECT_EQ(set->GetColorIndex(), c.packedColour) << c.colour;
    EXPECT_EQ(set->IsNotPickable(), c.notPickable);
    EXPECT_EQ(set->GetEngineFlag(), c.flagB);
    EXPECT_EQ(set->IsHidden(), c.hidden);
    // Every primitive set in these cases reads a fixed field of 4.
    EXPECT_EQ(set->GetFixedField(), 4);
  }
}

class AnnotationRepClippingTest : public AnnotationRepTest {
 protected:
  // The drawn pieces of the clippable line y = 0 from x0 to x1 as (start x, end x).
  std::vector<std::pair<double, double>> Pieces(
      double x0, double x1, const std::vector<QELElderDisplayElement>& polygons) {
    // One clippable curve of code 2000 lies along y = 0 with thickness 0.5; each given ring
    // becomes a polygon of code 1100 with visibility {0, 0}, so that none is left out.
    QELElderDisplayList list;
    list.curves.push_back(Graphic(2000, {Polyline({x0, 0, x1, 0})}));
    list.curves[0].clippable = 1;
    list.curves[0].attributes.thickness = 0.5;
    for (const auto& polygon : polygons) {
      list.polygons.push_back(Graphic(1100, {polygon}));
      list.polygons.back().visibility = {0, 0};
    }
    auto rep = Build(list);
    std::vector<std::pair<double, double>> pieces;
    for (int i = 1; i <= rep->GetGPCount(Rep::CurveKind); ++i) {
      auto* line = dynamic_cast<QEL2DLineGP*>(rep->GetGP(Rep::CurveKind, i));
      // Non-line primitives are skipped, so only line pieces are collected.
      if (!line) continue;
      int kind = 0, index = 0;
      EXPECT_EQ(rep->GetReferenceInfo(line, kind, index), 2000);
      // Thickness 0.5 packs to class 2, as in the packing cases, and every piece keeps the curve's
      // code and class after clipping.
      EXPECT_EQ(rep->GetGPAttributes(Rep::CurveKind, i)->GetThickness(), 2);
      // Only the first two points are read, so each piece is taken as one segment; min and max
      // make its direction irrelevant, and the sort orders the pieces by start x.
      double a = line->GetPoints()[0].GetX(), b = line->GetPoints()[1].GetX();
      pieces.emplace_back(std::min(a, b), std::max(a, b));
    }
    std::sort(pieces.begin(), pieces.end());
    return pieces;
  }
};

TEST_F(AnnotationRepClippingTest, LineEnteringAPolygonStopsAtTheCrossing) {
  // The square covers x 5 to 15 around y = 0, so the line from 0 to 10 keeps only 0 to 5.
  auto pieces = Pieces(0., 10., {Square(5, -2, 15, 2)});
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_NEAR(pieces[0].first, 0., 1e-4);
  EXPECT_NEAR(pieces[0].second, 5., 1e-4);
}

TEST_F(AnnotationRepClippingTest, OverlappingPolygonsLeaveOnlyWhatLiesOutsideBoth) {
  // The squares cover 2 to 6 and 4 to 8, together 2 to 8, which leaves the pieces 0 to 2 and 8 to
  // 10.
  auto pieces = Pieces(0., 10., {Square(2, -2, 6, 2), Square(4, -2, 8, 2)});
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_NEAR(pieces[0].second, 2., 1e-4);
  EXPECT_NEAR(pieces[1].first, 8., 1e-4);
  EXPECT_NEAR(pieces[1].second, 10., 1e-4);
}

TEST_F(AnnotationRepClippingTest, LineInsideAPolygonIsNotDrawnAndAloneIsDrawnWhole) {
  // The line from 1 to 3 lies wholly inside the square from 0 to 10, so no piece is drawn; with no
  // polygons the whole line from 1 to 3 is kept.
  EXPECT_TRUE(Pieces(1., 3., {Square(0, -2, 10, 2)}).empty());
  auto whole = Pieces(1., 3., {});
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_NEAR(whole[0].second, 3., 1e-4);
}

// Texts: value 1100 (1, 1), a value of sub-index 25, a simple text (1, 17); a
// dimension line 2000 (2, 0).
TEST_F(AnnotationRepTest, DisplayFilterChoosesTheParts) {
  // These answers give the engine's reading of codes 9125 and 9117, so the texts B and C have
  // known parts.
  QELElderDisplayFixture::SetCodeAnswer(9125, {1, 25, 0, 1});
  QELElderDisplayFixture::SetCodeAnswer(9117, {1, 17, 0, 0});
  QELElderDisplayList list;
  list.texts = {Text(1100, "A"), Text(9125, "B"), Text(9117, "C")};
  list.curves.push_back(Graphic(2000, {Polyline({0, 0, 10, 0})}));
  auto rep = Build(list);
  struct Case {
    int filter;
    std::vector<std::string> drawn;
  } cases[] = {{100, {"\"A\"", "\"B\"", "\"C\"", "POLY"}},
               {400, {"POLY"}},
               {300, {"\"A\"", "\"B\"", "\"C\""}},
               {200, {"\"A\"", "\"C\""}},
               {0, {}},
               {250, {}}};
  // Filter 100 draws all four parts, 400 only the curve, 300 the three texts, and 200 leaves out
  // B; 0 and 250 draw nothing.
  for (const Case& c : cases) {
    rep->FilterDisplay(c.filter);
    const std::string dump = Draw(*rep);
    // The count guards against extra lines that the substring checks below would miss; the dump is
    // printed when it fails.
    EXPECT_EQ(Lines(dump), static_cast<int>(c.drawn.size())) << c.filter << "\n" << dump;
    for (const std::string& part : c.drawn)
      EXPECT_NE(dump.find(part), std::string::npos) << c.filter << " " << part;
  }
}

// Texts are drawn first, then curves, polygons and contours, each with its own set and
// reference code.
TEST_F(AnnotationRepTest, DrawingGoesThroughTextsCurvesPolygonsThenContours) {
  // The lists are filled in the reverse of the drawing order expected, so the order cannot come
  // from the order of filling.
  QELElderDisplayList list;
  list.contours.push_back(Graphic(4, {Polyline({0, 0, 1, 0})}));
  list.polygons.push_back(Graphic(3, {Square(0, 0, 1, 1)}));
  list.curves.push_back(Graphic(2, {Polyline({0, 0, 2, 2})}));
  list.texts = {Text(1, "T")};
  auto rep = Build(list, Rep::ElderVisuContext);
  std::istringstream dump(Draw(*rep));
  std::vector<std::string> order;
  for (std::string line; std::getline(dump, line);)
    order.push_back(line.substr(0, line.find(' ')) + " ref " + line.substr(line.rfind(' ') + 1));
  EXPECT_EQ(order,
            (std::vector<std::string>{"TEXT ref 1", "POLY ref 2", "POLY ref 3", "POLY ref 4"}));

  // Drawn directly (a non-zero mode), the rep is culled by its bound all the same.
  QELRecordRender render;
  // The rep's bound lies within (-1,-1)-(3,3), so a culling box at 100 to 200 draws nothing and
  // the box round the origin draws all four primitives.
  render.SetCullingBox(QELMathBox2D(QELMathPoint2D(100, 100), QELMathPoint2D(200, 200)));
  rep->DrawShading(render, 1);
  EXPECT_EQ(render.GetDump(), "");
  render.SetCullingBox(QELMathBox2D(QELMathPoint2D(-1, -1), QELMathPoint2D(3, 3)));
  rep->DrawShading(render, 1);
  EXPECT_EQ(Lines(render.GetDump()), 4);
}

TEST_F(AnnotationRepTest, PickedCodesNameTheirComponents) {
  QELElderDisplayFixture::SetCodeAnswer(9500, {5, 0, 0, 0});
  QELElderDisplayFixture::SetCodeAnswer(9117, {1, 17, 0, 0});
  // An empty list is enough, because DetectComponent is given only a code and a null first
  // argument.
  auto rep = Build(QELElderDisplayList());
  const struct {
    int code;
    const char* name;
  } cases[] = {{1100, "QELIDrwDimValue"},
               {2000, "QELIDrwDimDimensionLine"},
               {9117, "QELIDrwSimpleText"},
               {3100, "QELIDrwDimExtensionLine"},
               {3200, "QELIDrwDimExtensionLine"},
               {1200, nullptr},
               {2100, nullptr},
               {9500, nullptr}};
  // Both 3100 and 3200 name the extension line; 1200, 2100 and the code read as kind 5 name
  // nothing.
  for (const auto& c : cases) {
    const char* name = rep->DetectComponent(nullptr, c.code);
    if (c.name)
      EXPECT_STREQ(name, c.name) << c.code;
    else
      EXPECT_EQ(name, nullptr) << c.code;
  }
}

TEST_F(AnnotationRepTest, LookupsSearchCurvesTextsPolygonsThenContours) {
  QELElderDisplayList list;
  // Code 1 is on two curves and on a text, and code 3 on a polygon and on an empty contour, so
  // each lookup shows which list is searched first.
  list.curves.push_back(Graphic(1, {Polyline({0, 0, 1, 0, 2, 0})}));
  list.curves.push_back(Graphic(1, {Polyline({0, 1, 1, 1})}));
  list.texts = {Text(1, "curve code"), Text(2, "text")};
  list.polygons.push_back(Graphic(3, {Square(0, 0, 1, 1)}));
  list.contours.push_back(Graphic(4, {Polyline({0, 0, 1, 0})}));
  list.contours.push_back(Graphic(3, {}));
  auto rep = Build(list);
  const struct {
    int code, kind, count;
  } cases[] = {{1, Rep::CurveKind, 2},
               {2, Rep::TextKind, 1},
               {3, Rep::PolygonKind, 1},
               {4, Rep::ContourKind, 1},
               {5, -1, 0}};
  for (const auto& c : cases) {
    int kind = -1;
    std::vector<QELGraphicPrimitive*> found;
    // GetGPList returns the code it was asked for even when nothing matches; for code 5 the kind
    // is -1 and no primitive is listed.
    EXPECT_EQ(rep->GetGPList(c.code, kind, found), c.code);
    EXPECT_EQ(kind, c.kind) << c.code;
    EXPECT_EQ(static_cast<int>(found.size()), c.count) << c.code;
  }
  int kind = 0, index = 0;
  EXPECT_EQ(rep->GetReferenceInfo(rep->GetGP(Rep::ContourKind, 1), kind, index), 4);
  EXPECT_EQ(kind, Rep::ContourKind);
  EXPECT_EQ(index, 1);
  // A line primitive the rep does not hold reports reference 0.
  const QEL2DLineGP stranger(std::vector<float>{0, 0, 1, 1}.data(), 2, 1, 0);
  EXPECT_EQ(rep->GetReferenceInfo(&stranger, kind, index), 0);
}

// The engine places a text by its middle height: the text moves by -h/2 across its
// baseline, the slant taken off the angle.
TEST_F(AnnotationRepTest, TextsMoveToTheirBaselineAndKeepTheirSettings) {
  QELElderDisplayList list;
  QELElderDisplayText text = Text(1100, "42.5", 10., 20.);
  // Height 4 moves the text by 2; the angle of 30 less the slant of 10 (the third real) gives 20
  // degrees, and 110 degrees across the baseline, so the position is (10 - 2 cos 110 degrees, 20 -
  // 2 sin 110 degrees).
  text.placement.height = 4.;
  text.placement.angle = 30.;
  text.placement.reals = {0.2, 0.9, 10.};
  text.placement.settings = {2, 1, 0};
  // The flag is set to 1 here, yet the primitive reads 0.
  text.placement.flag = 1;
  list.texts = {text};
  // The block corners are (0,0), (4,0), (4,2), (0,2), so corner 3 minus corner 0 is (0,2), the
  // unit direction (0,1).
  list.block = {0, 0, 4, 0, 4, 2, 0, 2};
  auto rep = Build(list);
  auto* gp = dynamic_cast<QEL2DGeometricTextGP*>(rep->GetGP(Rep::TextKind, 1));
  ASSERT_NE(gp, nullptr);
  const double a = (30. - 10.) * Pi / 180. + Pi / 2.;
  EXPECT_NEAR(gp->GetPosition().GetX(), 10. - 2. * std::cos(a), 1e-9);
  EXPECT_NEAR(gp->GetPosition().GetY(), 20. - 2. * std::sin(a), 1e-9);
  EXPECT_NEAR(gp->GetAngle(), 30., 1e-9);
  EXPECT_EQ(gp->GetHorizontalCode(), 2);
  EXPECT_EQ(gp->GetVerticalCode(), 1);
  EXPECT_EQ(gp->GetFlag(), 0);
  EXPECT_NEAR(gp->GetSlant(), 10., 1e-6);
  EXPECT_EQ(gp->GetCharacters(), U"42.5");
  // The text block: corner 0 to corner 3 is the text's up direction; its box is in
  // the bound.
  EXPECT_NEAR(rep->GetTextDirection().GetY(), 1., 1e-9);
  QELMathBox2D box = Bound(*rep);
  // Low x 0 comes from the block, since the text placement alone sits at x near 10.
  EXPECT_NEAR(box.GetLow().GetX(), 0., 1e-6);
  // TextBlocRep hands back a new bag, which the unique_ptr deletes; the bag has four children.
  std::unique_ptr<QEL2DBagRep> bag(rep->TextBlocRep());
  EXPECT_EQ(bag->GetChildren().size(), 4u);
}

TEST_F(AnnotationRepTest, SymbolTextsUseTheSymbolFont) {
  QELElderDisplayList list;
  QELElderDisplayText at = Text(1, "@");
  // The font names are padded with blanks to eight characters; "@" in the QVUS font becomes the
  // symbol character 0xEF, and "n" in QVFT becomes the diameter sign.
  at.font = "QVUS    ";
  QELElderDisplayText diameter = Text(1, "n");
  diameter.font = "QVFT    ";
  // The same "n" with no font set stays "n", so the mapping depends on the font.
  QELElderDisplayText plain = Text(1, "n");
  list.texts = {at, diameter, plain};
  auto rep = Build(list);
  ASSERT_EQ(rep->GetGPCount(Rep::TextKind), 3);
  auto characters = [&](int i) {
    return dynamic_cast<QEL2DGeometricTextGP*>(rep->GetGP(Rep::TextKind, i))->GetCharacters();
  };
  EXPECT_EQ(characters(1), std::u32string(1, QELElderSymbolCharacter(0xEF)));
  EXPECT_EQ(characters(2), U"\u2300");
  EXPECT_EQ(characters(3), U"n");

  // An Elder drawing's texts are all read through the symbol table; its all-around
  // mark is drawn whatever font it was kept in.
  QELElderDisplayList elder;
  // In the Elder context the raw byte 0xEF gives the same symbol character as "@" in QVUS without
  // any font set, while "n" stays "n".
  elder.texts = {Text(1, "\xEF"), Text(1, "n")};
  auto elderRep = Build(elder, Rep::ElderVisuContext);
  auto elderCharacters = [&](int i) {
    return dynamic_cast<QEL2DGeometricTextGP*>(elderRep->GetGP(Rep::TextKind, i))->GetCharacters();
  };
  EXPECT_EQ(elderCharacters(1), std::u32string(1, QELElderSymbolCharacter(0xEF)));
  EXPECT_EQ(elderCharacters(2), U"n");
}

// The entity is made current, placed and ended: every computation ends with v2sco4.
TEST_F(AnnotationRepTest, PlacementGoesToTheEngineAndTheEntityIsEnded) {
  QEL4x4Matrix placement;
  // A placement with origin (1,2,3) is passed in, so the second argument of tcvco3 reads "1"; in
  // the build at the end, with no placement, it reads "0".
  placement.SetOrigin(QELMathPoint(1., 2., 3.));
  auto rep = Build(QELElderDisplayList(), Rep::DraftingVisuContext, &placement);
  ASSERT_EQ(LastCall("tcvco3").size(), 14u);
  EXPECT_EQ(LastCall("tcvco3").at(1), "1");
  // After the build the current entity is reset to 0, and the last routine logged is v2sco4.
  EXPECT_EQ(QELElderDisplayFixture::GetCurrentEntity(), 0);
  const auto& log = QELElderAnnotationEngine::GetLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().routine, "v2sco4");
  rep = Build(QELElderDisplayList());
  EXPECT_EQ(LastCall("tcvco3").at(1), "0");
}

// The five context numbers reach the engine unchanged; the entity is drawn without a
// feature.
TEST_F(AnnotationRepTest, FiveNumberFormHandsItsNumbersToTheEngine) {
  QELElderDisplayList list;
  list.curves.push_back(Graphic(1, {Polyline({0, 0, 1, 1})}));
  const int entity = QELElderDisplayFixture::Define(list);
  // The entity number and the four numbers 2, 3, 4 and 5 reach v2sco3 as strings, in order; colour
  // 245 is the same as the default for a rep with no feature.
  Rep rep(entity, 2, 3, 4, 5, Rep::DraftingVisuContext);
  EXPECT_EQ(LastCall("v2sco3"),
            (std::vector<std::string>{std::to_string(entity), "2", "3", "4", "5"}));
  ASSERT_EQ(rep.GetGPCount(Rep::CurveKind), 1);
  EXPECT_EQ(rep.GetGPAttributes(Rep::CurveKind, 1)->GetColorIndex(), 245);
}

TEST_F(AnnotationRepTest, EveryOperationWritesItsNameToTheTrace) {
  std::ostringstream sink;
  QELTrace::SetSink(&sink);
  QELTrace::Enable("IDANNREP", 1);
  auto rep = Build(QELElderDisplayList());
  // The sink and the enabling are reset before the check, so later tests write no trace into a
  // stream that no longer exists.
  QELTrace::SetSink(nullptr);
  QELTrace::ResetEnabling();
  EXPECT_NE(sink.str().find("[IDANNREP] QEL2DAnnotationRep::ComputeVisu"), std::string::npos)
      << sink.str();
}

}  // namespace
