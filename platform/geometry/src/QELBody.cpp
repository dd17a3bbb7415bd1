// Bodies and cells over OpenCASCADE shapes.
#include "QELCell.h"

#include <algorithm>
#include <cstring>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include "QELMathBox.h"
#include "QELOccBridge.h"

QEL_IMPLEMENT_CLASS(QELTopObject, QELGeometry, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELCell, QELTopObject, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELVertex, QELCell, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELEdge, QELCell, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELFace, QELCell, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELVolume, QELCell, Implementation, "QELGeometry")
QEL_IMPLEMENT_CLASS(QELBody, QELTopObject, Implementation, "QELGeometry")

int QELFace::IsAKindOf(const char* name) const {
  // A face also answers to the name "QELCXFace", on top of every name the cell base accepts; with
  // a null name only the base decides.
  return (name && std::strcmp(name, "QELCXFace") == 0) || QELCell::IsAKindOf(name);
}

// Only IID_QELBody is answered here, with one reference added for the caller; any other interface
// goes to the base. A null out gives E_POINTER before the interface is looked at.
HRESULT QELBody::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  if (iid != IID_QELBody) return QELTopObject::QueryInterface(iid, out);
  AddRef();
  *out = this;
  return S_OK;
}

int QELBody::IsAKindOf(const char* name) const {
  return (name && std::strcmp(name, "QELCXBody") == 0) || QELTopObject::IsAKindOf(name);
}

namespace {
// Maps a cell dimension (0 to 3) to the OpenCASCADE shape type of that dimension; the
// per-dimension cell lists and the bounded and neighbour look-ups all index it by dimension.
const TopAbs_ShapeEnum kTypes[4] = {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE, TopAbs_SOLID};

}  // namespace

// ---- shapes ----
const TopoDS_Shape& QELOccShape(const QELTopObject* object) {
  // The function-static null shape lets a reference be returned for null or for an object that is
  // neither a cell nor a body; callers test IsNull on it.
  static const TopoDS_Shape none;
  if (auto* cell = dynamic_cast<const QELCell*>(object)) return cell->GetImplData()->shape;
  if (auto* body = dynamic_cast<const QELBody*>(object)) return body->GetImplData()->shape;
  return none;
}

QELCell* QELOccCell(const QELBody* body, const TopoDS_Shape& shape) {
  if (!body || shape.IsNull()) return nullptr;
  // The index uses TopTools_ShapeMapHasher, which matches shapes by IsSame, so a shape and its
  // reversed occurrence find the same cell.
  QELCell* const* found = body->GetImplData()->index.Seek(shape);
  return found ? *found : nullptr;
}

QELCell* QELOccCell(QELGeoFactory* factory, const TopoDS_Shape& shape) {
  if (!factory) return nullptr;
  // The first body in the factory's map that holds the shape wins, so a shape shared by two bodies
  // resolves to the one met first.
  for (auto& [tag, body] : factory->GetImplData()->bodies)
    if (QELCell* cell = QELOccCell(body, shape)) return cell;
  return nullptr;
}

QELBody* QELOccMakeBody(QELGeoFactory* factory, const TopoDS_Shape& shape) {
  if (!factory) return nullptr;
  auto* body = new QELBody(factory);
  // The body goes into the factory's map under its persistent tag before its cells are built.
  factory->GetImplData()->bodies[body->GetPersistentTag()] = body;
  QELOccResetBody(body, shape);
  return body;
}

