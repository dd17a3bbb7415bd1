/*
 * Builds and applies the transformations between a drawing view's own 2D coordinates, the sheet
 * the view is placed on, and the 3D plane the view lies in. ModifyBaseView is the only place they
 * are computed: it reads the view's make-up (position, angle, scale), its generative offset and
 * its sketch axis, and stores two 2D transformations, a float 3x3 matrix, two 3D transformations
 * and the plane's origin and directions. The conversion methods only read that state, and most of
 * them pass their input through unchanged while no view has been set. Copying clones every owned
 * transformation, so copies never share state.
 */
#include "QELDrwCoordConverter.h"

#include <cmath>
#include <stdexcept>

#include "QEL3x3Matrix.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwViewReads.h"
#include "QELIDetail.h"
#include "QELIDftViewMakeUp.h"
#include "QELIGenerSpec.h"
#include "QELISketch.h"
#include "QELMathTransformation.h"
#include "QELMathTransformation2D.h"

namespace {

bool Finite(double value) { return std::isfinite(value); }

}  // namespace

// A default-built converter holds no transformation, so sheet and view conversions return their
// input unchanged until ModifyBaseView is called.
QELDrwCoordConverter::QELDrwCoordConverter() = default;

QELDrwCoordConverter::QELDrwCoordConverter(const QELIView_var& view) {
  // A null view leaves the converter in its default, pass-through state.
  if (view) ModifyBaseView(view);
}

QELDrwCoordConverter::QELDrwCoordConverter(const QELDrwCoordConverter& other) { CopyFrom(other); }

QELDrwCoordConverter& QELDrwCoordConverter::operator=(const QELDrwCoordConverter& other) {
  if (this != &other) {
    // CopyFrom only sets the pointers that other holds, so the old ones must be released and
    // nulled first; without Clear they would leak, and a transformation that other lacks would
    // survive from before.
    Clear();
    CopyFrom(other);
  }
  return *this;
}

QELDrwCoordConverter::~QELDrwCoordConverter() { Clear(); }

void QELDrwCoordConverter::Clear() {
  delete _viewToSheet;
  delete _sheetToView;
  delete _spaceToView;
  delete _viewToSpace;
  // The matrix is reference counted, so it is released rather than deleted; the transformations
  // are owned outright.
  if (_viewToSheetMatrix) _viewToSheetMatrix->Release();
  _viewToSheet = _sheetToView = nullptr;
  _spaceToView = _viewToSpace = nullptr;
  _viewToSheetMatrix = nullptr;
}

// Clones every owned transformation, so the copy's lifetime is independent of other. The members
// it leaves untouched must already be null, as they are after Clear.
void QELDrwCoordConverter::CopyFrom(const QELDrwCoordConverter& other) {
  if (other._viewToSheet) _viewToSheet = new QELMathTransformation2D(*other._viewToSheet);
  if (other._sheetToView) _sheetToView = new QELMathTransformation2D(*other._sheetToView);
  if (other._spaceToView) _spaceToView = new QELMathTransformation(*other._spaceToView);
  if (other._viewToSpace) _viewToSpace = new QELMathTransformation(*other._viewToSpace);
  if (other._viewToSheetMatrix) _viewToSheetMatrix = other._viewToSheetMatrix->Clone();
  _offset = other._offset;
  _plane = other._plane;
  _origin = other._origin;
  _d1 = other._d1;
  _d2 = other._d2;
}

