/*
 * Builds the cutting tool of a detail view for one instance. Build reads the detail sketch and
 * moves it into the instance's space by undoing the instance's position. It turns the sketch's
 * lines and circles into 3D curves, closing an open chain, and sweeps them into a prism that
 * reaches past the box given to SetBox, which must therefore come first. The prism's history goes
 * into a journal: GetJournal copies it, and GetFunctionnalFaces reads it to find the faces swept
 * from the curves. The destructor removes the prism and every curve made.
 */
#include "QELDetailPartTools.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMLine2D.h"
#include "QELCurve.h"
#include "QELDrwFunctionalFace.h"
#include "QELDrwInstanceRemoval.h"
#include "QELException.h"
#include "QELGenDrwTraces.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELIGenerSpec.h"
#include "QELISketch.h"
#include "QELISpecObject.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMathPlane.h"
#include "QELMathTransformation.h"
#include "QELSurface.h"
#include "QELVexoJournalList.h"

namespace {

const char* const RemoveError =
    "GEN_DRW_ERR : QELDetailPartTools::~QELDetailPartTools -----> remove d'un element KO, on "
    "continue";

// Two profile points are one when both coordinates are this close.
constexpr double Coincidence = 0.0001;
// The prism reaches at least this far on both sides of the profile plane, and one more
// beyond the solids.
constexpr double MinimalReach = 10.0;
constexpr double Margin = 1.0;

// Compares x and y separately. For example, (0, 0) and (0.00005, 0.0001) coincide, but (0, 0) and
// (0.0002, 0) do not.
bool Coincide(const double* a, const double* b) {
  return std::fabs(a[0] - b[0]) <= Coincidence && std::fabs(a[1] - b[1]) <= Coincidence;
}

// A profile point (x, y) in 3D: origin + x·U + y·V of the (already moved) plane.
QELMathPoint At(const QELMathPlane& plane, const double* p) {
  return plane.GetOrigin() + QELMathVector(plane.GetFirstDirection()) * p[0] +
         QELMathVector(plane.GetSecondDirection()) * p[1];
}

// The plane of the sketch's axis system, through its origin and the ends of its two
// directions.
QELMathPlane SketchPlane(QELISketch* sketch) {
  double o[3], u[3], v[3];
  sketch->GetAbsolutAxis(o, u, v);
  const QELMathPoint origin(o[0], o[1], o[2]);
  return QELMathPlane(origin, QELMathPoint(o[0] + u[0], o[1] + u[1], o[2] + u[2]),
                      QELMathPoint(o[0] + v[0], o[1] + v[1], o[2] + v[2]));
}

}  // namespace

QELDetailPartTools::QELDetailPartTools(const QELIView_var& view, const QELIDetail_var& detail,
                                       const QELIContainer_var& container,
                                       const QELMathTransformation* position)
    : _view(view),
      _detail(detail),
      _container(container),
      _journal(std::make_unique<QELVexoJournalList>()),
      _position(position) {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELDetailPartTools::QELDetailPartTools");
}

QELDetailPartTools::~QELDetailPartTools() {
  RemoveToolBody();
  for (QELGeometry* curve : _createdCurves)
    QELDrwInstanceRemoval::Remove(QELBaseUnknown_var(curve), RemoveError);
  _createdCurves.clear();
  _position = nullptr;
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELDetailPartTools::~QELDetailPartTools");
}

void QELDetailPartTools::RemoveToolBody() {
  if (!_toolBody || !_container) return;
  // The handle is taken before _toolBody is emptied, so the fallback removal below still has the
  // body.
  QELBaseUnknown_var body(static_cast<QELBaseUnknown*>(static_cast<QELBody*>(_toolBody)));
  bool removed = false;
  try {
    // The topological operator is tried first. A missing factory or a thrown exception, which is
    // flushed, counts as a failed removal.
    if (QELGeoFactory* factory = Factory())
      removed = SUCCEEDED(QELTopologicalOperator(factory).RemoveBody(_toolBody));
  } catch (QELException& error) {
    error.Flush();
  }
  _toolBody = QELBody_var();
  if (!removed) QELDrwInstanceRemoval::Remove(body, RemoveError);
}

void QELDetailPartTools::SetBox(const QELMathBox& box) { _box = box; }

