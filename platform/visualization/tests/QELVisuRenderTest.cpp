// Renders: nested bags and their matrices, the recording dump, SVG, PNG and PDF
// output, culling, and picks.
#include <cairo.h>
#include <gtest/gtest.h>

#include <regex>

#include "QEL2DBagRep.h"
#include "QEL2DCustomRep.h"
#include "QEL2DLineGP.h"
#include "QEL2DLineRep.h"
#include "QEL3x3Matrix.h"
#include "QELCairoRender.h"
#include "QELPickRender.h"
#include "QELRecordRender.h"
#include "QELVisuTestSupport.h"

namespace {
// The arguments are taken row-wise and passed to QEL3x3Matrix as columns: (a11, a21) is the first
// column, (a12, a22) the second and (tx, ty) the translation; the caller must Release the result.
QEL3x3Matrix* Matrix(float a11, float a12, float a21, float a22, float tx, float ty) {
  const float c1[3] = {a11, a21, 0}, c2[3] = {a12, a22, 0}, c3[3] = {tx, ty, 1};
  return new QEL3x3Matrix(c1, c2, c3);
}

QELGraphicAttributeSet Style(int lineType, int thickness) {
  QELGraphicAttributeSet set;
  set.SetLineType(lineType);
  set.SetThickness(thickness);
  return set;
}

// A line (0,0)-(10,0) in a bag turned 90 degrees and moved (5, 5), inside a bag scaled 2.
class NestedBags : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* inner = new QEL2DBagRep;
    // Worked: (10, 0) maps to (0*10 - 1*0 + 5, 1*10 + 0*0 + 5) = (5, 15) and the origin to (5, 5);
    // the root's scale of 2 then gives (10, 30) and (10, 10).
    QEL3x3Matrix* turn = Matrix(0, -1, 1, 0, 5, 5);
    inner->SetMatrix(turn);
    turn->Release();
    line = new QEL2DCustomRep;
    const float points[4] = {0, 0, 10, 0};
    line->AddGP(new QEL2DLineGP(points, 2, 1, 0), Style(1, 1), 7);
    // A flat box along the line: x 0 to 10, at y 0.
    line->AddBoundingElement(0, 10, 0, 0);
    inner->AddChild(line);
    QEL3x3Matrix* scale = Matrix(2, 0, 0, 2, 0, 0);
    root.SetMatrix(scale);
    scale->Release();
    root.AddChild(inner);
  }
  // root receives the heap-allocated children; the fixture keeps only a raw pointer to line.
  QEL2DBagRep root;
  QEL2DCustomRep* line = nullptr;
};

// Collects every <path ...> opening tag in document order.
std::vector<std::string> Paths(const std::string& svg) {
  std::vector<std::string> paths;
  std::regex path("<path [^>]*>");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator(); ++it)
    paths.push_back(it->str());
  return paths;
}

double StrokeWidth(const std::string& path) {
  std::smatch m;
  // Returns -1 when there is no stroke-width, so a missing width fails the comparisons that use
  // it.
  return std::regex_search(path, m, std::regex("stroke-width:([0-9.]+)")) ? std::stod(m[1]) : -1.0;
}
}  // namespace

TEST_F(NestedBags, MatricesComposeInTheDump) {
  QELRecordRender render;
  render.Draw(root);
  QELVisuExpectReference(render.GetDump(), "nested_bags.txt");
  QELMathBox2D bound;
  EXPECT_EQ(root.GetBoundingElement(bound), 0);
  EXPECT_EQ(bound.GetLow(), QELMathPoint2D(10, 10));
  EXPECT_EQ(bound.GetHigh(), QELMathPoint2D(10, 30));
}

TEST_F(NestedBags, SvgIsOnAMillimetrePageWithTheComposedLine) {
  std::string file = QELVisuScratch("nested.svg");
  QELCairoRender(420, 297).WriteSVG(root, file);
  std::string svg = QELVisuReadFile(file);
  EXPECT_NE(svg.find("width=\"420mm\" height=\"297mm\""), std::string::npos) << svg.substr(0, 300);
  std::vector<std::string> paths = Paths(svg);
  ASSERT_EQ(paths.size(), 1u) << svg;
  // Paper y runs down from the top edge: sheet y 10 and 30 are 287 and 267.
  EXPECT_NE(paths[0].find("d=\"M 10 287 L 10 267 \""), std::string::npos) << paths[0];
}

TEST_F(NestedBags, HiddenOrCulledRepsAreNotDrawn) {
  QELRecordRender render;
  line->SetShowMode(0);
  render.Draw(root);
  EXPECT_EQ(render.GetDump(), "");
  line->SetShowMode(1);
  // The box 50 to 60 misses the composed line, which runs from (10, 10) to (10, 30), while the box
  // 0 to 12 overlaps its lower end.
  render.SetCullingBox(QELMathBox2D(QELMathPoint2D(50, 50), QELMathPoint2D(60, 60)));
  render.Draw(root);
  EXPECT_EQ(render.GetDump(), "");
  render.SetCullingBox(QELMathBox2D(QELMathPoint2D(0, 0), QELMathPoint2D(12, 12)));
  render.Draw(root);
  EXPECT_NE(render.GetDump(), "");
}

