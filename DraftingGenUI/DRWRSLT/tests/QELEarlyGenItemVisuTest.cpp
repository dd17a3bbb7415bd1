// The display of generated items: each curve kind drawn as the right primitive over the
// item's curve, hidden edges dashed, the items' reps gathered in their view's bag, and
// the dashes reaching the paper.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "QEL2DArcCircleGP.h"
#include "QEL2DBagRep.h"
#include "QEL2DCustomRep.h"
#include "QEL2DLineGP.h"
#include "QEL2DPolylineGP.h"
#include "QELDrwRenderSheet.h"
#include "QELEarlyGenItemTestSupport.h"
#include "QELI2DGeoVisu.h"
#include "QELIDrawItem.h"
#include "QELIDrwHLREltFactory.h"
#include "QELPCurve.h"

namespace {

// Largest distance the checks allow between drawn points and the curve.
constexpr double Tolerance = 0.001;
// Coordinates reach the primitives as floats.
constexpr double FloatSlack = 1e-4;

// The end points of a drawn primitive, in the order it draws them.
std::pair<QELMathPoint2D, QELMathPoint2D> DrawnEnds(const QELGraphicPrimitive& primitive) {
  // An arc's ends are computed from its centre, radius and start and end angles; lines and
  // polylines give their first and last points. Only the line, arc and polyline cases call this.
  if (const auto* arc = dynamic_cast<const QEL2DArcCircleGP*>(&primitive)) {
    auto at = [&](double angle) {
      return arc->GetCentre() +
             QELMathVector2D(std::cos(angle), std::sin(angle)) * arc->GetRadius();
    };
    return {at(arc->GetStart()), at(arc->GetEnd())};
  }
  const auto* line = dynamic_cast<const QEL2DLineGP*>(&primitive);
  const auto* polyline = dynamic_cast<const QEL2DPolylineGP*>(&primitive);
  const std::vector<QELMathPoint2D>& points = line ? line->GetPoints() : polyline->GetPoints();
  return {points.front(), points.back()};
}

// The ends of the curve as a set: an arc drawn counterclockwise starts where a
// clockwise curve ends.
void ExpectSameEnds(std::pair<QELMathPoint2D, QELMathPoint2D> drawn, const QELPCurve& curve) {
  QELMathPoint2D start, end;
  curve.GetExtremities(start, end);
  // The clockwise arc from (0, 5) through (5, 0) to (0, -5) starts at (0, 5), but drawn
  // counterclockwise from -π/2 to π/2 it starts at (0, -5). The swap pairs each drawn end with the
  // curve end nearer to it.
  if (drawn.first.DistanceTo(start) > drawn.first.DistanceTo(end))
    std::swap(drawn.first, drawn.second);
  EXPECT_LT(drawn.first.DistanceTo(start), Tolerance + FloatSlack);
  EXPECT_LT(drawn.second.DistanceTo(end), Tolerance + FloatSlack);
}

void ExpectSameBox(const QELMathBox2D& drawn, const QELMathBox2D& curve) {
  EXPECT_LT(drawn.GetLow().DistanceTo(curve.GetLow()), Tolerance + FloatSlack);
  EXPECT_LT(drawn.GetHigh().DistanceTo(curve.GetHigh()), Tolerance + FloatSlack);
}

class EarlyGenItemVisu : public ::testing::Test {
 protected:
  void SetUp() override {
    // Draw edges are made by the generated feature acting as the element factory; curves come from
    // the drawing's geometry factory, whose reference TearDown gives back.
    factory = QELIDrwHLREltFactory_var(view.GeneratedFeature());
    ASSERT_TRUE(factory);
    geometry = DrawingGeoFactory(view);
    ASSERT_TRUE(geometry);
  }
  void TearDown() override {
    if (geometry) geometry->Release();
  }
  QELIDrawItem_var Item(QELPCurve* curve, const char* kind = "v") {
    return factory->CreateDrawEdge(curve, 0, kind, view.View());
  }
  QELIDrawItem_var Segment(double x1, double y1, double x2, double y2, const char* kind) {
    return Item(geometry->CreatePLine(QELMathPoint2D(x1, y1), QELMathPoint2D(x2, y2), nullptr),
                kind);
  }
  static QEL2DRep* RepOf(QELBaseUnknown* object) {
    // Null when the object has no 2D visu interface; otherwise the rep the object gives.
    QELI2DGeoVisu_var visu(object);
    return visu ? visu->GiveRep() : nullptr;
  }