HRESULT QELDetailPartTools::Build() {
  DrwRsltTrace().TraPrint("QELDetailPartTools::Build -----> Debut");
  // The flag is set before any work, so a second call fails even when the first build failed.
  if (_built) return E_FAIL;
  _built = true;
  QELIGenerSpec_var spec = _view ? _view->GetGenerSpec() : QELIGenerSpec_var();
  QELISketch* sketch = nullptr;
  QELMathDirection direction(0.0, 0.0, 1.0);
  // Only detail sketch 0 is read; the sweep direction starts as +Z.
  if (spec) spec->GetDetailSketch(0, sketch, direction);
  if (!sketch) {
    DrwRsltTrace().TraPrint("QELDetailPartTools::Build -----> Pas de skecth recupere");
    return E_FAIL;
  }
  // held keeps the sketch alive, so the reference that GetDetailSketch handed out can be released
  // at once.
  const QELISketch_var held(sketch);
  sketch->Release();
  const HRESULT rc = BuildFrom(sketch, direction);
  DrwRsltTrace().TraPrint("QELDetailPartTools::Build -----> Fin");
  return rc;
}

HRESULT QELDetailPartTools::BuildFrom(QELISketch* sketch, QELMathDirection direction) {
  // Without a position, _move is the identity. With one, _move is its inverse, which carries the
  // sketch plane and the sweep direction into the instance's own space.
  _move = std::make_unique<QELMathTransformation>();
  if (_position) {
    DrwRsltTrace().TraPrint("QELDetailPartTools::Build -----> L'outil doit etre deplace!");
    try {
      *_move = _position->Inverse();
    } catch (const std::domain_error&) {
      return E_FAIL;  // a position that cannot be undone
    }
    direction = *_move * direction;
  }
  const QELMathPlane plane = *_move * SketchPlane(sketch);
  QELGeoFactory* factory = Factory();
  // Without a factory no curve is made, MakePrism makes no body, and Build returns E_FAIL.
  if (factory) MakeProfile(sketch, plane, factory);
  double limits[2];
  SweepLimits(plane.GetOrigin(), direction, limits[0], limits[1]);
  MakePrism(plane, direction, limits, factory);
  return _toolBody ? S_OK : E_FAIL;
}

// One 3D curve per line and circle of the sketch, in order; an open profile is closed.
void QELDetailPartTools::MakeProfile(QELISketch* sketch, const QELMathPlane& plane,
                                     QELGeoFactory* factory) {
  QELListValQELBaseUnknown_var elements;
  sketch->GetGeometry(elements);
  std::vector<Ends> ends;
  for (const QELBaseUnknown_var& element : elements) {
    IDMCurve2D_var curve(element);
    Ends e;
    // Skips elements that are not 2D curves or give no end points, and, below, those that become
    // no 3D curve; ends keeps one pair per curve made, in order.
    if (!curve || FAILED(curve->GetEndPoints(e.first, e.second))) continue;
    QELGeometry* made = nullptr;
    double centre[2], radius = 0.0;
    if (IDMLine2D_var(element)) {
      made = factory->CreateLine(At(plane, e.first), At(plane, e.second));
    } else if (IDMCircle2D_var circle = IDMCircle2D_var(element);
               circle && SUCCEEDED(circle->GetCircleData(centre, &radius))) {
      // Whatever arc the element spans, the detail cuts with the whole circle.
      const QELMathPlane support(At(plane, centre), plane.GetFirstDirection(),
                                 plane.GetSecondDirection());
      made = factory->CreateCircle(support, radius, 0.0, 2.0 * std::numbers::pi);
    }
    if (!made) continue;
    _createdCurves.push_back(made);
    ends.push_back(e);
  }
  // A single curve, such as one circle, is left as it is.
  if (ends.size() > 1) CloseProfile(ends, plane, factory);
}

// The free end of the last curve is the one it does not share with the curve before.
void QELDetailPartTools::CloseProfile(const std::vector<Ends>& ends, const QELMathPlane& plane,
                                      QELGeoFactory* factory) {
  const Ends& last = ends.back();
  const Ends& before = ends[ends.size() - 2];
  // Example: with before (0,0)-(10,0) and last (10,0)-(10,5), last.first is shared, so the free
  // end is (10,5). A new line then joins the first curve's first point (0,0) to it.
  const bool firstShared =
      Coincide(last.first, before.first) || Coincide(last.first, before.second);
  const double* freeEnd = firstShared ? last.second : last.first;
  const double* start = ends.front().first;
  // Nothing is added when the chain already ends where it began.
  if (Coincide(freeEnd, start)) return;
  if (QELGeometry* closing = factory->CreateLine(At(plane, start), At(plane, freeEnd)))
    _createdCurves.push_back(closing);
}

