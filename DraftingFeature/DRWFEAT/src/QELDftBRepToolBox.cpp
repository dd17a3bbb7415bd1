#include "QELDftBRepToolBox.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "QELAnn2DGeometry.h"
#include "QELAnnCircle2D.h"
#include "QELAnnEllipse2D.h"
#include "QELAnnLine2D.h"
#include "QELAnnExpertServices.h"
#include "QELCell.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELDrwTolerance.h"
#include "QELIDrawItem.h"
#include "QELIDrwEltInView.h"
#include "QELIGenerSpec.h"
#include "QELIView.h"
#include "QELMathBox.h"
#include "QELMathConstants.h"
#include "QELMathTransformation.h"
#include "QELSurface.h"

namespace {

// The characteristic wire of a face: its kind and its axis (the normal of a plane).
struct FaceWire {
  int kind = 0;
  QELMathPoint origin;
  QELMathVector axis;
};

template <class S>
bool AxisOf(QELSurface* surface, int kind, FaceWire& wire) {
  auto* typed = dynamic_cast<S*>(surface);
  if (!typed) return false;
  QELAxis axis = typed->GetAxis();
  wire = {kind, axis.origin, axis.third.AsVector()};
  return true;
}

// Only canonical faces can be analysed: the geometry does not recognise general
// surfaces of revolution, so kind 6 never comes out of a face here.
bool MakeWire(QELFace* face, FaceWire& wire) {
  QELSurface* surface = face ? face->GetSurface() : nullptr;
  if (!surface) return false;
  return AxisOf<QELPlane>(surface, 1, wire) || AxisOf<QELCylinder>(surface, 2, wire) ||
         AxisOf<QELCone>(surface, 3, wire) || AxisOf<QELSphere>(surface, 4, wire) ||
         AxisOf<QELTorus>(surface, 5, wire);
}

QELAnnViewing ViewingOf(const FaceWire& wire, const QELMathPlane& plane) {
  double along = std::fabs(wire.axis.Dot(plane.GetNormal().AsVector()));
  double tolerance = GetDrwTolerance(DRW_TOL_ANGLE);
  if (along >= 1.0 - tolerance) return QELAnnViewing0;
  if (along <= tolerance) return QELAnnViewing1;
  return QELAnnViewing2;
}

bool IsFamilyMatch(int requested, int kind) {
  return (requested == 6 && kind >= 2 && kind <= 5) || (requested == 0 && kind >= 1 && kind <= 5);
}

QELAnnPoint2D InPlane(const QELMathPlane& plane, const QELMathPoint& point) {
  double u = 0, v = 0;
  plane.GetParams(point, u, v);
  return QELAnnPoint2D(u, v);
}

QELAnn2DGeometry Segment(const QELAnnPoint2D& start, const QELAnnPoint2D& end) {
  return QELAnn2DGeometry(QELAnnLine2D(start, end));
}

// A face analysed as nothing more precise than a general curve.
QELAnn2DGeometry AnyCurve() { return QELAnn2DGeometry(QELAnnCurve2D()); }

// Axial limits of a face of revolution, from its origin along its axis.
void AxialLimits(QELFace* face, int kind, double& start, double& end) {
  QELSurface* surface = face->GetSurface();
  if (kind == 2) {
    dynamic_cast<QELCylinder*>(surface)->GetHeightLimits(start, end);
  } else if (kind == 3) {
    auto* cone = dynamic_cast<QELCone*>(surface);
    cone->GetGeneratrixLimits(start, end);
    start *= std::cos(cone->GetSemiAngle());
    end *= std::cos(cone->GetSemiAngle());
  } else {
    double minor = kind == 5 ? dynamic_cast<QELTorus*>(surface)->GetMinorRadius() : 0.0;
    start = -minor;
    end = minor;
  }
}

double OuterRadius(QELFace* face, int kind) {
  QELSurface* surface = face->GetSurface();
  if (kind == 2) return dynamic_cast<QELCylinder*>(surface)->GetRadius();
  if (kind == 4) return dynamic_cast<QELSphere*>(surface)->GetRadius();
  if (kind == 5) {
    auto* torus = dynamic_cast<QELTorus*>(surface);
    return torus->GetMajorRadius() + torus->GetMinorRadius();
  }
  auto* cone = dynamic_cast<QELCone*>(surface);
  double start = 0, end = 0;
  cone->GetGeneratrixLimits(start, end);
  return std::max(cone->GetRadiusAtLength(start), cone->GetRadiusAtLength(end));
}

// A plane seen edge-on is the segment its box spans along the trace of the face in
// the view plane (the box of a plane face lies in its plane when the face is square
// to the axes, and bounds it otherwise).
QELAnn2DGeometry EdgeOnPlane(QELFace* face, const FaceWire& wire, const QELMathPlane& plane) {
  QELMathVector trace = wire.axis.Cross(plane.GetNormal().AsVector());
  QELMathBox box;
  if (FAILED(face->GetBoundingBox(box)) || box.IsEmpty()) return AnyCurve();
  QELMathPoint corners[8];
  box.GetCorners(corners);
  double low = std::numeric_limits<double>::max(), high = -low;
  QELMathPoint first, last;
  for (const QELMathPoint& p : corners) {
    double t = (p - wire.origin).Dot(trace);
    if (t < low) low = t, first = p;
    if (t > high) high = t, last = p;
  }
  return Segment(InPlane(plane, first), InPlane(plane, last));
}

// The outer circle of a face of revolution seen obliquely: an ellipse whose major axis
// runs across the projected axis and whose minor radius shrinks with the axis's slant.
QELAnn2DGeometry Oblique(const FaceWire& wire, const QELMathPlane& plane, double radius) {
  const QELMathVector2D axis(wire.axis.Dot(plane.GetFirstDirection().AsVector()),
                             wire.axis.Dot(plane.GetSecondDirection().AsVector()));
  const double slant = std::fabs(wire.axis.Dot(plane.GetNormal().AsVector())) / wire.axis.Norm();
  return QELAnn2DGeometry(QELAnnEllipse2D(InPlane(plane, wire.origin), radius, radius * slant,
                                          QELMathDirection2D(-axis.GetY(), axis.GetX())));
}

// The face as seen in the plane: end-on faces of revolution (and spheres from any
// side) are circles, side-on ones their axis limited to the face, oblique ones
// ellipses; a plane seen edge-on is a line, otherwise a general curve.
QELAnn2DGeometry Project(QELFace* face, const FaceWire& wire, const QELMathPlane& plane,
                         QELAnnViewing viewing) {
  if (wire.kind == 1)
    return viewing == QELAnnViewing1 ? EdgeOnPlane(face, wire, plane) : AnyCurve();
  const double radius = OuterRadius(face, wire.kind);
  if (wire.kind == 4 || viewing == QELAnnViewing0)
    return QELAnn2DGeometry(
        QELAnnCircle2D(InPlane(plane, wire.origin), QELMathVector2D(radius, 0.0), 2.0 * QELPI));
  if (viewing == QELAnnViewing2) return Oblique(wire, plane, radius);
  double start = 0, end = 0;
  AxialLimits(face, wire.kind, start, end);
  return Segment(InPlane(plane, wire.origin + wire.axis * start),
                 InPlane(plane, wire.origin + wire.axis * end));
}

}  // namespace

