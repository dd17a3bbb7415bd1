/*
 * Wraps a 3D curve for annotation: it reports whether the curve is closed, finds the plane it lies
 * in by sampling it, and projects it onto a view plane as the matching 2D annotation object. The
 * projection works on a clone of the curve made in the temporary factory, and the clone, the plane
 * and every projection solution are removed from that factory once the result has been built, so
 * the 2D object never depends on them.
 */
#include "QELAnnCurve.h"

#include <memory>
#include <numbers>
#include <vector>

#include "QELAnnCircle2D.h"
#include "QELAnnCurve2D.h"
#include "QELAnnLine2D.h"
#include "QELAnnTmpFactory.h"
#include "QELDrwTolerance.h"
#include "QELGeoOperators.h"
#include "QELMathAffineSpace.h"
#include "QELPCurve.h"
#include "QELPCurve_var.h"

QEL_IMPLEMENT_CLASS(QELAnnCurve, QELAnn3DGeoObject, Implementation, "DraftingFeature", "QELNull")

QELAnnCurve::QELAnnCurve(const QELCurve_var& curve) : _curve(curve) {}

QELAnnCurve::~QELAnnCurve() = default;

unsigned char QELAnnCurve::IsClosed() const { return _curve && _curve->IsClosed() ? 1 : 0; }

HRESULT QELAnnCurve::GetSupportPlane(QELMathPlane& plane) const {
  if (!_curve) return E_FAIL;
  double start = 0.0, end = 0.0;
  _curve->GetLimits(start, end);
  std::vector<QELMathPoint> points{_curve->Eval(start), _curve->Eval(end)};
  // Ten samples, the two ends and eight evenly spaced between, feed the fit; only a dimension of
  // exactly 2 yields a plane, so straight and non-planar curves fail.
  for (int i = 1; i <= 8; ++i) points.push_back(_curve->Eval(start + (end - start) * i / 9.0));
  QELMathAffineSpace space(points, GetDrwTolerance(DRW_TOL_LENGTH));
  if (space.GetDimension() != 2) return E_FAIL;
  plane = QELMathPlane(space.GetOrigin(), QELMathDirection(space.GetVector(0)),
                       QELMathDirection(space.GetVector(1)));
  return S_OK;
}

unsigned char QELAnnCurve::IsIncluded(const QELMathPlane& plane) const {
  QELMathPlane support;
  if (FAILED(GetSupportPlane(support))) return 0;
  double tolerance = GetDrwTolerance(DRW_TOL_LENGTH);
  // The planes match when their normals are parallel and the support origin lies on plane, both
  // within the length tolerance.
  return plane.GetNormal().Cross(support.GetNormal()).Norm() < tolerance &&
                 std::abs(plane.DistanceTo(support.GetOrigin())) < tolerance
             ? 1
             : 0;
}

namespace {

// The 2D object for the first solution of a projection; null for none.
QELAnn2DGeoObject* FromSolution(QELPCurve* solution) {
  if (!solution) return nullptr;
  // Line solutions become a 2D line and any other kind but a circle stays a general 2D curve
  // around the solution.
  if (solution->IsAKindOf("QELPLine")) {
    QELMathPoint2D start, end;
    solution->GetExtremities(start, end);
    return new QELAnnLine2D(QELAnnPoint2D(start), QELAnnPoint2D(end));
  }
  // A projected circle always becomes a full circle starting along +x, whatever part of it the
  // solution covers.
  if (auto* circle = dynamic_cast<QELPCircle*>(solution))
    return new QELAnnCircle2D(QELAnnPoint2D(circle->GetCenter()),
                              QELMathVector2D(circle->GetRadius(), 0.0), 2.0 * std::numbers::pi);
  return new QELAnnCurve2D(QELPCurve_var(solution));
}

}  // namespace

HRESULT QELAnnCurve::ProjectOnPlane(const QELMathPlane& plane, QELAnn2DGeoObject*& out) const {
  QELGeoFactory* factory = _curve ? QELAnnTmpFactory() : nullptr;
  if (!factory) return E_FAIL;
  // The projection runs on a clone of _curve made in the temporary factory.
  QELCloneManager cloner(factory);
  cloner.Add(_curve);
  cloner.Run();
  QELGeometry* clone = cloner.ReadImage(_curve);
  QELPlane* surface = factory->CreatePlane(plane);
  QELAnn2DGeoObject* result = nullptr;
  if (clone && surface) {
    std::unique_ptr<QELProjectionCrvSur> projection(CreateProjection(factory, clone, surface));
    if (projection && SUCCEEDED(projection->Run())) {
      result = FromSolution(projection->GetSolution(0));
      // A free 2D curve keeps its own reference on the solution it stands for.
      for (int i = 0; i < projection->GetNbSolutions(); ++i)
        QELAnnRemoveFrom(factory, projection->GetSolution(i));
    }
  }
  // Surface and clone are removed whether or not the projection succeeded; on failure out is left
  // as it was.
  QELAnnRemoveFrom(factory, surface, clone);
  if (!result) return E_FAIL;
  out = result;
  return S_OK;
}
