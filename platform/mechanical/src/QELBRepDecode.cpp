/*
 * Compares the surfaces two faces lie on, after decoding each face of a body into its surface.
 * QELBRepDecode checks that the cell is a face of the body and stores the face's surface pointer
 * in a QELMfSurface. IsSameSurface then tries each known surface kind in turn through Compare,
 * which uses a per-kind helper that tests position and size within a tolerance.
 */
#include "QELBRepDecode.h"

#include <cmath>
#include <optional>

#include "QELCell.h"
#include "QELSurface.h"

namespace {

bool Parallel(const QELMathDirection& a, const QELMathDirection& b, double tolerance) {
  // For unit directions the cross product's norm is the sine of the angle between them, so
  // opposite senses also pass.
  return a.Cross(b).Norm() < tolerance;
}

bool SamePoint(const QELMathPoint& a, const QELMathPoint& b, double tolerance) {
  return (a - b).Norm() < tolerance;
}

// One axis line for both, whatever the sense and the origin along it.
bool SameAxis(const QELAxis& a, const QELAxis& b, double tolerance) {
  const QELMathVector offset = b.origin - a.origin;
  // The offset between the origins must also run along the axis: on z, origins (0,0,0) and (0,0,5)
  // give a zero cross product, while (1,0,0) gives norm 1 and fails.
  return Parallel(a.third, b.third, tolerance) && a.third.Cross(offset).Norm() < tolerance;
}

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }

bool SamePlane(const QELPlane& a, const QELPlane& b, double t) {
  const QELMathPlane p = a.GetMathPlane(), q = b.GetMathPlane();
  // Parallel planes may still be apart, so the distance of q's origin from p must also be within
  // t.
  return p.IsParallel(q, t) && std::fabs(p.DistanceTo(q.GetOrigin())) < t;
}
bool SameCylinder(const QELCylinder& a, const QELCylinder& b, double t) {
  return SameAxis(a.GetAxis(), b.GetAxis(), t) && Near(a.GetRadius(), b.GetRadius(), t);
}
bool SameCone(const QELCone& a, const QELCone& b, double t) {
  return SamePoint(a.GetApex(), b.GetApex(), t) &&
         Parallel(a.GetAxis().third, b.GetAxis().third, t) &&
         Near(a.GetSemiAngle(), b.GetSemiAngle(), t);
}
bool SameSphere(const QELSphere& a, const QELSphere& b, double t) {
  return SamePoint(a.GetCenter(), b.GetCenter(), t) && Near(a.GetRadius(), b.GetRadius(), t);
}
bool SameTorus(const QELTorus& a, const QELTorus& b, double t) {
  return SamePoint(a.GetCenter(), b.GetCenter(), t) &&
         Parallel(a.GetAxis().third, b.GetAxis().third, t) &&
         Near(a.GetMajorRadius(), b.GetMajorRadius(), t) &&
         Near(a.GetMinorRadius(), b.GetMinorRadius(), t);
}

// No answer when the first surface is not of kind S; false when only the second is not.
template <class S>
std::optional<bool> Compare(const QELSurface* a, const QELSurface* b,
                            bool (*same)(const S&, const S&, double), double tolerance) {
  const auto* x = dynamic_cast<const S*>(a);
  if (!x) return std::nullopt;
  const auto* y = dynamic_cast<const S*>(b);
  // The first surface's kind decides; a second of another kind answers false rather than no
  // answer.
  return y && same(*x, *y, tolerance);
}

}  // namespace

int QELMfSurface::IsSameSurface(const QELMfSurface& other, double tolerance) const {
  const QELSurface *a = _surface, *b = other._surface;
  if (!a || !b) return 0;
  // The same pointer matches at once, which covers kinds with no comparer.
  if (a == b) return 1;
  // All five answers are built before the loop runs; the first that has an answer decides.
  for (auto answer : {Compare<QELPlane>(a, b, SamePlane, tolerance),
                      Compare<QELCylinder>(a, b, SameCylinder, tolerance),
                      Compare<QELCone>(a, b, SameCone, tolerance),
                      Compare<QELSphere>(a, b, SameSphere, tolerance),
                      Compare<QELTorus>(a, b, SameTorus, tolerance)})
    if (answer) return *answer ? 1 : 0;
  return 0;
}

HRESULT QELBRepDecode(QELCell* cell, QELBody* body, QELMfSurface& surface) {
  // Emptied first, so every failing return leaves it null.
  surface._surface = nullptr;
  if (!cell || !body) return E_INVALIDARG;
  auto* face = dynamic_cast<QELFace*>(cell);
  if (!face || !face->BelongsTo(body)) return E_FAIL;
  surface._surface = face->GetSurface();
  return surface._surface ? S_OK : E_FAIL;
}
