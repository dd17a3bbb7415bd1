#include "QELHLRComputer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <BRepLib.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_Parabola.hxx>
#include <HLRAlgo_EdgeIterator.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_Data.hxx>
#include <HLRBRep_EdgeData.hxx>
#include <HLRBRep_FaceData.hxx>
#include <HLRBRep_FaceIterator.hxx>
#include <HLRBRep_ShapeBounds.hxx>
#include <HLRTopoBRep_OutLiner.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Trsf.hxx>

#include "QELCell.h"
#include "QELGeoFactory.h"
#include "QELHLRInputError.h"
#include "QELHLRInternal.h"
#include "QELHLRResultBrowser.h"
#include "QELMathTransformation.h"
#include "QELOccBridge.h"
#include "QELSurface.h"

QEL_IMPLEMENT_CLASS(QELHLRComputer, QELBaseUnknown, Implementation, "QELGeometry", "QELNull")

namespace {
struct BodyInput {
  QELBody* body = nullptr;  // one reference held
  gp_Trsf position;
};
}  // namespace

struct QELHLRComputer::Impl {
  std::vector<BodyInput> bodies;
  bool byEye = false;
  gp_Vec direction{0.0, 0.0, -1.0};
  gp_Pnt eye, target;
  int projectionType = QELHLRComputer::Parallel;
  gp_Vec up{0.0, 1.0, 0.0};

  ~Impl() { Clear(); }
  void Clear() {
    for (BodyInput& b : bodies)
      if (b.body) b.body->Release();
    bodies.clear();
  }
};

QELHLRComputer::QELHLRComputer() : _data(new Impl) {}

QELHLRComputer::~QELHLRComputer() {
  ReleaseResult();
  delete _data;
}

void QELHLRComputer::SetSag(double sag) { _sag = sag > 0.0 ? sag : 0.1; }

void QELHLRComputer::SetViewParameters(const QELMathDirection& direction) {
  _data->byEye = false;
  _data->direction = gp_Vec(direction.GetX(), direction.GetY(), direction.GetZ());
}

void QELHLRComputer::SetViewParameters(const QELMathPoint& eye, const QELMathPoint& target,
                                       int projectionType) {
  _data->byEye = true;
  _data->eye = gp_Pnt(eye.GetX(), eye.GetY(), eye.GetZ());
  _data->target = gp_Pnt(target.GetX(), target.GetY(), target.GetZ());
  _data->projectionType = projectionType == Perspective ? Perspective : Parallel;
}

void QELHLRComputer::SetUpVector(const QELMathVector& up) {
  _data->up = gp_Vec(up.GetX(), up.GetY(), up.GetZ());
}

namespace {
// The view frame: Z towards the viewer, Y the up vector made orthogonal to the sight,
// X = Y x Z to the right. An up vector along the sight falls back on a perpendicular
// one rather than failing: the picture is only turned in its plane.
gp_Ax2 ViewFrame(const gp_Vec& sight, const gp_Vec& upIn, const gp_Pnt& origin) {
  if (sight.Magnitude() < 1.0e-12)
    QELHLRInputError::Raise(__FILE__, __LINE__, "QELHLRComputer.NullViewDirection", nullptr);
  gp_Dir z(-sight);
  gp_Vec up = upIn - gp_Vec(z) * upIn.Dot(gp_Vec(z));
  if (up.Magnitude() < 1.0e-9) {
    gp_Vec trial = std::fabs(z.Z()) < 0.9 ? gp_Vec(0, 0, 1) : gp_Vec(0, 1, 0);
    up = trial - gp_Vec(z) * trial.Dot(gp_Vec(z));
  }
  gp_Dir y(up);
  gp_Dir x = y.Crossed(z);
  return gp_Ax2(origin, z, x);
}

gp_Trsf ToTrsf(const QELMathTransformation& t) {
  const QELMath3x3Matrix& m = t.GetMatrix();
  const QELMathVector& v = t.GetVector();
  gp_Trsf trsf;
  try {
    trsf.SetValues(m.GetCoef(1, 1), m.GetCoef(1, 2), m.GetCoef(1, 3), v.GetX(),
                   m.GetCoef(2, 1), m.GetCoef(2, 2), m.GetCoef(2, 3), v.GetY(),
                   m.GetCoef(3, 1), m.GetCoef(3, 2), m.GetCoef(3, 3), v.GetZ());
  } catch (const Standard_Failure&) {
    QELHLRInputError::Raise(__FILE__, __LINE__, "QELHLRComputer.BadPosition", nullptr);
  }
  // A location may only move a shape rigidly; a scaled body would need a copy.
  if (std::fabs(trsf.ScaleFactor() - 1.0) > 1.0e-9 || trsf.IsNegative())
    QELHLRInputError::Raise(__FILE__, __LINE__, "QELHLRComputer.BadPosition", nullptr);
  return trsf;
}
}  // namespace

