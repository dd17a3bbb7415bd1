// Reps of a single primitive: line, point, arc and polygon.
#include "QEL2DArcCircleGP.h"
#include "QEL2DArcCircleRep.h"
#include "QEL2DLineGP.h"
#include "QEL2DLineRep.h"
#include "QEL2DMarkerGP.h"
#include "QEL2DPointRep.h"
#include "QEL2DPolygonRep.h"
#include "QELMathBox2D.h"

namespace {
// The rep takes the primitive, and its bound grows by the primitive's box. Without that, Accept
// would see an empty bound for these reps.
void AddWithBound(QEL2DCustomRep& rep, QELGraphicPrimitive* primitive) {
  rep.AddGP(primitive);
  QELMathBox2D box;
  primitive->GetBoundingBox(box);
  rep.AddBoundingElement(box);
}
}  // namespace

// The four floats are x1, y1, x2, y2. Draw mode 1 draws them as an open polyline of two points.
QEL2DLineRep::QEL2DLineRep(const float points[4]) { AddWithBound(*this, new QEL2DLineGP(points, 2, 1, 0)); }

QEL2DLineRep::QEL2DLineRep(const QELMathPoint2D& start, const QELMathPoint2D& end) {
  const float points[4] = {static_cast<float>(start.GetX()), static_cast<float>(start.GetY()),
                           static_cast<float>(end.GetX()), static_cast<float>(end.GetY())};
  AddWithBound(*this, new QEL2DLineGP(points, 2, 1, 0));
}

QEL2DPointRep::QEL2DPointRep(const QELMathPoint2D& point, int symbolType) {
  const float xy[2] = {static_cast<float>(point.GetX()), static_cast<float>(point.GetY())};
  // One marker. Its box holds only the point, because the marker's size is set on the paper.
  AddWithBound(*this, new QEL2DMarkerGP(xy, 1, symbolType));
}

QEL2DArcCircleRep::QEL2DArcCircleRep(const QELMathPoint2D& centre, double radius, double start, double end, int fill,
                                     int option) {
  AddWithBound(*this, new QEL2DArcCircleGP(centre, radius, start, end, fill, option));
}

QEL2DPolygonRep::QEL2DPolygonRep(const float* points, int count, int closeMode) {
  // A non-zero closeMode selects draw mode 2 (closed); zero selects 1 (open).
  AddWithBound(*this, new QEL2DLineGP(points, count, 1, closeMode ? 2 : 1));
}
