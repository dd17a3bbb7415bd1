/*
 * Checks the 2D and 3D drafting boxes. A default box is invalid with all corners at zero, and
 * points or boxes are merged into a box corner by corner through minimum and maximum. A NaN or
 * null point throws std::invalid_argument and leaves the box unchanged. A 3D box projected on a
 * plane gives a 2D box in that plane's own coordinates, and Dump writes its text to the DRWFEAT
 * trace.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "QELDraftingBox2D.h"
#include "QELDraftingBox3D.h"
#include "QELMathPlane.h"
#include "QELTrace.h"

namespace {

// Validity must match exactly, and each corner must match within EXPECT_DOUBLE_EQ's few-ULP
// tolerance. A check with valid left at 1 expects a valid box.
void ExpectBox(const QELDraftingBox2D& box, double xmin, double ymin, double xmax, double ymax,
               int valid = 1) {
  EXPECT_EQ(box.valid, valid);
  EXPECT_DOUBLE_EQ(box.xmin, xmin);
  EXPECT_DOUBLE_EQ(box.ymin, ymin);
  EXPECT_DOUBLE_EQ(box.xmax, xmax);
  EXPECT_DOUBLE_EQ(box.ymax, ymax);
}

// A NaN coordinate is used to check that a bad point is refused.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST(DraftingBox2D, PointMerges) {
  QELDraftingBox2D box;
  ExpectBox(box, 0, 0, 0, 0, 0);
  const double p12[2] = {1, 2};
  box += p12;
  // The first point merged into an empty box becomes both of its corners.
  ExpectBox(box, 1, 2, 1, 2);
  const double p[][2] = {{-3, 5}, {4, -1}, {0, 0}};
  for (const auto& point : p) box += point;
  // Merging (-3,5), (4,-1) and (0,0) into the box at (1,2) takes x from -3 to 4 and y from -1 to
  // 5.
  ExpectBox(box, -3, -1, 4, 5);

  const double one[2] = {7, -7};
  ExpectBox(QELDraftingBox2D(one), 7, -7, 7, -7);
}

TEST(DraftingBox2D, BoxMerges) {
  const double a[2] = {0, 0}, b[2] = {2, 3}, c[2] = {1, -1}, d[2] = {5, 2};
  const QELDraftingBox2D empty;

  QELDraftingBox2D box(a, b);
  box += empty;  // an empty box adds nothing
  ExpectBox(box, 0, 0, 2, 3);
  box += QELDraftingBox2D(c, d);  // overlapping
  // Merging (0,0)-(2,3) with (1,-1)-(5,2) keeps the lower minima (0,-1) and the higher maxima
  // (5,3).
  ExpectBox(box, 0, -1, 5, 3);

  QELDraftingBox2D fresh;
  fresh += QELDraftingBox2D(c, d);  // an empty box takes the other's corners
  ExpectBox(fresh, 1, -1, 5, 2);
  // Merging a box with itself leaves it as it was.
  fresh += fresh;
  ExpectBox(fresh, 1, -1, 5, 2);

  QELDraftingBox2D stillEmpty;
  stillEmpty += empty;
  // Two empty boxes merged stay invalid, with zero corners.
  ExpectBox(stillEmpty, 0, 0, 0, 0, 0);
}

TEST(DraftingBox2D, ReversedCornersAreKeptAndMergeAsSpecified) {
  const double high[2] = {5, 5}, low[2] = {1, 1}, mid[2] = {3, 3};
  QELDraftingBox2D box(high, low);
  // The corners are stored as given, with no sorting into minimum and maximum.
  ExpectBox(box, 5, 5, 1, 1);
  // 3 is below the minimum 5 and above the maximum 1 on both axes.
  box += mid;
  ExpectBox(box, 3, 3, 3, 3);
}

TEST(DraftingBox2D, BadPointsAreRefusedAndChangeNothing) {
  const double a[2] = {0, 0}, b[2] = {2, 3};
  QELDraftingBox2D box(a, b);
  const double nanPoint[2] = {1, kNaN};
  const double* nullPoint = nullptr;
  EXPECT_THROW(box += nanPoint, std::invalid_argument);
  EXPECT_THROW(box += nullPoint, std::invalid_argument);
  // Both refused merges left the corners and validity untouched.
  ExpectBox(box, 0, 0, 2, 3);

  QELDraftingBox2D empty;
  EXPECT_THROW(empty += nanPoint, std::invalid_argument);
  ExpectBox(empty, 0, 0, 0, 0, 0);

  // Braces keep this an expression: with parentheses the statement would declare a variable named
  // nullPoint.
  EXPECT_THROW(QELDraftingBox2D{nullPoint}, std::invalid_argument);
  EXPECT_THROW(QELDraftingBox2D(a, nanPoint), std::invalid_argument);
  EXPECT_THROW(QELDraftingBox3D(nullPoint, nullPoint), std::invalid_argument);
}

TEST(DraftingBox3D, ConstructorsAndMerges) {
  const double low[3] = {0, 1, 2}, high[3] = {3, 4, 5};
  QELDraftingBox3D fromArrays(low, high);
  // A box made from QELMathPoint corners must equal one made from arrays.
  QELDraftingBox3D fromPoints(QELMathPoint(0, 1, 2), QELMathPoint(3, 4, 5));
  for (const QELDraftingBox3D* box : {&fromArrays, &fromPoints}) {
    EXPECT_EQ(box->valid, 1);
    EXPECT_EQ(box->xmin, 0);
    EXPECT_EQ(box->ymin, 1);
    EXPECT_EQ(box->zmin, 2);
    EXPECT_EQ(box->xmax, 3);
    EXPECT_EQ(box->ymax, 4);
    EXPECT_EQ(box->zmax, 5);
  }
  QELDraftingBox3D single(QELMathPoint(1, 1, 1));
  EXPECT_EQ(single.valid, 1);
  EXPECT_EQ(single.zmin, 1);
  EXPECT_EQ(single.zmax, 1);

  QELDraftingBox3D box;
  box += QELDraftingBox3D();  // nothing
  EXPECT_EQ(box.valid, 0);
  box += fromArrays;
  const double out[3] = {-1, 10, 3};
  // The point (-1,10,3) lowers xmin to -1 and raises ymax to 10. Its z of 3 lies inside [2,5], so
  // z is unchanged.
  box += out;
  EXPECT_EQ(box.xmin, -1);
  EXPECT_EQ(box.ymax, 10);
  EXPECT_EQ(box.zmin, 2);
  EXPECT_EQ(box.zmax, 5);
  const double far[3] = {0, 0, 9}, farther[3] = {0, 0, 11};
  // Merging the box (0,0,9)-(0,0,11) raises zmax to 11 and lowers ymin from 1 to 0.
  box += QELDraftingBox3D(far, farther);
  EXPECT_EQ(box.zmax, 11);
  EXPECT_EQ(box.ymin, 0);

  QELDraftingBox3D copy;
  copy = box;
  EXPECT_EQ(copy.valid, 1);
  EXPECT_EQ(copy.zmax, 11);
  EXPECT_EQ(copy.xmin, -1);
}

TEST(DraftingBox3D, Projection) {
  const double zero[3] = {0, 0, 0}, one[3] = {1, 1, 1};
  const QELDraftingBox3D cube(zero, one);
  ExpectBox(cube.Project(QELMathPlane()), 0, 0, 1, 1);

  // A plane away from the origin, its first direction along z and its second along
  // -x: the image is read in the plane's own coordinates.
  QELMathPlane side(QELMathPoint(10, 0, 0), QELMathDirection(0, 0, 1), QELMathDirection(-1, 0, 0));
  // Here u is z and v is 10 - x, so the cube's x range [0,1] maps to v in [9,10] and its z range
  // to u in [0,1].
  ExpectBox(cube.Project(side), 0, 9, 1, 10);

  // Tilted by 45 degrees about z: the diagonal of the square face is the extent.
  const double s = std::sqrt(0.5);
  QELMathPlane tilted(QELMathPoint(), QELMathDirection(s, s, 0), QELMathDirection(0, 0, 1));
  // Here u is s(x + y), running from 0 at (0,0) to 2s at (1,1), and v is z, in [0,1].
  ExpectBox(cube.Project(tilted), 0, 0, 2 * s, 1);

  // An empty box projects to an invalid 2D box with zero corners.
  ExpectBox(QELDraftingBox3D().Project(QELMathPlane()), 0, 0, 0, 0, 0);
}

TEST(DraftingBoxes, DumpWritesToTheFeatureTrace) {
  std::ostringstream out;
  QELTrace::SetSink(&out);
  // Level 9 on DRWFEAT lets Dump write. The trace is switched off and the sink reset before out
  // goes out of scope.
  QELTrace::Enable("DRWFEAT", 9);
  const double a[2] = {1, 2}, b[2] = {3.5, 4};
  QELDraftingBox2D(a, b).Dump();
  QELDraftingBox2D().Dump();
  const double c[3] = {0, 0, 0}, d[3] = {1, 2, 3};
  QELDraftingBox3D(c, d).Dump();
  QELTrace::Enable("DRWFEAT", 0);
  QELTrace::SetSink(nullptr);

  const std::string text = out.str();
  EXPECT_NE(text.find("Bloc d encombrement 2D\n"), std::string::npos);
  EXPECT_NE(text.find("     PtMin = 1\n"), std::string::npos);
  // The second coordinate of a corner is written on its own line, aligned under the first.
  EXPECT_NE(text.find("             2\n"), std::string::npos);
  EXPECT_NE(text.find("     PtMax = 3.5\n"), std::string::npos);
  // An invalid box gets its own header in place of the corners.
  EXPECT_NE(text.find("Bloc d encombrement 2D INVALIDE\n"), std::string::npos);
  EXPECT_NE(text.find(std::string(31, '-') + "\n"), std::string::npos);
  EXPECT_NE(text.find("Bloc d encombrement 3D\n"), std::string::npos);
  EXPECT_NE(text.find("             3\n"), std::string::npos);
}