// Rebuilds the body's cells for a new shape. cellTags, when given, must hold for each dimension
// one tag per sub-shape of that dimension, in MapShapes order, kept sub-shapes included, since the
// tag is read at index i - 1.
void QELOccResetBody(QELBody* body, const TopoDS_Shape& shape,
                     const std::vector<ULONG>* cellTags) {
  QELBody::Impl* data = body->GetImplData();
  // Cells whose shape stays in the new shape are kept (same object, same tag), so that
  // callers holding them, such as a wire's remaining edges, keep valid cells.
  NCollection_DataMap<TopoDS_Shape, QELCell*, TopTools_ShapeMapHasher> old = data->index;
  std::vector<QELCell*> oldCells[4];
  // The lists are emptied by the swap and refilled in map order, so each list follows
  // TopExp::MapShapes order of the new shape.
  for (int d = 0; d < 4; ++d) oldCells[d].swap(data->cells[d]);
  data->index.Clear();
  data->shape = shape;
  // The cached box belongs to the old shape, so GetBoundingBox must compute it again.
  data->boxKnown = false;
  QELGeoFactory* factory = body->GetContainer();
  // With a null shape or no factory the body is left with no cells, and the loop at the end
  // releases every old cell.
  if (!shape.IsNull() && factory) {
    for (int d = 0; d < 4; ++d) {
      TopTools_IndexedMapOfShape map;
      TopExp::MapShapes(shape, kTypes[d], map);
      // MapShapes numbers from 1 and lists each distinct sub-shape once, so each cell is made or
      // kept once.
      for (int i = 1; i <= map.Extent(); ++i) {
        QELCell* cell = nullptr;
        // A reused cell's entry in old is set to null; that null is what the release loop reads as
        // kept.
        if (QELCell** kept = old.ChangeSeek(map(i))) {
          cell = *kept;
          *kept = nullptr;
        } else {
          // Forcing the factory's next tag makes the new cell take the tag given for this
          // sub-shape.
          if (cellTags) factory->GetImplData()->nextTag = cellTags[d][i - 1];
          switch (d) {
            case 0: cell = new QELVertex(factory, body); break;
            case 1: cell = new QELEdge(factory, body); break;
            case 2: cell = new QELFace(factory, body); break;
            default: cell = new QELVolume(factory, body); break;
          }
        }
        // Even a kept cell takes the new map's shape, which may differ from its old one in
        // orientation since the hasher ignores it.
        cell->GetImplData()->shape = map(i);
        data->cells[d].push_back(cell);
        data->index.Bind(map(i), cell);
      }
    }
  }
  for (auto& list : oldCells)
    for (QELCell* cell : list) {
      // Example: old edges A, B, C and new edges A, B: the entries of A and B were nulled, so only
      // C is cut from the body and removed from its factory.
      QELCell* const* still = old.Seek(cell->GetImplData()->shape);
      if (still && *still == nullptr) continue;  // kept above
      cell->_body = nullptr;
      if (QELGeoFactory* f = cell->GetContainer()) f->Remove(cell);
    }
}

namespace {

// The exact box of a shape. The optimal search costs seconds on shapes of hundreds of
// curved faces; the box of an elementary surface's patch is exact already, so only
// the other faces (and a shape without faces) are searched.
Bnd_Box ExactBox(const TopoDS_Shape& shape) {
  Bnd_Box box;
  TopExp_Explorer faces(shape, TopAbs_FACE);
  // A shape without faces (a wire, say) is searched as a whole.
  if (!faces.More()) {
    BRepBndLib::AddOptimal(shape, box, Standard_False, Standard_False);
    return box;
  }
  for (; faces.More(); faces.Next()) {
    const TopoDS_Face& face = TopoDS::Face(faces.Current());
    switch (BRepAdaptor_Surface(face, Standard_False).GetType()) {
      case GeomAbs_Plane:
      case GeomAbs_Cylinder:
      case GeomAbs_Cone:
      case GeomAbs_Sphere:
      case GeomAbs_Torus: {
        Bnd_Box patch;
        BRepBndLib::Add(face, patch, Standard_False);
        // BRepBndLib::Add widens the patch box by the shape tolerance; a zero gap drops that,
        // matching the optimal boxes, which are asked not to use tolerance.
        patch.SetGap(0.0);
        box.Add(patch);
        break;
      }
      default:
        BRepBndLib::AddOptimal(face, box, Standard_False, Standard_False);
    }
  }
  return box;
}

}  // namespace

// ---- QELTopObject ----
HRESULT QELTopObject::GetBoundingBox(QELMathBox& box) const {
  // The box is emptied first so it stays empty on every E_FAIL.
  box.SetToEmpty();
  const TopoDS_Shape& shape = QELOccShape(this);
  if (shape.IsNull()) return E_FAIL;
  const auto* body = dynamic_cast<const QELBody*>(this);
  QELBody::Impl* kept = body ? body->GetImplData() : nullptr;
  // Only a body caches its box; a cell computes it on each call. The cache lives until
  // QELOccResetBody clears boxKnown.
  if (!kept || !kept->boxKnown) {
    Bnd_Box b = ExactBox(shape);
    if (b.IsVoid()) return E_FAIL;
    double c[6];
    // Bnd_Box::Get gives xmin, ymin, zmin, xmax, ymax, zmax, so c[0..2] is the low corner and
    // c[3..5] the high one.
    b.Get(c[0], c[1], c[2], c[3], c[4], c[5]);
    if (!kept) {
      box = QELMathBox(QELMathPoint(c[0], c[1], c[2]), QELMathPoint(c[3], c[4], c[5]));
      return S_OK;
    }
    std::copy(c, c + 6, kept->box);
    kept->boxKnown = true;
  }
  const double* c = kept->box;
  box = QELMathBox(QELMathPoint(c[0], c[1], c[2]), QELMathPoint(c[3], c[4], c[5]));
  return S_OK;
}

