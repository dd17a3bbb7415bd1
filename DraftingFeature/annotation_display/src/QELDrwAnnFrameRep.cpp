/*
 * Draws a frame around a content box. The constructor checks the frame type and the coordinates,
 * then calls the shape function that a table indexed by frame type selects. Each shape adds its
 * primitives with the default primitive set, together with a bound covering the whole shape. A
 * lineic attribute given to the constructor is applied to the whole rep afterwards.
 */
#include "QELDrwAnnFrameRep.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "QEL2DArcCircleGP.h"
#include "QEL2DArcEllipseGP.h"
#include "QEL2DLineGP.h"
#include "QEL2DPolygonGP.h"
#include "QEL2DRectangleGP.h"
#include "QELDrwIdAnnRepTrace.h"
#include "QELDrwRepPrimitives.h"
#include "QELMathConstants.h"
#include "QELMathPoint2D.h"

namespace {

// The margin between the content and a frame whose size does not follow from the
// content box alone.
constexpr double kMargin = 2.;

// The content box and what the shapes are measured by.
struct Content {
  // hw and hh are the half-width and half-height, cx and cy the centre, and r the half-diagonal,
  // so a circle of radius r passes through the content's corners; for example, a 6 by 8 box gives
  // hw 3, hh 4 and r 5.
  double xmin, xmax, ymin, ymax, hw, hh, cx, cy, r;
  Content(double x0, double x1, double y0, double y1)
      : xmin(x0),
        xmax(x1),
        ymin(y0),
        ymax(y1),
        hw((x1 - x0) / 2),
        hh((y1 - y0) / 2),
        cx((x0 + x1) / 2),
        cy((y0 + y1) / 2),
        r(std::sqrt(hw * hw + hh * hh)) {}
};

// Flattens the corners to float pairs for one polygon primitive.
void Polygon(QEL2DCustomRep& rep, std::initializer_list<QELMathPoint2D> corners) {
  std::vector<float> xy;
  for (const QELMathPoint2D& p : corners) {
    xy.push_back(static_cast<float>(p.GetX()));
    xy.push_back(static_cast<float>(p.GetY()));
  }
  QELDrwAddGP<QEL2DPolygonGP>(rep, QELDrwDefaultPrimitiveSet(), xy.data(),
                              static_cast<int>(xy.size() / 2), 0);
}

void Line(QEL2DCustomRep& rep, double x0, double y0, double x1, double y1) {
  const float xy[] = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                      static_cast<float>(y1)};
  QELDrwAddGP<QEL2DLineGP>(rep, QELDrwDefaultPrimitiveSet(), xy, 2, 1, 0);
}

void Arc(QEL2DCustomRep& rep, double cx, double cy, double radius, double start, double end) {
  QELDrwAddGP<QEL2DArcCircleGP>(rep, QELDrwDefaultPrimitiveSet(), QELMathPoint2D(cx, cy), radius,
                                start, end, 0, 0);
}

void Rectangle(QEL2DCustomRep& rep, double x0, double y0, double x1, double y1) {
  QELDrwAddGP<QEL2DRectangleGP>(rep, QELDrwDefaultPrimitiveSet(), static_cast<float>(x0),
                                static_cast<float>(y0), static_cast<float>(x1),
                                static_cast<float>(y1), 0);
  // Adds its own bound, so shapes drawn with it need no other.
  QELDrwAddBound(rep, x0, x1, y0, y1);
}

// Each shape adds its primitives and its bound.
void DrawRectangle(QEL2DCustomRep& rep, const Content& c) {
  Rectangle(rep, c.xmin - kMargin, c.ymin - kMargin, c.xmax + kMargin, c.ymax + kMargin);
}

