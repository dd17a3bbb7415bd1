/*
 * Maps 2D representations onto the sheet and hands the results to the Emit methods. Draw starts
 * the walk at the root rep. AcceptRep and AcceptGPSet decide whether to draw and select the rep,
 * the attribute set and the reference code, with AcceptRep also applying the culling box. A matrix
 * stack, composed on each push, maps model points to the sheet. BeginChildren and EndChildren
 * track the open bags used to decide highlighting. Sizes given on paper skip the matrix's scale.
 */
#include "QELRender.h"

#include <cmath>
#include <stdexcept>

#include "QEL2DGeometricTextGP.h"
#include "QEL2DRep.h"
#include "QEL3x3Matrix.h"
#include "QELSymbolShape.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// Takes the 2 × 2 linear part from the upper-left coefficients and the translation from the third
// column.
QELMathTransformation2D FromMatrix(const QEL3x3Matrix& m) {
  return {m.GetCoef(1, 1), m.GetCoef(1, 2), m.GetCoef(2, 1), m.GetCoef(2, 2),
          QELMathVector2D(m.GetCoef(1, 3), m.GetCoef(2, 3))};
}

// Boxes that only touch at an edge still count as overlapping.
bool Overlap(const QELMathBox2D& a, const QELMathBox2D& b) {
  return a.GetLow().GetX() <= b.GetHigh().GetX() && b.GetLow().GetX() <= a.GetHigh().GetX() &&
         a.GetLow().GetY() <= b.GetHigh().GetY() && b.GetLow().GetY() <= a.GetHigh().GetY();
}
}  // namespace

// The stack starts with one matrix, which PopMatrix never removes.
QELRender::QELRender() : _matrices(1) {}
QELRender::~QELRender() = default;

void QELRender::Draw(QEL2DRep& root) { root.DrawShading(*this, 0); }

int QELRender::AcceptRep(QEL2DRep& rep, const QELGraphicAttributeSet& set, const QELMathBox2D& bound, int infinite) {
  // A hidden rep, or a bound outside the culling box, returns 0 and leaves the current rep as it
  // was.
  if (!rep.IsShown() || !IsVisible(bound, infinite)) return 0;
  _rep = &rep;
  // Both the rep's set and the current set restart from the rep's attributes, and the reference
  // code goes back to 0.
  _repSet = _set = set;
  _code = 0;
  return 1;
}

int QELRender::IsVisible(const QELMathBox2D& bound, int infinite) const {
  // Infinite or empty bounds, or an empty culling box, mean no culling.
  if (infinite || bound.IsEmpty() || _culling.IsEmpty()) return 1;
  QELMathBox2D sheet;
  const QELMathPoint2D& low = bound.GetLow();
  const QELMathPoint2D& high = bound.GetHigh();
  // All four corners are mapped, because under a rotation the sheet extent depends on every
  // corner.
  for (const QELMathPoint2D& corner : {low, high, QELMathPoint2D(low.GetX(), high.GetY()), QELMathPoint2D(high.GetX(), low.GetY())})
    sheet.AddInside(ToSheet(corner));
  return Overlap(sheet, _culling) ? 1 : 0;
}

int QELRender::AcceptGPSet(const QELGraphicAttributeSet& set, int referenceCode) {
  if (set.IsHidden()) return 0;
  _set = set;
  _code = referenceCode;
  return 1;
}

void QELRender::PushMatrix(const QEL3x3Matrix& matrix) { PushMatrix(FromMatrix(matrix)); }

// The new matrix is multiplied on the right, so it acts on points before the matrices already
// pushed.
void QELRender::PushMatrix(const QELMathTransformation2D& matrix) { _matrices.push_back(GetCurrentMatrix() * matrix); }

void QELRender::PopMatrix() {
  if (_matrices.size() < 2) throw std::logic_error("QELRender::PopMatrix: no matrix pushed");
  _matrices.pop_back();
}

void QELRender::BeginChildren(QEL2DRep& bag) { _bags.push_back(&bag); }

void QELRender::EndChildren() {
  if (_bags.empty()) throw std::logic_error("QELRender::EndChildren: no bag open");
  _bags.pop_back();
  // Clearing the rep makes highlighting after a bag depend only on the bags still open.
  _rep = nullptr;
}

int QELRender::IsHighlighting() const {
  if (_rep && _rep->IsHighlighted()) return 1;
  for (QEL2DRep* bag : _bags)
    if (bag->IsHighlighted()) return 1;
  return 0;
}

void QELRender::DrawPolyline(const std::vector<QELMathPoint2D>& points, int closed, int filled) {
  std::vector<QELMathPoint2D> sheet;
  sheet.reserve(points.size());
  for (const QELMathPoint2D& point : points) sheet.push_back(ToSheet(point));
  EmitPolyline(sheet, closed, filled);
}

void QELRender::DrawArc(const QELMathPoint2D& centre, const QELMathVector2D& u, const QELMathVector2D& v,
                        double start, double end, int filled) {
  const QELMathTransformation2D& m = GetCurrentMatrix();
  while (end < start) end += 2.0 * kPi;
  EmitArc({m * centre, m * u, m * v, start, end}, filled);
}

