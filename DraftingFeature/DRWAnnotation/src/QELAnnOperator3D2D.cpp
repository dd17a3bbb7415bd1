/*
 * Turns an annotable 3D element into a wire object matching its kind, then uses that wire to
 * extract the element's 3D geometry and associativity, list candidate geometries, or build a 2D
 * wire for a generated item. CreateWire chooses a section wire when the annotable has a cutting
 * profile and an edge wire for edges. For faces it looks the wire up in a table indexed by surface
 * kind. Projection stores the extracted geometry in _lastGeometry, and a later Project flattens
 * that stored geometry onto the view plane; Project does nothing until a typed geometry has been
 * stored.
 */
#include "QELAnnOperator3D2D.h"

#include <memory>

#include "QELAnnAnnotable.h"
#include "QELAnnSection.h"
#include "QELAnnWCone.h"
#include "QELAnnWCone2D.h"
#include "QELAnnWCyl.h"
#include "QELAnnWCyl2D.h"
#include "QELAnnWEdge.h"
#include "QELAnnWPlane.h"
#include "QELAnnWRevol2D.h"
#include "QELAnnWSphere.h"
#include "QELAnnWSphere2D.h"
#include "QELAnnWTorus.h"
#include "QELAnnWTorus2D.h"

namespace {

using WireMaker = QELAnnWire* (*)(const QELMathPlane&, QELAnnAnnotable*);

// Each maker returns a newly allocated wire owned by the caller. The template lets a plain
// function-pointer table hold one constructor per wire class.
template <class Wire>
QELAnnWire* MakeWire(const QELMathPlane& plane, QELAnnAnnotable* annotable) {
  return new Wire(plane, annotable);
}

// The wire of a face, by its surface kind (plane, cylinder, cone, sphere, torus); a
// general face of revolution has none.
WireMaker FaceWireMaker(QELAnnSurfType surface) {
  // The table is indexed by the numeric value of the surface kind, so its seven entries must line
  // up with that enumeration. A null entry means no wire for that kind.
  static constexpr WireMaker makers[] = {nullptr,
                                         MakeWire<QELAnnWPlane>,
                                         MakeWire<QELAnnWCyl>,
                                         MakeWire<QELAnnWCone>,
                                         MakeWire<QELAnnWSphere>,
                                         MakeWire<QELAnnWTorus>,
                                         nullptr};
  // Kinds below zero or past the table give null, so CreateWire returns no wire instead of reading
  // outside the array.
  return surface >= 0 && surface < 7 ? makers[surface] : nullptr;
}

using Wire2DMaker = QELAnnWire* (*)(const QELMathPlane&, QELAnnAnnotable*, const QELIView_var&,
                                    QELMathTransformation*, const QELIProduct_var&);

// The wire is told its view, placement and product; a missing one simply stays unset.
template <class Wire>
QELAnnWire* MakeWire2D(const QELMathPlane& plane, QELAnnAnnotable* annotable,
                       const QELIView_var& view, QELMathTransformation* transformation,
                       const QELIProduct_var& product) {
  // The new wire is owned by the caller. The view is required to be non-null by CreateWire2D, but
  // the transformation and product may be empty.
  auto* wire = new Wire(plane, annotable);
  wire->SetView(view);
  wire->SetTransformation(transformation);
  wire->SetProduct(product);
  return wire;
}

// Only faces of revolution are seen through their generated items; planes are not.
Wire2DMaker FaceWire2DMaker(QELAnnSurfType surface) {
  // This table is indexed by surface kind in the same way. Its first two entries are null, so the
  // kinds at those positions yield no 2D wire.
  static constexpr Wire2DMaker makers[] = {nullptr,
                                           nullptr,
                                           MakeWire2D<QELAnnWCyl2D>,
                                           MakeWire2D<QELAnnWCone2D>,
                                           MakeWire2D<QELAnnWSphere2D>,
                                           MakeWire2D<QELAnnWTorus2D>,
                                           MakeWire2D<QELAnnWRevol2D>};
  return surface >= 0 && surface < 7 ? makers[surface] : nullptr;
}

QELAnn3DType CellKind(const QELAnnAnnotable& annotable) {
  // Starting at None means that if Get3DType leaves `kind` unset, the cell counts as neither edge
  // nor face and gets no wire.
  QELAnn3DType kind = QELAnn3DNone;
  annotable.Get3DType(kind);
  return kind;
}

QELAnnSurfType SurfaceKind(const QELAnnAnnotable& annotable) {
  // Starting at Undef sends an unset surface kind past both tables' valid entries and to the
  // default branch of IsListable.
  QELAnnSurfType kind = QELAnnSurfUndef;
  annotable.GetSurfType(kind);
  return kind;
}

}  // namespace

QELAnnOperator3D2D::QELAnnOperator3D2D(const QELMathPlane& viewPlane, QELAnnAnnotable* annotable)
    : _annotable(annotable), _viewPlane(viewPlane) {}

QELAnnOperator3D2D::~QELAnnOperator3D2D() = default;

// View simply forwards to Projection, and its three-argument overload does the same.
void QELAnnOperator3D2D::View(QELAnn3DGeometry& geometry, QELAnnAssociativity& associativity) {
  Projection(geometry, associativity);
}