// The longer side keeps the margin; the shorter one grows to make the square.
void DrawSquare(QEL2DCustomRep& rep, const Content& c) {
  // For example, content 10 wide and 4 high gives hw 5 and hh 2, so h=5 and v=−1. The width grows
  // by 2·2 and the height by 2·5, which gives a 14 by 14 square.
  const double h = std::fabs(c.hw) - std::fabs(c.hh) + kMargin;
  const double v = std::fabs(c.hh) - std::fabs(c.hw) + kMargin;
  if (h >= v)
    Rectangle(rep, c.xmin - kMargin, c.ymin - h, c.xmax + kMargin, c.ymax + h);
  else
    Rectangle(rep, c.xmin - v, c.ymin - kMargin, c.xmax + v, c.ymax + kMargin);
}

void DrawCircle(QEL2DCustomRep& rep, const Content& c) {
  // A full turn with no margin: the circle touches the content's corners.
  Arc(rep, c.cx, c.cy, c.r, 0., 2 * QELPI);
  QELDrwAddBound(rep, c.cx - c.r, c.cx + c.r, c.cy - c.r, c.cy + c.r);
}

void DrawScoredCircle(QEL2DCustomRep& rep, const Content& c) {
  // A horizontal diameter through the centre, added before the circle.
  Line(rep, c.cx - c.r, c.cy, c.cx + c.r, c.cy);
  DrawCircle(rep, c);
}

void DrawDiamond(QEL2DCustomRep& rep, const Content& c) {
  // Each edge passes through a content corner; for example, box 0..6 by 0..2 (hw 3, hh 1) gives
  // (3,−3), (7,1), (3,5) and (−1,1), and corner (6,2) lies on the edge x+y=8.
  Polygon(
      rep,
      {{c.cx, c.ymin - c.hw}, {c.xmax + c.hh, c.cy}, {c.cx, c.ymax + c.hw}, {c.xmin - c.hh, c.cy}});
  QELDrwAddBound(rep, c.xmin - c.hh, c.xmax + c.hh, c.ymin - c.hw, c.ymax + c.hw);
}

// The base stays on the content's lowest line.
void DrawTriangle(QEL2DCustomRep& rep, const Content& c) {
  // For example, hw 3 and hh 1 give s=2, which widens the base by 2 on each side and raises the
  // apex 2 above the content.
  const double s = (c.hw + c.hh) / 2;
  Polygon(rep, {{c.xmin - s, c.ymin}, {c.xmax + s, c.ymin}, {c.cx, c.ymax + s}});
  QELDrwAddBound(rep, c.xmin - s, c.xmax + s, c.ymin, c.ymax + s);
}

void DrawFlagRight(QEL2DCustomRep& rep, const Content& c) {
  // The point sits hh past the content's right edge at mid-height, and the other three sides keep
  // the margin.
  const double bottom = c.ymin - kMargin, top = c.ymax + kMargin;
  Polygon(rep, {{c.xmin - kMargin, bottom},
                {c.xmin - kMargin, top},
                {c.xmax, top},
                {c.xmax + c.hh, c.cy},
                {c.xmax, bottom}});
  QELDrwAddBound(rep, c.xmin - kMargin, c.xmax + c.hh, bottom, top);
}

void DrawFlagLeft(QEL2DCustomRep& rep, const Content& c) {
  // Mirror of the right flag: the point is hh left of the content, and the margin is on the right.
  const double bottom = c.ymin - kMargin, top = c.ymax + kMargin;
  Polygon(rep, {{c.xmin, bottom},
                {c.xmin - c.hh, c.cy},
                {c.xmin, top},
                {c.xmax + kMargin, top},
                {c.xmax + kMargin, bottom}});
  QELDrwAddBound(rep, c.xmin - c.hh, c.xmax + kMargin, bottom, top);
}

