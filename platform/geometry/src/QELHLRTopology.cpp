/*
 * Builds the hidden-line topology around an Open CASCADE body. Curve wrappers are evaluated in 3D
 * or in the 2D of a frame. A discretizer samples them into point lists. Per-body data creates
 * cells and face objects by 1-based index on first request and caches them. Edges store only
 * indices into the body's placed and original shape maps and reach their cells and faces through
 * the body data, which deletes the edges and faces it holds. Faces build their loops and coedges
 * from the placed face's wires on their first request.
 */
#include <algorithm>
#include <cmath>

#include <BRepAdaptor_Surface.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include "QELCell.h"
#include "QELHLRDiscretizer.h"
#include "QELHLRInputError.h"
#include "QELHLRInternal.h"
#include "QELOccBridge.h"

// ---------------------------------------------------------------- input error

QEL_IMPLEMENT_CLASS(QELHLRInputError, QELError, Implementation, "QELGeometry", "QELNull")

QELError* QELHLRInputError::CloneSelf() const { return new QELHLRInputError(*this); }

// A null parameter gives an error without NLS parameters; otherwise the one string becomes
// parameter 1 of the message.
void QELHLRInputError::Raise(const char* file, int line, const char* messageId,
                             const char* parameter) {
  auto* error = new QELHLRInputError(0, messageId, "QELHLR");
  if (parameter) {
    QELUnicodeString text(parameter);
    error->SetNLSParameters(1, &text);
  }
  error->Throw(file, line, nullptr);
  throw;  // Throw never returns; this keeps the compiler sure of it.
}

// ---------------------------------------------------------------- curves

QEL_IMPLEMENT_CLASS(QELHLRCurve, QELBaseUnknown, Implementation, "QELGeometry", "QELNull")

QELHLRCurve::QELHLRCurve(Impl* data) : _data(data) {}
// The curve owns its Impl and deletes it with itself.
QELHLRCurve::~QELHLRCurve() { delete _data; }

int QELHLRCurve::IsAKindOf(const char* className) const {
  return QELBaseUnknown::IsAKindOf(className);
}

// The makers set exactly one of curve2d and curve3d, so a null 3D curve means the curve is 2D in
// the frame.
int QELHLRCurve::GetDimension() const { return _data->curve3d.IsNull() ? 2 : 3; }
QELHLRCurve::Kind QELHLRCurve::GetKind() const { return _data->kind; }
void QELHLRCurve::GetLimits(double& start, double& end) const {
  start = _data->start;
  end = _data->end;
}

// A 3D point is projected by dot products with the frame's X and Y directions, and the frame's
// location is not subtracted. For example, (1,2,3) with X=(1,0,0) and Y=(0,1,0) gives (1,2).
QELMathPoint2D QELHLRCurve::Eval2D(double parameter) const {
  if (!_data->curve2d.IsNull()) {
    gp_Pnt2d p = _data->curve2d->Value(parameter);
    return QELMathPoint2D(p.X(), p.Y());
  }
  gp_Pnt p = _data->curve3d->Value(parameter);
  gp_Vec v(p.XYZ());
  return QELMathPoint2D(v.Dot(gp_Vec(_data->frame.XDirection())),
                        v.Dot(gp_Vec(_data->frame.YDirection())));
}

// A 2D point (u,v) is lifted to u·X + v·Y, again without the frame's location, so Eval2D of that
// point gives back (u,v).
QELMathPoint QELHLRCurve::Eval(double parameter) const {
  if (!_data->curve3d.IsNull()) {
    gp_Pnt p = _data->curve3d->Value(parameter);
    return QELMathPoint(p.X(), p.Y(), p.Z());
  }
  gp_Pnt2d p = _data->curve2d->Value(parameter);
  gp_XYZ q = _data->frame.XDirection().XYZ() * p.X() + _data->frame.YDirection().XYZ() * p.Y();
  return QELMathPoint(q.X(), q.Y(), q.Z());
}

