// Booleans, relimitation, skins, wires and their splitting.
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepTools.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <ShapeFix_Face.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <set>
#include <utility>

#include "QELGeoOperators.h"
#include "QELOccBridge.h"
#include "QELVexoJournalList.h"

namespace {
// Each call makes a new edge over the range QELOcc3DCurve reports, with its own vertices; failure
// raises instead of returning a null edge.
TopoDS_Edge EdgeOf(QELGeometry* g) {
  double first = 0, last = 0;
  Handle(Geom_Curve) c = QELOcc3DCurve(g, first, last);
  if (c.IsNull()) QELOccRaise("element without a 3D curve");
  BRepBuilderAPI_MakeEdge make(c, first, last);
  if (!make.IsDone()) QELOccRaise("curve gives no edge");
  return make.Edge();
}

// Runs a boolean of the given type and wraps its result with history.
QELBody* Boolean(QELGeoFactory* factory, QELVexoJournalList* journal, int type, QELBody* a,
                 QELBody* b) {
  if (!factory || !a || !b) return nullptr;
  const TopoDS_Shape& sa = QELOccShape(a);
  const TopoDS_Shape& sb = QELOccShape(b);
  try {
    std::unique_ptr<BRepAlgoAPI_BooleanOperation> op;
    // An unknown type code returns null without raising; callers turn that null into a failure.
    if (type == QELBoolUnion) op = std::make_unique<BRepAlgoAPI_Fuse>(sa, sb);
    else if (type == QELBoolIntersection) op = std::make_unique<BRepAlgoAPI_Common>(sa, sb);
    else if (type == QELBoolSubtraction) op = std::make_unique<BRepAlgoAPI_Cut>(sa, sb);
    else return nullptr;
    // Engine exceptions, including any raised here, are caught below and raised again through
    // QELOccRaise with their message.
    if (!op->IsDone() || op->HasErrors()) QELOccRaise("boolean operation failed");
    QELBody* result = QELOccMakeBody(factory, op->Shape());
    // The engine's history ties faces of a and b to the faces of the result in the journal.
    QELOccReportHistory(journal, {a, b}, op->History(), result);
    return result;
  } catch (const Standard_Failure& failure) {
    QELOccRaise(failure.GetMessageString());
  }
}

// Journals each edge of a section as generated from every face of body it lies on (its
// middle point within the tolerance of the face), unless that entry is there already:
// a cut face's edges then lead back to the faces of the body they came from.
void ReportSectionEdges(QELVexoJournalList* journal, QELBody* body, QELBody* section,
                        double tolerance) {
  if (!journal || !section) return;
  using Type = QELVexoJournalList::EntryType;
  // Pairs already journalled, by the history or an earlier call, are collected so no origin and
  // result are reported twice.
  std::set<std::pair<QELGeometry*, QELGeometry*>> known;
  for (const auto& entry : journal->GetEntries()) known.insert({entry.origin, entry.result});
  std::vector<QELCell*> edges, faces;
  section->GetAllCells(edges, 1);
  body->GetAllCells(faces, 2);
  for (QELCell* edge : edges) {
    double first = 0, last = 0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(QELOccShape(edge)), first, last);
    if (curve.IsNull()) continue;
    // Only the parameter midpoint is tested: with tolerance 0.001, a midpoint 0.0005 from a face
    // links the edge to it, and an edge on the border of two faces is linked to both.
    TopoDS_Vertex middle = BRepBuilderAPI_MakeVertex(curve->Value((first + last) / 2.0));
    for (QELCell* face : faces) {
      BRepExtrema_DistShapeShape distance(middle, QELOccShape(face));
      if (!distance.IsDone() || distance.Value() > tolerance) continue;
      if (known.insert({face, edge}).second) journal->Report(face, edge, Type::Generation);
    }
  }
}
}  // namespace

// ---- QELDynCreateBoolean ----
QELDynCreateBoolean::QELDynCreateBoolean(QELGeoFactory* factory, int type, QELBody* body1,
                                         QELBody* body2, QELVexoJournalList* journal)
    : QELGeoOperator(factory, journal), _type(type), _bodies{body1, body2} {}

HRESULT QELDynCreateBoolean::Run() {
  // Only type codes 0 to 2 get past here; a null from Boolean becomes E_FAIL.
  if (!_bodies[0] || !_bodies[1] || _type < 0 || _type > 2) return E_INVALIDARG;
  _result = Boolean(_factory, _journal, _type, _bodies[0], _bodies[1]);
  return _result ? S_OK : E_FAIL;
}

// ---- QELTopBooleanOperator ----
QELTopBooleanOperator::QELTopBooleanOperator(QELGeoFactory* factory, QELVexoJournalList* journal,
                                             QELBody*)
    : QELGeoOperator(factory, journal) {}

