/*
 * Builds a part, links one view of a drawing to it and generates that view, then answers queries
 * about the body and the generated items. The part is made either in code (a factory solid, with
 * the box's hole cut by a boolean subtraction) or read from STEP, and it may be placed under a
 * root product. Calls must run in order: BuildPart, then the drawing is created, then
 * PlaceInProduct when a placement is given, then GenerateView. GenerateView runs only if a part
 * feature exists. Queries read the view's generative feature for draw items, or match the body's
 * faces and edges to 3D points by sampled distances. The Part holder keeps the document references
 * and is destroyed after the drawing.
 */
#include "QELAnnTestViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "QELCell.h"
#include "QELCurve.h"
#include "QELDocument.h"
#include "QELDrwViewReads.h"
#include "QELGenDrwTestView.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELIDrwAccessContainer.h"
#include "QELIGenerSpec.h"
#include "QELILinkableObject.h"
#include "QELIPrtPart.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMathBox.h"
#include "QELPCurve.h"
#include "QELPartDocument.h"
#include "QELPartFeatureDocument.h"
#include "QELProductDocument.h"
#include "QELSurface.h"

namespace {

// Unit axes that build the view planes and the cylinders' base planes.
const QELMathDirection X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

// Front takes X then Z, so a model point (x, y, z) maps to (x, z); the top edge point (50, 0, 40)
// of the box lands at (50, 40).
QELMathPlane PlaneOf(QELAnnTestPlane plane) {
  switch (plane) {
    case QELAnnTestPlane::Front:
      return QELMathPlane(QELMathPoint(0, 0, 0), X, Z);
    case QELAnnTestPlane::Top:
      return QELMathPlane(QELMathPoint(0, 0, 0), X, Y);
    case QELAnnTestPlane::Isometric:
      break;
  }
  // Isometric, and any value not matched above, falls through to this plane.
  return QELMathPlane(QELMathPoint(0, 0, 0), QELMathDirection(-1, 1, 0),
                      QELMathDirection(-1, -1, 2));
}

// The model's solids made in the factory of a part built in code.
QELBody* MakeSolid(QELGeoFactory* factory, QELAnnTestModel model) {
  // The base plane at the origin with X and Y puts the axis along z: radius 15, height 50.
  if (model == QELAnnTestModel::Cylinder)
    return factory->CreateCylinderBody(QELMathPlane(QELMathPoint(0, 0, 0), X, Y), 15, 50);
  QELBody* box = factory->CreateBox(QELMathPoint(0, 0, 0), 100, 60, 40);
  // The pin starts at z = -1 and is 42 high, so it reaches past both the bottom (z = 0) and the
  // top (z = 40) of the box and the hole goes all the way through.
  QELBody* pin = factory->CreateCylinderBody(QELMathPlane(QELMathPoint(30, 30, -1), X, Y), 10, 42);
  QELDynCreateBoolean cut(factory, QELBoolSubtraction, box, pin, nullptr);
  // A null result makes PartInCode report a failure and return no document.
  if (FAILED(cut.Run())) return nullptr;
  return cut.GetResult();
}

// A part built in code, made linkable the way a part read on its own is.
QELDocument* PartInCode(QELAnnTestModel model) {
  // The document comes with a reference of its own, released below on every path once ImportPart
  // has copied the body into the feature document.
  QELPartDocument* read =
      new QELPartDocument(model == QELAnnTestModel::Cylinder ? "Cylinder" : "BoxWithHole");
  QELDocument* document = nullptr;
  QELBody* solid = MakeSolid(read->GetFactory(), model);
  std::string error;
  // On failure the document stays null, so BuildPart returns early, the feature stays empty, no
  // view is generated and IsGenerated() is false.
  if (!solid || FAILED(read->AddBody(solid))) {
    ADD_FAILURE() << "the part's solid cannot be made";
  } else {
    document = QELPartFeatureDocument::Create();
    if (FAILED(QELPartFeatureDocument::ImportPart(document, read, error))) {
      ADD_FAILURE() << error;
      // The feature document created above is released here, because the caller receives null.
      document->Release();
      document = nullptr;
    }
  }
  read->Release();
  return document;
}

// Distance from a point to points sampled along a curve's limits.
double CurveDistance(const QELCurve* curve, const QELMathPoint& point) {
  // Starting at the largest double lets the first sample always win.
  double start = 0, end = 0, best = std::numeric_limits<double>::max();
  curve->GetLimits(start, end);
  // 65 samples including both limits; the result is an upper bound on the true distance that gets
  // coarser as the curve gets longer.
  const int steps = 64;
  for (int i = 0; i <= steps; ++i)
    best = std::min(best, curve->Eval(start + (end - start) * i / steps).DistanceTo(point));
  return best;
}

// Distance from a point to a face: samples of its surface within its parameter box
// and of its edges. Meant for points on or near the face.
double FaceDistance(const QELFace* face, const QELMathPoint& point) {
  double best = std::numeric_limits<double>::max();
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  QELSurface* surface = face->GetSurface();
  // Without a surface or parameter limits, only the edges are sampled; otherwise a 25 x 25 grid
  // covers the parameter box.
  if (surface && SUCCEEDED(face->GetLimits(u0, u1, v0, v1))) {
    const int steps = 24;
    for (int i = 0; i <= steps; ++i)
      for (int j = 0; j <= steps; ++j)
        best = std::min(best, surface->Eval(u0 + (u1 - u0) * i / steps, v0 + (v1 - v0) * j / steps)
                                  .DistanceTo(point));
  }
  std::vector<QELEdge*> edges;
  face->GetEdges(edges);
  for (QELEdge* edge : edges)
    if (const QELCurve* curve = edge->GetCurve())
      best = std::min(best, CurveDistance(curve, point));
  return best;
}

// Distance from a 2D point to points sampled along a generated curve.
double ItemDistance(QELPCurve* curve, const QELMathPoint2D& point) {
  double start = 0, end = 0, best = std::numeric_limits<double>::max();
  curve->GetLimits(start, end);
  // 129 samples across the item's parameter range, measured in view coordinates.
  const int steps = 128;
  for (int i = 0; i <= steps; ++i)
    best = std::min(best, curve->EvalUV(start + (end - start) * i / steps).DistanceTo(point));
  return best;
}

// Dimension 2 gives faces and 1 gives edges; an empty body gives an empty list.
template <class Handle>
std::vector<Handle> CellsOf(const QELBody_var& body, int dimension) {
  std::vector<Handle> handles;
  std::vector<QELCell*> cells;
  if (body) body->GetAllCells(cells, dimension);
  for (QELCell* cell : cells) handles.push_back(Handle(cell));
  return handles;
}

}  // namespace

