// The mechanical modeler's reading of a face of a body: the surface the face lies on,
// which tells whether two faces lie on one surface.
#pragma once

#include "QELTypes.h"

class QELBody;
class QELCell;
class QELSurface;

class QELMfSurface {
 public:
  // 1 when both lie on one surface: the same kind (plane, cylinder, cone, sphere,
  // torus) with the same position and size within tolerance, orientation and limits
  // ignored; for any other kind, 1 only for the very same surface. 0 when either is empty.
  int IsSameSurface(const QELMfSurface& other, double tolerance = 0.001) const;
  // Owned by the body's geometry factory; null before a successful decode.
  QELSurface* GetSurface() const { return _surface; }

 private:
  friend HRESULT QELBRepDecode(QELCell* cell, QELBody* body, QELMfSurface& surface);
  QELSurface* _surface = nullptr;
};

// Decodes a face of body into its surface. E_INVALIDARG for a null cell or body;
// E_FAIL, the surface emptied, for a cell that is not a face, a face not of body, or a
// face without a surface.
HRESULT QELBRepDecode(QELCell* cell, QELBody* body, QELMfSurface& surface);