// Recomputes all state for a view. Clear runs first, so nothing from an earlier view survives.
// Returns E_INVALIDARG for a zero or non-finite scale and S_FALSE for a degenerate sketch axis,
// yet still builds every transformation, using scale 1 or the default plane respectively.
HRESULT QELDrwCoordConverter::ModifyBaseView(const QELIView_var& view) {
  Clear();
  HRESULT rc = S_OK;

  // Placement on the sheet, from the make-up when there is one.
  double px = 0.0, py = 0.0, angle = 0.0, scale = 1.0;
  QELIView_var placed(view);
  QELIDftViewMakeUp* makeUp = nullptr;
  if (placed && SUCCEEDED(QELFindViewMakeUp(placed, makeUp)) && makeUp) {
    double x = 0.0, y = 0.0, a = 0.0, s = 1.0;
    // A failed read or a non-finite coordinate keeps the position at the sheet origin; the angle
    // below falls back to 0 in the same way.
    if (SUCCEEDED(makeUp->GetPosition(x, y)) && Finite(x) && Finite(y)) {
      px = x;
      py = y;
    }
    if (SUCCEEDED(makeUp->GetAngle(a)) && Finite(a)) angle = a;
    if (SUCCEEDED(makeUp->GetScale(s))) {
      // Nothing could be read back from a sheet through a zero scale.
      if (s != 0.0 && Finite(s))
        scale = s;
      else
        rc = E_INVALIDARG;
    }
    makeUp->Release();
  }
  const double c = std::cos(angle), sn = std::sin(angle);
  // M = s R(angle), applied by hand to 2D vectors.
  auto M = [&](const QELMathVector2D& v) {
    // Worked example: with angle pi/2 (c = 0, sn = 1) and scale 2, v = (1, 0) maps to (2*(0 - 0),
    // 2*(1 + 0)) = (0, 2).
    return QELMathVector2D(scale * (c * v.GetX() - sn * v.GetY()), scale * (sn * v.GetX() + c * v.GetY()));
  };

  // The generative offset. A converter used again for a view without generative
  // definition must not keep the offset of the view it served before.
  _offset = QELMathVector2D();
  QELIGenerSpec_var generative(view);
  QELMathPoint2D position(px, py);
  if (generative) {
    _offset = generative->Get2Dto3DVector();
    // An unclipped detail shows the centre of its generated box at the make-up position.
    QELIDetail_var detail(generative->GetDetailOperator());
    double box[4] = {0.0, 0.0, 0.0, 0.0};
    if (detail && detail->IsUnclipped() && DrwGeneratedBox(DrwGeneratedView(view), box)) {
      // Midpoint of box[0]..box[2] and of box[1]..box[3]. For box {0, 0, 10, 4} the centre is (5,
      // 2).
      QELMathVector2D centre(box[0] + (box[2] - box[0]) * 0.5, box[1] + (box[3] - box[1]) * 0.5);
      // Because M is linear, the origin built below becomes P + M(-V - centre) + M(V) = P -
      // M(centre), so the box centre, not the view origin, lands on the make-up position P.
      position = position + M(-_offset - centre);
    }
  }

  // The plane of the view in space: through three points of the sketch's absolute
  // axis (its origin, and one step along each direction), or the default triples.
  double t0[3] = {0.0, 0.0, 0.0}, t1[3] = {0.0, 1.0, 0.0}, t2[3] = {0.0, 0.0, 1.0};
  QELISketch_var sketch(view);
  double o[3], u[3], v[3];
  // The triples change only on an exact S_OK; any other result keeps the default points, whose
  // plane is x = 0.
  if (sketch && sketch->GetAbsolutAxis(o, u, v) == S_OK) {
    for (int i = 0; i < 3; ++i) {
      t0[i] = o[i];
      t1[i] = o[i] + u[i];
      t2[i] = o[i] + v[i];
    }
  }
  try {
    _plane = QELMathPlane(QELMathPoint(t0[0], t0[1], t0[2]), QELMathPoint(t1[0], t1[1], t1[2]),
                          QELMathPoint(t2[0], t2[1], t2[2]));
  } catch (const std::domain_error&) {
    // Points on one line give no plane: keep the default triples' plane.
    _plane = QELMathPlane(QELMathPoint(0, 0, 0), QELMathPoint(0, 1, 0), QELMathPoint(0, 0, 1));
    // A failure already recorded for the scale takes precedence over S_FALSE.
    rc = FAILED(rc) ? rc : S_FALSE;
  }
  _origin = _plane.GetOrigin();
  _d1 = _plane.GetFirstDirection();
  _d2 = _plane.GetSecondDirection();
  const QELMathDirection& n = _plane.GetNormal();

  // View to sheet: p -> O + s R(angle) p, O = P + M V.
  QELMathPoint2D origin = position + M(_offset);
  QELMathTransformation2D toSheet =
      QELMathTransformation2D::AxisChange(origin, QELMathVector2D(c, sn), QELMathVector2D(-sn, c));
  QELMathTransformation2D toView = toSheet.Inverse();
  // The homothety scales about origin, which leaves origin fixed; toView applies the inverse steps
  // in reverse order so that it undoes toSheet exactly.
  if (scale != 1.0) {
    toSheet = QELMathTransformation2D::Homothety(origin, scale) * toSheet;
    toView = toView * QELMathTransformation2D::Homothety(origin, 1.0 / scale);
  }
  _viewToSheet = new QELMathTransformation2D(toSheet);
  _sheetToView = new QELMathTransformation2D(toView);

  // GetCoef takes 1-based row and column, so c1 and c2 are the linear part's columns and c3 the
  // translation, with 1 as its homogeneous term. Values are narrowed to float here.
  const float c1[3] = {static_cast<float>(toSheet.GetCoef(1, 1)), static_cast<float>(toSheet.GetCoef(2, 1)), 0.0f};
  const float c2[3] = {static_cast<float>(toSheet.GetCoef(1, 2)), static_cast<float>(toSheet.GetCoef(2, 2)), 0.0f};
  const float c3[3] = {static_cast<float>(toSheet.GetVector().GetX()), static_cast<float>(toSheet.GetVector().GetY()),
                       1.0f};
  _viewToSheetMatrix = new QEL3x3Matrix(c1, c2, c3);

  // The columns are the plane's two directions and its normal, so a view point (x, y) maps to
  // origin + x*d1 + y*d2, the same result ViewToSpace computes directly from the stored fields.
  QELMathTransformation toSpace(
      QELMath3x3Matrix(QELMathVector(_d1.GetX(), _d1.GetY(), _d1.GetZ()), QELMathVector(_d2.GetX(), _d2.GetY(), _d2.GetZ()),
                       QELMathVector(n.GetX(), n.GetY(), n.GetZ())),
      QELMathVector(_origin.GetX(), _origin.GetY(), _origin.GetZ()));
  _viewToSpace = new QELMathTransformation(toSpace);
  _spaceToView = new QELMathTransformation(toSpace.Inverse());
  return rc;
}