// Holds the part document's one reference, and the product document's when the part is
// shown through a product, and releases them after the drawing is gone.
struct QELAnnTestView::Part {
  // Takes over the caller's reference to the document, which is released in the destructor.
  explicit Part(QELDocument* document) : document(document) {}
  ~Part() {
    // The spec handles are cleared before the documents they point into are released.
    feature = linked = QELISpecObject_var();
    if (assembly) assembly->Release();
    if (document) document->Release();
  }
  Part(const Part&) = delete;
  Part& operator=(const Part&) = delete;
  QELDocument* document = nullptr;
  QELISpecObject_var feature;
  QELDocument* assembly = nullptr;
  QELISpecObject_var linked;  // what the view shows: the part feature or the root product
};

QELAnnTestView::QELAnnTestView(QELAnnTestModel model, QELAnnTestPlane plane)
    : _plane(PlaneOf(plane)) {
  BuildPart(model);
  // The drawing starts ungenerated; the view gets content only once GenerateView has linked it.
  _drawing = std::make_unique<QELGenDrwTestView>(QELGenDrwTestView::Start::NotGenerated);
  if (_part->feature) GenerateView();
}

QELAnnTestView::QELAnnTestView(QELAnnTestModel model, QELAnnTestPlane plane,
                               const QELMathTransformation& placement)
    : _plane(PlaneOf(plane)) {
  BuildPart(model);
  _drawing = std::make_unique<QELGenDrwTestView>(QELGenDrwTestView::Start::NotGenerated);
  // Placement comes first so that GenerateView links the root product instead of the part feature.
  if (_part->feature && PlaceInProduct(placement)) GenerateView();
}

