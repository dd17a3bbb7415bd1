// Tessellated areas: the triangulation of contours with holes, and a dynamic
// primitive that fills its area through the render.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "QEL2DCustomRep.h"
#include "QELCairoRender.h"
#include "QELDynamicGP.h"
#include "QELPickRender.h"
#include "QELRecordRender.h"
#include "QELRender.h"
#include "QELTesselation.h"
#include "QELVisuTestSupport.h"

namespace {
// The triangles Tesselation hands out, owned here.
struct Triangulation {
  // Three parallel index arrays of count entries each; the destructor frees all three with
  // delete[], joined by the comma operator.
  int count = 0;
  int *first = nullptr, *second = nullptr, *third = nullptr;
  ~Triangulation() { delete[] first, delete[] second, delete[] third; }
};

struct AreaCase {
  const char* name;
  std::vector<int> counts, kinds;
  std::vector<float> xy;
  double area;
  int triangles;
};

// Half the cross product of the edges a-b and a-c, which is positive when a, b and c run
// counter-clockwise.
double TriangleArea(const std::vector<float>& xy, int a, int b, int c) {
  return ((xy[2 * b] - xy[2 * a]) * (xy[2 * c + 1] - xy[2 * a + 1]) -
          (xy[2 * b + 1] - xy[2 * a + 1]) * (xy[2 * c] - xy[2 * a])) /
         2.0;
}

// Even-odd over every contour: inside the area, outside its holes.
bool InArea(const AreaCase& area, double x, double y) {
  // Even-odd ray test: each contour edge crossing the horizontal ray to the right of (x, y) flips
  // the answer, so a point inside a hole flips back to outside; j starts at n - 1, so the first
  // edge closes the contour.
  bool in = false;
  for (size_t k = 0, start = 0; k < area.counts.size();
       start += static_cast<size_t>(area.counts[k++]))
    for (size_t i = 0, n = static_cast<size_t>(area.counts[k]), j = n - 1; i < n; j = i++) {
      double xi = area.xy[2 * (start + i)], yi = area.xy[2 * (start + i) + 1];
      double xj = area.xy[2 * (start + j)], yj = area.xy[2 * (start + j) + 1];
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
  return in;
}

// The sample area fill: a triangle with a triangular hole.
const AreaCase kTriangleWithHole = {
    "triangle with hole", {3, 3}, {1, 0}, {50, -30, 0, 75, -50, -30, 15, 0, 0, 15, -20, 5},
    5250 - 225,           6};

// What a colour fill of the drafting code does: triangulate once, then hand the
// triangles to the render on each drawing.
class ColouredArea : public QELDynamicGP {
 public:
  // Triangulates once, when the primitive is built; _total is the number of vertices over all
  // contours, which Draw passes on.
  explicit ColouredArea(const AreaCase& area)
      : QELDynamicGP("TestColouredArea"), _xy(area.xy), _total(0) {
    for (int n : area.counts) _total += n;
    Tesselation(_xy.data(), static_cast<int>(area.counts.size()), area.kinds.data(),
                area.counts.data(), _t.count, _t.first, _t.second, _t.third);
  }
  void Draw(QELRender& render) const override {
    render.DrawTessellatedArea(_xy.data(), _total, 1, _t.count, _t.second, _t.first, _t.third, 0);
  }

 private:
  std::vector<float> _xy;
  int _total;
  // Owns the triangle arrays, which are freed when the primitive is destroyed.
  Triangulation _t;
};

struct Unnamed : QELDynamicGP {
  // A null class name is refused when the primitive is built (see BadContoursAreRefused).
  Unnamed() : QELDynamicGP(nullptr) {}
  void Draw(QELRender&) const override {}
};
}  // namespace

TEST(Tesselation, TrianglesCoverTheAreaAndNotItsHoles) {
  // Each count follows n + 2h - 2 for n vertices and h holes per separate piece: for example 12 +
  // 4 - 2 = 14 for two holes, and 2 + (8 + 2 - 2) for the two squares.
  const AreaCase cases[] = {
      {"clockwise square", {4}, {1}, {0, 0, 0, 10, 10, 10, 10, 0}, 100, 2},
      {"L shape", {6}, {1}, {0, 0, 10, 0, 10, 4, 4, 4, 4, 10, 0, 10}, 64, 4},
      {"comb", {8}, {1}, {0, 0, 9, 0, 9, 9, 6, 9, 6, 3, 3, 3, 3, 9, 0, 9}, 63, 6},
      kTriangleWithHole,
      {"square with two holes",
       {4, 4, 4},
       {1, 0, 0},
       {0, 0, 20, 0, 20, 10, 0, 10, 2, 2, 6, 2, 6, 8, 2, 8, 14, 2, 18, 2, 18, 8, 14, 8},
       200 - 24 - 24,
       14},
      {"two squares, one holed",
       {4, 4, 4},
       {1, 1, 0},
       {0, 0, 4, 0, 4, 4, 0, 4, 10, 0, 20, 0, 20, 10, 10, 10, 12, 2, 12, 8, 18, 8, 18, 2},
       16 + 100 - 36,
       2 + 8},
  };
  for (const AreaCase& area : cases) {
    SCOPED_TRACE(area.name);
    Triangulation t;
    Tesselation(area.xy.data(), static_cast<int>(area.counts.size()), area.kinds.data(),
                area.counts.data(), t.count, t.first, t.second, t.third);
    ASSERT_EQ(t.count, area.triangles);
    double sum = 0;
    for (int i = 0; i < t.count; ++i) {
      int a = t.first[i], b = t.second[i], c = t.third[i];
      double each = TriangleArea(area.xy, a, b, c);
      // The square is given clockwise, yet every triangle must come out counter-clockwise.
      EXPECT_GT(each, 0) << "triangle " << i << " is not counter-clockwise";
      sum += each;
      double cx = (area.xy[2 * a] + area.xy[2 * b] + area.xy[2 * c]) / 3;
      double cy = (area.xy[2 * a + 1] + area.xy[2 * b + 1] + area.xy[2 * c + 1]) / 3;
      // The centroid of each triangle must lie inside the area and outside every hole.
      EXPECT_TRUE(InArea(area, cx, cy)) << "triangle " << i << " lies outside the area";
    }
    // The triangle areas must add up to the area minus its holes, so no part is missed or covered
    // twice.
    EXPECT_NEAR(sum, area.area, 1e-6);
  }
}

TEST(Tesselation, BadContoursAreRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float square[8] = {0, 0, 1, 0, 1, 1, 0, 1}, withNaN[8] = {0, 0, 1, 0, nan, 1, 0, 1};
  const int four[1] = {4}, two[1] = {2}, outer[1] = {1}, hole[1] = {0}, wrongKind[1] = {2};
  struct Bad {
    const char* name;
    const float* xy;
    int n;
    const int *kinds, *counts;
  } cases[] = {
      {"negative count", square, -1, outer, four}, {"null coordinates", nullptr, 1, outer, four},
      {"null counts", square, 1, outer, nullptr},  {"two points", square, 1, outer, two},
      {"not a number", withNaN, 1, outer, four},   {"kind 2", square, 1, wrongKind, four},
      {"only a hole", square, 1, hole, four}};
  for (const Bad& bad : cases) {
    Triangulation t;
    EXPECT_THROW(
        Tesselation(bad.xy, bad.n, bad.kinds, bad.counts, t.count, t.first, t.second, t.third),
        std::invalid_argument)
        << bad.name;
  }
  Triangulation none;
  // Zero contours with null pointers is not an error: it gives no triangles and leaves the arrays
  // null.
  Tesselation(nullptr, 0, nullptr, nullptr, none.count, none.first, none.second, none.third);
  EXPECT_EQ(none.count, 0);
  EXPECT_EQ(none.first, nullptr);
  EXPECT_THROW(Unnamed(), std::invalid_argument);
}

TEST(DynamicGP, TessellatedAreaIsFilledAndPickedOutsideItsHole) {
  QEL2DCustomRep rep;
  QELGraphicAttributeSet blue;
  blue.SetColorIndex(255);
  blue.SetColorRGBA(0, 0, 255, 255);
  auto* area = new ColouredArea(kTriangleWithHole);
  EXPECT_STREQ(area->GetClassId(), "TestColouredArea");
  rep.AddGP(area, blue, 3);
  std::string file = QELVisuScratch("area.png");
  // A 120 x 120 mm page at 2 pixels a millimetre gives a 240 x 240 image.
  QELCairoRender(120, 120).WritePNG(rep, file, 2.0);
  cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  // Sheet (x, y) is pixel (2x, 2 (120 - y)); the area lies on the page where y >= 0.
  auto pixel = [&](double x, double y) {
    int column = static_cast<int>(2 * x), row = static_cast<int>(2 * (120 - y));
    const unsigned char* line =
        cairo_image_surface_get_data(image) + row * cairo_image_surface_get_stride(image);
    return *reinterpret_cast<const uint32_t*>(line + 4 * column) & 0xFFFFFFu;
  };
  EXPECT_EQ(pixel(30, 5), 0x0000FFu);   // inside the triangle, right of the hole
  EXPECT_EQ(pixel(0, 40), 0x0000FFu);   // inside, above the hole
  EXPECT_EQ(pixel(1, 7), 0xFFFFFFu);    // in the hole
  EXPECT_EQ(pixel(45, 60), 0xFFFFFFu);  // outside
  cairo_surface_destroy(image);

  // The point in the hole is covered by no triangle, so the pick finds nothing there.
  QELPickRender inside(QELMathPoint2D(30, 5), 0.1), inHole(QELMathPoint2D(1, 7), 0.1);
  inside.Draw(rep);
  inHole.Draw(rep);
  EXPECT_TRUE(inside.IsFound());
  // The reference code is the 3 given to AddGP.
  EXPECT_EQ(inside.GetReferenceCode(), 3);
  EXPECT_FALSE(inHole.IsFound());

  QELRecordRender dump;
  dump.Draw(rep);
  QELVisuExpectReference(dump.GetDump(), "tessellated_area.txt");
}