void QELAnnOperator3D2D::View(QELAnn3DGeometry& geometry, QELAnnAssociativity& associativity,
                              QELCell_var& cell) {
  Projection(geometry, associativity, cell);
}

void QELAnnOperator3D2D::Projection(QELAnn3DGeometry& geometry,
                                    QELAnnAssociativity& associativity) {
  // The cell result is thrown away, but the full overload still runs and updates _lastGeometry.
  QELCell_var dropped;
  Projection(geometry, associativity, dropped);
}

void QELAnnOperator3D2D::Projection(QELAnn3DGeometry& geometry, QELAnnAssociativity& associativity,
                                    QELCell_var& cell) {
  // The unique_ptr frees the wire on every path out of this method.
  std::unique_ptr<QELAnnWire> wire(CreateWire());
  // The cell is reset first so that no earlier cell is returned by mistake.
  cell = QELCell_var();
  // With no wire, the geometry is cleared and the caller still gets the annotable's own element as
  // its cell.
  if (!wire) {
    geometry = QELAnn3DGeometry();
    cell = SelectedCell();
  } else if (!_annotable->GetCuttingProfile()) {
    wire->Extract(geometry, associativity);
    cell = SelectedCell();
  } else {
    // With a cutting profile, CreateWire built a QELAnnSection, so this downcast matches the
    // object. The section's extraction fills the cell itself.
    static_cast<QELAnnSection&>(*wire).Extract(geometry, associativity, cell);
  }
  // The geometry is stored even when it was cleared, so a Project after a failed projection leaves
  // its output untouched.
  _lastGeometry = geometry;
}

void QELAnnOperator3D2D::Project(QELAnn2DGeometry& geometry) const {
  QELAnn3DType kind = QELAnn3DNone;
  _lastGeometry.GetGeometryType(kind);
  // A stored geometry of type None is not projected, and `geometry` keeps its incoming value.
  if (kind != QELAnn3DNone) _lastGeometry.ProjectOnPlane(_viewPlane, geometry);
}

void QELAnnOperator3D2D::ListGeometry(int& count, QELAnn3DGeometry* geometries,
                                      QELAnnAssociativity* records, int& index, double& distance) {
  // The count is zeroed first so that every early return reports an empty list.
  count = 0;
  if (!_annotable || !geometries || !records) return;
  std::unique_ptr<QELAnnWire> wire;
  // In a section view the cut edge is listed whatever the face's viewing.
  if (_annotable->GetCuttingProfile())
    wire = std::make_unique<QELAnnSection>(_viewPlane, _annotable);
  else if (IsListable())
    wire.reset(CreateWire());
  // When no wire is made, `index` and `distance` are left untouched.
  if (wire) wire->ListGeometry(count, geometries, records, index, distance);
}

QELAnnWire* QELAnnOperator3D2D::CreateWire() const {
  if (!_annotable) return nullptr;
  if (_annotable->GetCuttingProfile()) return new QELAnnSection(_viewPlane, _annotable);
  const QELAnn3DType kind = CellKind(*_annotable);
  if (kind == QELAnn3DEdge) return new QELAnnWEdge(_viewPlane, _annotable);
  // Any cell that is neither an edge nor a face gets no wire.
  if (kind != QELAnn3DFace) return nullptr;
  WireMaker make = FaceWireMaker(SurfaceKind(*_annotable));
  return make ? make(_viewPlane, _annotable) : nullptr;
}

QELAnnWire* QELAnnOperator3D2D::CreateWire2D(const QELIView_var& view,
                                             QELMathTransformation* transformation,
                                             const QELIProduct_var& product) const {
  // 2D wires are made only for faces and only when a view is supplied; the transformation may be
  // null.
  if (!view || !_annotable || CellKind(*_annotable) != QELAnn3DFace) return nullptr;
  Wire2DMaker make = FaceWire2DMaker(SurfaceKind(*_annotable));
  return make ? make(_viewPlane, _annotable, view, transformation, product) : nullptr;
}

QELCell_var QELAnnOperator3D2D::SelectedCell() const {
  QELBaseUnknown_var element;
  // With no annotable, the element stays empty and the returned cell handle holds nothing.
  if (_annotable) _annotable->GetGeometry(element);
  return QELCell_var(element);
}

bool QELAnnOperator3D2D::IsListable() const {
  // Viewing3 stays in place if GetOrientation does not set it. With that value, planes and
  // surfaces of revolution are rejected, while edges and spheres are still listed. For example, a
  // cylinder at Viewing1 is listable but a plane at Viewing1 is not.
  QELAnnViewing viewing = QELAnnViewing3;
  _annotable->GetOrientation(_viewPlane, viewing);
  const QELAnn3DType kind = CellKind(*_annotable);
  if (kind == QELAnn3DEdge) return true;
  if (kind != QELAnn3DFace) return false;
  switch (SurfaceKind(*_annotable)) {
    case QELAnnSurfPlane:
      return viewing == QELAnnViewing0;
    case QELAnnSurfCylinder:
    case QELAnnSurfCone:
    case QELAnnSurfTorus:
      return viewing == QELAnnViewing0 || viewing == QELAnnViewing1;
    case QELAnnSurfSphere:
      return true;
    default:
      return false;
  }
}
