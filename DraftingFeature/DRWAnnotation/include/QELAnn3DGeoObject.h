// Analysed geometry in space: what a selected 3D element is (a point, a segment, a
// circle, an ellipse, a free curve), and how it shows once projected into a view plane.
#pragma once

#include "QELAnnGeoObject.h"
#include "QELTypes.h"

class QELAnn2DGeoObject;
class QELMathPlane;

class QELAnn3DGeoObject : public QELAnnGeoObject {
  QEL_DECLARE_CLASS
 public:
  QELAnn3DGeoObject() = default;
  QELAnn3DGeoObject(const QELAnn3DGeoObject&) = default;
  QELAnn3DGeoObject& operator=(const QELAnn3DGeoObject&) = default;
  ~QELAnn3DGeoObject() override;

  // 1 when the element lies in the plane (within the length tolerance), else 0.
  virtual unsigned char IsIncluded(const QELMathPlane& plane) const = 0;
  // The element as seen in the plane, in the plane's parameters: a new object owned by
  // the caller in out (left untouched on failure).
  virtual HRESULT ProjectOnPlane(const QELMathPlane& plane, QELAnn2DGeoObject*& out) const = 0;
};
