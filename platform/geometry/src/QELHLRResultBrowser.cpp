#include "QELHLRResultBrowser.h"

#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Plane.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <cmath>
#include <gp_Trsf2d.hxx>
#include <string>
#include <utility>

#include "QELGeoFactory.h"
#include "QELHLRInputError.h"
#include "QELHLRInternal.h"
#include "QELOccBridge.h"
#include "QELPCurve.h"
#include "QELSurface.h"

namespace {

// The map from the view-plane coordinates (x, y) of a result to the output plane's
// (u, v) = (Q·U, Q·V), Q = O + x·X + y·Y the projected point in space (O, X, Y the
// view frame). A plane parallel to the view makes it an isometry, which keeps lines
// and conics and their parameters; another plane needs the general affine map.
struct ViewToPlane {
  double a11 = 1, a12 = 0, a21 = 0, a22 = 1, tx = 0, ty = 0;
  bool isometry = true;
  gp_Trsf2d trsf;

  ViewToPlane(const gp_Ax2& frame, const gp_Ax3* plane) {
    if (plane) {
      gp_Vec u(plane->XDirection()), v(plane->YDirection()), o(frame.Location().XYZ());
      gp_Vec x(frame.XDirection()), y(frame.YDirection());
      a11 = x.Dot(u), a12 = y.Dot(u), tx = o.Dot(u);
      a21 = x.Dot(v), a22 = y.Dot(v), ty = o.Dot(v);
    }
    const double tol = 1.0e-9;
    isometry = std::fabs(a11 * a11 + a21 * a21 - 1.0) < tol &&
               std::fabs(a12 * a12 + a22 * a22 - 1.0) < tol &&
               std::fabs(a11 * a12 + a21 * a22) < tol;
    if (isometry) trsf.SetValues(a11, a12, tx, a21, a22, ty);
  }
  gp_Pnt2d Apply(const gp_Pnt2d& p) const {
    return gp_Pnt2d(a11 * p.X() + a12 * p.Y() + tx, a21 * p.X() + a22 * p.Y() + ty);
  }
};

struct Made {
  Handle(Geom2d_Curve) curve;
  double first = 0.0, last = 0.0;
};

// A straight piece (a degenerate one included) from its two ends.
Made Segment(const gp_Pnt2d& a, const gp_Pnt2d& b) {
  gp_Vec2d d(a, b);
  double length = d.Magnitude();
  gp_Dir2d dir = length > 1.0e-12 ? gp_Dir2d(d) : gp_Dir2d(1.0, 0.0);
  return {new Geom2d_Line(a, dir), 0.0, length};
}

// Extreme value of the curve's abscissa along dir from a: dense samples, then the best
// one refined by golden sections (the control polygon of a rational spline reaches
// beyond its curve, so the poles cannot give the extent).
double Extreme(const Handle(Geom2d_BSplineCurve) & bs, const gp_Pnt2d& a, const gp_Vec2d& dir,
               double sign) {
  auto f = [&](double t) { return sign * dir.Dot(gp_Vec2d(a, bs->Value(t))); };
  const double t0 = bs->FirstParameter(), t1 = bs->LastParameter();
  const int n = 8 * std::max(1, bs->NbKnots());
  double best = t0;
  for (int i = 0; i <= n; ++i) {
    double t = t0 + (t1 - t0) * i / n;
    if (f(t) > f(best)) best = t;
  }
  double lo = std::max(t0, best - (t1 - t0) / n), hi = std::min(t1, best + (t1 - t0) / n);
  const double g = 0.5 * (std::sqrt(5.0) - 1.0);
  for (int k = 0; k < 50; ++k) {
    double m1 = hi - g * (hi - lo), m2 = lo + g * (hi - lo);
    if (f(m1) > f(m2))
      hi = m2;
    else
      lo = m1;
  }
  return sign * std::max(f(best), f(0.5 * (lo + hi)));
}

// A spline whose poles all lie on one line (within a relative tolerance) draws a
// segment, run once or folded back on itself (a circle seen edge-on): the segment
// over the curve's extent.
bool Straight(const Handle(Geom2d_BSplineCurve) & bs, gp_Pnt2d& from, gp_Pnt2d& to) {
  const TColgp_Array1OfPnt2d& poles = bs->Poles();
  gp_Pnt2d a = poles.First(), far = a;
  for (int i = poles.Lower(); i <= poles.Upper(); ++i)
    if (a.Distance(poles(i)) > a.Distance(far)) far = poles(i);
  double length = a.Distance(far);
  if (length < 1.0e-9) return false;
  gp_Vec2d dir = gp_Vec2d(a, far) / length;
  for (int i = poles.Lower(); i <= poles.Upper(); ++i)
    if (std::fabs(dir.Crossed(gp_Vec2d(a, poles(i)))) > 1.0e-9 * std::max(1.0, length))
      return false;
  from = a.Translated(dir * Extreme(bs, a, dir, -1.0));
  to = a.Translated(dir * Extreme(bs, a, dir, 1.0));
  // The segment runs the way the piece starts: a segment run once keeps its direction.
  gp_Pnt2d start = bs->Value(bs->FirstParameter());
  if (start.Distance(to) < start.Distance(from)) std::swap(from, to);
  return true;
}

// The image of a circle or ellipse by a non-isometric affine map: an ellipse whose
// conjugate semi-diameters are the images of the axes, turned to its own axes (the
// parameter shifts by t0). False when it flattens to a segment.
bool AffineConic(const Handle(Geom2d_Curve) & curve, double lo, double hi, const ViewToPlane& map,
                 Made& made) {
  gp_Ax22d axes;
  double ra = 0.0, rb = 0.0;
  if (auto c = Handle(Geom2d_Circle)::DownCast(curve))
    axes = c->Position(), ra = rb = c->Radius();
  else if (auto e = Handle(Geom2d_Ellipse)::DownCast(curve))
    axes = e->Position(), ra = e->MajorRadius(), rb = e->MinorRadius();
  else
    return false;
  auto linear = [&](const gp_Dir2d& d, double r) {
    return gp_Vec2d((map.a11 * d.X() + map.a12 * d.Y()) * r,
                    (map.a21 * d.X() + map.a22 * d.Y()) * r);
  };
  gp_Vec2d p = linear(axes.XDirection(), ra), q = linear(axes.YDirection(), rb);
  double t0 = 0.5 * std::atan2(2.0 * p.Dot(q), p.Dot(p) - q.Dot(q));
  gp_Vec2d m = p * std::cos(t0) + q * std::sin(t0), n = q * std::cos(t0) - p * std::sin(t0);
  double major = m.Magnitude(), minor = n.Magnitude();
  if (minor < 1.0e-9 * std::max(1.0, major)) return false;
  gp_Ax22d image(map.Apply(axes.Location()), gp_Dir2d(m), gp_Dir2d(n));
  if (major - minor < 1.0e-9 * std::max(1.0, major))
    made.curve = new Geom2d_Circle(image, major);
  else
    made.curve = new Geom2d_Ellipse(image, major, minor);
  made.first = lo - t0, made.last = hi - t0;
  return true;
}

// A spline of the piece through the affine map (exact: the map moves the poles).
Made Spline(const Handle(Geom2d_Curve) & curve, double lo, double hi, const ViewToPlane& map) {
  Handle(Geom2d_BSplineCurve) bs =
      Geom2dConvert::CurveToBSplineCurve(new Geom2d_TrimmedCurve(curve, lo, hi));
  for (int i = 1; i <= bs->NbPoles(); ++i) bs->SetPole(i, map.Apply(bs->Pole(i)));
  gp_Pnt2d from, to;
  if (Straight(bs, from, to)) return Segment(from, to);
  return {bs, bs->FirstParameter(), bs->LastParameter()};
}

// The geometry of one piece [lo, hi] of a projected curve, on the output plane.
Made PieceGeometry(const Handle(Geom2d_Curve) & curve, double lo, double hi,
                   const ViewToPlane& map) {
  bool line = curve->IsKind(STANDARD_TYPE(Geom2d_Line));
  bool conic =
      curve->IsKind(STANDARD_TYPE(Geom2d_Circle)) || curve->IsKind(STANDARD_TYPE(Geom2d_Ellipse));
  if (line && !map.isometry)
    return Segment(map.Apply(curve->Value(lo)), map.Apply(curve->Value(hi)));
  Made made;
  if (conic && !map.isometry && AffineConic(curve, lo, hi, map, made)) return made;
  if (!(line || conic) || !map.isometry) return Spline(curve, lo, hi, map);
  Handle(Geom2d_Curve) moved = Handle(Geom2d_Curve)::DownCast(curve->Transformed(map.trsf));
  // An ellipse with equal radii is a circle seen face-on: same parameters.
  if (auto e = Handle(Geom2d_Ellipse)::DownCast(moved))
    if (e->MajorRadius() - e->MinorRadius() < 1.0e-9 * std::max(1.0, e->MajorRadius()))
      moved = new Geom2d_Circle(e->Position(), e->MajorRadius());
  return {moved, lo, hi};
}

}  // namespace

