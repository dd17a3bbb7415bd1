/*
 * Holds what an annotated element is for drafting: its view plane, optional measurement plane and
 * assembly placement, its 2D and 3D analysed geometries, and the kinds it is classified into.
 * Building from an element classifies it by the interfaces it answers; a B-rep cell is classified
 * further by its dimension, and a face's viewing is found by an orienter. The measurement plane
 * and placement are owned, and assignment copies them by value. The cutting profile and placement
 * together decide whether a cell's axis lies in the section plane.
 */
#include "QELAnnAnnotable.h"

#include <memory>

#include "IDMPoint2D.h"
#include "QELAnnOrientation.h"
#include "QELAnnOrienter.h"
#include "QELAnnPoint2D.h"
#include "QELDrwEnv.h"
#include "QELI2DCurve.h"
#include "QELI2DPointOnCurve.h"
#include "QELIPathObject.h"
#include "QELMathTransformation.h"
#include "QELTopologyHandles.h"

QEL_IMPLEMENT_VALUE_ROOT_CLASS(QELAnnAnnotable, "DraftingFeature")

namespace {

// Copies an optional owned value the way the annotables do: into the existing storage
// when both sides hold one, a new copy when only the source does, none when it has none.
template <class T>
void CopyOwned(std::unique_ptr<T>& target, const std::unique_ptr<T>& source) {
  if (!source)
    target.reset();
  else if (target)
    *target = *source;
  else
    target = std::make_unique<T>(*source);
}

// Whether the object answers the path-object interface (a light interface: the answer
// is released at once).
bool IsPathObject(const QELBaseUnknown_var& element) {
  void* answer = nullptr;
  if (FAILED(element->QueryInterface(IID_QELIPathObject, &answer)) || !answer) return false;
  static_cast<QELIPathObject*>(answer)->Release();
  return true;
}

}  // namespace

QELAnnAnnotable::QELAnnAnnotable() = default;

QELAnnAnnotable::QELAnnAnnotable(const QELMathPlane& viewPlane) : _viewPlane(viewPlane) {}

QELAnnAnnotable::QELAnnAnnotable(const QELMathPlane& viewPlane, const QELAnn2DGeometry& geometry)
    : _viewPlane(viewPlane), _viewGeometry(geometry), _type(QELAnnType2D) {}

QELAnnAnnotable::QELAnnAnnotable(const QELMathPlane& viewPlane, const QELBaseUnknown_var& element)
    : _viewPlane(viewPlane), _element(element) {
  if (element) Classify(element);
}

// Members start default-built, then take every copied field through the assignment operator.
QELAnnAnnotable::QELAnnAnnotable(const QELAnnAnnotable& other) { *this = other; }

QELAnnAnnotable& QELAnnAnnotable::operator=(const QELAnnAnnotable& other) {
  if (this == &other) return *this;
  _context = other._context;
  _viewPlane = other._viewPlane;
  CopyOwned(_measPlane, other._measPlane);
  CopyOwned(_assemblyTransfo, other._assemblyTransfo);
  _viewGeometry = other._viewGeometry;
  _measGeometry = other._measGeometry;
  _wireframeGeometry = other._wireframeGeometry;
  _element = other._element;
  _type = other._type;
  _view2DType = other._view2DType;
  _meas2DType = other._meas2DType;
  _3DType = other._3DType;
  _edgeType = other._edgeType;
  _surfType = other._surfType;
  _featType = other._featType;
  _viewing = other._viewing;
  _cuttingProfile = other._cuttingProfile;
  _axisInSection = other._axisInSection;
  return *this;
}

QELAnnAnnotable::~QELAnnAnnotable() = default;

// The first test that matches decides. Path objects count as 2D elements only with
// "DRW_PATH"; otherwise they fall to the later tests.
void QELAnnAnnotable::Classify(const QELBaseUnknown_var& element) {
  // A 2D wireframe element, or a path object when DRW_PATH is set, goes to Compute2DData.
  if (QELI2DWFGeometry_var(element) || (IsEnvSet("DRW_PATH") && IsPathObject(element))) {
    Compute2DData(element);
  } else if (QELI2DPointOnCurve_var(element)) {
    _type = QELAnnType2D;
    _view2DType = QELAnn2DPoint;
    IDMPoint2D_var point(element);
    double xy[2];
    // Without readable point data the point keeps its default view geometry, though its types are
    // already set.
    if (point && SUCCEEDED(point->GetPointData(xy)))
      _viewGeometry = QELAnn2DGeometry(QELAnnPoint2D(xy));
  } else if (QELCell_var(element)) {
    ClassifyCell(element);
  } else if (QELGeometry_var(element)) {
    _type = QELAnnType3D;
  }
}