void QELRender::DrawText(const QEL2DGeometricTextGP& text) {
  const QELMathTransformation2D& m = GetCurrentMatrix();
  bool paper = text.IsPaperSized() != 0;
  // The height follows the matrix's area scale: a uniform scale of 2 has determinant 4 and doubles
  // the height. Paper-sized text keeps its height and angle.
  double scale = paper ? 1.0 : std::sqrt(std::fabs(m.Determinant()));
  // The turn is the angle of the matrix's first column.
  double turn = paper ? 0.0 : std::atan2(m.GetCoef(2, 1), m.GetCoef(1, 1));
  QELRenderText out;
  out.characters = text.GetCharacters();
  out.font = text.GetFont();
  out.height = text.GetHeight() * scale;
  out.angle = text.GetAngle() * kPi / 180.0 + turn;
  out.widthScale = text.GetWidthScale();
  out.slant = text.GetSlant();
  std::vector<QELMathPoint2D> origins = text.GetCharacterOrigins();
  QELMathPoint2D anchor = ToSheet(text.GetPosition());
  for (const QELMathPoint2D& origin : origins) {
    QELMathVector2D offset = origin - text.GetPosition();
    // Paper-sized text keeps its character offsets unscaled around the mapped anchor, while other
    // text maps each origin.
    out.origins.push_back(paper ? anchor + offset : ToSheet(origin));
  }
  EmitText(out);
}

void QELRender::DrawPaperSymbol(const QELMathPoint2D& at, int symbolType, double paperSize) {
  QELMathPoint2D centre = ToSheet(at);
  // Strokes are scaled by the paper size around the mapped centre and ignore the matrix's scale
  // and turn.
  for (const QELSymbolStroke& stroke : QELSymbolShape(symbolType)) {
    if (stroke.points.empty()) {
      // An empty point list stands for a circle whose diameter is the paper size.
      QELMathVector2D u(paperSize / 2, 0), v(0, paperSize / 2);
      EmitArc({centre, u, v, 0.0, 2.0 * kPi}, stroke.filled);
      continue;
    }
    std::vector<QELMathPoint2D> sheet;
    for (const QELMathPoint2D& p : stroke.points) sheet.push_back(centre + QELMathVector2D(p.GetX(), p.GetY()) * paperSize);
    EmitPolyline(sheet, stroke.closed, stroke.filled);
  }
}

size_t QELRenderPixels::GetByteCount() const {
  size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  // Bits images hold one pixel per bit, rounded up, so 10 × 1 pixels take 2 bytes. Otherwise kind
  // is the bytes per pixel.
  return kind == Bits ? (count + 7) / 8 : count * static_cast<size_t>(kind);
}

void QELRender::DrawImage(const QELMathPoint2D& anchor, double pixelWidth, double pixelHeight,
                          const QELRenderPixels& pixels, int offsetX, int offsetY, int paperSized) {
  if (pixels.width <= 0 || pixels.height <= 0 || !pixels.data)
    throw std::invalid_argument("QELRender::DrawImage: empty image");
  if (!std::isfinite(pixelWidth) || !std::isfinite(pixelHeight) || !(pixelWidth > 0) || !(pixelHeight > 0))
    throw std::invalid_argument("QELRender::DrawImage: pixel sizes must be finite and above 0");
  const QELMathTransformation2D& m = GetCurrentMatrix();
  QELMathVector2D x(pixelWidth, 0), y(0, pixelHeight);
  // Paper-sized images keep their pixel steps as given. The offsets shift the origin by whole
  // pixel steps.
  if (!paperSized) x = m * x, y = m * y;
  EmitImage({ToSheet(anchor) + x * offsetX + y * offsetY, x, y, pixels});
}

void QELRender::DrawTessellatedArea(const float* coords, int nbPoints, int mode, int count, const int* second,
                                    const int* first, const int* third, int /*flag*/) {
  // Only mode 1 draws anything. Other modes and an empty count draw nothing.
  if (count <= 0 || mode != 1) return;
  if (!coords || !first || !second || !third) throw std::invalid_argument("QELRender::DrawTessellatedArea: null array");
  std::vector<QELMathPoint2D> corners;
  for (int i = 0; i < count; ++i) {
    // Corners are taken in the order first, second, third, even though the parameters list second
    // before first.
    for (int index : {first[i], second[i], third[i]}) {
      if (index < 0 || index >= nbPoints) throw std::out_of_range("QELRender::DrawTessellatedArea: point index");
      corners.push_back(ToSheet(QELMathPoint2D(coords[2 * index], coords[2 * index + 1])));
    }
  }
  EmitTriangles(corners);
}

void QELRender::EmitTriangles(const std::vector<QELMathPoint2D>& corners) {
  // Each complete triple becomes a closed, filled polyline. One or two leftover corners are
  // skipped.
  for (size_t i = 0; i + 2 < corners.size(); i += 3) EmitPolyline({corners[i], corners[i + 1], corners[i + 2]}, 1, 1);
}