namespace {
// Unwraps one trimmed level, either 2D or 3D, and classifies the basis; any type not listed gives
// Other.
QELHLRCurve::Kind KindOf(const Handle(Standard_Transient)& curve) {
  Handle(Standard_Transient) basis = curve;
  if (auto t2 = Handle(Geom2d_TrimmedCurve)::DownCast(basis)) basis = t2->BasisCurve();
  if (auto t3 = Handle(Geom_TrimmedCurve)::DownCast(basis)) basis = t3->BasisCurve();
  if (basis->IsKind(STANDARD_TYPE(Geom2d_Line)) || basis->IsKind(STANDARD_TYPE(Geom_Line)))
    return QELHLRCurve::Line;
  if (basis->IsKind(STANDARD_TYPE(Geom2d_Circle)) || basis->IsKind(STANDARD_TYPE(Geom_Circle)))
    return QELHLRCurve::Circle;
  if (basis->IsKind(STANDARD_TYPE(Geom2d_Ellipse)) || basis->IsKind(STANDARD_TYPE(Geom_Ellipse)))
    return QELHLRCurve::Ellipse;
  if (basis->IsKind(STANDARD_TYPE(Geom2d_BSplineCurve)) ||
      basis->IsKind(STANDARD_TYPE(Geom_BSplineCurve)) ||
      basis->IsKind(STANDARD_TYPE(Geom2d_BezierCurve)) ||
      basis->IsKind(STANDARD_TYPE(Geom_BezierCurve)))
    return QELHLRCurve::Spline;
  return QELHLRCurve::Other;
}
}  // namespace

// Limits are stored as given, unordered, so start may exceed end; the 2D curve lives in the
// frame's plane.
QELHLRCurve* QELHLRMakeCurve2D(const Handle(Geom2d_Curve)& curve, double start, double end,
                               const gp_Ax2& frame) {
  auto* data = new QELHLRCurve::Impl;
  data->curve2d = curve;
  data->frame = frame;
  data->start = start;
  data->end = end;
  data->kind = KindOf(curve);
  return new QELHLRCurve(data);
}

// Same as the 2D maker but sets curve3d, so GetDimension reports 3 and Eval2D projects onto the
// frame.
QELHLRCurve* QELHLRMakeCurve3D(const Handle(Geom_Curve)& curve, double start, double end,
                               const gp_Ax2& frame) {
  auto* data = new QELHLRCurve::Impl;
  data->curve3d = curve;
  data->frame = frame;
  data->start = start;
  data->end = end;
  data->kind = KindOf(curve);
  return new QELHLRCurve(data);
}

// ---------------------------------------------------------------- discretizer

QELHLRDiscretizer::QELHLRDiscretizer(double sag) { SetSag(sag); }

// The clamp turns SetSag(0) or SetSag(-1) into a sag of 1e-7.
void QELHLRDiscretizer::SetSag(double sag) {
  // A sag of zero or less would ask for infinitely many points.
  _sag = sag > 1.0e-7 ? sag : 1.0e-7;
}

namespace {
// Parameters of the points, start to end, on the curve's adaptor.
template <class Adaptor>
void Params(Adaptor& adaptor, bool isLine, double start, double end, double sag,
            std::vector<double>& params) {
  // Lines and empty ranges need only their two ends. Other curves get quasi-uniform deflection,
  // with the sag as the largest chord deviation. If that fails, 33 evenly spaced parameters are
  // used instead.
  params.clear();
  double lo = std::min(start, end), hi = std::max(start, end);
  // Equal limits still yield two equal parameters, so a zero-length range gives two points.
  if (isLine || hi - lo <= 0.0) {
    params = {lo, hi};
  } else {
    GCPnts_QuasiUniformDeflection points(adaptor, sag, lo, hi);
    if (points.IsDone() && points.NbPoints() >= 2) {
      for (int i = 1; i <= points.NbPoints(); ++i) params.push_back(points.Parameter(i));
    } else {
      // Fallback sampling: over [0,1] the parameters step by 1/32.
      const int n = 33;
      for (int i = 0; i < n; ++i) params.push_back(lo + (hi - lo) * i / (n - 1));
    }
  }
  // Output always runs from the caller's start to its end; a line from 2 to 0 gives {0,2} reversed
  // to {2,0}.
  if (start > end) std::reverse(params.begin(), params.end());
}

void CurveParams(const QELHLRCurve* curve, double start, double end, double sag,
                 std::vector<double>& params) {
  // The 2D curve wins when set; the adaptor covers the whole curve, and the passed limits decide
  // the range rather than the stored ones.
  const QELHLRCurve::Impl* d = curve->GetImplData();
  bool isLine = d->kind == QELHLRCurve::Line;
  if (!d->curve2d.IsNull()) {
    Geom2dAdaptor_Curve adaptor(d->curve2d);
    Params(adaptor, isLine, start, end, sag, params);
  } else {
    GeomAdaptor_Curve adaptor(d->curve3d);
    Params(adaptor, isLine, start, end, sag, params);
  }
}
}  // namespace