void QELHLRComputer::GetViewFrame(QELMathDirection& right, QELMathDirection& up,
                                  QELMathDirection& normal) const {
  gp_Vec sight = _data->byEye ? gp_Vec(_data->eye, _data->target) : _data->direction;
  gp_Ax2 frame = ViewFrame(sight, _data->up, gp::Origin());
  right = QELMathDirection(frame.XDirection().X(), frame.XDirection().Y(), frame.XDirection().Z());
  up = QELMathDirection(frame.YDirection().X(), frame.YDirection().Y(), frame.YDirection().Z());
  normal = QELMathDirection(frame.Direction().X(), frame.Direction().Y(), frame.Direction().Z());
}

int QELHLRComputer::AddBody(QELBody* body, const QELMathTransformation* position) {
  if (!body) return 0;
  BodyInput input;
  if (position) input.position = ToTrsf(*position);
  input.body = body;
  body->AddRef();
  _data->bodies.push_back(input);
  return static_cast<int>(_data->bodies.size());
}

int QELHLRComputer::GetCountBodies() const { return static_cast<int>(_data->bodies.size()); }

void QELHLRComputer::ReleaseResult() {
  delete _result;
  _result = nullptr;
}

void QELHLRComputer::Reset() {
  ReleaseResult();
  _data->Clear();
  _data->byEye = false;
  _data->direction = gp_Vec(0.0, 0.0, -1.0);
  _data->up = gp_Vec(0.0, 1.0, 0.0);
  _data->projectionType = Parallel;
  _sag = 0.1;
  _hidden = false;
  _noComputation = false;
}

