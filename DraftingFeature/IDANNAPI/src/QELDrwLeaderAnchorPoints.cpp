#include "QELDrwLeaderAnchorPoints.h"

#include <climits>
#include <cmath>
#include <vector>

#include "QEL2DBoundingBox.h"
#include "QELMathConstants.h"
#include "QELMathPoint2D.h"
#include "QELMathVector2D.h"

namespace {

using AnchorSet = std::vector<QELMathPoint2D>;

// The box and the values every frame's anchor points are made of.
struct Box {
  double xmin, xmax, ymin, ymax, cx, cy, hw, hh, k;
  Box(double x0, double x1, double y0, double y1)
      : xmin(x0),
        xmax(x1),
        ymin(y0),
        ymax(y1),
        cx((x0 + x1) / 2),
        cy((y0 + y1) / 2),
        hw((x1 - x0) / 2),
        hh((y1 - y0) / 2),
        k(hh - 2) {}
};

const double c45 = std::cos(QELPI / 4), s45 = std::sin(QELPI / 4), r60 = std::sqrt(0.75);

AnchorSet Rectangle(const Box& b) {
  return {{b.xmin, b.ymax}, {b.cx, b.ymax},   {b.xmax, b.ymax}, {b.xmin, b.cy},
          {b.xmax, b.cy},   {b.xmin, b.ymin}, {b.cx, b.ymin},   {b.xmax, b.ymin}};
}

AnchorSet Circle(const Box& b) {
  const double d = b.hw * c45, e = b.hw * s45;
  return {{b.xmin, b.cy}, {b.cx - d, b.cy + e}, {b.cx, b.ymax}, {b.cx + d, b.cy + e},
          {b.xmax, b.cy}, {b.cx + d, b.cy - e}, {b.cx, b.ymin}, {b.cx - d, b.cy - e}};
}

AnchorSet Diamond(const Box& b) {
  const double left = (b.cx + b.xmin) / 2, right = (b.cx + b.xmax) / 2;
  const double top = (b.cy + b.ymax) / 2, bottom = (b.cy + b.ymin) / 2;
  return {{b.xmin, b.cy}, {left, top},     {b.cx, b.ymax}, {right, top},
          {b.xmax, b.cy}, {right, bottom}, {b.cx, b.ymin}, {left, bottom}};
}

AnchorSet Triangle(const Box& b) {
  return {{b.xmin, b.ymin}, {(b.cx + b.xmin) / 2, b.cy},
          {b.cx, b.ymax},   {(b.cx + b.xmax) / 2, b.cy},
          {b.xmax, b.ymin}, {b.cx, b.ymin}};
}

// A flag's pointed side holds no anchor on its slant: the top and bottom rows stop k
// short of it.
AnchorSet FlagRight(const Box& b) {
  const double middle = (b.xmin + b.xmax - b.k) / 2, end = b.xmax - b.k;
  return {{b.xmin, b.ymax}, {middle, b.ymax}, {end, b.ymax},    {b.xmin, b.cy},
          {b.xmax, b.cy},   {b.xmin, b.ymin}, {middle, b.ymin}, {end, b.ymin}};
}

AnchorSet FlagLeft(const Box& b) {
  const double start = b.xmin + b.k, middle = (b.xmin + b.k + b.xmax) / 2;
  return {{start, b.ymax}, {middle, b.ymax}, {b.xmax, b.ymax}, {b.xmin, b.cy},
          {b.xmax, b.cy},  {start, b.ymin},  {middle, b.ymin}, {b.xmax, b.ymin}};
}

AnchorSet FlagBoth(const Box& b) {
  const double start = b.xmin + b.k, end = b.xmax - b.k;
  return {{start, b.ymax}, {b.cx, b.ymax},  {end, b.ymax},  {b.xmin, b.cy},
          {b.xmax, b.cy},  {start, b.ymin}, {b.cx, b.ymin}, {end, b.ymin}};
}

AnchorSet Ellipse(const Box& b) {
  const double d = b.hw / 2, e = b.hh * r60;
  return {{b.xmin, b.cy}, {b.cx - d, b.cy + e}, {b.cx, b.ymax}, {b.cx + d, b.cy + e},
          {b.xmax, b.cy}, {b.cx + d, b.cy - e}, {b.cx, b.ymin}, {b.cx - d, b.cy - e}};
}

// A text without frame: beside its middle line (outside by the margin) where the standard
// is not ISO, along its base line otherwise.
AnchorSet Unframed(const Box& b, int standard, double margin) {
  if (standard == 1) return {{b.xmin - margin, b.cy}, {b.xmax + margin, b.cy}};
  return {{b.xmin, b.ymin}, {b.xmax, b.ymin}};
}

using MakeSet = AnchorSet (*)(const Box&);
// By frame type, 1 to 11.
const MakeSet framed[] = {Rectangle, Rectangle, Circle,   Circle,   Diamond, Triangle,
                          FlagRight, FlagLeft,  FlagBoth, FlagBoth, Ellipse};
constexpr int lastFramed = 11;

// The two points of a negative frame type: on the base line for the frames whose bottom
// is flat across the box, on the middle line for the others.
AnchorSet TwoPointSet(const Box& b, int type, int standard) {
  if (type > lastFramed) return Unframed(b, standard, 0.);
  if (type == 1 || type == 2 || type == 6) return {{b.xmin, b.ymin}, {b.xmax, b.ymin}};
  return {{b.xmin, b.cy}, {b.xmax, b.cy}};
}

AnchorSet AnchorSetOf(const Box& b, int frameType, int standard) {
  if (frameType < 0) return TwoPointSet(b, frameType == INT_MIN ? INT_MAX : -frameType, standard);
  if (frameType == 0 || frameType > lastFramed) return Unframed(b, standard, 2.);
  return framed[frameType - 1](b);
}

void Append(const AnchorSet& set, QELListPtr<QELMathPoint2D>& points) {
  for (const QELMathPoint2D& p : set) points.Append(new QELMathPoint2D(p));
}

// Number (from 1) of the point of the set nearest to q; the later of equally near ones.
int Nearest(const AnchorSet& set, const QELMathPoint2D& q) {
  int nearest = 1;
  for (int i = 1; i <= static_cast<int>(set.size()); ++i)
    if (set[i - 1].SquareDistanceTo(q) <= set[nearest - 1].SquareDistanceTo(q)) nearest = i;
  return nearest;
}

// The stub of anchor point j: its length along its direction; none (0 along x) when either
// list is missing or too short, or the direction is missing.
QELMathVector2D StubOf(int j, const QELListPtr<QELMathVector2D>* directions,
                       const QELRawColldouble* lengths) {
  if (!directions || !lengths || j < 1 || j > directions->Size() || j > lengths->Size() ||
      !(*directions)[j])
    return QELMathVector2D(0., 0.);
  return *(*directions)[j] * (*lengths)[j];
}

}  // namespace