// ---- QELCell ----
QELCell::QELCell(QELGeoFactory* factory, QELBody* body)
    : QELTopObject(factory), _body(body), _data(new Impl) {}

QELCell::~QELCell() {
  // The cell's curve and surface are taken out of their factory with it; DetachFromFactory nulls
  // them so a detached cell touches neither.
  if (_data->curve && _data->curve->GetContainer())
    _data->curve->GetContainer()->Remove(_data->curve);
  if (_data->surface && _data->surface->GetContainer())
    _data->surface->GetContainer()->Remove(_data->surface);
  delete _data;
}

void QELCell::DetachFromFactory() {
  _body = nullptr;
  _data->curve = nullptr;
  _data->surface = nullptr;
}

// Cells of the next lower dimension inside this one, e.g. a face gives its edges; a vertex or a
// cell cut from its body gives none, and sub-shapes with no cell in the body are skipped.
void QELCell::GetBoundedCells(std::vector<QELCell*>& cells) const {
  cells.clear();
  int d = GetDimension();
  if (d <= 0 || !_body) return;
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(_data->shape, kTypes[d - 1], map);
  for (int i = 1; i <= map.Extent(); ++i)
    if (QELCell* c = QELOccCell(_body, map(i))) cells.push_back(c);
}

void QELCell::GetNeighbourCells(std::vector<QELCell*>& cells) const {
  cells.clear();
  int d = GetDimension();
  if (d >= 3 || !_body) return;
  // Every cell one dimension up in the body is scanned for this shape; break lists each candidate
  // once. A volume (d 3) has none.
  for (QELCell* candidate : _body->GetImplData()->cells[d + 1]) {
    for (TopExp_Explorer ex(candidate->_data->shape, kTypes[d]); ex.More(); ex.Next())
      if (ex.Current().IsSame(_data->shape)) {
        cells.push_back(candidate);
        break;
      }
  }
}

int QELCell::BelongsTo(const QELBody* body) const {
  // Membership is by shape, so another cell object with the same shape also counts as belonging.
  return body && QELOccCell(body, _data->shape) ? 1 : 0;
}

QELGeometry* QELCell::GetGeometry() const {
  // Only edges and faces carry geometry; vertices and volumes give null.
  if (auto* edge = dynamic_cast<const QELEdge*>(this)) return edge->GetCurve();
  if (auto* face = dynamic_cast<const QELFace*>(this)) return face->GetSurface();
  return nullptr;
}

int QELCell::IsSameShape(const QELCell* other) const {
  // IsSame compares the underlying shape and location, ignoring orientation.
  return other && other->_data->shape.IsSame(_data->shape) ? 1 : 0;
}

QELMathPoint QELVertex::GetPoint() const {
  return QELOccPoint(BRep_Tool::Pnt(TopoDS::Vertex(GetImplData()->shape)));
}

QELCurve* QELEdge::GetCurve() const {
  Impl* data = GetImplData();
  // The curve is made once and cached in the cell's data; a cell with no factory never builds one,
  // and an edge with no 3D curve answers null on each call.
  if (!data->curve && GetContainer()) {
    const TopoDS_Edge& edge = TopoDS::Edge(data->shape);
    double first = 0, last = 0;
    Handle(Geom_Curve) c = BRep_Tool::Curve(edge, first, last);  // located copy
    if (c.IsNull()) return nullptr;
    data->curve = QELOccMakeCurve(GetContainer(), c, first, last);
  }
  return data->curve;
}

void QELEdge::GetVertices(QELVertex*& start, QELVertex*& end) const {
  start = end = nullptr;
  if (!GetBody()) return;
  TopoDS_Vertex a, b;
  // With cumulative orientation on, a and b follow the edge's orientation; a vertex with no cell
  // in the body gives null.
  TopExp::Vertices(TopoDS::Edge(GetImplData()->shape), a, b, Standard_True);
  start = dynamic_cast<QELVertex*>(QELOccCell(GetBody(), a));
  end = dynamic_cast<QELVertex*>(QELOccCell(GetBody(), b));
}

HRESULT QELEdge::GetExtremities(QELMathPoint& start, QELMathPoint& end) const {
  const TopoDS_Edge& edge = TopoDS::Edge(GetImplData()->shape);
  double first = 0, last = 0;
  Handle(Geom_Curve) c = BRep_Tool::Curve(edge, first, last);
  if (c.IsNull()) return E_FAIL;
  // For a reversed edge start and end swap, so they agree with GetVertices.
  if (edge.Orientation() == TopAbs_REVERSED) std::swap(first, last);
  start = QELOccPoint(c->Value(first));
  end = QELOccPoint(c->Value(last));
  return S_OK;
}