TEST_F(NestedBags, PickGivesRepPathAndReferenceCode) {
  QELPickRender hit(QELMathPoint2D(10.3, 20), 0.5);
  hit.Draw(root);
  ASSERT_TRUE(hit.IsFound());
  EXPECT_EQ(hit.GetPickedRep(), line);
  EXPECT_EQ(hit.GetReferenceCode(), 7);
  ASSERT_EQ(hit.GetPath().size(), 2u);
  EXPECT_EQ(hit.GetPath()[0], &root);

  QELPickRender miss(QELMathPoint2D(11, 20), 0.5);
  miss.Draw(root);
  EXPECT_FALSE(miss.IsFound());

  // Attribute 1 belongs to the rep's only primitive; once it is not pickable, the same hit point
  // finds nothing.
  line->GetAttribut(1)->SetNotPickable(1);
  QELPickRender refused(QELMathPoint2D(10.3, 20), 0.5);
  refused.Draw(root);
  EXPECT_FALSE(refused.IsFound());
}

TEST(CairoRender, SvgDashesAndPenWidthsFollowTheSet) {
  QEL2DCustomRep rep;
  const float solid[4] = {10, 10, 100, 10}, dashed[4] = {10, 20, 100, 20};
  rep.AddGP(new QEL2DLineGP(solid, 2, 1, 0), Style(1, 1));
  rep.AddGP(new QEL2DLineGP(dashed, 2, 1, 0), Style(2, 4));
  std::string file = QELVisuScratch("styles.svg");
  QELCairoRender(420, 297).WriteSVG(rep, file);
  std::vector<std::string> paths = Paths(QELVisuReadFile(file));
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0].find("stroke-dasharray"), std::string::npos) << paths[0];
  // Line type 2 gives the dash pattern 3,1.5, and thickness 4 gives a wider stroke than thickness
  // 1.
  EXPECT_NE(paths[1].find("stroke-dasharray:3,1.5"), std::string::npos) << paths[1];
  EXPECT_GT(StrokeWidth(paths[1]), StrokeWidth(paths[0]));
  EXPECT_GT(StrokeWidth(paths[0]), 0.0);
}

TEST(CairoRender, PngPixelsAtTenPerMillimetre) {
  // Class 1 (0.25 mm, 2.5 pixels) covers rows 98.75 to 101.25 fully in rows 99 and 100.
  QEL2DCustomRep rep;
  const float points[4] = {10, 10, 30, 10};
  rep.AddGP(new QEL2DLineGP(points, 2, 1, 0), Style(1, 1));
  std::string file = QELVisuScratch("line.png");
  QELCairoRender(40, 20).WritePNG(rep, file, 10.0);
  cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(image), 400);
  EXPECT_EQ(cairo_image_surface_get_height(image), 200);
  auto pixel = [&](int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    return *reinterpret_cast<const uint32_t*>(row + 4 * x) & 0xFFFFFFu;
  };
  // Sheet x 20 is column 200.
  EXPECT_EQ(pixel(200, 100), 0x000000u);  // on the line (sheet y 10 is row 100)
  EXPECT_EQ(pixel(200, 120), 0xFFFFFFu);  // 2 mm below it
  cairo_surface_destroy(image);
}

TEST(CairoRender, PdfPageHasTheRequestedSize) {
  QEL2DLineRep rep(QELMathPoint2D(10, 10), QELMathPoint2D(30, 10));
  std::string file = QELVisuScratch("page.pdf");
  QELCairoRender(420, 297).WritePDF(rep, file);
  std::string pdf = QELVisuReadFile(file);
  ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(pdf, m, std::regex("/MediaBox \\[ *0 0 ([0-9.]+) ([0-9.]+) *\\]")));
  // 72 points an inch and 25.4 mm an inch: 420 mm is about 1190.55 points.
  EXPECT_NEAR(std::stod(m[1]), 420 * 72 / 25.4, 0.01);
  EXPECT_NEAR(std::stod(m[2]), 297 * 72 / 25.4, 0.01);
}

TEST(CairoRender, BadPageOrPathIsRefused) {
  EXPECT_THROW(QELCairoRender(0, 297), std::invalid_argument);
  QEL2DLineRep rep(QELMathPoint2D(0, 0), QELMathPoint2D(1, 1));
  // A path that cannot be written is reported with runtime_error.
  EXPECT_THROW(QELCairoRender(10, 10).WritePNG(rep, "/nonexistent-dir/x.png", 10), std::runtime_error);
}
