/*
 * Axis-aligned bounding boxes in 2D and 3D, each carrying a valid flag. Constructors from one
 * point or two corners set that flag to 1, and += grows a box by a point or by another box. A box
 * that is not valid takes the added point or box as it is, and a box operand that is not valid is
 * ignored. Points are checked before anything changes: a null pointer or a NaN coordinate throws
 * std::invalid_argument. Project maps a 3D box into a plane's 2D frame through its eight corners,
 * and Dump writes the bounds to the drafting trace.
 */
#include <cmath>
#include <stdexcept>
#include <string>

#include "QELDraftingBox2D.h"
#include "QELDraftingBox3D.h"
#include "QELDrwFeatTrace.h"
#include "QELMathPlane.h"

namespace {

// A missing point or a NaN coordinate would leave the box meaningless for good
// (NaN compares false with everything): refused before anything changes.
void CheckPoint(const double* point, int dimension, const char* where) {
  // The message starts with the name of the caller passed as where.
  if (!point) throw std::invalid_argument(std::string(where) + ": null point");
  for (int i = 0; i < dimension; ++i)
    if (std::isnan(point[i]))
      throw std::invalid_argument(std::string(where) + ": coordinate is not a number");
}

// Per axis: a coordinate that is not at least the minimum is the new minimum, one
// above the maximum the new maximum. Both tests are made on every axis, so a box
// whose corners were given reversed can see one coordinate become both.
void MergeAxis(double value, double& min, double& max) {
  // Example: with x in [2, 5], adding 1 moves the minimum to 1 and adding 7 moves the maximum to
  // 7.
  if (!(value >= min)) min = value;
  if (value > max) max = value;
}

void DumpValue(const char* label, double value) {
  // The trace prints the values as single-precision numbers.
  DrwFeatTrace().TraPrint("%s%g", label, static_cast<double>(static_cast<float>(value)));
}

const char kDashes22[] = "----------------------";
const char kDashes31[] = "-------------------------------";
const char kPtMin[] = "     PtMin = ";
const char kPtMax[] = "     PtMax = ";
const char kNext[] = "             ";

}  // namespace

// ---------------------------------------------------------------- QELDraftingBox2D

QELDraftingBox2D::QELDraftingBox2D(const double point[2]) {
  CheckPoint(point, 2, "QELDraftingBox2D");
  xmin = xmax = point[0];
  ymin = ymax = point[1];
  valid = 1;
}

QELDraftingBox2D::QELDraftingBox2D(const double low[2], const double high[2]) {
  CheckPoint(low, 2, "QELDraftingBox2D");
  CheckPoint(high, 2, "QELDraftingBox2D");
  // The corners are taken as given, low as minimum and high as maximum, with no reordering.
  xmin = low[0];
  ymin = low[1];
  xmax = high[0];
  ymax = high[1];
  valid = 1;
}

QELDraftingBox2D& QELDraftingBox2D::operator+=(const double point[2]) {
  CheckPoint(point, 2, "QELDraftingBox2D::operator+=");
  // Any flag other than 1 counts as empty, so the first point starts the box.
  if (valid != 1) {
    xmin = xmax = point[0];
    ymin = ymax = point[1];
    valid = 1;
    return *this;
  }
  MergeAxis(point[0], xmin, xmax);
  MergeAxis(point[1], ymin, ymax);
  return *this;
}

QELDraftingBox2D& QELDraftingBox2D::operator+=(const QELDraftingBox2D& other) {
  // Another box's bounds are merged without a NaN check, since its corners were checked when it
  // was built.
  if (other.valid != 1) return *this;
  if (valid != 1) {
    xmin = other.xmin;
    ymin = other.ymin;
    xmax = other.xmax;
    ymax = other.ymax;
    valid = 1;
    return *this;
  }
  // Example: [0, 4] x [0, 2] += [3, 6] x [-1, 1] gives [0, 6] x [-1, 2].
  if (other.xmin < xmin) xmin = other.xmin;
  if (other.ymin < ymin) ymin = other.ymin;
  if (other.xmax > xmax) xmax = other.xmax;
  if (other.ymax > ymax) ymax = other.ymax;
  return *this;
}

