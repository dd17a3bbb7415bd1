// The symbol primitives: arrow heads, symbols and paper-sized markers.
#include <cmath>
#include <stdexcept>

#include "QEL2DArrowSymbolGP.h"
#include "QEL2DMarkerGP.h"
#include "QEL2DSymbolGP.h"
#include "QELGPInput.h"
#include "QELMathBox2D.h"
#include "QELRender.h"
#include "QELSymbolShape.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

QELMathVector2D Turn(const QELMathVector2D& v, double angle) {
  // Turns v counter-clockwise by an angle in radians.
  return {v.GetX() * std::cos(angle) - v.GetY() * std::sin(angle), v.GetX() * std::sin(angle) + v.GetY() * std::cos(angle)};
}
}  // namespace

QEL2DArrowSymbolGP::QEL2DArrowSymbolGP(const QELMathPoint2D& tip, const QELMathVector2D& direction, double size,
                                       double angle, int type, int option)
    : _tip(tip), _direction(direction), _size(size), _angle(angle), _type(type), _option(option) {
  for (double value : {tip.GetX(), tip.GetY(), direction.GetX(), direction.GetY(), size, angle})
    QELCheckFinite(value, "QEL2DArrowSymbolGP");
  // The type is checked here so that Draw handles exactly 14 to 17.
  if (type < 14 || type > 17) throw std::invalid_argument("QEL2DArrowSymbolGP: arrow types are 14 to 17");
  if (direction.IsNull()) throw std::invalid_argument("QEL2DArrowSymbolGP: null direction");
  // The unit direction makes _size the length of each barb.
  _direction.Normalize();
}

void QEL2DArrowSymbolGP::Draw(QELRender& render) const {
  QELMathVector2D back = -_direction * _size;
  // The barbs run back from the tip, turned by plus and minus the angle in radians. With direction
  // (1, 0), size 2 and angle pi/6, they end at the tip plus (-1.732, -1) and plus (-1.732, 1).
  QELMathPoint2D left = _tip + Turn(back, _angle), right = _tip + Turn(back, -_angle);
  // Type 14 draws two open strokes, 15 a closed outline and 16 a filled triangle.
  if (_type == 14) render.DrawPolyline({left, _tip, right}, 0, 0);
  if (_type == 15 || _type == 16) render.DrawPolyline({left, _tip, right}, 1, _type == 16);
  if (_type == 17) {
    // Type 17 is a single tick of length _size through the tip, at 45 degrees to the direction.
    QELMathVector2D tick = Turn(_direction, kPi / 4) * (_size / 2);
    render.DrawPolyline({_tip - tick, _tip + tick}, 0, 0);
  }
}

void QEL2DArrowSymbolGP::GetBoundingBox(QELMathBox2D& box) const {
  box = QELMathBox2D();
  box.AddInside(_tip);
  QELMathVector2D back = -_direction * _size;
  box.AddInside(_tip + Turn(back, _angle));
  box.AddInside(_tip + Turn(back, -_angle));
  // The box always holds the tip and both barb ends, plus the tick's ends for type 17.
  if (_type == 17) {
    QELMathVector2D tick = Turn(_direction, kPi / 4) * (_size / 2);
    box.AddInside(_tip - tick);
    box.AddInside(_tip + tick);
  }
}

QEL2DSymbolGP::QEL2DSymbolGP(const QELMathPoint2D& position, double size, int type, int option)
    : _position(position), _size(size), _type(type), _option(option) {
  for (double value : {position.GetX(), position.GetY(), size}) QELCheckFinite(value, "QEL2DSymbolGP");
  // A size of 0 is accepted.
  if (size < 0) throw std::invalid_argument("QEL2DSymbolGP: negative size");
}

void QEL2DSymbolGP::Draw(QELRender& render) const {
  for (const QELSymbolStroke& stroke : QELSymbolShape(_type)) {
    // A stroke with no points stands for a full circle whose diameter is the symbol's size.
    if (stroke.points.empty()) {
      render.DrawArc(_position, {_size / 2, 0}, {0, _size / 2}, 0, 2 * kPi, stroke.filled);
      continue;
    }
    std::vector<QELMathPoint2D> points;
    // Shape points are in units of the size and are placed relative to the position.
    for (const QELMathPoint2D& p : stroke.points) points.push_back(_position + QELMathVector2D(p.GetX(), p.GetY()) * _size);
    render.DrawPolyline(points, stroke.closed, stroke.filled);
  }
}

void QEL2DSymbolGP::GetBoundingBox(QELMathBox2D& box) const {
  box = QELMathBox2D();
  // A square of side _size centred on the position.
  box.AddInside(_position - QELMathVector2D(_size / 2, _size / 2));
  box.AddInside(_position + QELMathVector2D(_size / 2, _size / 2));
}

QEL2DMarkerGP::QEL2DMarkerGP(const float* points, int count, int symbolType)
    : _points(QELReadPoints(points, count, 1, "QEL2DMarkerGP")), _type(symbolType) {}

void QEL2DMarkerGP::Draw(QELRender& render) const {
  // Every point gets the same symbol at the fixed paper size kPaperSize, whatever the view's
  // scale.
  for (const QELMathPoint2D& point : _points) render.DrawPaperSymbol(point, _type, kPaperSize);
}

// The markers' size is on the paper: the box holds their points.
void QEL2DMarkerGP::GetBoundingBox(QELMathBox2D& box) const {
  box = QELMathBox2D();
  for (const QELMathPoint2D& point : _points) box.AddInside(point);
}
