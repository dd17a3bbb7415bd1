// A curve of space held by the geometric modeler: a free (spline) edge. Circles and
// ellipses derive from it and hold their own description instead of a modeler curve.
#pragma once

#include "QELAnn3DGeoObject.h"
#include "QELGeometryHandles.h"

class QELAnnCurve : public QELAnn3DGeoObject {
  QEL_DECLARE_CLASS
 public:
  QELAnnCurve() = default;
  explicit QELAnnCurve(const QELCurve_var& curve);
  // A copy shares the modeler curve.
  QELAnnCurve(const QELAnnCurve&) = default;
  QELAnnCurve& operator=(const QELAnnCurve&) = default;
  ~QELAnnCurve() override;

  // The support plane is the plane (parallel within the length tolerance, through its
  // origin within it).
  unsigned char IsIncluded(const QELMathPlane& plane) const override;
  // The curve projected along the plane's normal: a 2D segment, a complete 2D circle
  // or a free 2D curve on the plane.
  HRESULT ProjectOnPlane(const QELMathPlane& plane, QELAnn2DGeoObject*& out) const override;
  // The plane holding the curve; E_FAIL for a curve that is not planar, or none.
  virtual HRESULT GetSupportPlane(QELMathPlane& plane) const;
  virtual unsigned char IsClosed() const;

  void GetCurve(QELCurve_var& curve) const { curve = _curve; }

 private:
  QELCurve_var _curve;
};