// A null curve clears the output and returns 0. Otherwise each parameter gives one 3D point via
// Eval, so a 2D curve is lifted onto the frame. Non-null curves give at least two points.
int QELHLRDiscretizer::Discretize(const QELHLRCurve* curve, double start, double end,
                                  std::vector<QELMathPoint>& points) const {
  points.clear();
  if (!curve) return 0;
  std::vector<double> params;
  CurveParams(curve, start, end, _sag, params);
  points.reserve(params.size());
  for (double t : params) points.push_back(curve->Eval(t));
  return static_cast<int>(points.size());
}

// Same parameters as the 3D overload, but points come from Eval2D, so a 3D curve is projected onto
// the frame.
int QELHLRDiscretizer::Discretize(const QELHLRCurve* curve, double start, double end,
                                  std::vector<QELMathPoint2D>& points) const {
  points.clear();
  if (!curve) return 0;
  std::vector<double> params;
  CurveParams(curve, start, end, _sag, params);
  points.reserve(params.size());
  for (double t : params) points.push_back(curve->Eval2D(t));
  return static_cast<int>(points.size());
}

// ---------------------------------------------------------------- body data

QELHLRBodyData::~QELHLRBodyData() {
  // Edges and faces held here are deleted, and the body reference taken by the data is released.
  for (QELHLREdge* e : edges) delete e;
  for (QELHLRFace* f : faces) delete f;
  if (body) body->Release();
}

// The index is 1-based into originalEdges, and 0 or an out-of-range index gives null. The cache is
// sized on first use, and each cell is made once through QELOccCell.
QELCell* QELHLRBodyData::EdgeCell(int index) {
  if (index < 1 || index > originalEdges.Extent()) return nullptr;
  if (edgeCells.empty()) edgeCells.assign(originalEdges.Extent(), nullptr);
  QELCell*& cell = edgeCells[index - 1];
  if (!cell) cell = QELOccCell(body, originalEdges(index));
  return cell;
}

// Same lazy, 1-based scheme as EdgeCell, over originalFaces.
QELCell* QELHLRBodyData::FaceCell(int index) {
  if (index < 1 || index > originalFaces.Extent()) return nullptr;
  if (faceCells.empty()) faceCells.assign(originalFaces.Extent(), nullptr);
  QELCell*& cell = faceCells[index - 1];
  if (!cell) cell = QELOccCell(body, originalFaces(index));
  return cell;
}

// Face objects are created on demand over placedFaces and are deleted by the body data's
// destructor.
QELHLRFace* QELHLRBodyData::Face(int index) {
  if (index < 1 || index > placedFaces.Extent()) return nullptr;
  if (faces.empty()) faces.assign(placedFaces.Extent(), nullptr);
  QELHLRFace*& face = faces[index - 1];
  if (!face) face = new QELHLRFace(this, index);
  return face;
}

// ---------------------------------------------------------------- edges

QELHLREdge::QELHLREdge(QELHLRBodyData* body, Nature nature, int modelEdge, int silhouetteFace)
    : _body(body), _nature(nature), _modelEdge(modelEdge), _silhouetteFace(silhouetteFace) {}

// The edge holds one reference to its curve and releases it here.
QELHLREdge::~QELHLREdge() {
  if (_curve) _curve->Release();
}

// The edge takes over the caller's reference and releases the one it held before.
void QELHLREdge::SetCurve(QELHLRCurve* curve) {
  if (_curve) _curve->Release();
  _curve = curve;
}

// Indices of 0 or less and duplicates are dropped, and first-seen order is kept; GetCurvatureStep
// compares the first two faces.
void QELHLREdge::AddFace(int faceIndex) {
  if (faceIndex > 0 && std::find(_faces.begin(), _faces.end(), faceIndex) == _faces.end())
    _faces.push_back(faceIndex);
}

