#include "QELHLRComputer.h"

#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom_Plane.hxx>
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
#include <NCollection_DataMap.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <gp_Trsf.hxx>
#include <string>

#include "QELCell.h"
#include "QELChildProcess.h"
#include "QELHLRCoveredPieces.h"
#include "QELHLRInputError.h"
#include "QELHLRInternal.h"
#include "QELHLRResultBrowser.h"
#include "QELHLRTransfer.h"
#include "QELMathTransformation.h"
#include "QELOccBridge.h"

QEL_IMPLEMENT_CLASS(QELHLRComputer, QELBaseUnknown, Implementation, "QELGeometry", "QELNull")

namespace {
struct BodyInput {
  QELBody* body = nullptr;  // one reference held
  gp_Trsf position;
};

// A computation between its preparation and its publication: the bodies' result data,
// the frame, and what the hiding answered. The hiding runs in a child process of its
// own (see Start): the engine's hider keeps process-wide and lazily built state that
// two hidings side by side in one process corrupt, and a hiding that runs on without
// end can only be stopped there.
struct PendingComputation {
  std::unique_ptr<QELHLRResultData> result;
  gp_Ax2 frame;
  double focus = 0.0;  // perspective: the eye's distance; 0 for a parallel view
  double limit = 0.0;  // seconds the hiding may take; none when not above 0
  bool hidden = false;
  bool noComputation = false;
  bool failed = false;
  std::string failure;  // why it failed
  QELChildProcess child;

  // Hides in this process.
  void Run();
  // Starts the hiding in a child; false when no child could be made.
  bool Start();
  // The child's outcome taken into the result (or the failure); the hiding runs here
  // when it had no child.
  void Finish();
};
}  // namespace

struct QELHLRComputer::Impl {
  std::vector<BodyInput> bodies;
  std::unique_ptr<PendingComputation> pending;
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
  _data->pending.reset();  // a hiding still running is stopped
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
  _limit = 0.0;
  _hidden = false;
  _noComputation = false;
}

