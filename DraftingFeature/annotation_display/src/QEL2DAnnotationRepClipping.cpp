// The clippable curves of the entity, cut by its polygons: only what lies outside every
// polygon is drawn, with the attributes and reference code of its curve.
#include <cmath>
#include <stdexcept>

#include "ComputeArcBoundingBox.h"
#include "QEL2DAnnotationClipping.h"
#include "QEL2DAnnotationRep.h"
#include "QEL2DArcCircleGP.h"
#include "QEL2DLineGP.h"
#include "QELElderDisplayRoutines.h"
#include "QELTrace.h"

namespace {

// Same element type codes as the display list readers use.
constexpr int PolylineType = 1, ArcType = 2;

// An element of the engine in the representation's frame; false for one that takes no
// part in the clipping (a sampled curve, too few values).
bool ToClipElement(int type, const std::vector<double>& values,
                   QEL2DAnnotationClipping::Element& element) {
  // A trailing odd value is dropped; for example, five values give two points.
  if (type == PolylineType) {
    const std::size_t count = values.size() / 2;
    if (count < 2) return false;
    std::vector<double> xy(values.begin(), values.begin() + 2 * count);
    QELDrwPtTransform().ApplyToPolyLine(static_cast<int>(count), xy.data());
    for (std::size_t i = 0; i < count; ++i) element.polyline.emplace_back(xy[2 * i], xy[2 * i + 1]);
    return true;
  }
  // An arc needs five finite values: centre, radius, start and end angle. It is unwrapped before
  // the transform so the end lies past the start, and again after because the transform can move
  // the angles.
  if (type != ArcType || values.size() < 5) return false;
  double v[5] = {values[0], values[1], values[2], values[3], values[4]};
  for (double x : v)
    if (!std::isfinite(x)) return false;
  QEL2DAnnotationRep::UnwrapArc(v);
  QELDrwPtTransform().ApplyToCircle(v);
  QEL2DAnnotationRep::UnwrapArc(v);
  element.isArc = true;
  element.arc = {v[0], v[1], v[2], v[3], v[4]};
  return true;
}

}  // namespace

// Gathers the elements of each curve that tcvcoe flags as clippable, then every polygon, and draws
// only the pieces that Compute returns. GenerateCurvesGP skips these curves, so they appear only
// through this path.
void QEL2DAnnotationRep::Clipping() {
  Trace().TraPrint("QEL2DAnnotationRep::Clipping");
  QEL2DAnnotationClipping clipping;
  int clippable = 0;
  for (int i = 1; i <= _counts[1]; ++i) {
    int kind = CurveKind, flag = 0;
    tcvcoe(&kind, &i, &flag);
    if (!flag) continue;
    ++clippable;
    for (int e = 1, n = ElementCount(CurveKind, i); e <= n; ++e) {
      const Element read = ReadElement(CurveKind, i, e);
      QEL2DAnnotationClipping::Element element;
      if (ToClipElement(read.type, read.values, element)) clipping.AddCurveElement(i, element);
    }
  }
  // Without any clippable curve the polygons are not even read.
  if (clippable == 0) return;
  for (int n = 1; n <= _counts[2]; ++n) {
    std::vector<QEL2DAnnotationClipping::Element> polygon;
    for (int e = 1, count = ElementCount(PolygonKind, n); e <= count; ++e) {
      const Element read = ReadElement(PolygonKind, n, e);
      QEL2DAnnotationClipping::Element element;
      if (ToClipElement(read.type, read.values, element)) polygon.push_back(std::move(element));
    }
    // A polygon with no usable element is left out rather than added empty.
    if (!polygon.empty()) clipping.AddPolygon(polygon);
  }
  std::vector<QEL2DAnnotationClipping::Piece> drawn;
  if (!clipping.Compute(drawn)) return;  // no container: the clippable curves stay undrawn
  for (const QEL2DAnnotationClipping::Piece& piece : drawn) AddPiece(piece);
}

// Builds a line or arc primitive for a clipped piece and takes its attributes and reference code
// from the curve the piece came from. A constructor that throws invalid_argument drops the piece
// before any attribute set is made.
void QEL2DAnnotationRep::AddPiece(const QEL2DAnnotationClipping::Piece& piece) {
  QELGraphicPrimitive* primitive = nullptr;
  QELMathBox2D box;
  try {
    if (piece.isArc) {
      const auto& a = piece.arc;
      primitive = new QEL2DArcCircleGP(QELMathPoint2D(a.cx, a.cy), a.radius, a.start, a.end, 0, 0);
      const QEL2DBoundingBox arcBox = ComputeArcBoundingBox(
          static_cast<float>(a.cx), static_cast<float>(a.cy), static_cast<float>(a.radius),
          static_cast<float>(a.start), static_cast<float>(a.end));
      float xmin, xmax, ymin, ymax;
      arcBox.GetParameters(xmin, xmax, ymin, ymax);
      // An empty arc box leaves the default box, which is still passed to UpdateBound.
      if (!arcBox.IsEmpty())
        box = QELMathBox2D(QELMathPoint2D(xmin, ymin), QELMathPoint2D(xmax, ymax));
    } else {
      const float xy[4] = {
          static_cast<float>(piece.start.GetX()), static_cast<float>(piece.start.GetY()),
          static_cast<float>(piece.end.GetX()), static_cast<float>(piece.end.GetY())};
      primitive = new QEL2DLineGP(xy, 2, 1, 0);
      box.AddInside(piece.start);
      box.AddInside(piece.end);
    }
  } catch (const std::invalid_argument&) {
    return;
  }
  AddGP(CurveKind, primitive, GetGraphicAttributes(CurveKind, piece.entity),
        EntityCode(CurveKind, piece.entity));
  UpdateBound(box);
}