// A model edge index of 0 (no model edge) is never smooth; only Smooth and SilhouetteOnEdge
// natures count as smooth.
int QELHLREdge::IsSmooth() const {
  if (_modelEdge == 0) return 0;
  if (_nature == Smooth) return 1;
  // A silhouette on an edge lies on a smooth or seam edge by construction; sharp
  // edges carry no continuity.
  if (_nature == SilhouetteOnEdge) return 1;
  return 0;
}

// Null when the edge has no model edge, because EdgeCell(0) returns null.
QELEdge* QELHLREdge::GetEdge() const {
  return static_cast<QELEdge*>(_body->EdgeCell(_modelEdge));
}

// A silhouette face index of 0 means none.
QELFace* QELHLREdge::GetSilhouetteFace() const {
  return _silhouetteFace ? static_cast<QELFace*>(_body->FaceCell(_silhouetteFace)) : nullptr;
}

// The index is 1-based into this edge's face list; the stored face index is then resolved through
// the body.
QELHLRFace* QELHLREdge::GetFace(int index) const {
  if (index < 1 || index > GetCountFaces()) return nullptr;
  return _body->Face(_faces[index - 1]);
}

namespace {
// Normal curvature of face at the point of edge at t, across the edge (in the face's
// tangent plane, perpendicular to the edge), with the face's material-side normal.
bool CrossCurvature(const TopoDS_Edge& edge, const TopoDS_Face& face, double t, double& k) {
  // The pcurve and the 3D curve are both evaluated at the same t, taken in the edge's range.
  double f, l;
  Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, face, f, l);
  Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, f, l);
  if (pcurve.IsNull() || curve.IsNull()) return false;
  gp_Pnt2d uv = pcurve->Value(t);
  // Standard_False leaves the surface unrestricted by the face's UV bounds.
  BRepAdaptor_Surface surface(face, Standard_False);
  BRepLProp_SLProps props(surface, uv.X(), uv.Y(), 2, 1.0e-9);
  if (!props.IsNormalDefined() || !props.IsCurvatureDefined()) return false;
  gp_Pnt p;
  gp_Vec tangent;
  curve->D1(t, p, tangent);
  gp_Dir n = props.Normal();
  if (face.Orientation() == TopAbs_REVERSED) n.Reverse();
  // n × tangent lies in the tangent plane, perpendicular to the edge; a zero tangent makes it
  // vanish and the sample is rejected.
  gp_Vec across = gp_Vec(n).Crossed(tangent);
  if (across.Magnitude() < 1.0e-12) return false;
  gp_Dir d(across);
  // At an umbilic every direction has the same curvature and no principal directions exist, so the
  // mean is used.
  if (props.IsUmbilic()) {
    k = props.MeanCurvature();
  } else {
    gp_Dir d1, d2;
    props.CurvatureDirections(d1, d2);
    // Euler's formula k = k1·cos²θ + k2·sin²θ. With k1=0.5 and k2=0 at 45°, c = s = √0.5 and k =
    // 0.25.
    double c = d.Dot(d1), s = d.Dot(d2);
    k = props.MaxCurvature() * c * c + props.MinCurvature() * s * s;
  }
  // Reversing the normal for a reversed face flips the sign of curvature measured against it.
  if (face.Orientation() == TopAbs_REVERSED) k = -k;
  return true;
}
}  // namespace