namespace {
// The hider tells smooth edges from sharp ones by their continuity. Edges whose
// regularity is already coded keep it; the others (anything built in memory, and the
// edges a boolean made, which keeps only its operands' seams) are coded here.
void EnsureRegularity(const TopoDS_Shape& shape) { BRepLib::EncodeRegularity(shape, 1.0e-7); }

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

// Turns the raw pieces of each result edge into its curve and pieces, and hands the
// edges to the body.
void Finish(QELHLRBodyData& body, std::vector<Building>& building, const Handle(HLRBRep_Data)& ds) {
  body.edges.reserve(body.edges.size() + building.size());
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

// Where a shape of the hider's data comes from: the body and the index of the shape
// in the body's placed maps (0 when the body does not have it).
struct Owner {
  int body = -1;  // in the bodies handed to the hider, -1 for none
  int index = 0;
};

// Finds the owners of the hider's shapes. All bodies go to the hider as one shape
// (one pass of hiding rather than one per pair of bodies); the map then tells their
// shapes apart. Bodies that share sub-shapes cannot be told apart that way: each
// then goes as its own shape and is looked up in its own maps.
class Owners {
 public:
  explicit Owners(const std::vector<QELHLRBodyData*>& bodies) : _bodies(bodies) {
    for (size_t i = 0; i < bodies.size() && _joined; ++i) {
      _joined = Bind(_edges, bodies[i]->placedEdges, static_cast<int>(i)) &&
                Bind(_faces, bodies[i]->placedFaces, static_cast<int>(i));
    }
    if (!_joined) _edges.Clear(), _faces.Clear();
  }
  // True when the bodies can go to the hider as one shape.
  bool Joined() const { return _joined; }
  // Lookups in the joined shape, or in body's own maps (body >= 0).
  Owner Edge(const TopoDS_Shape& shape, int body) const { return Find(_edges, shape, body, true); }
  Owner Face(const TopoDS_Shape& shape, int body) const { return Find(_faces, shape, body, false); }

 private:
  using Map = NCollection_DataMap<TopoDS_Shape, Owner, TopTools_ShapeMapHasher>;
  static bool Bind(Map& map, const TopTools_IndexedMapOfShape& shapes, int body) {
    for (int k = 1; k <= shapes.Extent(); ++k)
      if (!map.Bind(shapes(k), Owner{body, k})) return false;
    return true;
  }
  Owner Find(const Map& map, const TopoDS_Shape& shape, int body, bool edge) const {
    if (body >= 0) {
      const QELHLRBodyData* b = _bodies[body];
      return {body, (edge ? b->placedEdges : b->placedFaces).FindIndex(shape)};
    }
    const Owner* found = shape.IsNull() ? nullptr : map.Seek(shape);
    return found ? *found : Owner{};
  }
  const std::vector<QELHLRBodyData*>& _bodies;
  Map _edges, _faces;
  bool _joined = true;
};

// The result edges of the bodies whose hider data are in bounds (all bodies when body
// is -1, else that one), in the hider's order of edges.
void BuildBodies(const std::vector<QELHLRBodyData*>& bodies, const Owners& owners, int body,
                 const Handle(HLRBRep_Data)& ds, HLRBRep_ShapeBounds& bounds, bool hidden) {
  int v1, v2, e1, e2, f1, f2;
  bounds.Bounds(v1, v2, e1, e2, f1, f2);
  HLRTopoBRep_Data& topo = bounds.Shape()->DataStructure();
  const int nbE = e2 - e1 + 1;
  if (nbE <= 0) return;
  // Shapes the outliner did not rebuild are their own originals.
  auto original = [&topo](const TopoDS_Shape& shape) {
    TopoDS_Shape old = topo.NewSOldS(shape);
    return old.IsNull() ? shape : old;
  };

  // Per HLR edge: its body, its faces (the body's face indices), the face it is a
  // silhouette inside, the face that sees it edge-on (OutLine).
  struct EdgeFaces {
    int body = -1;
    int face[2] = {0, 0};
    int internal = 0;
    int outline = 0;
  };
  std::vector<EdgeFaces> edgeFaces(nbE);
  for (int f = f1; f <= f2; ++f) {
    HLRBRep_FaceData& fd = ds->FDataArray().ChangeValue(f);
    Owner face = owners.Face(original(ds->FaceMap().FindKey(f)), body);
    if (face.body < 0) continue;
    HLRBRep_FaceIterator it;
    for (it.InitEdge(fd); it.MoreEdge(); it.NextEdge()) {
      int e = it.Edge();
      if (e < e1 || e > e2) continue;
      EdgeFaces& ef = edgeFaces[e - e1];
      if (ef.body < 0) ef.body = face.body;
      if (ef.body != face.body) continue;  // an edge belongs to the faces of one body
      if (ef.face[0] == 0) ef.face[0] = face.index;
      else if (ef.face[0] != face.index && ef.face[1] == 0) ef.face[1] = face.index;
      if (it.Internal()) ef.internal = face.index;
      if (it.OutLine() && !ef.outline) ef.outline = face.index;
    }
  }

  struct BodyBuilding {
    std::vector<Building> building;
    // Result edge of a model edge, by (model edge, silhouette-on-edge or not).
    std::vector<int> byModelEdge;
  };
  std::vector<BodyBuilding> perBody(bodies.size());
  HLRAlgo_EdgeIterator it;
  for (int e = e1; e <= e2; ++e) {
    HLRBRep_EdgeData& ed = ds->EDataArray().ChangeValue(e);
    if (!ed.Selected() || ed.Vertical()) continue;
    const EdgeFaces& ef = edgeFaces[e - e1];
    Owner owner;
    if (!ef.internal) owner = owners.Edge(original(ds->EdgeMap().FindKey(e)), body);
    int b = owner.body >= 0 ? owner.body : ef.body >= 0 ? ef.body : body;
    if (b < 0) continue;  // neither edge nor faces of a body: nothing to tell of it
    QELHLRBodyData& data = *bodies[b];
    BodyBuilding& bb = perBody[b];
    if (bb.byModelEdge.empty()) bb.byModelEdge.assign(2 * (data.placedEdges.Extent() + 1), -1);
    int slot = -1;
    if (ef.internal) {
      bb.building.push_back({new QELHLREdge(&data, QELHLREdge::Silhouette, 0, ef.internal), {}});
      slot = static_cast<int>(bb.building.size()) - 1;
    } else {
      int modelEdge = owner.body == b ? owner.index : 0;
      bool regular = ed.Rg1Line() || ed.RgNLine();
      QELHLREdge::Nature nature;
      if (regular && ef.outline) nature = QELHLREdge::SilhouetteOnEdge;
      else if (ed.RgNLine()) continue;  // a seam is no edge of the drawing
      else if (ed.Rg1Line()) nature = QELHLREdge::Smooth;
      else nature = QELHLREdge::Sharp;
      int key = 2 * modelEdge + (nature == QELHLREdge::SilhouetteOnEdge ? 1 : 0);
      if (modelEdge > 0 && bb.byModelEdge[key] >= 0) {
        slot = bb.byModelEdge[key];
      } else {
        bb.building.push_back({new QELHLREdge(&data, nature, modelEdge,
                                              nature == QELHLREdge::SilhouetteOnEdge ? ef.outline : 0),
                               {}});
        slot = static_cast<int>(bb.building.size()) - 1;
        if (modelEdge > 0) bb.byModelEdge[key] = slot;
      }
    }
    Building& building = bb.building[slot];
    building.edge->AddFace(ef.face[0]);
    building.edge->AddFace(ef.face[1]);
    double start, end;
    float tolStart, tolEnd;
    for (it.InitVisible(ed.Status()); it.MoreVisible(); it.NextVisible()) {
      it.Visible(start, tolStart, end, tolEnd);
      building.raw.push_back({start, end, 0, e});
    }
    if (hidden) {
      for (it.InitHidden(ed.Status()); it.MoreHidden(); it.NextHidden()) {
        it.Hidden(start, tolStart, end, tolEnd);
        building.raw.push_back({start, end, 1, e});
      }
    }
  }
  for (size_t b = 0; b < bodies.size(); ++b) Finish(*bodies[b], perBody[b].building, ds);
}

// Hides the bodies from one another and themselves, and builds their result edges.
void Hide(const std::vector<QELHLRBodyData*>& bodies, const HLRAlgo_Projector& projector,
          bool hidden) {
  Owners owners(bodies);
  Handle(HLRBRep_Algo) algo = new HLRBRep_Algo();
  if (bodies.size() == 1) {
    algo->Add(bodies[0]->placed, 0);
  } else if (owners.Joined()) {
    TopoDS_Compound all;
    BRep_Builder builder;
    builder.MakeCompound(all);
    for (QELHLRBodyData* body : bodies) builder.Add(all, body->placed);
    algo->Add(all, 0);
  } else {
    for (QELHLRBodyData* body : bodies) algo->Add(body->placed, 0);
  }
  algo->Projector(projector);
  algo->Update();
  algo->Hide();
  Handle(HLRBRep_Data) ds = algo->DataStructure();
  if (owners.Joined()) {
    BuildBodies(bodies, owners, -1, ds, algo->ShapeBounds(1), hidden);
  } else {
    for (int i = 1; i <= algo->NbShapes(); ++i)
      BuildBodies(bodies, owners, i - 1, ds, algo->ShapeBounds(i), hidden);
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

// Hidden pieces closer than this to a visible one lie on it.
constexpr double CoveredTolerance = 0.001;

void PendingComputation::Run() {
  try {
    if (noComputation) {
      for (auto& body : result->bodies) ListBody(*body);
      return;
    }
    std::vector<QELHLRBodyData*> added;  // an empty body has no result edges
    for (auto& body : result->bodies)
      if (!body->placed.IsNull()) added.push_back(body.get());
    if (added.empty()) return;
    Hide(added, focus > 0.0 ? HLRAlgo_Projector(frame, focus) : HLRAlgo_Projector(frame), hidden);
    if (hidden) QELHLRDropCoveredHiddenPieces(*result, CoveredTolerance);
  } catch (const Standard_Failure& error) {
    failed = true;
    failure = error.GetMessageString() ? error.GetMessageString() : "";
  } catch (const std::exception& error) {
    failed = true;
    failure = error.what();
  }
}

namespace {
// The child's answer: 'R' and the result's edges, or 'F' and the hider's message.
constexpr char Computed = 'R', HiderFailed = 'F';

std::string PastLimit(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return std::string("it ran past its limit of ") + text + " s and was stopped";
}
}  // namespace

bool PendingComputation::Start() {
  // Listing the edges asks nothing of the hider: it stays here.
  if (noComputation) return false;
  const auto started = std::chrono::steady_clock::now();
  return child.Start([this, started](std::string& out) {
    Run();
    // A hiding that ended past its limit fails as one stopped there would: whether it
    // passes must not depend on when this process came to wait for it.
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    if (!failed && limit > 0.0 && took.count() > limit) {
      failed = true;
      failure = PastLimit(limit);
    }
    out = failed ? HiderFailed + failure : Computed + QELHLREncodeEdges(*result);
    return true;
  });
}

void PendingComputation::Finish() {
  if (!child.Started()) {
    Run();
    return;
  }
  QELChildProcess::Outcome outcome = child.Wait(limit);
  failed = true;
  switch (outcome.status) {
    case QELChildProcess::Done:
      if (!outcome.output.empty() && outcome.output[0] == HiderFailed) {
        failure = outcome.output.substr(1);
      } else if (!outcome.output.empty() && outcome.output[0] == Computed &&
                 QELHLRDecodeEdges(outcome.output.substr(1), *result)) {
        failed = false;
      } else {
        failure = "its result could not be read";
      }
      break;
    case QELChildProcess::OutOfTime:
      failure = PastLimit(limit);
      break;
    case QELChildProcess::Crashed:
      failure = "it stopped on signal " + std::to_string(outcome.signal);
      break;
    default:
      failure = "it ended without a result";
      break;
  }
}

namespace {
// The view frame of the computation, and the eye's distance for a perspective (0
// otherwise).
gp_Ax2 FrameOf(const QELHLRComputer::Impl& data, double& focus) {
  focus = 0.0;
  if (!data.byEye) return ViewFrame(data.direction, data.up, gp::Origin());
  gp_Vec sight(data.eye, data.target);
  if (sight.Magnitude() < 1.0e-9)
    QELHLRInputError::Raise(__FILE__, __LINE__, "QELHLRComputer.EyeOnTarget", nullptr);
  // Perspective: the eye sits on the frame's Z axis at the focal distance from the
  // target, which is the frame's origin.
  const bool perspective = data.projectionType == QELHLRComputer::Perspective;
  if (perspective) focus = sight.Magnitude();
  return ViewFrame(sight, data.up, perspective ? data.target : gp::Origin());
}
}  // namespace

void QELHLRComputer::PrepareCompute() {
  ReleaseResult();
  auto pending = std::make_unique<PendingComputation>();
  pending->frame = FrameOf(*_data, pending->focus);
  pending->limit = _limit;
  pending->hidden = _hidden;
  pending->noComputation = _noComputation;
  pending->result = std::make_unique<QELHLRResultData>();
  for (size_t i = 0; i < _data->bodies.size(); ++i) {
    const BodyInput& input = _data->bodies[i];
    auto data = std::make_unique<QELHLRBodyData>();
    data->id = static_cast<int>(i) + 1;
    data->body = input.body;
    input.body->AddRef();
    data->original = QELOccShape(input.body);
    data->placed = data->original.Moved(TopLoc_Location(input.position));
    data->frame = pending->frame;
    TopExp::MapShapes(data->original, TopAbs_EDGE, data->originalEdges);
    TopExp::MapShapes(data->original, TopAbs_FACE, data->originalFaces);
    TopExp::MapShapes(data->placed, TopAbs_EDGE, data->placedEdges);
    TopExp::MapShapes(data->placed, TopAbs_FACE, data->placedFaces);
    // The regularity is coded here, once, so that every hiding started from this
    // process finds it done.
    if (!_noComputation && !data->placed.IsNull()) EnsureRegularity(data->original);
    pending->result->bodies.push_back(std::move(data));
  }
  _data->pending = std::move(pending);
}

void QELHLRComputer::StartCompute() {
  if (!_data->pending) PrepareCompute();
  if (!_data->pending->child.Started()) _data->pending->Start();
}

bool QELHLRComputer::IsPending() const { return _data->pending != nullptr; }

void QELHLRComputer::Compute() {
  if (!_data->pending) PrepareCompute();
  PendingComputation& pending = *_data->pending;
  if (!pending.child.Started()) pending.Start();
  pending.Finish();
  std::unique_ptr<PendingComputation> done = std::move(_data->pending);
  if (done->failed) {
    auto* error = new QELError(0, "QELHLRComputer.ComputeFailed", "QELHLR");
    QELUnicodeString text(done->failure.c_str());
    error->SetNLSParameters(1, &text);
    error->Throw(__FILE__, __LINE__, nullptr);
  }
  done->result->computed = true;
  _noComputation = false;
  _result = new QELHLRResultBrowser(done->result.release());
}