// From the profile plane along the direction: past every corner of the box, and at
// least the minimal reach on both sides, with a margin.
void QELDetailPartTools::SweepLimits(const QELMathPoint& origin, const QELMathDirection& direction,
                                     double& start, double& end) const {
  // The offsets start at -10 and 10 and widen to the box corners' projections on the direction.
  // Corners from -3 to 25 give -10 and 25, so the sweep runs from -11 to 26; an empty box gives
  // -11 to 11.
  double lo = -MinimalReach, hi = MinimalReach;
  if (!_box.IsEmpty()) {
    QELMathPoint corners[8];
    _box.GetCorners(corners);
    for (const QELMathPoint& corner : corners) {
      const double g = direction.Dot(corner - origin);
      lo = std::min(lo, g);
      hi = std::max(hi, g);
    }
  }
  start = lo - Margin;
  end = hi + Margin;
}

void QELDetailPartTools::MakePrism(const QELMathPlane& plane, const QELMathDirection& direction,
                                   const double limits[2], QELGeoFactory* factory) {
  // Without a factory or without curves there is no support plane, and so no prism.
  QELPlane* support = factory && !_createdCurves.empty() ? factory->CreatePlane(plane) : nullptr;
  if (support) {
    try {
      // The prism writes its history into _journal, which GetFunctionnalFaces later searches.
      QELDynCreatePrism prism(factory, direction, _createdCurves, support, _journal.get());
      prism.SetLimit(0, limits[0], 1);
      prism.SetLimit(1, limits[1], 1);
      if (SUCCEEDED(prism.Run()) && prism.GetResult()) _toolBody = QELBody_var(prism.GetResult());
    } catch (QELException& error) {
      error.Flush();
    }
    // The support plane serves only the sweep; it is removed whether or not a prism was made.
    QELDrwInstanceRemoval::Remove(QELBaseUnknown_var(support), RemoveError);
  }
  if (!_toolBody)
    DrwErrorTrace().TraPrint(
        "DRWERROR : QELDetailPartTools::Build -----> Erreur dans creation du prisme");
}

// The factory of the geometry container; the container keeps it alive.
QELGeoFactory* QELDetailPartTools::Factory() const {
  void* out = nullptr;
  if (!_container || FAILED(_container->QueryInterface(IID_QELGeoFactory, &out)) || !out)
    return nullptr;
  auto* factory = static_cast<QELGeoFactory*>(out);
  factory->Release();
  return factory;
}

QELVexoJournalList* QELDetailPartTools::GetJournal() const {
  // Returns a copy owned by the caller; null when there is no journal.
  return _journal ? _journal->Duplicate() : nullptr;
}

QELListPtrQELDrwFunctionalFace* QELDetailPartTools::GetFunctionnalFaces() const {
  DrwRsltTrace().TraPrint("QELDetailPartTools::GetFunctionnalFaces -----> Debut");
  // Returns a new list of new records for the caller to delete; it is empty when Build made no
  // curves.
  auto* faces = new QELListPtrQELDrwFunctionalFace;
  QELIGenerSpec_var spec = _view ? _view->GetGenerSpec() : QELIGenerSpec_var();
  const QELISpecObject_var detailOperator = spec ? spec->GetDetailOperator() : QELISpecObject_var();
  for (QELGeometry* curve : _createdCurves) {
    std::vector<QELGeometry*> descendants;
    // Each last descendant of a profile curve in the prism's history becomes a face record, except
    // the curve itself.
    _journal->FindLasts(curve, descendants, 1);
    for (QELGeometry* descendant : descendants) {
      if (descendant == curve) continue;
      auto* record = new QELDrwFunctionalFace;
      record->face = descendant;
      // Every record points at the prism and carries the spec's detail operator, which is empty
      // without a spec.
      record->object =
          QELBaseUnknown_var(static_cast<QELBaseUnknown*>(static_cast<QELBody*>(_toolBody)));
      record->flag = 2;
      record->sketchLine = detailOperator;
      faces->Append(record);
    }
  }
  DrwRsltTrace().TraPrint(
      "QELDetailPartTools::GetFunctionnalFaces -----> Fin : Nb faces retournees : %d",
      faces->Size());
  return faces;
}