  QELGenDrwTestView view;
  QELIDrwHLREltFactory_var factory;
  QELGeoFactory* geometry = nullptr;
};

struct CurveCase {
  const char* name;
  std::function<QELPCurve*(QELGeoFactory&)> make;
  const char* primitive;
  bool endsDrawn;  // the primitive tells its end points
};
// Lets gtest show a case by its name in failure messages.
void PrintTo(const CurveCase& c, std::ostream* out) { *out << c.name; }

const CurveCase CurveCases[] = {
    {"line",
     [](QELGeoFactory& f) {
       return f.CreatePLine(QELMathPoint2D(-3, 2), QELMathPoint2D(40, 17.5), nullptr);
     },
     "QEL2DLineGP", true},
    {"arc",
     [](QELGeoFactory& f) { return f.CreatePCircle(QELMathPoint2D(10, 0), 8, 0.3, 2.4, nullptr); },
     "QEL2DArcCircleGP", true},
    // Through three points clockwise: the circle's own axes are turned over.
    {"clockwiseArc",
     [](QELGeoFactory& f) {
       return f.CreatePCircle(QELMathPoint2D(0, 5), QELMathPoint2D(5, 0), QELMathPoint2D(0, -5),
                              nullptr);
     },
     "QEL2DArcCircleGP", true},
    {"ellipseArc",
     [](QELGeoFactory& f) {
       return f.CreatePEllipse(QELMathPoint2D(5, 5), 20, 6, 0.5, 0.2, 4.0, nullptr);
     },
     "QEL2DArcEllipseGP", false},
    {"freeCurve",
     [](QELGeoFactory& f) {
       return f.CreatePSpline({QELMathPoint2D(0, 0), QELMathPoint2D(10, 8), QELMathPoint2D(20, -6),
                               QELMathPoint2D(35, 3), QELMathPoint2D(50, 0)},
                              nullptr);
     },
     "QEL2DPolylineGP", true},
};

class EarlyGenItemVisuCurve : public EarlyGenItemVisu,
                              public ::testing::WithParamInterface<CurveCase> {};

TEST_P(EarlyGenItemVisuCurve, CurveIsDrawnAsItsKindOverTheCurve) {
  QELPCurve* curve = GetParam().make(*geometry);
  ASSERT_TRUE(curve);
  QELIDrawItem_var item = Item(curve);
  auto* rep = dynamic_cast<QEL2DCustomRep*>(RepOf(item));
  ASSERT_TRUE(rep);
  // One primitive per item, of the class the case names; ends are checked only where the primitive
  // tells them.
  ASSERT_EQ(rep->GetGPSize(), 1);
  EXPECT_STREQ(rep->GetGP(1)->GetClassId(), GetParam().primitive);
  if (GetParam().endsDrawn) ExpectSameEnds(DrawnEnds(*rep->GetGP(1)), *curve);
  QELMathBox2D bound;
  // The bound must match the curve's UV box within the same tolerance.
  EXPECT_EQ(rep->GetBoundingElement(bound), 0);
  ExpectSameBox(bound, curve->GetUVBox());
  EXPECT_EQ(RepOf(item), rep);  // kept, not built again
}

INSTANTIATE_TEST_SUITE_P(Kinds, EarlyGenItemVisuCurve, ::testing::ValuesIn(CurveCases),
                         [](const ::testing::TestParamInfo<CurveCase>& info) {
                           // Each test name ends in the case name, such as line or freeCurve.
                           return info.param.name;
                         });

// Every chord of the polyline keeps within the length tolerance of the curve.
TEST_F(EarlyGenItemVisu, FreeCurveIsSampledWithinTheLengthTolerance) {
  // CurveCases[4] is the free curve.
  QELPCurve* curve = CurveCases[4].make(*geometry);
  auto* rep = dynamic_cast<QEL2DCustomRep*>(RepOf(Item(curve)));
  ASSERT_TRUE(rep);
  const auto& points = dynamic_cast<QEL2DPolylineGP&>(*rep->GetGP(1)).GetPoints();
  ASSERT_GT(points.size(), 2u);
  double worst = 0.;
  for (size_t i = 0; i + 1 < points.size(); ++i)
    for (double f : {0.25, 0.5, 0.75}) {
      const QELMathPoint2D onChord = points[i] + (points[i + 1] - points[i]) * f;
      worst = std::max(worst, onChord.DistanceTo(curve->EvalUV(curve->GetParam(onChord))));
    }
  EXPECT_LT(worst, Tolerance + FloatSlack);
}

TEST_F(EarlyGenItemVisu, HiddenEdgesAreDashedAndTheOthersSolid) {
  const struct {
    const char* kind;
    int lineType;
  } cases[] = {{"c", 2}, {"v", 1}, {"s", 1}};
  for (const auto& c : cases) {
    QELIDrawItem_var item = Item(CurveCases[4].make(*geometry), c.kind);
    auto* rep = dynamic_cast<QEL2DCustomRep*>(RepOf(item));
    ASSERT_TRUE(rep) << c.kind;
    EXPECT_EQ(rep->GetAttribut(1)->GetLineType(), c.lineType) << c.kind;
  }
}

TEST_F(EarlyGenItemVisu, ItemWithoutCurveHasNoRep) {
  GenItemErrTrace quiet;  // an item without curve says so when asked
  EXPECT_EQ(RepOf(Item(nullptr)), nullptr);
}

// The view's bag holds its generated items' reps; an item without a rep adds nothing.
TEST_F(EarlyGenItemVisu, ViewRepHoldsTheRepsOfItsGeneratedItems) {
  // Two items with curves and one without: the bag counts three children because the item without
  // a rep adds none.
  QELIDrawItem_var visible = Segment(0, 0, 10, 0, "v"), hidden = Segment(0, 5, 10, 5, "c");
  GenItemErrTrace quiet;
  Item(nullptr);
  auto* bag = dynamic_cast<QEL2DBagRep*>(RepOf(view.View()));
  ASSERT_TRUE(bag);
  ASSERT_EQ(bag->GetChildren().size(), 3u) << "the two items, then the view's dress-up group";
  EXPECT_GE(bag->GetChildPosition(RepOf(visible)), 0);
  EXPECT_GE(bag->GetChildPosition(RepOf(hidden)), 0);
}

// ------------------------------------------------------------------ paper output

std::vector<std::string> SvgPaths(const std::string& svg) {
  std::vector<std::string> paths;
  // Each opening path tag is collected whole, so both its style and its d attribute can be
  // searched.
  const std::regex path("<path [^>]*>");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator();
       ++it)
    paths.push_back(it->str());
  return paths;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Scratch(const std::string& name) {
  // The process id keeps runs side by side from writing the same file.
  return ::testing::TempDir() + "qel-gen-item-visu-" + std::to_string(::getpid()) + "-" + name;
}

// The view sits at (200, 160) on the A3 sheet at scale 1.
TEST_F(EarlyGenItemVisu, SvgHasOneDashedPathWhereTheHiddenEdgeIs) {
  // Both segments run from x 0 to 40 in the view, so from 200 to 240 on the sheet. On the 297-high
  // A3 sheet, paper y is 297 minus sheet y.
  Segment(0, 10, 40, 10, "v");
  Segment(0, 0, 40, 0, "c");
  const std::string file = Scratch("sheet.svg");
  // The sheet is rendered to a file that is read back and removed before any check, so a failed
  // check leaves no file behind.
  ASSERT_EQ(QELDrwRenderSheet(view.Sample().Sheet(), file), S_OK);
  const std::string svg = ReadFile(file);
  std::remove(file.c_str());
  std::vector<std::string> dashed;
  for (const std::string& path : SvgPaths(svg))
    if (path.find("stroke-dasharray") != std::string::npos) dashed.push_back(path);
  ASSERT_EQ(dashed.size(), 1u) << svg;
  // Paper y runs down from the top edge: sheet y 160 is 137, 170 is 127.
  EXPECT_NE(dashed[0].find("d=\"M 200 137 L 240 137 \""), std::string::npos) << dashed[0];
  // The visible segment at view y 10 is sheet y 170, paper y 127; it is searched for among all
  // paths, not only the dashed one.
  EXPECT_NE(svg.find("d=\"M 200 127 L 240 127 \""), std::string::npos) << svg;
}

}  // namespace