namespace {
// Shapes that were not read with their edges' continuity (anything built in memory)
// get it now: the hider tells smooth edges from sharp ones by it.
void EnsureRegularity(const TopoDS_Shape& shape) {
  for (TopExp_Explorer x(shape, TopAbs_EDGE); x.More(); x.Next())
    if (BRep_Tool::HasContinuity(TopoDS::Edge(x.Current()))) return;
  BRepLib::EncodeRegularity(shape, 1.0e-7);
}

// The projected curve of an HLR edge over [start3d, end3d], as a 2D curve with the
// parameters Parameter2d gives. Conics are made directly; other curves go through
// the hider's own edge maker, whose curve carries the same parameters.
Handle(Geom2d_Curve) ProjectedCurve(const HLRBRep_Curve& ec, double start3d, double end3d) {
  switch (ec.GetType()) {
    case GeomAbs_Line: return new Geom2d_Line(ec.Line());
    case GeomAbs_Circle: return new Geom2d_Circle(ec.Circle());
    case GeomAbs_Ellipse: return new Geom2d_Ellipse(ec.Ellipse());
    case GeomAbs_Hyperbola: return new Geom2d_Hyperbola(ec.Hyperbola());
    case GeomAbs_Parabola: return new Geom2d_Parabola(ec.Parabola());
    default: break;
  }
  TopoDS_Edge edge = HLRBRep::MakeEdge(ec, start3d, end3d);
  double f, l;
  return BRep_Tool::CurveOnSurface(edge, BRepLib::Plane(), TopLoc_Location(), f, l);
}

struct RawPiece {
  double start, end;  // 3D parameters
  int visibility;
  int dsEdge;  // the HLR edge whose geometry maps the parameters
};

struct Building {
  QELHLREdge* edge;
  std::vector<RawPiece> raw;
};

// Merges pieces of one visibility whose ranges meet (the outliner splits edges at
// silhouette vertices; the split does not mean anything to the drawing).
void MergePieces(std::vector<RawPiece>& raw) {
  std::sort(raw.begin(), raw.end(), [](const RawPiece& a, const RawPiece& b) {
    return a.start < b.start;
  });
  std::vector<RawPiece> merged;
  for (const RawPiece& p : raw) {
    if (!merged.empty()) {
      RawPiece& last = merged.back();
      double scale = std::max(1.0, std::fabs(last.end));
      if (last.visibility == p.visibility && std::fabs(last.end - p.start) <= 1.0e-9 * scale) {
        last.end = std::max(last.end, p.end);
        continue;
      }
    }
    merged.push_back(p);
  }
  raw.swap(merged);
}

void BuildBody(QELHLRBodyData& body, const Handle(HLRBRep_Data)& ds, HLRBRep_ShapeBounds& bounds,
               bool hidden) {
  int v1, v2, e1, e2, f1, f2;
  bounds.Bounds(v1, v2, e1, e2, f1, f2);
  HLRTopoBRep_Data& topo = bounds.Shape()->DataStructure();
  const int nbE = e2 - e1 + 1;
  if (nbE <= 0) return;

  // Per HLR edge: its faces (the body's face indices), the face it is a silhouette
  // inside, the face that sees it edge-on (OutLine).
  struct EdgeFaces {
    int face[2] = {0, 0};
    int internal = 0;
    int outline = 0;
  };
  std::vector<EdgeFaces> edgeFaces(nbE);
  for (int f = f1; f <= f2; ++f) {
    HLRBRep_FaceData& fd = ds->FDataArray().ChangeValue(f);
    // Shapes the outliner did not rebuild are their own originals.
    TopoDS_Shape oldFace = topo.NewSOldS(ds->FaceMap().FindKey(f));
    if (oldFace.IsNull()) oldFace = ds->FaceMap().FindKey(f);
    int faceIndex = body.placedFaces.FindIndex(oldFace);
    HLRBRep_FaceIterator it;
    for (it.InitEdge(fd); it.MoreEdge(); it.NextEdge()) {
      int e = it.Edge();
      if (e < e1 || e > e2) continue;
      EdgeFaces& ef = edgeFaces[e - e1];
      if (ef.face[0] == 0) ef.face[0] = faceIndex;
      else if (ef.face[0] != faceIndex && ef.face[1] == 0) ef.face[1] = faceIndex;
      if (it.Internal()) ef.internal = faceIndex;
      if (it.OutLine() && !ef.outline) ef.outline = faceIndex;
    }
  }

  std::vector<Building> building;
  // Result edge of a model edge, by (model edge, silhouette-on-edge or not).
  std::vector<int> byModelEdge(2 * (body.placedEdges.Extent() + 1), -1);
  HLRAlgo_EdgeIterator it;
  for (int e = e1; e <= e2; ++e) {
    HLRBRep_EdgeData& ed = ds->EDataArray().ChangeValue(e);
    if (!ed.Selected() || ed.Vertical()) continue;
    const EdgeFaces& ef = edgeFaces[e - e1];
    int slot = -1;
    if (ef.internal) {
      building.push_back({new QELHLREdge(&body, QELHLREdge::Silhouette, 0, ef.internal), {}});
      slot = static_cast<int>(building.size()) - 1;
    } else {
      TopoDS_Shape old = topo.NewSOldS(ds->EdgeMap().FindKey(e));
      if (old.IsNull()) old = ds->EdgeMap().FindKey(e);
      int modelEdge = old.IsNull() ? 0 : body.placedEdges.FindIndex(old);
      bool regular = ed.Rg1Line() || ed.RgNLine();
      QELHLREdge::Nature nature;
      if (regular && ef.outline) nature = QELHLREdge::SilhouetteOnEdge;
      else if (ed.RgNLine()) continue;  // a seam is no edge of the drawing
      else if (ed.Rg1Line()) nature = QELHLREdge::Smooth;
      else nature = QELHLREdge::Sharp;
      int key = 2 * modelEdge + (nature == QELHLREdge::SilhouetteOnEdge ? 1 : 0);
      if (modelEdge > 0 && byModelEdge[key] >= 0) {
        slot = byModelEdge[key];
      } else {
        building.push_back({new QELHLREdge(&body, nature, modelEdge,
                                           nature == QELHLREdge::SilhouetteOnEdge ? ef.outline : 0),
                            {}});
        slot = static_cast<int>(building.size()) - 1;
        if (modelEdge > 0) byModelEdge[key] = slot;
      }
    }
    Building& b = building[slot];
    b.edge->AddFace(ef.face[0]);
    b.edge->AddFace(ef.face[1]);
    double start, end;
    float tolStart, tolEnd;
    for (it.InitVisible(ed.Status()); it.MoreVisible(); it.NextVisible()) {
      it.Visible(start, tolStart, end, tolEnd);
      b.raw.push_back({start, end, 0, e});
    }
    if (hidden) {
      for (it.InitHidden(ed.Status()); it.MoreHidden(); it.NextHidden()) {
        it.Hidden(start, tolStart, end, tolEnd);
        b.raw.push_back({start, end, 1, e});
      }
    }
  }

  body.edges.reserve(building.size());
  for (Building& b : building) {
    if (b.raw.empty()) {  // hidden only, and hidden pieces not asked for
      delete b.edge;
      continue;
    }
    MergePieces(b.raw);
    const HLRBRep_Curve& ec = ds->EDataArray().Value(b.raw.front().dsEdge).Geometry();
    double lo = b.raw.front().start, hi = b.raw.back().end;
    for (const RawPiece& p : b.raw) hi = std::max(hi, p.end);
    Handle(Geom2d_Curve) curve = ProjectedCurve(ec, lo, hi);
    if (curve.IsNull()) {
      delete b.edge;
      continue;
    }
    double s2 = ec.Parameter2d(lo), e2d = ec.Parameter2d(hi);
    b.edge->SetCurve(QELHLRMakeCurve2D(curve, std::min(s2, e2d), std::max(s2, e2d), body.frame));
    auto& pieces = b.edge->ChangePieces();
    pieces.reserve(b.raw.size());
    for (const RawPiece& p : b.raw)
      pieces.push_back({ec.Parameter2d(p.start), ec.Parameter2d(p.end), p.visibility});
    body.edges.push_back(b.edge);
  }
}

// Without computation: one result edge per model edge, with its faces and no curve.
void ListBody(QELHLRBodyData& body) {
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
  TopExp::MapShapesAndAncestors(body.placed, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
  for (int i = 1; i <= body.placedEdges.Extent(); ++i) {
    const TopoDS_Edge& edge = TopoDS::Edge(body.placedEdges(i));
    if (BRep_Tool::Degenerated(edge)) continue;
    auto* result = new QELHLREdge(&body, QELHLREdge::Sharp, i, 0);
    int k = edgeFaces.FindIndex(edge);
    if (k > 0)
      for (const TopoDS_Shape& f : edgeFaces(k)) result->AddFace(body.placedFaces.FindIndex(f));
    double first, last;
    BRep_Tool::Range(edge, first, last);
    result->ChangePieces().push_back({first, last, 2});
    body.edges.push_back(result);
  }
}
}  // namespace

void QELHLRComputer::Compute() {
  ReleaseResult();
  gp_Ax2 frame;
  double focus = 0.0;
  if (_data->byEye) {
    gp_Vec sight(_data->eye, _data->target);
    if (sight.Magnitude() < 1.0e-9)
      QELHLRInputError::Raise(__FILE__, __LINE__, "QELHLRComputer.EyeOnTarget", nullptr);
    // Perspective: the eye sits on the frame's Z axis at the focal distance from the
    // target, which is the frame's origin.
    frame = ViewFrame(sight, _data->up, _data->projectionType == Perspective ? _data->target : gp::Origin());
    if (_data->projectionType == Perspective) focus = sight.Magnitude();
  } else {
    frame = ViewFrame(_data->direction, _data->up, gp::Origin());
  }

  auto* result = new QELHLRResultData;
  std::unique_ptr<QELHLRResultData> guard(result);
  for (size_t i = 0; i < _data->bodies.size(); ++i) {
    const BodyInput& input = _data->bodies[i];
    auto data = std::make_unique<QELHLRBodyData>();
    data->id = static_cast<int>(i) + 1;
    data->body = input.body;
    input.body->AddRef();
    data->original = QELOccShape(input.body);
    data->placed = data->original.Moved(TopLoc_Location(input.position));
    data->frame = frame;
    TopExp::MapShapes(data->original, TopAbs_EDGE, data->originalEdges);
    TopExp::MapShapes(data->original, TopAbs_FACE, data->originalFaces);
    TopExp::MapShapes(data->placed, TopAbs_EDGE, data->placedEdges);
    TopExp::MapShapes(data->placed, TopAbs_FACE, data->placedFaces);
    result->bodies.push_back(std::move(data));
  }

  try {
    if (_noComputation) {
      for (auto& body : result->bodies) ListBody(*body);
    } else {
      Handle(HLRBRep_Algo) algo = new HLRBRep_Algo();
      std::vector<QELHLRBodyData*> added;  // an empty body has no result edges
      for (auto& body : result->bodies) {
        if (body->placed.IsNull()) continue;
        EnsureRegularity(body->original);
        algo->Add(body->placed, 0);
        added.push_back(body.get());
      }
      if (!added.empty()) {
        algo->Projector(focus > 0.0 ? HLRAlgo_Projector(frame, focus) : HLRAlgo_Projector(frame));
        algo->Update();
        algo->Hide();
        Handle(HLRBRep_Data) ds = algo->DataStructure();
        for (int i = 1; i <= algo->NbShapes(); ++i)
          BuildBody(*added[i - 1], ds, algo->ShapeBounds(i), _hidden);
      }
    }
  } catch (const Standard_Failure& failure) {
    auto* error = new QELError(0, "QELHLRComputer.ComputeFailed", "QELHLR");
    QELUnicodeString text(failure.GetMessageString() ? failure.GetMessageString() : "");
    error->SetNLSParameters(1, &text);
    error->Throw(__FILE__, __LINE__, nullptr);
  }
  result->computed = true;
  _noComputation = false;
  _result = new QELHLRResultBrowser(guard.release());
}

// ---------------------------------------------------------------- result browser

QELHLRBodyData* QELHLRResultData::Find(int id) const {
  for (const auto& b : bodies)
    if (b->id == id) return b.get();
  return nullptr;
}

QELHLRResultBrowser::QELHLRResultBrowser(QELHLRResultData* data) : _data(data) {}

QELHLRResultBrowser::~QELHLRResultBrowser() {
  if (_factory) _factory->Release();
  delete _data;
}

void QELHLRResultBrowser::SetOutput(QELGeoFactory* factory, QELSurface* plane) {
  if (factory) factory->AddRef();
  if (_factory) _factory->Release();
  _factory = factory;
  _plane = plane;
}

int QELHLRResultBrowser::Build() { return _data && _data->computed ? 1 : 0; }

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
  return _body && _edge < _body->edges.size() &&
                 _piece < _body->edges[_edge]->GetPieces().size()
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
