#include "QELAnn3D2DSelection.h"

#include <algorithm>
#include <cmath>

#include "QELAnnCircle2D.h"
#include "QELAnnLine2D.h"
#include "QELAnnOperator3D2D.h"
#include "QELDftBRepToolBox.h"
#include "QELDrwTolerance.h"
#include "QELMathConstants.h"
#include "QELMathPoint2D.h"
#include "QELMathTransformation.h"

QEL_IMPLEMENT_CLASS(QELAnn3D2DSelection, QELAnnSelection, Implementation, "DraftingFeature",
                    "QELNull")

namespace {

// What the projector chose on one candidate cell: the element, the record of that
// choice and its distance to the pick.
struct Found {
  QELAnnSelection* cell = nullptr;
  QELAnn3DGeometry geometry;
  QELAnnAssociativity record;
  double distance = 0.0;
};

// The projector lists at most three elements; room is left as its callers always do.
constexpr int kListed = 10;

QELAnnSurfType SurfTypeOf(const QELAnnAnnotable& cell) {
  QELAnnSurfType type;
  cell.GetSurfType(type);
  return type;
}

QELAnnEdgeType EdgeTypeOf(const QELAnnAnnotable& cell) {
  QELAnnEdgeType type;
  cell.GetEdgeType(type);
  return type;
}

// The element the projector chooses on the cell seen in plane; false when it lists
// none, or chooses none of those it lists.
bool Choose(const QELMathPlane& plane, QELAnnSelection& cell, Found& found) {
  QELAnnOperator3D2D projector(plane, &cell);
  QELAnn3DGeometry geometries[kListed];
  QELAnnAssociativity records[kListed];
  int count = 0, index = 0;
  double distance = 0.0;
  projector.ListGeometry(count, geometries, records, index, distance);
  if (count <= 0 || index < 1 || index > std::min(count, kListed)) return false;
  found = {&cell, geometries[index - 1], records[index - 1], distance};
  return true;
}

// The distance from the pick to the line the geometry projects to in plane; false when
// there is no pick or the projection is no line.
bool DistanceToLine(const Found& found, const QELMathPlane& plane, double& distance) {
  QELMathPoint2D pick;
  QELAnn2DGeometry projected;
  if (!found.cell->GetPoint(&pick) || FAILED(found.geometry.ProjectOnPlane(plane, projected)))
    return false;
  std::unique_ptr<QELAnnLine2D> line(projected.AsLine());
  if (!line) return false;
  const QELMathPoint2D a = line->GetStartPoint().AsPoint(), b = line->GetEndPoint().AsPoint();
  const double dx = b.GetX() - a.GetX(), dy = b.GetY() - a.GetY();
  const double px = pick.GetX() - a.GetX(), py = pick.GetY() - a.GetY();
  const double length = std::hypot(dx, dy);
  distance = length > 0.0 ? std::fabs(dx * py - dy * px) / length : std::hypot(px, py);
  return true;
}

// An arc that is neither a full circle nor a half one.
bool IsPartialArc(const QELAnn2DGeometry& geometry) {
  std::unique_ptr<QELAnnCircle2D> circle(geometry.AsCircle());
  if (!circle) return false;
  const double tolerance = GetDrwTolerance(DRW_TOL_ANGLE), sweep = circle->GetAngle();
  return std::fabs(sweep - 2.0 * QELPI) > tolerance && std::fabs(sweep - QELPI) > tolerance;
}

// Walks the candidate cells in order, keeping the best one (the first found, replaced
// by a nearer face, or an equally near face of a lower surface kind) and the edge
// candidate (the nearest line, or the last edge of another kind).
class CandidateSearch {
 public:
  explicit CandidateSearch(const QELMathPlane& plane) : _plane(plane) {}

  // False when a candidate of an unknown edge kind ended the search.
  bool Run(const std::vector<std::unique_ptr<QELAnnSelection>>& cells) {
    for (const auto& cell : cells)
      if (!Consider(*cell)) return false;
    return true;
  }
  const Found& Best() const { return _best; }
  const Found& Edge() const { return _edge; }
  double Distance() const { return _distance; }