QELMathPoint2D QELDrwCoordConverter::ViewToSheet(const QELMathPoint2D& point) const {
  return _viewToSheet ? *_viewToSheet * point : point;
}

QELMathVector2D QELDrwCoordConverter::ViewToSheet(const QELMathVector2D& vector) const {
  return _viewToSheet ? *_viewToSheet * vector : vector;
}

// Returns a new[] array of two values that the caller must delete[]; a null input gives null.
double* QELDrwCoordConverter::ViewToSheet(const double* point) const {
  if (!point) return nullptr;
  QELMathPoint2D result = ViewToSheet(QELMathPoint2D(point[0], point[1]));
  return new double[2]{result.GetX(), result.GetY()};
}

QEL3x3Matrix* QELDrwCoordConverter::GetViewToSheetMatrix() const {
  // The caller receives its own reference and must Release it; null while no view has been set.
  if (_viewToSheetMatrix) _viewToSheetMatrix->AddRef();
  return _viewToSheetMatrix;
}

QELMathPoint2D QELDrwCoordConverter::SheetToView(const QELMathPoint2D& point) const {
  return _sheetToView ? *_sheetToView * point : point;
}

QELMathVector2D QELDrwCoordConverter::SheetToView(const QELMathVector2D& vector) const {
  return _sheetToView ? *_sheetToView * vector : vector;
}

// Returns a new[] array of two values that the caller must delete[]; a null input gives null.
double* QELDrwCoordConverter::SheetToView(const double* point) const {
  if (!point) return nullptr;
  QELMathPoint2D result = SheetToView(QELMathPoint2D(point[0], point[1]));
  return new double[2]{result.GetX(), result.GetY()};
}

// Reads the stored origin and directions, not _viewToSpace; after default construction these are
// whatever the fields' default values are.
QELMathPoint QELDrwCoordConverter::ViewToSpace(const QELMathPoint2D& point) const {
  double x = point.GetX(), y = point.GetY();
  return QELMathPoint(_origin.GetX() + x * _d1.GetX() + y * _d2.GetX(),
                      _origin.GetY() + x * _d1.GetY() + y * _d2.GetY(),
                      _origin.GetZ() + x * _d1.GetZ() + y * _d2.GetZ());
}

QELMathVector QELDrwCoordConverter::ViewToSpace(const QELMathVector2D& vector) const {
  double x = vector.GetX(), y = vector.GetY();
  return QELMathVector(x * _d1.GetX() + y * _d2.GetX(), x * _d1.GetY() + y * _d2.GetY(),
                       x * _d1.GetZ() + y * _d2.GetZ());
}

// Returns a new[] array of three values that the caller must delete[]; a null input gives null.
double* QELDrwCoordConverter::ViewToSpace(const double* point) const {
  if (!point) return nullptr;
  QELMathPoint result = ViewToSpace(QELMathPoint2D(point[0], point[1]));
  return new double[3]{result.GetX(), result.GetY(), result.GetZ()};
}

QELMathPoint2D QELDrwCoordConverter::SpaceToView(const QELMathPoint& point) const {
  // Without a view, the point's x and y pass through and z is dropped.
  if (!_spaceToView) return QELMathPoint2D(point.GetX(), point.GetY());
  QELMathPoint result = *_spaceToView * point;
  // The third component, the point's coordinate along the plane normal, is discarded.
  return QELMathPoint2D(result.GetX(), result.GetY());
}

QELMathVector2D QELDrwCoordConverter::SpaceToView(const QELMathVector& vector) const {
  if (!_spaceToView) return QELMathVector2D(vector.GetX(), vector.GetY());
  QELMathVector result = *_spaceToView * vector;
  return QELMathVector2D(result.GetX(), result.GetY());
}

// Reads three values from point, and returns a new[] array of two values that the caller must
// delete[].
double* QELDrwCoordConverter::SpaceToView(const double* point) const {
  if (!point) return nullptr;
  QELMathPoint2D result = SpaceToView(QELMathPoint(point[0], point[1], point[2]));
  return new double[2]{result.GetX(), result.GetY()};
}