void QELDraftingBox2D::Dump() const {
  QELTrace& trace = DrwFeatTrace();
  if (valid != 1) {
    trace.TraPrint("Bloc d encombrement 2D INVALIDE");
    trace.TraPrint("%s", kDashes31);
    return;
  }
  trace.TraPrint("Bloc d encombrement 2D");
  trace.TraPrint("%s", kDashes22);
  DumpValue(kPtMin, xmin);
  DumpValue(kNext, ymin);
  DumpValue(kPtMax, xmax);
  DumpValue(kNext, ymax);
}

// ---------------------------------------------------------------- QELDraftingBox3D

QELDraftingBox3D::QELDraftingBox3D(const double point[3]) {
  CheckPoint(point, 3, "QELDraftingBox3D");
  xmin = xmax = point[0];
  ymin = ymax = point[1];
  zmin = zmax = point[2];
  valid = 1;
}

QELDraftingBox3D::QELDraftingBox3D(const QELMathPoint& point) {
  const double coords[3] = {point.GetX(), point.GetY(), point.GetZ()};
  *this = QELDraftingBox3D(coords);
}

QELDraftingBox3D::QELDraftingBox3D(const double low[3], const double high[3]) {
  CheckPoint(low, 3, "QELDraftingBox3D");
  CheckPoint(high, 3, "QELDraftingBox3D");
  xmin = low[0];
  ymin = low[1];
  zmin = low[2];
  xmax = high[0];
  ymax = high[1];
  zmax = high[2];
  valid = 1;
}

QELDraftingBox3D::QELDraftingBox3D(const QELMathPoint& low, const QELMathPoint& high) {
  const double l[3] = {low.GetX(), low.GetY(), low.GetZ()};
  const double h[3] = {high.GetX(), high.GetY(), high.GetZ()};
  *this = QELDraftingBox3D(l, h);
}

QELDraftingBox3D& QELDraftingBox3D::operator+=(const double point[3]) {
  CheckPoint(point, 3, "QELDraftingBox3D::operator+=");
  if (valid != 1) {
    xmin = xmax = point[0];
    ymin = ymax = point[1];
    zmin = zmax = point[2];
    valid = 1;
    return *this;
  }
  MergeAxis(point[0], xmin, xmax);
  MergeAxis(point[1], ymin, ymax);
  MergeAxis(point[2], zmin, zmax);
  return *this;
}

QELDraftingBox3D& QELDraftingBox3D::operator+=(const QELDraftingBox3D& other) {
  if (other.valid != 1) return *this;
  if (valid != 1) {
    *this = other;
    return *this;
  }
  if (other.xmin < xmin) xmin = other.xmin;
  if (other.ymin < ymin) ymin = other.ymin;
  if (other.zmin < zmin) zmin = other.zmin;
  if (other.xmax > xmax) xmax = other.xmax;
  if (other.ymax > ymax) ymax = other.ymax;
  if (other.zmax > zmax) zmax = other.zmax;
  return *this;
}

QELDraftingBox2D QELDraftingBox3D::Project(const QELMathPlane& plane) const {
  QELDraftingBox2D result;
  // A box that is not valid projects to the default-constructed 2D box.
  if (valid != 1) return result;
  const QELMathPoint& origin = plane.GetOrigin();
  const QELMathDirection& u = plane.GetFirstDirection();
  const QELMathDirection& v = plane.GetSecondDirection();
  const double xs[2] = {xmin, xmax};
  const double ys[2] = {ymin, ymax};
  const double zs[2] = {zmin, zmax};
  for (double x : xs)
    for (double y : ys)
      for (double z : zs) {
        const QELMathVector d = QELMathPoint(x, y, z) - origin;
        // Each corner's image is its offset from the plane origin dotted with the two plane
        // directions: with origin (0, 0, 0), u = (1, 0, 0) and v = (0, 1, 0), corner (1, 2, 3)
        // maps to (1, 2).
        const double image[2] = {u.Dot(d), v.Dot(d)};
        // The 2D box encloses all eight images; for a plane tilted to the axes it can be larger
        // than the projected solid.
        result += image;
      }
  return result;
}

// The bounds are printed whatever the valid flag holds.
void QELDraftingBox3D::Dump() const {
  QELTrace& trace = DrwFeatTrace();
  trace.TraPrint("Bloc d encombrement 3D");
  trace.TraPrint("%s", kDashes22);
  DumpValue(kPtMin, xmin);
  DumpValue(kNext, ymin);
  DumpValue(kNext, zmin);
  DumpValue(kPtMax, xmax);
  DumpValue(kNext, ymax);
  DumpValue(kNext, zmax);
}