void QELEdge::GetFaces(std::vector<QELFace*>& faces) const {
  std::vector<QELCell*> cells;
  GetNeighbourCells(cells);
  faces.clear();
  // The neighbours of an edge are the cells of dimension 2, the faces.
  for (QELCell* c : cells) faces.push_back(static_cast<QELFace*>(c));
}

QELSurface* QELFace::GetSurface() const {
  Impl* data = GetImplData();
  // Made once like the edge's curve, with the face's own UV bounds as limits.
  if (!data->surface && GetContainer()) {
    const TopoDS_Face& face = TopoDS::Face(data->shape);
    Handle(Geom_Surface) s = BRep_Tool::Surface(face);  // located copy
    if (s.IsNull()) return nullptr;
    double u0, u1, v0, v1;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    data->surface = QELOccMakeSurface(GetContainer(), s, u0, u1, v0, v1);
  }
  return data->surface;
}

int QELFace::IsSameOrientation() const {
  return GetImplData()->shape.Orientation() == TopAbs_REVERSED ? 0 : 1;
}

HRESULT QELFace::GetLimits(double& uMin, double& uMax, double& vMin, double& vMax) const {
  BRepTools::UVBounds(TopoDS::Face(GetImplData()->shape), uMin, uMax, vMin, vMax);
  return S_OK;
}

void QELFace::GetEdges(std::vector<QELEdge*>& edges) const {
  std::vector<QELCell*> cells;
  GetBoundedCells(cells);
  edges.clear();
  for (QELCell* c : cells) edges.push_back(static_cast<QELEdge*>(c));
}

// ---- QELBody ----
QELBody::QELBody(QELGeoFactory* factory) : QELTopObject(factory), _data(new Impl) {}

QELBody::~QELBody() {
  // Without a factory the cells went with it already.
  if (GetContainer())
    for (auto& list : _data->cells)
    for (QELCell* cell : list) {
      cell->_body = nullptr;
      if (QELGeoFactory* f = cell->GetContainer()) f->Remove(cell);
    }
  delete _data;
}

int QELBody::GetDimension() const {
  // The highest dimension holding a cell: a wire body with vertices and edges gives 1; a body with
  // no cells gives -1.
  for (int d = 3; d >= 0; --d)
    if (!_data->cells[d].empty()) return d;
  return -1;
}

void QELBody::GetAllCells(std::vector<QELCell*>& cells, int dimension) const {
  cells.clear();
  // A negative dimension gathers every cell, dimension 0 first.
  for (int d = 0; d < 4; ++d)
    if (dimension < 0 || dimension == d)
      cells.insert(cells.end(), _data->cells[d].begin(), _data->cells[d].end());
}

int QELBody::GetNbCells(int dimension) const {
  int n = 0;
  for (int d = 0; d < 4; ++d)
    if (dimension < 0 || dimension == d) n += static_cast<int>(_data->cells[d].size());
  return n;
}

// A linear search through all the body's cells.
QELCell* QELBody::FindCellFromTag(ULONG tag) const {
  for (auto& list : _data->cells)
    for (QELCell* c : list)
      if (c->GetPersistentTag() == tag) return c;
  return nullptr;
}

namespace {
// The top-level domains: the members of compounds, flattened.
void CollectDomains(const TopoDS_Shape& shape, std::vector<TopoDS_Shape>& domains) {
  if (shape.IsNull()) return;
  // Compounds and compsolids are flattened recursively: a compound of two solids and a wire gives
  // three domains.
  if (shape.ShapeType() == TopAbs_COMPOUND || shape.ShapeType() == TopAbs_COMPSOLID) {
    for (TopoDS_Iterator it(shape); it.More(); it.Next()) CollectDomains(it.Value(), domains);
    return;
  }
  domains.push_back(shape);
}
}  // namespace

int QELBody::GetNbDomains() const {
  // The domains are collected again on each call, nothing is cached.
  std::vector<TopoDS_Shape> domains;
  CollectDomains(_data->shape, domains);
  return static_cast<int>(domains.size());
}

void QELBody::GetDomainCells(int index, std::vector<QELCell*>& cells) const {
  cells.clear();
  std::vector<TopoDS_Shape> domains;
  CollectDomains(_data->shape, domains);
  if (index < 0 || index >= static_cast<int>(domains.size())) return;
  // Only cells of the body's highest dimension are listed, so a domain lacking that dimension
  // gives none.
  int d = GetDimension();
  if (d < 0) return;
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(domains[index], kTypes[d], map);
  for (int i = 1; i <= map.Extent(); ++i)
    if (QELCell* c = QELOccCell(this, map(i))) cells.push_back(c);
}