QELHLRBodyData* QELHLRResultData::Find(int id) const {
  for (const auto& b : bodies)
    if (b->id == id) return b.get();
  return nullptr;
}

QELHLRResultBrowser::QELHLRResultBrowser(QELHLRResultData* data) : _data(data) {}

QELHLRResultBrowser::~QELHLRResultBrowser() {
  DropCurves();
  if (_factory) _factory->Release();
  delete _data;
}

void QELHLRResultBrowser::SetOutput(QELGeoFactory* factory, QELSurface* plane) {
  if (factory) factory->AddRef();
  if (_factory) _factory->Release();
  _factory = factory;
  _plane = plane;
}

void QELHLRResultBrowser::SelectBody(int bodyId) {
  QELHLRBodyData* body = _data->Find(bodyId);
  if (!body) {
    std::string text = std::to_string(bodyId);
    QELHLRInputError::Raise(__FILE__, __LINE__, "QELHLRResultBrowser.UnknownBody", text.c_str());
  }
  _body = body;
  _edge = 0;
  _piece = 0;
}

int QELHLRResultBrowser::GetSelectedBody() const { return _body ? _body->id : 0; }

int QELHLRResultBrowser::GetCountEdges() const {
  return _body ? static_cast<int>(_body->edges.size()) : 0;
}