 private:
  bool Consider(QELAnnSelection& cell) {
    Found found;
    if (!Choose(_plane, cell, found)) return true;
    if (!_best.cell) Keep(found);
    switch (EdgeTypeOf(cell)) {
      case QELAnnEdgeUndef:
        ConsiderFace(found);
        return true;
      case QELAnnEdgeLine:
        ConsiderLine(found);
        return true;
      case QELAnnEdgeCircle:
      case QELAnnEdgeEllipse:
      case QELAnnEdgeConic:
      case QELAnnEdgeCurve:
        _edge = found;
        return true;
      default:
        return false;
    }
  }
  void ConsiderFace(const Found& found) {
    if (std::fabs(found.distance - _distance) < GetDrwTolerance(DRW_TOL_LENGTH)) {
      if (SurfTypeOf(*found.cell) < SurfTypeOf(*_best.cell)) Keep(found);
    } else if (found.distance < _distance) {
      Keep(found);
    }
  }
  void ConsiderLine(const Found& found) {
    double distance = found.distance;
    DistanceToLine(found, _plane, distance);
    if (_edge.cell && distance >= _distance) return;
    _distance = distance;
    _edge = found;
  }
  void Keep(const Found& found) {
    _best = found;
    _distance = found.distance;
  }

  QELMathPlane _plane;
  Found _best, _edge;
  double _distance = 0.0;
};

}  // namespace

QELAnn3D2DSelection::QELAnn3D2DSelection() { _context = QELAnnContext3D2D; }

QELAnn3D2DSelection::QELAnn3D2DSelection(const QELMathPlane& viewPlane,
                                         const QELBaseUnknown_var& element,
                                         const QELMathPoint2D* pick, QELAnnInfo info)
    : QELAnnSelection(viewPlane, element, pick, info) {
  _context = QELAnnContext3D2D;
  QELIDrawItem_var item(element);
  if (!item) return;
  // The cell behind the item is found when the dimension's representation is known.
  _type = QELAnnType3D;
  _drawItem = item;
  _element = QELBaseUnknown_var();
  QELMathTransformation placement;
  if (QELDftBRepToolBox::GetASMTransfo(item, placement) == 0)
    _assemblyTransfo = std::make_unique<QELMathTransformation>(placement);
}

QELAnn3D2DSelection::QELAnn3D2DSelection(const QELMathPlane& viewPlane, const QELMathPoint2D* pick,
                                         QELAnnInfo info, const QELBaseUnknown_var& itemElement,
                                         const QELAnn2DGeometry& viewGeometry,
                                         const QELAnn2DGeometry& measGeometry,
                                         const QELAnn3DGeometry& wireframeGeometry,
                                         const QELBaseUnknown_var& element, QELAnnType type,
                                         QELAnnEdgeType edgeType, QELAnnSurfType surfType,
                                         QELAnnFeatType featType, QELAnnViewing viewing)
    : QELAnnSelection(viewPlane, viewGeometry, pick, info), _drawItem(itemElement) {
  _context = QELAnnContext3D2D;
  _measGeometry = measGeometry;
  _wireframeGeometry = wireframeGeometry;
  _element = element;
  _type = type;
  _edgeType = edgeType;
  _surfType = surfType;
  _featType = featType;
  _viewing = viewing;
  _viewGeometry.GetGeometryType(_view2DType);
  _measGeometry.GetGeometryType(_meas2DType);
  _wireframeGeometry.GetGeometryType(_3DType);
}

QELAnn3D2DSelection::~QELAnn3D2DSelection() = default;

HRESULT QELAnn3D2DSelection::FormatReliantData(const QELIView_var& view,
                                               QELDrwDimRepresentation representation,
                                               const QELMathPlane& measPlane, unsigned char force2D,
                                               QELAnn3DType wanted) {
  if (_type != QELAnnType3D) return E_FAIL;
  _measPlaneFlag = 1;
  _refPlane = measPlane;
  return FormatReliantData(view, representation, force2D, wanted);
}

HRESULT QELAnn3D2DSelection::FormatReliantData(const QELIView_var& view,
                                               QELDrwDimRepresentation representation,
                                               unsigned char force2D, QELAnn3DType wanted) {
  if (!_drawItem) return S_OK;
  if (force2D)
    ForceTo2D();
  else
    Resolve(view, representation, wanted);
  return S_OK;
}