void QELAnnAnnotable::ClassifyCell(QELBaseUnknown* element) {
  QELCell_var cell(element);
  _type = QELAnnType3D;
  // Cells of any other dimension keep only the 3D type.
  switch (cell->GetDimension()) {
    case 0:
      _3DType = QELAnn3DVertex;
      break;
    case 1:
      _3DType = QELAnn3DEdge;
      _edgeType = QELAnnEdgeEval(cell).GetEdgeType();
      break;
    case 2: {
      _3DType = QELAnn3DFace;
      _surfType = QELAnnSurfEval(cell).GetSurfType();
      // The face lies in its part's frame: so must the plane it is seen in.
      const QELMathPlane plane =
          _assemblyTransfo ? _assemblyTransfo->Inverse() * _viewPlane : _viewPlane;
      _viewing = SeenAs(plane);
      break;
    }
    default:
      break;
  }
}

QELAnnViewing QELAnnAnnotable::SeenAs(const QELMathPlane& plane) const {
  QELCell_var cell(_element);
  // Non-cells, and cells for which no orienter is made, read as QELAnnViewing3.
  if (!cell) return QELAnnViewing3;
  std::unique_ptr<QELAnnOrienter> orienter(QELAnnOrienter::Create(cell, plane));
  return orienter ? orienter->GetOrientation() : QELAnnViewing3;
}

void QELAnnAnnotable::GetOrientation(const QELMathPlane& plane, QELAnnViewing& viewing) const {
  // Unlike in ClassifyCell, the plane is used as given, without the placement's inverse.
  viewing = SeenAs(plane);
}

void QELAnnAnnotable::Get2DGeometry(QELAnn2DGeometry& geometry, int measured) const {
  // Any nonzero measured selects the measurement geometry.
  geometry = measured ? _measGeometry : _viewGeometry;
}

void QELAnnAnnotable::Get2DType(QELAnn2DType& type, int measured) const {
  type = measured ? _meas2DType : _view2DType;
}

HRESULT QELAnnAnnotable::SetMeasPlane(const QELMathPlane& plane) {
  // A plane already held is overwritten in its storage. The result is always S_OK.
  if (_measPlane)
    *_measPlane = plane;
  else
    _measPlane = std::make_unique<QELMathPlane>(plane);
  return S_OK;
}

HRESULT QELAnnAnnotable::GetMeasPlane(QELMathPlane& plane) const {
  // Returns E_FAIL until a measurement plane is set.
  if (!_measPlane) return E_FAIL;
  plane = *_measPlane;
  return S_OK;
}

HRESULT QELAnnAnnotable::GetAssemblyTransfo(QELMathTransformation& transformation) const {
  // Returns E_FAIL until a placement is set.
  if (!_assemblyTransfo) return E_FAIL;
  transformation = *_assemblyTransfo;
  return S_OK;
}

void QELAnnAnnotable::SetAssemblyTransfo(const QELMathTransformation& transformation) {
  // A placement already held is overwritten and the method returns at once. _axisInSection is
  // therefore recomputed only when a first placement arrives after a profile.
  if (_assemblyTransfo) {
    *_assemblyTransfo = transformation;
    return;
  }
  _assemblyTransfo = std::make_unique<QELMathTransformation>(transformation);
  if (_cuttingProfile) SetCuttingProfile(_cuttingProfile);
}

void QELAnnAnnotable::SetCuttingProfile(const QELI2DWFGeometry_var& profile) {
  _cuttingProfile = profile;
  QELCell_var cell(_element);
  QELI2DCurve_var curve(profile);
  // Only a cell element with a 2D curve profile updates _axisInSection. Otherwise it keeps its
  // earlier value, though the profile is still stored.
  if (cell && curve) _axisInSection = IsAxisInSectionPlane(cell, curve, _assemblyTransfo.get());
}

void QELAnnAnnotable::GetCuttingProfile(QELI2DWFGeometry_var& profile, int& axisInSection) const {
  profile = _cuttingProfile;
  axisInSection = _axisInSection;
}