QELAnnTestView::~QELAnnTestView() {
  // Handles into the model go first, then the drawing, then the documents, the reverse of the
  // order they depend on each other.
  _body = QELBody_var();
  _product = QELIProduct_var();
  _drawing.reset();
  _part.reset();
}

void QELAnnTestView::BuildPart(QELAnnTestModel model) {
  // Either branch may give null, and the guard below then leaves the view ungenerated.
  _part = std::make_unique<Part>(model == QELAnnTestModel::FaceRecognition
                                     ? QELGenDrwTestPart("face_recognition_sample_part.stp")
                                     : PartInCode(model));
  if (!_part->document) return;
  // The linked object defaults to the part feature; PlaceInProduct may replace it with the root
  // product.
  _part->feature = _part->linked = QELPartFeatureDocument::GetPart(_part->document);
  QELListValQELBaseUnknown_var bodies;
  QELIPrtPart_var part(_part->feature);
  if (part && SUCCEEDED(part->GetBodies(bodies)) && bodies.Size() > 0)
    _body = QELBody_var(bodies[1]);
  if (!_body) ADD_FAILURE() << "the part lists no body";
}

bool QELAnnTestView::PlaceInProduct(const QELMathTransformation& placement) {
  // The product document's reference is kept in Part and released in its destructor.
  _part->assembly = QELProductDocument::Create();
  QELISpecObject_var root = QELProductDocument::AddProduct(_part->assembly, "Root", {});
  _product = QELIProduct_var(QELProductDocument::AddChild(
      root, "Placed", QELILinkableObject_var(_part->feature), placement));
  if (!_product) {
    ADD_FAILURE() << "the part cannot be placed in a product";
    return false;
  }
  // The view links the root, while _product holds the child instance that face searches are scoped
  // to.
  _part->linked = root;
  return true;
}

void QELAnnTestView::GenerateView() {
  const QELIView_var& view = _drawing->View();
  // The checks run in order (spec, plane, hidden-lines mode 1, document link), and the first
  // failure stops before Update.
  QELIGenerSpec_var spec = view ? view->GetGenerSpec() : QELIGenerSpec_var();
  if (!spec || FAILED(spec->SetPlanProj(_plane)) || FAILED(spec->SetHiddenLinesMode(1)) ||
      FAILED(view->SetDoc(QELILinkableObject_var(_part->linked)))) {
    ADD_FAILURE() << "the view cannot be linked to the part";
    return;
  }
  view->Update(QELBaseUnknown_var());
  if (!IsGenerated()) ADD_FAILURE() << "the view's update generated no item";
}

bool QELAnnTestView::IsGenerated() const {
  QELIHlrView_var hlr = HlrView();
  // A view counts as generated only with update status 0 and at least one draw item.
  return hlr && hlr->GetUpdateStatus() == 0 && hlr->GetDrawItems().Size() > 0;
}

const QELIView_var& QELAnnTestView::View() const { return _drawing->View(); }

QELIHlrView_var QELAnnTestView::HlrView() const {
  return QELIHlrView_var(DrwGeneratedView(View()));
}

QELIDrwHLREltFactory_var QELAnnTestView::ElementFactory() const {
  return QELIDrwHLREltFactory_var(DrwGeneratedView(View()));
}

QELMathPoint2D QELAnnTestView::ToView(const QELMathPoint& point) const {
  const QELMathVector p(point.GetX(), point.GetY(), point.GetZ());
  // For Front the directions are X and Z, so (30, 30, 40) gives (30, 40).
  return QELMathPoint2D(_plane.GetFirstDirection().Dot(p), _plane.GetSecondDirection().Dot(p));
}

QELDocument* QELAnnTestView::PartDocument() const { return _part->document; }

QELISpecObject_var QELAnnTestView::PartFeature() const { return _part->feature; }

std::vector<QELFace_var> QELAnnTestView::Faces() const { return CellsOf<QELFace_var>(_body, 2); }

std::vector<QELEdge_var> QELAnnTestView::Edges() const { return CellsOf<QELEdge_var>(_body, 1); }