HRESULT QELAnn3D2DSelection::GetRefPlane(QELMathPlane& plane) const {
  if (!_measPlaneFlag) return E_FAIL;
  plane = _refPlane;
  return S_OK;
}

void QELAnn3D2DSelection::ForceTo2D() {
  _element = QELBaseUnknown_var(_drawItem);
  _3DType = QELAnn3DNone;
  _edgeType = QELAnnEdgeUndef;
  _surfType = QELAnnSurfUndef;
  _featType = QELAnnFeatNone;
  _viewing = QELAnnViewing3;
  Compute2DData(_element);
}

void QELAnn3D2DSelection::Resolve(const QELIView_var& view, QELDrwDimRepresentation representation,
                                  QELAnn3DType wanted) {
  std::vector<std::unique_ptr<QELAnnSelection>> cells;
  GetDrawEdgeCells(view, _drawItem, _pick.get(), cells);
  // The cells lie in their part's frame: so must the planes they are seen in.
  QELMathPlane viewPlane = _viewPlane, measPlane = _refPlane;
  if (_assemblyTransfo) {
    const QELMathTransformation inverse = _assemblyTransfo->Inverse();
    viewPlane = inverse * viewPlane;
    measPlane = inverse * measPlane;
  }
  CandidateSearch search(_measPlaneFlag ? measPlane : viewPlane);
  const bool complete = search.Run(cells);
  const Found& best = search.Best();
  if (!best.cell) return;
  Store(best.geometry, best.record);
  if (!complete) return;
  const Found& edge = search.Edge();
  const bool preferEdge =
      edge.cell && PrefersEdge(*best.cell, search.Distance(), representation, wanted);
  const Found& chosen = preferEdge ? edge : best;
  if (preferEdge) Store(edge.geometry, edge.record);
  Adopt(*chosen.cell, viewPlane, measPlane);
}

// True length always measures an edge; so does a pick that is not aimed at a face
// (wanted type 7) when the face is a plane, lies away from the pick, or the item is an
// arc no face of revolution shows whole or by half.
bool QELAnn3D2DSelection::PrefersEdge(const QELAnnSelection& best, double distance,
                                      QELDrwDimRepresentation representation,
                                      QELAnn3DType wanted) const {
  if (representation == QELDrwDimReprTrueLength) return true;
  if (wanted == QELAnn3DPlane) return false;
  QELAnn3DType bestType;
  best.Get3DType(bestType);
  if (bestType == QELAnn3DFace && SurfTypeOf(best) == QELAnnSurfPlane) return true;
  if (distance > GetDrwTolerance(DRW_TOL_LENGTH)) return true;
  QELAnn2DGeometry picked;
  Compute2DData(QELBaseUnknown_var(_drawItem), picked);
  return IsPartialArc(picked);
}

void QELAnn3D2DSelection::Store(const QELAnn3DGeometry& geometry,
                                const QELAnnAssociativity& record) {
  _wireframeGeometry = geometry;
  _wireframeGeometry.GetGeometryType(_3DType);
  _associativity = record;
}

void QELAnn3D2DSelection::Adopt(const QELAnnSelection& chosen, const QELMathPlane& viewPlane,
                                const QELMathPlane& measPlane) {
  chosen.GetGeometry(_element);
  chosen.GetType(_type);
  chosen.Get3DType(_3DType);
  chosen.GetSurfType(_surfType);
  chosen.GetEdgeType(_edgeType);
  chosen.GetFeatType(_featType);
  chosen.GetOrientation(_viewing);
  chosen.GetCuttingProfile(_cuttingProfile, _axisInSection);
  _viewGeometry = QELAnn2DGeometry();
  _wireframeGeometry.ProjectOnPlane(viewPlane, _viewGeometry);
  _viewGeometry.GetGeometryType(_view2DType);
  if (!_measPlaneFlag) return;
  _measGeometry = QELAnn2DGeometry();
  _wireframeGeometry.ProjectOnPlane(measPlane, _measGeometry);
  _measGeometry.GetGeometryType(_meas2DType);
}