int QELDftBRepToolBox::ChooseFace(QELIDrawItem* item, QELIView* view, QELAnnViewing& viewing,
                                  int& surfaceType, QELListValQELBaseUnknown_var& candidates) {
  candidates.RemoveAll();
  if (!item || !view) return E_FAIL;
  // Placing the faces by their part's assembly transformation needs the product
  // structure, which generated items do not reach yet: faces are checked as they are.
  for (QELFace* face : item->GetProvFaces()) {
    QELAnnViewing requestedViewing = viewing;
    int requestedKind = surfaceType;
    if (CheckOrientation(face, view, nullptr, requestedViewing, requestedKind) == 0)
      candidates.Append(QELBaseUnknown_var(face));
  }
  return candidates.Size() > 0 ? 0 : E_FAIL;
}

int QELDftBRepToolBox::CheckOrientation(QELFace* face, QELIView* view,
                                        const QELMathTransformation* transformation,
                                        QELAnnViewing& viewing, int& surfaceType) {
  return CheckOrientation(face, view, transformation, viewing, surfaceType, nullptr);
}

int QELDftBRepToolBox::CheckOrientation(QELFace* face, QELIView* view,
                                        const QELMathTransformation* transformation,
                                        QELAnnViewing& viewing, int& surfaceType,
                                        QELAnn2DGeometry*& geometry) {
  return CheckOrientation(face, view, transformation, viewing, surfaceType, &geometry);
}

int QELDftBRepToolBox::CheckOrientation(QELFace* face, QELIView* view,
                                        const QELMathTransformation* transformation,
                                        QELAnnViewing& viewing, int& surfaceType,
                                        QELAnn2DGeometry** geometry) {
  if (geometry) *geometry = nullptr;
  QELIGenerSpec_var spec = view ? view->GetGenerSpec() : QELIGenerSpec_var();
  FaceWire wire;
  if (!spec || !MakeWire(face, wire)) return E_FAIL;
  QELMathPlane plane = spec->GetPlanProj();
  if (transformation) plane = transformation->Inverse() * plane;

  QELAnnViewing seen = ViewingOf(wire, plane);
  bool family = IsFamilyMatch(surfaceType, wire.kind);
  int result = 1;
  if (wire.kind == surfaceType || family) {
    if (family) surfaceType = wire.kind;
    if (seen == viewing) result = 0;
  } else {
    surfaceType = wire.kind;
  }
  viewing = seen;
  if (geometry) *geometry = new QELAnn2DGeometry(Project(face, wire, plane, seen));
  return result;
}

// The item's product is placed relative to the product its view shows; an identity
// placement is no assembly transformation.
int QELDftBRepToolBox::GetASMTransfo(QELIDrawItem* item, QELMathTransformation& transformation) {
  if (!item) return E_INVALIDARG;
  QELIDrwEltInView_var inView(item);
  QELIView_var view = inView ? inView->GetParentView() : QELIView_var();
  if (!view) return E_FAIL;
  std::unique_ptr<QELMathTransformation> position =
      QELDrw3DLinkAnalizer(view).GetRelativePosition(item->GetProduct());
  if (!position || SUCCEEDED(IsTransfoIdentity(position.get()))) return E_FAIL;
  transformation = *position;
  return 0;
}