std::vector<QELFace_var> QELAnnTestView::FacesOfKind(const char* surfaceKind) const {
  std::vector<QELFace_var> faces;
  for (const QELFace_var& face : Faces())
    if (QELSurface* surface = face->GetSurface(); surface && surface->IsAKindOf(surfaceKind))
      faces.push_back(face);
  return faces;
}

QELFace_var QELAnnTestView::FaceNearest(const QELMathPoint& point) const {
  QELFace_var nearest;
  double best = std::numeric_limits<double>::max();
  for (const QELFace_var& face : Faces())
    if (const double d = FaceDistance(face, point); d < best) best = d, nearest = face;
  return nearest;
}

QELEdge_var QELAnnTestView::EdgeNearest(const QELMathPoint& point) const {
  QELEdge_var nearest;
  double best = std::numeric_limits<double>::max();
  for (const QELEdge_var& edge : Edges())
    if (const QELCurve* curve = edge->GetCurve())
      if (const double d = CurveDistance(curve, point); d < best) best = d, nearest = edge;
  return nearest;
}

QELListValQELIDrawItem_var QELAnnTestView::Items() const {
  QELIHlrView_var hlr = HlrView();
  return hlr ? hlr->GetDrawItems() : QELListValQELIDrawItem_var();
}

QELListValQELIDrawItem_var QELAnnTestView::ItemsOfFace(const QELFace_var& face) const {
  QELIHlrView_var hlr = HlrView();
  if (!hlr) return {};
  // The search table is initialised again before each face search.
  hlr->InitSearch(0);
  return hlr->SearchListDrawItemFromFace(face, _product);
}

// The generation records the faces an item comes from, not its edges: an edge's items
// are those that come from every face the edge bounds.
QELListValQELIDrawItem_var QELAnnTestView::ItemsOfEdge(const QELEdge_var& edge) const {
  // For the box's top front edge, the sides are the top and front faces: items of the top face are
  // kept only if their provenance also lists the front face.
  QELListValQELIDrawItem_var found;
  std::vector<QELFace*> sides;
  if (edge) edge->GetFaces(sides);
  // An empty edge, or an edge bounding no face, yields no item.
  if (sides.empty()) return found;
  const QELListValQELIDrawItem_var items = ItemsOfFace(QELFace_var(sides[0]));
  // Lists are indexed from 1 up to Size() inclusive.
  for (int i = 1; i <= items.Size(); ++i) {
    const QELListPtr<QELFace> faces = items[i]->GetProvFaces();
    bool fromAll = true;
    for (QELFace* side : sides) fromAll = fromAll && faces.Locate(side) > 0;
    if (fromAll) found.Append(items[i]);
  }
  return found;
}

QELIDrawItem_var QELAnnTestView::ItemNearest(const QELMathPoint2D& point) const {
  QELIDrawItem_var nearest;
  double best = std::numeric_limits<double>::max();
  const QELListValQELIDrawItem_var items = Items();
  for (int i = 1; i <= items.Size(); ++i)
    if (QELPCurve* curve = items[i] ? items[i]->GetGeom() : nullptr)
      if (const double d = ItemDistance(curve, point); d < best) best = d, nearest = items[i];
  return nearest;
}

QELGeoFactory* QELAnnTestView::CurveFactory() const {
  QELIDrwAccessContainer_var access(_drawing->Container());
  QELGeoFactory* factory = nullptr;
  if (access) access->GetGeometryContainer(IID_QELGeoFactory, reinterpret_cast<void**>(&factory));
  // Drops the reference the container call handed out, so the caller owns none; the pointer relies
  // on the drawing's own hold.
  if (factory) factory->Release();  // the drawing keeps it
  return factory;
}

QELIDrawItem_var QELAnnTestView::DetachedItem(QELPCurve* curve) const {
  QELIDrwHLREltFactory_var factory = ElementFactory();
  if (!curve || !factory) return {};
  // The item is built from the curve at index 0 with the name "v", in this view, and is not added
  // to the view's item list.
  return factory->CreateDetachedDrawEdge(curve, 0, "v", View());
}
