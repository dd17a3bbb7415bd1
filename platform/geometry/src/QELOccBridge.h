// The bridge between the platform's geometric objects and OpenCASCADE, for the
// sources of the geometry library (and the hidden-line code) only. It is the one
// internal header that includes OpenCASCADE; no public header includes it.
#pragma once

#include <map>
#include <vector>

#include <BRepTools_History.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <NCollection_DataMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include "QELCell.h"
#include "QELCurve.h"
#include "QELGeoFactory.h"
#include "QELMathPlane.h"
#include "QELMathTransformation.h"
#include "QELPCurve.h"
#include "QELSurface.h"

class QELVexoJournalList;

// ---- Inner data of the platform objects ----
struct QELGeoFactory::Impl {
  std::map<ULONG, QELGeometry*> objects;  // one reference held on each
  std::map<ULONG, QELBody*> bodies;       // the bodies among them
  ULONG nextTag = 1;
};

struct QELCurve::Impl {
  Handle(Geom_Curve) curve;  // the basis curve (never a trimmed curve)
  double first = 0.0;
  double last = 0.0;
};

struct QELSurface::Impl {
  Handle(Geom_Surface) surface;  // the basis surface (never a trimmed surface)
  double uMin = 0.0, uMax = 0.0, vMin = 0.0, vMax = 0.0;
  QELSurface* underlying = nullptr;  // basis of an offset surface; the factory owns it
};

struct QELPCurve::Impl {
  Handle(Geom2d_Curve) curve;  // the basis 2D curve
  double first = 0.0;
  double last = 0.0;
  QELSurface* support = nullptr;  // one reference held
};

struct QELCell::Impl {
  TopoDS_Shape shape;
  QELCurve* curve = nullptr;      // made on demand, one reference held
  QELSurface* surface = nullptr;  // made on demand, one reference held
};

struct QELBody::Impl {
  TopoDS_Shape shape;
  // The exact box of the shape, computed once: it costs seconds on large bodies with
  // many curved faces, and every view of the body asks for it.
  bool boxKnown = false;
  double box[6] = {0, 0, 0, 0, 0, 0};
  std::vector<QELCell*> cells[4];  // by dimension, in exploration order
  NCollection_DataMap<TopoDS_Shape, QELCell*, TopTools_ShapeMapHasher> index;
};

// ---- Shapes and cells ----
// The OpenCASCADE shape of a body or cell (a null shape for null).
const TopoDS_Shape& QELOccShape(const QELTopObject* cell);
// The platform cell of a sub-shape of a body known to that factory, or null. The
// orientation of shape is ignored; the body with the lowest tag holding it answers.
QELCell* QELOccCell(QELGeoFactory* factory, const TopoDS_Shape& shape);
// The cell of shape inside body, or null when body does not contain it.
QELCell* QELOccCell(const QELBody* body, const TopoDS_Shape& shape);
// Wraps shape into a new body of the factory with fresh tags (held by the factory);
// null for a null factory. A null shape gives a body without cells.
QELBody* QELOccMakeBody(QELGeoFactory* factory, const TopoDS_Shape& shape);
// Gives body a new shape: its old cells leave the factory, new ones are made. A body
// read back from saved bytes passes the tags of its cells (by dimension, in exploration
// order; as many as the shape has cells) so that they come back with their tags.
void QELOccResetBody(QELBody* body, const TopoDS_Shape& shape,
                     const std::vector<ULONG>* cellTags = nullptr);

// ---- Geometry ----
// New factory objects around OpenCASCADE geometry; the class follows the canonical
// kind (trimmed curves and surfaces are unwrapped into limits).
QELCurve* QELOccMakeCurve(QELGeoFactory* factory, const Handle(Geom_Curve)& curve, double first,
                          double last);
QELSurface* QELOccMakeSurface(QELGeoFactory* factory, const Handle(Geom_Surface)& surface,
                              double uMin, double uMax, double vMin, double vMax);
QELPCurve* QELOccMakePCurve(QELGeoFactory* factory, const Handle(Geom2d_Curve)& curve,
                            double first, double last, QELSurface* support);
Handle(Geom_Curve) QELOccCurve(const QELCurve* curve);
Handle(Geom_Surface) QELOccSurface(const QELSurface* surface);
// The 3D curve of a curve or a plane curve (on its plane support), limited; null
// handle when it has none. first and last receive the limits.
Handle(Geom_Curve) QELOcc3DCurve(const QELGeometry* curve, double& first, double& last);

// ---- Math values ----
inline gp_Pnt QELOccPnt(const QELMathPoint& p) { return gp_Pnt(p.GetX(), p.GetY(), p.GetZ()); }
inline gp_Vec QELOccVec(const QELMathVector& v) { return gp_Vec(v.GetX(), v.GetY(), v.GetZ()); }
inline gp_Dir QELOccDir(const QELMathDirection& d) { return gp_Dir(d.GetX(), d.GetY(), d.GetZ()); }
inline QELMathPoint QELOccPoint(const gp_Pnt& p) { return QELMathPoint(p.X(), p.Y(), p.Z()); }
inline QELMathVector QELOccVector(const gp_Vec& v) { return QELMathVector(v.X(), v.Y(), v.Z()); }
inline QELMathDirection QELOccDirection(const gp_Dir& d) {
  return QELMathDirection(d.X(), d.Y(), d.Z());
}
gp_Ax3 QELOccAx3(const QELMathPlane& plane);
QELMathPlane QELOccPlane(const gp_Ax3& axis);
gp_Trsf QELOccTrsf(const QELMathTransformation& transformation);

// ---- Journals ----
// Records into journal (when not null) what the operation with this history made of
// the cells of each input body, as entries from the input cells to the cells of
// result: kept (same shape found again), modified or generated.

void QELOccReportHistory(QELVexoJournalList* journal, const std::vector<QELBody*>& inputs,
                         const Handle(BRepTools_History) & history, QELBody* result);

// Raises the geometry operators' error with a message (never returns).
[[noreturn]] void QELOccRaise(const char* message);

// Sets the limits of a 3D or 2D curve's parameter range: refused (E_INVALIDARG) when
// reversed, or outside the curve's own range unless the curve is periodic.
template <class OccCurveHandle>
HRESULT QELOccSetLimits(const OccCurveHandle& curve, double start, double end, double& first,
                        double& last) {
  if (end < start) return E_INVALIDARG;
  if (!curve->IsPeriodic() &&
      (start < curve->FirstParameter() - 1e-9 || end > curve->LastParameter() + 1e-9))
    return E_INVALIDARG;
  first = start;
  last = end;
  return S_OK;
}
