/*
 * A projection extension that keeps a sketch, a rotation side and a callout view on its feature.
 * From the sketch's lines it derives a profile polyline, its view direction and a projection
 * plane. SetProjection stores the sketch and the side. GetProfilePointCount sizes the buffer that
 * GetProfile fills, and GetProjectionPlane calls the two in that order.
 */
#include "QELProjectionExt.h"

#include <stdexcept>
#include <vector>

#include "QELDrwOperatorSupport.h"
#include "QELIDrwProjectionDriver.h"
#include "QELIProjection.h"
#include "QELMathTransformation.h"
#include "QELTie.h"
#include "TIE_QELIDrwProjectionDriver.h"
#include "TIE_QELIProjection.h"

QEL_IMPLEMENT_CLASS(QELProjectionExt, QELBaseUnknown, DataExtension, "DraftingFeature", "Projection")
QEL_TIE(QELIProjection, QELProjectionExt, 6);
QEL_TIE(QELIDrwProjectionDriver, QELProjectionExt, 6);

namespace op = QELDrwOperatorSupport;

HRESULT QELProjectionExt::SetProjection(const QELISketch_var& sketch, const QELMathDirection& direction) {
  QELBaseUnknown* self = GetImpl();
  // The sketch is rewritten only when the attribute exists and the held sketch differs from the
  // given one.
  if (op::HasAttribute(self, "Sketch")) {
    QELISpecObject_var held = op::GetObject(self, "Sketch");
    if (sketch && (!held || !held->IsEqual(sketch))) op::SetObject(self, "Sketch", sketch);
  }
  int side = -1;
  // A null sketch is refused only here, after the held sketch has been left as it was.
  if (!sketch) return E_INVALIDARG;
  if (!op::SideOfFirstLine(sketch, direction, side)) return E_FAIL;
  return op::SetInteger(self, "Rotation", side);
}

int QELProjectionExt::GetProfilePointCount() {
  int readable = 0;
  for (const op::ProfileLine& line : op::ProfileLines(GetSketch()))
    if (line.readable) ++readable;
  // n readable lines make n+1 points; for example, 3 lines give 4. No readable line gives 0 rather
  // than 1.
  return readable ? readable + 1 : 0;
}

HRESULT QELProjectionExt::GetProfile(QELMathPoint* points, QELMathDirection& direction) {
  if (!points) return E_INVALIDARG;
  QELISketch_var sketch = GetSketch();
  QELMathPlane plane;
  if (!op::SketchPlane(sketch, plane)) return E_FAIL;
  int count = 0;
  for (const op::ProfileLine& line : op::ProfileLines(sketch)) {
    if (!line.readable) continue;
    // The first readable line adds its start as well; each later one adds only its end, so the
    // lines are taken as chained end to start.
    if (count == 0) points[count++] = plane.EvalPoint(line.start[0], line.start[1]);
    points[count++] = plane.EvalPoint(line.end[0], line.end[1]);
  }
  // With fewer than two points there is no segment, so direction keeps the value passed in.
  if (count < 2) return S_OK;
  QELMathDirection view;
  // The view is the sketch normal crossed with the first segment. A negative Rotation flips it,
  // and a missing Rotation reads as 1, which keeps it.
  if (op::DirectionOf(QELMathPoint(), QELMathPoint() + plane.GetNormal().Cross(points[1] - points[0]), view))
    direction = op::GetInteger(GetImpl(), "Rotation", 1) < 0 ? -view : view;
  return S_OK;
}

QELISketch_var QELProjectionExt::GetSketch() { return QELISketch_var(op::GetObject(GetImpl(), "Sketch")); }

QELIView_var QELProjectionExt::GetCalloutView() { return QELIView_var(op::GetObject(GetImpl(), "CalloutViewDef")); }

QELMathPlane QELProjectionExt::GetProjectionPlane() {
  QELMathPlane plane;
  if (!op::SketchPlane(GetSketch(), plane)) return QELMathPlane();
  // Room for the whole profile: a projection sketch may hold more than its one line.
  const int count = GetProfilePointCount();
  // Fewer than two points give no first segment to turn about.
  if (count < 2) return QELMathPlane();
  std::vector<QELMathPoint> points(count);
  QELMathDirection view(1.0, 0.0, 0.0);
  if (FAILED(GetProfile(points.data(), view))) return QELMathPlane();
  QELMathDirection along;
  if (!op::DirectionOf(points[0], points[1], along)) return QELMathPlane();
  // The plane is turned a quarter turn about the first segment. The sign is positive when along ×
  // view points along the sketch normal.
  const double degrees = along.Cross(view).Dot(plane.GetNormal()) > 0.0 ? 90.0 : -90.0;
  // A rotation that cannot be built yields the default plane, like every other failure here.
  try {
    return QELMathTransformation::RotationInDegrees(plane.GetOrigin(), along, degrees) * plane;
  } catch (const std::domain_error&) {
    return QELMathPlane();
  }
}