QELBody* QELTopBooleanOperator::RelimitBody(QELBody* tool, QELBody* body, int side) {
  // Side 1 keeps the common of tool and body, side -1 the tool minus the body.
  if (!tool || !body || (side != 1 && side != -1) || !_factory) return nullptr;
  if (tool->GetDimension() == 3)
    return Boolean(_factory, _journal, side == 1 ? QELBoolIntersection : QELBoolSubtraction, tool,
                   body);
  // A skin: its first face's plane, taken whole, cuts the body; what lies in it is kept.
  std::vector<QELCell*> faces;
  tool->GetAllCells(faces, 2);
  if (faces.empty()) QELOccRaise("relimiting skin without a face");
  try {
    const TopoDS_Face& face = TopoDS::Face(QELOccShape(faces[0]));
    auto plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
    if (plane.IsNull()) QELOccRaise("relimiting skin is not planar");
    const double e = _factory->GetModelSize();
    // The plane is bounded by the model size both ways, so a model size of 1000 gives a 2000 by
    // 2000 square; body geometry beyond it is not kept.
    TopoDS_Face whole = BRepBuilderAPI_MakeFace(plane->Pln(), -e, e, -e, e).Face();
    BRepAlgoAPI_Common common(QELOccShape(body), whole);
    if (!common.IsDone() || common.HasErrors()) QELOccRaise("relimitation failed");
    QELBody* result = QELOccMakeBody(_factory, common.Shape());
    QELOccReportHistory(_journal, {body}, common.History(), result);
    // Links the body's faces to the section edges lying on them, beyond what the common's history
    // reported.
    ReportSectionEdges(_journal, body, result, _factory->GetResolution());
    return result;
  } catch (const Standard_Failure& failure) {
    QELOccRaise(failure.GetMessageString());
  }
}

// ---- QELSkinOperator ----
QELSkinOperator::QELSkinOperator(QELGeoFactory* factory, int count, QELGeometry* const* curves,
                                 const double*, int, QELVexoJournalList* journal)
    : QELGeoOperator(factory, journal) {
  // The tolerance array and its count are not used; only the curves become the first loop.
  AddInternalLoop(count, curves);
}

QELSkinOperator::QELSkinOperator(QELGeoFactory* factory, const std::vector<QELGeometry*>& curves,
                                 QELVexoJournalList* journal)
    : QELGeoOperator(factory, journal) {
  AddInternalLoop(curves);
}

void QELSkinOperator::AddInternalLoop(int count, QELGeometry* const* curves) {
  if (count > 0 && curves) AddInternalLoop(std::vector<QELGeometry*>(curves, curves + count));
}

void QELSkinOperator::AddInternalLoop(const std::vector<QELGeometry*>& curves) {
  // Empty loops are dropped, so the first stored loop is the first non-empty one given.
  if (!curves.empty()) _loops.push_back(curves);
}

HRESULT QELSkinOperator::Run() {
  if (!_factory || _loops.empty()) return E_INVALIDARG;
  try {
    std::vector<TopoDS_Wire> wires;
    for (auto& loop : _loops) {
      Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape, found;
      for (QELGeometry* g : loop) edges->Append(EdgeOf(g));
      // Edges are joined end to end within the factory resolution, whatever order they came in;
      // Standard_False joins them by distance rather than by shared vertices.
      ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, _factory->GetResolution(),
                                                    Standard_False, found);
      // A loop that falls into two wires, or one open wire, is refused.
      if (found->Length() != 1 || !found->Value(1).Closed())
        QELOccRaise("skin loop is not one closed wire");
      wires.push_back(TopoDS::Wire(found->Value(1)));
    }
    // The first loop sets the plane and outer boundary, and Standard_True refuses it if it is not
    // planar; later loops are added as holes.
    BRepBuilderAPI_MakeFace make(wires[0], Standard_True);
    if (!make.IsDone()) QELOccRaise("skin loop is not planar");
    for (size_t i = 1; i < wires.size(); ++i) make.Add(wires[i]);
    // Orients the loops: the outer one direct, holes reversed.
    ShapeFix_Face fix(make.Face());
    fix.FixOrientation();
    fix.Perform();
    // The result is a skin body of a single face.
    _result = QELOccMakeBody(_factory, fix.Face());
  } catch (const Standard_Failure& failure) {
    QELOccRaise(failure.GetMessageString());
  }
  return S_OK;
}

// ---- QELWireOperator ----
QELWireOperator::QELWireOperator(QELGeoFactory* factory, QELGeometry* curve, QELBody* skin,
                                 QELVexoJournalList* journal)
    : QELGeoOperator(factory, journal), _curve(curve), _skin(skin) {}

HRESULT QELWireOperator::Run() {
  if (!_factory || !_curve) return E_INVALIDARG;
  try {
    _wire = QELOccMakeBody(_factory, BRepBuilderAPI_MakeWire(EdgeOf(_curve)).Wire());
  } catch (const Standard_Failure& failure) {
    QELOccRaise(failure.GetMessageString());
  }
  return S_OK;
}

// ---- QELTopologicalOperator ----
QELTopologicalOperator::QELTopologicalOperator(QELGeoFactory* factory, QELVexoJournalList* journal)
    : QELGeoOperator(factory, journal) {}