void GetListOfLAP(float xmin, float xmax, float ymin, float ymax, int frameType,
                  QELListPtr<QELMathPoint2D>& points, int standard) {
  Append(AnchorSetOf(Box(xmin, xmax, ymin, ymax), frameType, standard), points);
}

void GetListOfLAP(const QEL2DBoundingBox& box, int frameType, QELListPtr<QELMathPoint2D>& points,
                  int standard) {
  float xmin = 0.f, xmax = 0.f, ymin = 0.f, ymax = 0.f;
  box.GetParameters(xmin, xmax, ymin, ymax);
  GetListOfLAP(xmin, xmax, ymin, ymax, frameType, points, standard);
}

void GetNearestAnchorPoint(const QELListPtr<QELMathPoint2D>& boxPoints, int frameType,
                           const QELMathPoint2D& point, QELMathPoint2D& p1, QELMathPoint2D& p2,
                           int& index, const QELListPtr<QELMathVector2D>* directions,
                           const QELRawColldouble* lengths, int standard, int keepOpposite) {
  const int count = boxPoints.Size();
  if (count != 2 && count != 4) return;
  const QELMathPoint2D* low = boxPoints[1];
  const QELMathPoint2D* high = boxPoints[count];
  if (!low || !high) return;
  const AnchorSet set =
      AnchorSetOf(Box(low->GetX(), high->GetX(), low->GetY(), high->GetY()), frameType, standard);
  const int size = static_cast<int>(set.size());
  // An index outside the set, above it or below 0, asks for the nearest point as 0 does.
  if (index > size || index < 0) index = 0;
  if (index == 0) index = Nearest(set, point);
  const QELMathPoint2D& anchor = set[index - 1];
  if (frameType <= 0 && (index == 1 || index == 2)) p2 = set[index == 1 ? 1 : 0];
  if (frameType > 0 || standard == 1 || (frameType < 0 && keepOpposite == 0)) p2 = anchor;
  p1 = anchor + StubOf(index, directions, lengths);
}
