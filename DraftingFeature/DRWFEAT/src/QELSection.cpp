/*
 * A section extension storing a sketch, a section type, an unfold flag (Depli) and a rotation
 * side. From the sketch's lines it derives a profile, its direction, a projection plane and
 * per-line unfold transformations. GetProfile returns a newly allocated point array that the
 * caller deletes. GetUnfoldTransformation and GetProjectionPlane both build on GetProfile. Any
 * unreadable line voids the whole profile.
 */
#include "QELSection.h"

#include <cmath>
#include <stdexcept>

#include "QELDrwOperatorSupport.h"
#include "QELIDrwProjectionDriver.h"
#include "QELISection.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELIDrwProjectionDriver.h"
#include "TIE_QELISection.h"

QEL_IMPLEMENT_CLASS(QELSection, QELBaseUnknown, DataExtension, "DraftingFeature", "Section")
QEL_TIE(QELISection, QELSection, 6);
QEL_TIE(QELIDrwProjectionDriver, QELSection, 6);

namespace op = QELDrwOperatorSupport;

HRESULT QELSection::SetSection(const QELISketch_var& sketch, int depli, int type, const QELMathDirection& direction) {
  QELBaseUnknown* self = GetImpl();
  // Type and Depli are written only when the attribute exists, and they are written even when the
  // sketch is null.
  if (op::HasAttribute(self, "Type")) op::SetInteger(self, "Type", type);
  if (sketch) {
    QELISpecObject_var held = op::GetObject(self, "Sketch");
    if (!held || !held->IsEqual(sketch)) op::SetObject(self, "Sketch", sketch);
  }
  if (op::HasAttribute(self, "Depli")) op::SetInteger(self, "Depli", depli);
  // A null sketch is refused only after Type and Depli have already been written.
  if (!sketch) return E_INVALIDARG;
  int side = -1;
  if (!op::SideOfFirstLine(sketch, direction, side)) return E_FAIL;
  return op::SetInteger(self, "Rotation", side);
}

std::vector<double> QELSection::ProfileValues() {
  std::vector<double> values;
  std::vector<op::ProfileLine> lines = op::ProfileLines(GetSketch());
  for (const op::ProfileLine& line : lines) {
    // One unreadable line empties the result, so callers see no profile at all.
    if (!line.readable) return {};
    // Values are flat x,y pairs. For example, two chained lines give 6 values, which make 3
    // points.
    if (values.empty()) values.insert(values.end(), {line.start[0], line.start[1]});
    values.insert(values.end(), {line.end[0], line.end[1]});
  }
  return values;
}

QELSafeArrayVariant* QELSection::GetProfileArray() { return nullptr; }

HRESULT QELSection::GetProfile(int& count, QELMathPoint*& points, int& depli, QELMathDirection& direction) {
  QELISketch_var sketch = GetSketch();
  QELMathPlane plane;
  if (!op::SketchPlane(sketch, plane)) return E_FAIL;
  // A line that cannot be read would leave a hole in the polyline: no profile then.
  std::vector<double> values = ProfileValues();
  // Fewer than 4 values means fewer than two points, which is no segment.
  if (values.size() < 4) return E_FAIL;
  const int n = static_cast<int>(values.size() / 2);
  // The caller owns this array and must release it with delete[].
  points = new QELMathPoint[n];
  count = n;
  for (int i = 0; i < n; ++i) points[i] = plane.EvalPoint(values[2 * i], values[2 * i + 1]);
  // Depli keeps the value passed in when the attribute is absent, and that value is also the read
  // default.
  if (op::HasAttribute(GetImpl(), "Depli")) depli = op::GetInteger(GetImpl(), "Depli", depli);
  QELMathDirection view;
  // The view is the sketch normal crossed with the first segment, flipped when Rotation is
  // negative; a missing Rotation reads as 1.
  if (op::DirectionOf(QELMathPoint(), QELMathPoint() + plane.GetNormal().Cross(points[1] - points[0]), view))
    direction = op::GetInteger(GetImpl(), "Rotation", 1) < 0 ? -view : view;
  return S_OK;
}

QELISketch_var QELSection::GetSketch() { return QELISketch_var(op::GetObject(GetImpl(), "Sketch")); }

HRESULT QELSection::SetType(int type) {
  if (op::HasAttribute(GetImpl(), "Type")) op::SetInteger(GetImpl(), "Type", type);
  return S_OK;
}

int QELSection::GetType() { return op::GetInteger(GetImpl(), "Type", 0); }