HRESULT QELTopologicalOperator::RemoveBody(QELBody* body) {
  if (!body || !body->GetContainer()) return E_INVALIDARG;
  // The cached creation body is cleared so it does not point at a removed body.
  if (body == _creationBody) _creationBody = nullptr;
  return body->GetContainer()->Remove(body);
}

QELBody* QELTopologicalOperator::Inter(QELBody* body1, QELBody* body2) {
  return Boolean(_factory, _journal, QELBoolIntersection, body1, body2);
}

QELBody* QELTopologicalOperator::Diff(QELBody* body1, QELBody* body2) {
  return Boolean(_factory, _journal, QELBoolSubtraction, body1, body2);
}

HRESULT QELTopologicalOperator::SplitWire(QELBody* wire, QELFace* face, int& count,
                                          std::vector<short>& locations) {
  count = 0;
  locations.clear();
  // A wire without edges has nothing to split.
  if (!wire || !face || wire->GetNbCells(1) == 0) return E_INVALIDARG;
  try {
    const TopoDS_Face& f = TopoDS::Face(QELOccShape(face));
    // The wire cut by the face's boundary edges.
    BRepAlgoAPI_Splitter splitter;
    TopTools_ListOfShape arguments, tools;
    arguments.Append(QELOccShape(wire));
    // The tools are the face's boundary edges, so the wire is cut where it crosses the face's
    // outline.
    for (TopExp_Explorer ex(f, TopAbs_EDGE); ex.More(); ex.Next()) tools.Append(ex.Current());
    splitter.SetArguments(arguments);
    splitter.SetTools(tools);
    splitter.Build();
    if (splitter.HasErrors()) QELOccRaise("wire split failed");
    // Pieces in the order of the wire: each original edge's pieces along its curve.
    TopoDS_Compound pieces;
    BRep_Builder builder;
    builder.MakeCompound(pieces);
    // Without a factory the classifier tolerance falls back to 0.001.
    double tol = _factory ? _factory->GetResolution() : 0.001;
    for (TopExp_Explorer ex(QELOccShape(wire), TopAbs_EDGE); ex.More(); ex.Next()) {
      const TopoDS_Edge& original = TopoDS::Edge(ex.Current());
      double f0, l0;
      Handle(Geom_Curve) curve = BRep_Tool::Curve(original, f0, l0);
      std::vector<std::pair<double, TopoDS_Edge>> ordered;
      const TopTools_ListOfShape& modified = splitter.Modified(original);
      // An edge the splitter left whole is kept as it is, keyed by its first parameter.
      if (modified.IsEmpty()) ordered.emplace_back(f0, original);
      for (const TopoDS_Shape& m : modified) {
        double f1, l1;
        BRep_Tool::Range(TopoDS::Edge(m), f1, l1);
        // Each piece is keyed by the lower end of its parameter range, so pieces follow the edge's
        // parameter direction, not the wire's orientation.
        ordered.emplace_back(std::min(f1, l1), TopoDS::Edge(m));
      }
      std::sort(ordered.begin(), ordered.end(),
                [](auto& x, auto& y) { return x.first < y.first; });
      for (auto& [start, piece] : ordered) {
        builder.Add(pieces, piece);
        // The piece's middle point classified against the face.
        double f1, l1;
        Handle(Geom_Curve) c = BRep_Tool::Curve(piece, f1, l1);
        gp_Pnt middle = c->Value((f1 + l1) / 2.0);
        BRepClass_FaceClassifier classifier(f, middle, tol);
        TopAbs_State state = classifier.State();
        // Codes are -1 inside the face, 0 on its boundary, 1 outside, one per piece in the order
        // the pieces enter the compound.
        locations.push_back(state == TopAbs_IN ? -1 : state == TopAbs_ON ? 0 : 1);
      }
    }
    // The wire body is replaced in place by the pieces, so count equals the number of pieces.
    QELOccResetBody(wire, pieces);
    count = static_cast<int>(locations.size());
  } catch (const Standard_Failure& failure) {
    QELOccRaise(failure.GetMessageString());
  }
  return S_OK;
}

HRESULT QELTopologicalOperator::DestroyEdge(QELEdge* edge) {
  if (!edge) return E_INVALIDARG;
  QELBody* body = edge->GetBody();
  if (body) {
    // The wire keeps its other edges.
    TopoDS_Compound rest;
    BRep_Builder builder;
    builder.MakeCompound(rest);
    std::vector<QELCell*> edges;
    // The remaining edges are gathered loose into a compound; they are not reconnected into a
    // wire.
    body->GetAllCells(edges, 1);
    for (QELCell* e : edges)
      if (e != edge) builder.Add(rest, QELOccShape(e));
    QELOccResetBody(body, rest);  // removes edge from the factory with the other old cells
    return S_OK;
  }
  // An edge outside any body is removed from its container; with no container nothing is done and
  // S_OK returned.
  return edge->GetContainer() ? edge->GetContainer()->Remove(edge) : S_OK;
}