void DrawFlagBoth(QEL2DCustomRep& rep, const Content& c) {
  // Points on both sides with no side margin; only the top and bottom keep it.
  const double bottom = c.ymin - kMargin, top = c.ymax + kMargin;
  Polygon(rep, {{c.xmin, bottom},
                {c.xmin - c.hh, c.cy},
                {c.xmin, top},
                {c.xmax, top},
                {c.xmax + c.hh, c.cy},
                {c.xmax, bottom}});
  QELDrwAddBound(rep, c.xmin - c.hh, c.xmax + c.hh, bottom, top);
}

void DrawOblong(QEL2DCustomRep& rep, const Content& c) {
  // The end arcs' radius equals hh plus the margin, so their tips meet the straight lines drawn at
  // ymin−margin and ymax+margin.
  const double radius = std::fabs(c.hh + kMargin);
  Arc(rep, c.xmax, c.cy, radius, -QELPI / 2, QELPI / 2);
  Arc(rep, c.xmin, c.cy, radius, QELPI / 2, -QELPI / 2);
  Line(rep, c.xmin, c.ymin - kMargin, c.xmax, c.ymin - kMargin);
  Line(rep, c.xmin, c.ymax + kMargin, c.xmax, c.ymax + kMargin);
  QELDrwAddBound(rep, c.xmin - radius, c.xmax + radius, c.ymin - kMargin, c.ymax + kMargin);
}

void DrawEllipse(QEL2DCustomRep& rep, const Content& c) {
  // For example, hw 3 and hh 1 give k=1 and semi-axes a=4 and b=2.
  const double k = (c.hw + c.hh) / 4, a = c.hw + k, b = c.hh + k;
  QELDrwAddGP<QEL2DArcEllipseGP>(rep, QELDrwDefaultPrimitiveSet(), QELMathPoint2D(c.cx, c.cy), a, b,
                                 0., 2 * QELPI, 0., 0, 0);
  QELDrwAddBound(rep, c.cx - a, c.cx + a, c.cy - b, c.cy + b);
}

using DrawShape = void (*)(QEL2DCustomRep&, const Content&);
// By frame type, from RECTANGLE to ELLIPSE.
const DrawShape shapes[] = {DrawRectangle, DrawSquare,   DrawCircle,    DrawScoredCircle,
                            DrawDiamond,   DrawTriangle, DrawFlagRight, DrawFlagLeft,
                            DrawFlagBoth,  DrawOblong,   DrawEllipse};

}  // namespace

// The attribute is optional and is applied only after the primitives exist.
QELDrwAnnFrameRep::QELDrwAnnFrameRep(float xmin, float xmax, float ymin, float ymax, int frameType,
                                     const QELLineicGraphicAttribut* attribut) {
  IdAnnRepTrace().TraPrint(">>>QELDrwAnnFrameRep::QELDrwAnnFrameRep()\n");
  CreateGP(xmin, xmax, ymin, ymax, frameType);
  if (attribut) SetGraphicAttribut(*attribut);
}

QELDrwAnnFrameRep::~QELDrwAnnFrameRep() {
  IdAnnRepTrace().TraPrint(">>>QELDrwAnnFrameRep::~QELDrwAnnFrameRep()\n");
}

void QELDrwAnnFrameRep::CreateGP(float xmin, float xmax, float ymin, float ymax, int frameType) {
  IdAnnRepTrace().TraPrint(">>>QELDrwAnnFrameRep::CreateGP\n");
  // Any other type leaves the rep empty. The shape table is indexed by frameType − RECTANGLE, so
  // its order must follow the frame types.
  if (frameType < RECTANGLE || frameType > ELLIPSE) return;
  // Content without a place has no frame.
  for (float value : {xmin, xmax, ymin, ymax})
    if (!std::isfinite(value)) return;
  shapes[frameType - RECTANGLE](*this, Content(xmin, xmax, ymin, ymax));
}

// Applies the lineic style to the whole rep through QELDrwApplyLineicStyle.
void QELDrwAnnFrameRep::SetGraphicAttribut(const QELLineicGraphicAttribut& attribut) {
  QELDrwApplyLineicStyle(*this, attribut);
}