// Returns 0 when there is no model edge or fewer than two faces. It samples the middles of five
// equal subranges; over [0,10] these are t = 1, 3, 5, 7, 9. The result is the largest |k1−k2|
// found, and samples that fail on either face are skipped.
double QELHLREdge::GetCurvatureStep(double tolerance) const {
  if (_modelEdge == 0 || _faces.size() < 2) return 0.0;
  const TopoDS_Edge& edge = TopoDS::Edge(_body->placedEdges(_modelEdge));
  const TopoDS_Face& f1 = TopoDS::Face(_body->placedFaces(_faces[0]));
  const TopoDS_Face& f2 = TopoDS::Face(_body->placedFaces(_faces[1]));
  double first, last;
  BRep_Tool::Range(edge, first, last);
  double step = 0.0;
  const int samples = 5;
  // Both curvatures use the faces' own material-side normals, which agree along a
  // tangent edge; the edge is taken as each face holds it (seams need that).
  TopoDS_Edge e1 = edge, e2 = edge;
  // Each face's own occurrence of the edge carries that face's orientation. When none is found,
  // the placed edge is used.
  for (TopExp_Explorer x(f1, TopAbs_EDGE); x.More(); x.Next())
    if (x.Current().IsSame(edge)) { e1 = TopoDS::Edge(x.Current()); break; }
  for (TopExp_Explorer x(f2, TopAbs_EDGE); x.More(); x.Next())
    if (x.Current().IsSame(edge)) { e2 = TopoDS::Edge(x.Current()); break; }
  try {
    for (int i = 0; i < samples; ++i) {
      double t = first + (last - first) * (i + 0.5) / samples;
      double k1, k2;
      if (!CrossCurvature(e1, f1, t, k1) || !CrossCurvature(e2, f2, t, k2)) continue;
      step = std::max(step, std::fabs(k1 - k2));
      // Stops once past the tolerance, so a result above it need not be the largest step.
      if (step > tolerance) break;
    }
  } catch (const Standard_Failure&) {
    // A face without curvature at a point (degenerate) leaves the step as found so far.
  }
  return step;
}

// ---------------------------------------------------------------- faces, loops, coedges

QELHLRCoedge::QELHLRCoedge(QELEdge* edge, int sense, double start, double end,
                           QELHLRCurve* curve)
    : _edge(edge), _sense(sense), _start(start), _end(end), _curve(curve) {}

// The coedge holds one reference to its curve and releases it here.
QELHLRCoedge::~QELHLRCoedge() {
  if (_curve) _curve->Release();
}

// The loop owns its coedges.
QELHLRLoop::~QELHLRLoop() {
  for (QELHLRCoedge* c : _coedges) delete c;
}

// Hands out copies of the pointers; the loop keeps ownership.
void QELHLRLoop::GetCoedges(std::vector<QELHLRCoedge*>& coedges) const { coedges = _coedges; }

QELHLRFace::QELHLRFace(QELHLRBodyData* body, int faceIndex) : _body(body), _index(faceIndex) {}

// The face owns its loops.
QELHLRFace::~QELHLRFace() {
  for (QELHLRLoop* l : _loops) delete l;
}

QELFace* QELHLRFace::GetFace() const { return static_cast<QELFace*>(_body->FaceCell(_index)); }

// Built once, on the first call. The outer wire comes first, then the other wires. Coedges follow
// wire order, and degenerated edges and edges without a 3D curve are skipped. The caller gets
// pointer copies, and the face keeps ownership.
void QELHLRFace::GetLoops(std::vector<QELHLRLoop*>& loops) {
  if (!_loopsMade) {
    _loopsMade = true;
    const TopoDS_Face& face = TopoDS::Face(_body->placedFaces(_index));
    TopoDS_Wire outer = BRepTools::OuterWire(face);
    std::vector<TopoDS_Wire> wires;
    if (!outer.IsNull()) wires.push_back(outer);
    for (TopExp_Explorer x(face, TopAbs_WIRE); x.More(); x.Next())
      if (!x.Current().IsSame(outer)) wires.push_back(TopoDS::Wire(x.Current()));
    for (const TopoDS_Wire& wire : wires) {
      auto* loop = new QELHLRLoop;
      loop->SetOuter(wire.IsSame(outer) ? 1 : 0);
      for (BRepTools_WireExplorer w(wire, face); w.More(); w.Next()) {
        const TopoDS_Edge& edge = w.Current();
        if (BRep_Tool::Degenerated(edge)) continue;
        double first, last;
        Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
        if (curve.IsNull()) continue;
        // FindIndex returns 0 for an edge missing from placedEdges, and EdgeCell(0) then yields a
        // null cell.
        int index = _body->placedEdges.FindIndex(edge);
        auto* cell = static_cast<QELEdge*>(_body->EdgeCell(index));
        // The sense is −1 when the wire uses the edge reversed; each coedge curve is 3D over the
        // edge's full range in the body's frame.
        int sense = w.Orientation() == TopAbs_REVERSED ? -1 : 1;
        loop->Append(new QELHLRCoedge(cell, sense, first, last,
                                      QELHLRMakeCurve3D(curve, first, last, _body->frame)));
      }
      _loops.push_back(loop);
    }
  }
  loops = _loops;
}