int QELHLRResultBrowser::HasCurrent() const {
  return _body && _edge < _body->edges.size() && _piece < _body->edges[_edge]->GetPieces().size()
             ? 1
             : 0;
}

int QELHLRResultBrowser::NextPiece() {
  if (!HasCurrent() || _piece + 1 >= _body->edges[_edge]->GetPieces().size()) return 0;
  ++_piece;
  return 1;
}

int QELHLRResultBrowser::NextEdge() {
  if (!_body || _edge + 1 >= _body->edges.size()) return 0;
  ++_edge;
  _piece = 0;
  return 1;
}

QELHLREdge* QELHLRResultBrowser::GetCurrentEdge() const {
  return HasCurrent() ? _body->edges[_edge] : nullptr;
}

const QELHLREdge::Piece* QELHLRResultBrowser::GetCurrentPiece() const {
  return HasCurrent() ? &_body->edges[_edge]->GetPieces()[_piece] : nullptr;
}

int QELHLRResultBrowser::IsOnSilhouette() const {
  QELHLREdge* e = GetCurrentEdge();
  return e ? e->IsSilhouette() : 0;
}

int QELHLRResultBrowser::IsOnSmoothEdge() const {
  QELHLREdge* e = GetCurrentEdge();
  return e ? e->IsSmooth() : 0;
}

int QELHLRResultBrowser::GetVisibility() const {
  const QELHLREdge::Piece* p = GetCurrentPiece();
  return p ? p->visibility : -1;
}