QELIView_var QELSection::GetCalloutView() { return QELIView_var(op::GetObject(GetImpl(), "CalloutViewDef")); }

QELListValQELBaseUnknown_var QELSection::GetAsso3DList() {
  QELListValQELBaseUnknown_var list;
  QELISpecObject_var sketch(GetSketch());
  for (const QELISpecObject_var& item : op::GetList(sketch, "Asso3DList")) list.Append(QELBaseUnknown_var(item));
  return list;
}

HRESULT QELSection::AddAsso3D(const QELISpecObject_var&) { return S_OK; }

HRESULT QELSection::GetUnfoldTransformation(const QELBaseUnknown_var& line, QELMathTransformation*& transformation) {
  // Only a 2DLine feature can be unfolded.
  QELSpecObject* given = op::Feature(line);
  if (!given || !given->IsAKindOf("2DLine")) return E_FAIL;
  int count = 0, depli = 0;
  QELMathPoint* points = nullptr;
  QELMathDirection view(1.0, 0.0, 0.0);
  // A section without a profile has nothing to unfold.
  if (FAILED(GetProfile(count, points, depli, view)) || count < 2) return E_FAIL;
  // The points are copied and the array is freed at once, so the early returns below leak nothing.
  std::vector<QELMathPoint> p(points, points + count);
  delete[] points;

  QELMathDirection first, axis;
  // The axis is perpendicular to both the view and the first segment. Rotating about it lays a
  // segment along the first one.
  if (!op::DirectionOf(p[0], p[1], first) ||
      !op::DirectionOf(QELMathPoint(), QELMathPoint() + view.Cross(first), axis))
    return E_FAIL;

  int k = 1;
  std::vector<op::ProfileLine> lines = op::ProfileLines(GetSketch());
  // k is the 1-based index of the given line. Because every line is readable, line k runs from
  // p[k-1] to p[k].
  for (int i = 0; i < static_cast<int>(lines.size()); ++i)
    if (lines[i].element && lines[i].element->IsEqual(line)) {
      k = i + 1;
      break;
    }
  // The first line, a line not found (k stays 1) or a line past the profile gets the identity.
  if (k == 1 || k >= count) {
    transformation = new QELMathTransformation();
    return S_OK;
  }

  // R(j) turns segment j about its start point until it runs along the first segment;
  // a null segment has no direction and is left as it is.
  auto turn = [&](int j) {
    QELMathDirection along;
    if (!op::DirectionOf(p[j - 1], p[j], along)) return QELMathTransformation();
    // This is the signed angle from the first segment to this one about the axis, taken with atan2
    // of sine and cosine. For example, a segment at a quarter turn gives π/2, which the rotation
    // undoes with -π/2.
    const double angle = std::atan2(first.Cross(along).Dot(axis), first.Dot(along));
    return QELMathTransformation::Rotation(p[j - 1], axis, -angle);
  };
  QELMathVector shift;
  // Turning segment j about its start moves its end by this amount. Summing segments 2 to k-1
  // gives where line k's start lands once the profile is unfolded; for k=3 only segment 2 counts.
  for (int j = 2; j <= k - 1; ++j) shift += (turn(j) * p[j]) - p[j];
  // Line k is turned about its own start and then shifted. The caller owns the new transformation.
  transformation = new QELMathTransformation(QELMathTransformation(shift) * turn(k));
  return S_OK;
}

QELMathPlane QELSection::GetProjectionPlane() {
  QELMathPlane plane;
  if (!op::SketchPlane(GetSketch(), plane)) return QELMathPlane();
  int count = 0, depli = 0;
  QELMathPoint* points = nullptr;
  QELMathDirection view(1.0, 0.0, 0.0);
  if (FAILED(GetProfile(count, points, depli, view))) return QELMathPlane();
  std::vector<QELMathPoint> p(points, points + count);
  delete[] points;
  QELMathDirection along;
  // With no first segment there is nothing to turn about, and the default plane is returned.
  if (count < 2 || !op::DirectionOf(p[0], p[1], along)) return QELMathPlane();
  // This is the same quarter turn about the first segment as the projection uses, with its sign
  // taken from the view side.
  const double degrees = along.Cross(view).Dot(plane.GetNormal()) > 0.0 ? 90.0 : -90.0;
  try {
    return QELMathTransformation::RotationInDegrees(plane.GetOrigin(), along, degrees) * plane;
  } catch (const std::domain_error&) {
    return QELMathPlane();
  }
}
