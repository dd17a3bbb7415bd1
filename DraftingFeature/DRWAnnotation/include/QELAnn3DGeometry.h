// The analysed 3D geometry of a selected element, as one value: it holds at most one
// 3D object (a point, a segment, a circle, an ellipse or a free curve), projects it into
// a view and makes a modeler object from it.
#pragma once

#include <memory>

#include "QELAnn3DGeoObject.h"
#include "QELGeometryHandles.h"
#include "QELIContainer.h"

class QELAnnPoint;
class QELAnnLine;
class QELAnnCircle;
class QELAnnEllipse;
class QELAnnCurve;
class QELAnn2DGeometry;
class QELMathPlane;
class QELMathVector;
class QELMathVector2D;

enum QELAnn3DType : int {
  QELAnn3DNone = 0,
  QELAnn3DPoint = 1,
  QELAnn3DLine = 2,
  QELAnn3DCircle = 3,
  QELAnn3DEllipse = 4,
  QELAnn3DCurve = 5,
  QELAnn3DConic = 6,
  QELAnn3DPlane = 7,
  QELAnn3DSurface = 8,
  // Kinds of a topological cell rather than of analysed geometry.
  QELAnn3DVertex = 9,
  QELAnn3DEdge = 10,
  QELAnn3DFace = 11,
};

class QELAnn3DGeometry {
 public:
  QELAnn3DGeometry();
  QELAnn3DGeometry(const QELAnnPoint& point);
  QELAnn3DGeometry(const QELAnnLine& line);
  QELAnn3DGeometry(const QELAnnCircle& circle);
  QELAnn3DGeometry(const QELAnnEllipse& ellipse);
  QELAnn3DGeometry(const QELAnnCurve& curve);
  QELAnn3DGeometry(const QELAnn3DGeometry& other);
  QELAnn3DGeometry& operator=(const QELAnn3DGeometry& other);
  virtual ~QELAnn3DGeometry();

  // A new copy owned by the caller when the geometry is of that kind, else null.
  QELAnnPoint* AsPoint() const;
  QELAnnLine* AsLine() const;
  QELAnnCircle* AsCircle() const;
  QELAnnEllipse* AsEllipse() const;
  QELAnnCurve* AsCurve() const;
  void GetGeometryType(QELAnn3DType& type) const { type = _type; }

  // The held object seen in the plane; E_FAIL when empty. The target is left as it was
  // when no 2D object comes out.
  HRESULT ProjectOnPlane(const QELMathPlane& plane, QELAnn2DGeometry& target) const;
  // For circles, ellipses and curves; E_FAIL otherwise.
  HRESULT GetSupportPlane(QELMathPlane& plane) const;
  // 0 when empty.
  unsigned char IsIncluded(const QELMathPlane& plane) const;
  // x U + y V of the plane.
  static void Vector2DTo3D(const QELMathVector2D& vector, const QELMathPlane& plane,
                           QELMathVector& out);
  // A modeler object for the held geometry in the container's factory (the drafting
  // session's temporary one when the handle is empty); empty when the factory refuses.
  // An arc gives its complete circle. An empty geometry raises "NotYetImplemented".
  void GetGeometry(const QELIContainer_var& container, QELGeometry_var& geometry) const;

 private:
  QELAnn3DType _type = QELAnn3DNone;
  std::unique_ptr<QELAnn3DGeoObject> _object;
};