int QELHLRResultBrowser::GetCountFaces() const {
  QELHLREdge* e = GetCurrentEdge();
  return e ? e->GetCountFaces() : 0;
}

QELHLRFace* QELHLRResultBrowser::GetFace(int index) const {
  QELHLREdge* e = GetCurrentEdge();
  return e ? e->GetFace(index) : nullptr;
}

QELCell* QELHLRResultBrowser::GetGeometry3D() const {
  QELHLREdge* e = GetCurrentEdge();
  if (!e) return nullptr;
  // A silhouette lying on a seam or smooth edge still outlines its face: the edge under
  // it is no edge of the drawing.
  if (e->IsSilhouette()) return e->GetSilhouetteFace();
  return e->GetEdge();
}

QELHLRCurve* QELHLRResultBrowser::GetResultCurve(double& start, double& end) const {
  const QELHLREdge::Piece* p = GetCurrentPiece();
  if (!p || !GetCurrentEdge()->GetCurve()) return nullptr;
  start = p->start;
  end = p->end;
  return GetCurrentEdge()->GetCurve();
}

void QELHLRResultBrowser::GetFaces(std::vector<QELHLRFace*>& faces) {
  faces.clear();
  if (!_body) return;
  for (int i = 1; i <= _body->placedFaces.Extent(); ++i) faces.push_back(_body->Face(i));
}

QELHLREdge* QELHLRResultBrowser::GetEdge(int index) const {
  if (!_body || index < 1 || index > GetCountEdges()) return nullptr;
  return _body->edges[index - 1];
}

void QELHLRResultBrowser::DropCurves() {
  if (!_data) return;
  for (auto& body : _data->bodies) {
    for (auto& curves : body->pieceCurves)
      for (QELPCurve* curve : curves) {
        if (!curve) continue;
        // Held by nobody but its factory and this browser: a curve no caller kept.
        if (curve->GetContainer() && curve->GetRefCount() == 2)
          curve->GetContainer()->Remove(curve);
        curve->Release();
      }
    body->pieceCurves.clear();
  }
}

int QELHLRResultBrowser::Build() {
  if (!_data || !_data->computed) return 0;
  DropCurves();
  if (!_factory) return 1;
  Handle(Geom_Plane) plane;
  if (_plane) {
    plane = Handle(Geom_Plane)::DownCast(QELOccSurface(_plane));
    if (plane.IsNull()) return 0;
  }
  try {
    for (auto& body : _data->bodies) {
      ViewToPlane map(body->frame, plane.IsNull() ? nullptr : &plane->Position());
      body->pieceCurves.resize(body->edges.size());
      for (size_t e = 0; e < body->edges.size(); ++e) {
        QELHLRCurve* curve = body->edges[e]->GetCurve();
        if (!curve) continue;
        const Handle(Geom2d_Curve)& projected = curve->GetImplData()->curve2d;
        for (const QELHLREdge::Piece& piece : body->edges[e]->GetPieces()) {
          Made made = PieceGeometry(projected, std::min(piece.start, piece.end),
                                    std::max(piece.start, piece.end), map);
          QELPCurve* result = QELOccMakePCurve(_factory, made.curve, made.first, made.last, _plane);
          if (!result) throw Standard_Failure("no piece curve");
          result->AddRef();  // the browser's; the factory keeps the creation reference
          body->pieceCurves[e].push_back(result);
        }
      }
    }
  } catch (const Standard_Failure&) {
    DropCurves();
    return 0;
  }
  return 1;
}

QELPCurve* QELHLRResultBrowser::GetResultPCurve(double& start, double& end) const {
  if (!HasCurrent() || _edge >= _body->pieceCurves.size()) return nullptr;
  const auto& curves = _body->pieceCurves[_edge];
  if (_piece >= curves.size() || !curves[_piece]) return nullptr;
  curves[_piece]->GetLimits(start, end);
  return curves[_piece];
}
