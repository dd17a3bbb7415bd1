/*
 * Builds the cutting prisms of a section from its profile and keeps them until destruction. Build
 * reads the profile, brings its points and view direction into the instance's space through the
 * inverse transformation, and cuts it into unit tools: one per segment, or one for the whole
 * profile. Each tool's outline is closed out to the far side of the box and swept both ways along
 * the prism direction under a journal. Tools after the first are unfolded by a rotation, shifted
 * by the translations of the earlier ones. The faces swept from the outline are recorded with a
 * reference each. GetFunctionnalFaces maps them through each tool's journal to their latest
 * descendants.
 */
#include "QELSectionPartTools.h"

#include <cmath>
#include <stdexcept>

#include "IDMLine2D.h"
#include "QELCurve.h"
#include "QELDrwBelongsTo.h"
#include "QELDrwFunctionalFace.h"
#include "QELException.h"
#include "QELGenDrwTraces.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELISketch.h"
#include "QELISpecObject.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMathTransformation.h"
#include "QELSurface.h"
#include "QELVexoJournalList.h"

namespace {

// Traced for every outline or sweep that yields no prism.
void PrismFailed() {
  DrwErrorTrace().TraPrint(
      "DRWERROR : QELSectionPartTools::BuildUnitTool -----> Erreur dans creation du prisme");
}

// A vector shorter than 1e-12 gives false and leaves direction unchanged.
bool DirectionOf(const QELMathVector& v, QELMathDirection& direction) {
  if (v.IsNull(1.0e-12)) return false;
  direction = QELMathDirection(v);
  return true;
}

// Removes an object from its geometry container; platform errors are swallowed.
bool RemoveGeometry(QELGeometry* object) {
  // The object's own container is used as the factory; a null object or container gives false.
  QELGeoFactory* factory = object ? object->GetContainer() : nullptr;
  if (!factory) return false;
  try {
    return SUCCEEDED(factory->Remove(object));
  } catch (QELException& error) {
    error.Flush();
    return false;
  }
}

}  // namespace

// Without a section, Build fails in ReadProfile.
QELSectionPartTools::QELSectionPartTools() {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELSectionPartTools::QELSectionPartTools");
}

QELSectionPartTools::QELSectionPartTools(const QELISection_var& section,
                                         const QELIContainer_var& container,
                                         QELMathTransformation* transformation)
    : _section(section), _transformation(transformation) {
  // A null container leaves the member default, so no factory is available and every prism fails.
  if (container) _container = container;
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELSectionPartTools::QELSectionPartTools");
}

QELSectionPartTools::~QELSectionPartTools() {
  // Prisms go first, then every recorded face; each face's reference taken in RecordProfileFaces
  // is released whether or not its removal succeeded.
  int removed = RemoveTools();
  for (QELGeometry* face : _toolFaces) {
    if (RemoveGeometry(face)) ++removed;
    face->Release();
  }
  // Records are owned here; their toolTransformation points into _tools, which dies with this
  // object.
  for (QELDrwFunctionalFace* record : _functionalFaces) delete record;
  DrwRsltTrace().TraPrint("QELSectionPartTools::~QELSectionPartTools -----> nbr d'ojets detruits : %d",
                       removed);
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELSectionPartTools::~QELSectionPartTools");
}

// Removes the prisms through a topological operator of the container's factory, or
// one by one when there is none; answers how many went.
int QELSectionPartTools::RemoveTools() {
  // Without a container nothing is removed, and the tools' journals and transformations are left
  // to the array's destruction.
  if (!_container) return 0;
  std::unique_ptr<QELTopologicalOperator> remover;
  // If the operator cannot be made, each body is removed one by one through its own factory.
  try {
    if (QELGeoFactory* factory = Factory())
      remover = std::make_unique<QELTopologicalOperator>(factory);
  } catch (QELException& error) {
    error.Flush();
  }
  int removed = 0;
  for (int i = 0; i < _toolCount; ++i) {
    QELSectionUnitTool& tool = _tools[i];
    if (!tool.body) continue;
    try {
      if (remover ? SUCCEEDED(remover->RemoveBody(tool.body)) : RemoveGeometry(tool.body))
        ++removed;
    } catch (QELException& error) {
      error.Flush();
    }
    // Freed even when the removal failed.
    tool.transformation.reset();
    tool.journal.reset();
  }
  return removed;
}

void QELSectionPartTools::SetBox(const QELMathBox& box) { _box = box; }

const QELSectionUnitTool* QELSectionPartTools::GetTool(int index) const {
  // 0-based; null outside the built tools, including before Build.
  return index >= 0 && index < _toolCount ? &_tools[index] : nullptr;
}

HRESULT QELSectionPartTools::Build() {
  DrwRsltTrace().TraPrint("QELSectionPartTools::Build -----> Debut");
  // Built once: the prisms of a first build are kept until the tool dies.
  if (_tools) return E_FAIL;
  // A missing profile leaves _tools null, so Build can be called again.
  if (!ReadProfile()) {
    DrwRsltTrace().TraPrint("QELSectionPartTools::Build -----> pas de profil");
    return E_FAIL;
  }
  MakeTools();
  std::unique_ptr<QELMathTransformation> accumulated;
  // Tool 0 gets no rotation or shift. Tool 1 gives r1, t1: its transformation is r1 and the
  // accumulation becomes t1. Tool 2 then gets t1*r2 and the accumulation becomes t1*t2.
  for (int i = 0; i < _toolCount; ++i) {
    // Faces appended from here on belong to tool i.
    const int recorded = _functionalFaces.Size();
    QELMathTransformation* rotation = nullptr;
    QELMathTransformation* translation = nullptr;
    // The result is not checked: a failed tool keeps a null body, and the loop goes on.
    BuildUnitTool(i, rotation, translation);
    std::unique_ptr<QELMathTransformation> r(rotation), t(translation);
    QELSectionUnitTool& tool = _tools[i];
    if (accumulated && r)
      tool.transformation = std::make_unique<QELMathTransformation>(*accumulated * *r);
    else if (r)
      tool.transformation = std::make_unique<QELMathTransformation>(*r);
    else if (accumulated)
      tool.transformation = std::make_unique<QELMathTransformation>(*accumulated);
    if (t)
      accumulated = std::make_unique<QELMathTransformation>(accumulated ? *accumulated * *t : *t);
    // The faces recorded while the prism was made stand for what this tool unfolds.
    for (int k = recorded + 1; k <= _functionalFaces.Size(); ++k)
      _functionalFaces[k]->toolTransformation = tool.transformation.get();
  }
  DrwRsltTrace().TraPrint("QELSectionPartTools::Build -----> Fin");
  return S_OK;
}

// The profile in the instance's space and the directions of the first piece; false
// when there is no profile or its first two points give no direction.
bool QELSectionPartTools::ReadProfile() {
  int count = 0, kind = 0;
  QELMathPoint* points = nullptr;
  QELMathDirection direction(1.0, 0.0, 0.0);
  // Points handed out by a failing GetProfile are freed here; kind and direction are kept only on
  // success.
  if (!_section || FAILED(_section->GetProfile(count, points, kind, direction))) {
    delete[] points;
    return false;
  }
  _points.reset(points);
  // Null points give a count of 0, so the next check fails.
  _pointCount = points ? count : 0;
  _profileKind = kind;
  if (_pointCount < 2) return false;
  try {
    if (_transformation) {
      // A transformation whose inverse throws makes the profile unreadable; points are mapped in
      // place.
      const QELMathTransformation inverse = _transformation->Inverse();
      for (int i = 0; i < _pointCount; ++i) _points[i] = inverse * _points[i];
      direction = inverse * direction;
    }
  } catch (const std::domain_error&) {
    return false;  // a position that cannot be undone
  }
  _viewDirection = direction;
  // The prism direction is view × first direction, normal to both; false when the first segment is
  // null or parallel to the view.
  return DirectionOf(_points[1] - _points[0], _firstDirection) &&
         DirectionOf(_viewDirection.Cross(_firstDirection), _prismDirection);
}

// One tool per segment for a profile kind other than 0, one for the whole profile else.
void QELSectionPartTools::MakeTools() {
  // Four points of a non-zero kind give three tools, [0,1], [1,2] and [2,3]; kind 0 gives one
  // tool, [0,3].
  _toolCount = _profileKind != 0 ? _pointCount - 1 : 1;
  _tools = std::make_unique<QELSectionUnitTool[]>(_toolCount);
  for (int i = 0; i < _toolCount; ++i) {
    // Every tool but the first follows the one before, and is unfolded.
    _tools[i].follows = i == 0 ? 0 : 1;
    _tools[i].firstPoint = i;
    if (i > 0) _tools[i - 1].lastPoint = i;
  }
  // The last tool always ends on the last point, which makes the single tool of kind 0 span the
  // profile.
  _tools[_toolCount - 1].lastPoint = _pointCount - 1;
}

HRESULT QELSectionPartTools::BuildUnitTool(int index, QELMathTransformation*& rotation,
                                           QELMathTransformation*& translation) {
  rotation = nullptr;
  translation = nullptr;
  // Out-of-range indices leave both outputs null.
  if (index < 0 || index >= _toolCount) return E_INVALIDARG;
  QELSectionUnitTool& tool = _tools[index];
  QELMathDirection chord, normal;
  std::vector<QELGeometry*> curves;
  QELPlane* support = nullptr;
  // May be null; the prism then fails and is traced in MakePrism.
  QELGeoFactory* factory = Factory();
  // A piece whose ends coincide has no plane: no prism can be swept from it.
  if (PieceFrame(tool, chord, normal)) {
    // Only following pieces are unfolded; the first keeps its normal along the view direction.
    if (tool.follows) Unfolding(tool, normal, rotation, translation);
    if (factory) {
      curves = ProfileCurves(tool, normal, factory);
      support = factory->CreatePlane(QELMathPlane(_points[tool.firstPoint], chord, normal));
    }
  }
  // Called even with no curves, so the body is reset and the failure traced.
  MakePrism(tool, curves, support, factory);
  RecordProfileFaces(tool, curves);
  // The outline and plane are only construction geometry, removed once the prism and its faces are
  // known.
  for (QELGeometry* curve : curves) RemoveGeometry(curve);
  RemoveGeometry(support);
  DrwRsltTrace().TraPrint("QELSectionPartTools::BuildUnitTool -----> Fin");
  return tool.body ? S_OK : E_FAIL;
}

// chord runs from the piece's start to its end, and m is chord × prism direction. False when the
// ends coincide, the chord lies along the prism direction, or the normal is parallel to the chord.
bool QELSectionPartTools::PieceFrame(const QELSectionUnitTool& tool, QELMathDirection& chord,
                                     QELMathDirection& normal) const {
  const QELMathPoint& s = _points[tool.firstPoint];
  const QELMathPoint& e = _points[tool.lastPoint];
  QELMathDirection m;
  if (!DirectionOf(e - s, chord) || !DirectionOf(chord.Cross(_prismDirection), m)) return false;
  normal = tool.follows ? m : _viewDirection;
  // The profile plane is spanned by the chord and the normal.
  return !chord.IsParallel(normal);
}

// The rotation that turns the piece about its start until its normal is the view
// direction, and the shift that brings the pieces after it along.
void QELSectionPartTools::Unfolding(const QELSectionUnitTool& tool, const QELMathDirection& normal,
                                    QELMathTransformation*& rotation,
                                    QELMathTransformation*& translation) const {
  const QELMathPoint& s = _points[tool.firstPoint];
  const QELMathPoint& e = _points[tool.lastPoint];
  // Signed angle about the prism axis from the normal to the view direction: the sine part is the
  // cross product projected on the axis, the cosine part the dot product.
  const double angle =
      std::atan2(normal.Cross(_viewDirection).Dot(_prismDirection), normal.Dot(_viewDirection));
  rotation = new QELMathTransformation(QELMathTransformation::Rotation(s, _prismDirection, angle));
  // The shift is where the rotation about the start moves the end, so the later pieces stay
  // attached to this one.
  translation = new QELMathTransformation((*rotation * e) - e);
}

QELSectionPartTools::Extent QELSectionPartTools::ExtendAlongBox(
    const QELMathPoint& point, const QELMathDirection& direction) const {
  double tmin = 10.0, tmax = -10.0;
  auto take = [&](const QELMathPoint& p) {
    // t is the signed distance of p from point along direction.
    const double t = direction.Dot(p - point);
    tmin = std::min(tmin, t);
    tmax = std::max(tmax, t);
  };
  // An empty box contributes nothing; the profile points are always taken.
  if (!_box.IsEmpty()) {
    QELMathPoint corners[8];
    _box.GetCorners(corners);
    for (const QELMathPoint& corner : corners) take(corner);
  }
  for (int i = 0; i < _pointCount; ++i) take(_points[i]);
  Extent extent;
  // One unit of margin on each side: t from -3 to 5 gives lower -4 and upper 6, with nearEnd at
  // point + direction * -4.
  extent.lower = tmin - 1.0;
  extent.upper = tmax + 1.0;
  extent.nearEnd = point + direction * extent.lower;
  extent.farEnd = point + direction * extent.upper;
  return extent;
}

// The piece's segments, then its end out to the far side of the box, across, and back
// to its start: k + 3 lines for k segments (null where two ends coincide).
std::vector<QELGeometry*> QELSectionPartTools::ProfileCurves(const QELSectionUnitTool& tool,
                                                             const QELMathDirection& normal,
                                                             QELGeoFactory* factory) const {
  const QELMathPoint& s = _points[tool.firstPoint];
  const QELMathPoint& e = _points[tool.lastPoint];
  // Far ends of both piece ends along the normal, so the closing side runs beyond the box.
  const QELMathPoint f1 = ExtendAlongBox(s, normal).farEnd;
  const QELMathPoint f2 = ExtendAlongBox(e, normal).farEnd;
  std::vector<QELGeometry*> curves;
  for (int j = tool.firstPoint; j < tool.lastPoint; ++j)
    curves.push_back(factory->CreateLine(_points[j], _points[j + 1]));
  curves.push_back(factory->CreateLine(e, f2));
  curves.push_back(factory->CreateLine(f2, f1));
  curves.push_back(factory->CreateLine(f1, s));
  return curves;
}

void QELSectionPartTools::MakePrism(QELSectionUnitTool& tool,
                                    const std::vector<QELGeometry*>& curves, QELPlane* support,
                                    QELGeoFactory* factory) const {
  // Reset first, so any failure below leaves a null body.
  tool.body = QELBody_var();
  bool complete = factory && support && !curves.empty();
  // Any null curve, where two ends coincide, makes the outline incomplete.
  for (QELGeometry* curve : curves) complete = complete && curve;
  if (!complete) return PrismFailed();
  // Sweep limits along the prism direction, measured from the piece's start and covering the box
  // and the whole profile.
  const Extent limits = ExtendAlongBox(_points[tool.firstPoint], _prismDirection);
  auto journal = std::make_unique<QELVexoJournalList>();
  try {
    QELDynCreatePrism prism(factory, _prismDirection, curves, support, journal.get());
    prism.SetLimit(0, limits.lower, 1);
    prism.SetLimit(1, limits.upper, 1);
    if (FAILED(prism.Run()) || !prism.GetResult()) return PrismFailed();
    tool.body = QELBody_var(prism.GetResult());
    // The journal is kept only with a successful prism; otherwise it is freed here.
    tool.journal = std::move(journal);
  } catch (QELException& error) {
    error.Flush();
    PrismFailed();
  }
}

// Records the prism faces swept from the piece's segments (numbered after their sketch
// line on every other segment: the cutting ones of a stepped profile) and from its two
// sides; the side across the box stands for nothing of the profile.
void QELSectionPartTools::RecordProfileFaces(const QELSectionUnitTool& tool,
                                             const std::vector<QELGeometry*>& curves) {
  if (!tool.body || !tool.journal) {
    DrwRsltTrace().TraPrint(
        "QELSectionPartTools::GetFunctionnalFaces -----> Un des prismes outils est null : on "
        "continue");
    return;
  }
  // With k segments, curves 0 to k-1 are the segments, k runs out from the end, k+1 runs across
  // and k+2 comes back to the start.
  const int k = tool.lastPoint - tool.firstPoint;
  const std::vector<QELISpecObject_var> lines = SketchLines();
  for (int j = 0; j < static_cast<int>(curves.size()); ++j) {
    if (j == k + 1) continue;
    std::vector<QELGeometry*> descendants;
    // Faces are the last descendants of each curve in the sweep journal; a curve that is its own
    // descendant is skipped.
    tool.journal->FindLasts(curves[j], descendants, 1);
    for (QELGeometry* descendant : descendants) {
      if (descendant == curves[j]) continue;
      auto* record = new QELDrwFunctionalFace;
      record->face = descendant;
      record->flag = 1;
      if (j < k && j % 2 == 0) {
        record->lineNumber = tool.firstPoint + j + 1;
        // A sketch with fewer lines leaves the sketch line unset.
        if (record->lineNumber <= static_cast<int>(lines.size()))
          record->sketchLine = lines[record->lineNumber - 1];
      }
      record->toolTransformation = tool.transformation.get();
      _functionalFaces.Append(record);
      // Each face is referenced here and stored in _toolFaces at the same position as its record,
      // which GetFunctionnalFaces relies on.
      descendant->AddRef();
      _toolFaces.push_back(descendant);
    }
  }
}

// Only 2D line elements, in sketch order; empty when there is no section or sketch, or its
// geometry cannot be read.
std::vector<QELISpecObject_var> QELSectionPartTools::SketchLines() const {
  std::vector<QELISpecObject_var> lines;
  QELISketch_var sketch = _section ? _section->GetSketch() : QELISketch_var();
  QELListValQELBaseUnknown_var elements;
  if (!sketch || FAILED(sketch->GetGeometry(elements))) return lines;
  for (int i = 1; i <= elements.Size(); ++i)
    if (IDMLine2D_var(elements[i])) lines.push_back(QELISpecObject_var(elements[i]));
  return lines;
}

// The factory of the geometry container; the container keeps it alive.
QELGeoFactory* QELSectionPartTools::Factory() const {
  void* out = nullptr;
  if (!_container || FAILED(_container->QueryInterface(IID_QELGeoFactory, &out)) || !out)
    return nullptr;
  auto* factory = static_cast<QELGeoFactory*>(out);
  // The reference QueryInterface added is given back at once.
  factory->Release();
  return factory;
}

QELListValQELBody_var QELSectionPartTools::GetTools() const {
  QELListValQELBody_var bodies;
  // One entry per tool in index order, null bodies included.
  for (int i = 0; i < _toolCount; ++i) bodies.Append(_tools[i].body);
  return bodies;
}

QELMathTransformation* QELSectionPartTools::GetTransformationToApply(
    const QELBody_var& body) const {
  DrwRsltTrace().TraPrint("QELSectionPartTools::GetTransformationToApply -----> Debut");
  for (int i = 0; body && i < _toolCount; ++i) {
    // Matched by identity of the underlying body; the pointer returned stays owned by the tool and
    // is null for the first tool.
    if (static_cast<QELBody*>(_tools[i].body) != static_cast<QELBody*>(body)) continue;
    DrwRsltTrace().TraPrint(
        "QELSectionPartTools::GetTransformationToApply -----> On a trouve la transformation "
        "associee au solide");
    return _tools[i].transformation.get();
  }
  return nullptr;
}

QELVexoJournalList* QELSectionPartTools::GetToolJournal(const QELBody_var& body) const {
  for (int i = 0; body && i < _toolCount; ++i)
    if (static_cast<QELBody*>(_tools[i].body) == static_cast<QELBody*>(body) && _tools[i].journal)
      return _tools[i].journal->Duplicate();
  return nullptr;
}

QELListPtrQELDrwFunctionalFace* QELSectionPartTools::GetFunctionnalFaces() const {
  DrwRsltTrace().TraPrint(
      "QELSectionPartTools::GetFunctionnalFaces -----> Debut : Nbr Lines a traiter : %d",
      static_cast<int>(_toolFaces.size()));
  // The caller owns the list and each record in it.
  auto* faces = new QELListPtrQELDrwFunctionalFace;
  for (int i = 1; i <= _functionalFaces.Size(); ++i) {
    const QELDrwFunctionalFace* record = _functionalFaces[i];
    // _functionalFaces is 1-based and _toolFaces 0-based, hence i - 1.
    QELGeometry* toolFace = _toolFaces[i - 1];
    if (!toolFace) continue;
    const QELSectionUnitTool* owner = nullptr;
    for (int t = 0; t < _toolCount; ++t)
      if (BelongsTo(_tools[t].body, record->face)) owner = &_tools[t];
    // The journal copy is freed at the end of the iteration; faces of a tool without a journal are
    // dropped.
    std::unique_ptr<QELVexoJournalList> journal(owner ? GetToolJournal(owner->body) : nullptr);
    if (!journal) continue;
    std::vector<QELGeometry*> descendants;
    journal->FindLasts(toolFace, descendants, 1);
    for (QELGeometry* descendant : descendants) {
      if (descendant == toolFace) continue;
      // Each current descendant gets its own copy of the record with only the face replaced.
      auto* copy = new QELDrwFunctionalFace(*record);
      copy->face = descendant;
      faces->Append(copy);
    }
  }
  DrwRsltTrace().TraPrint(
      "QELSectionPartTools::GetFunctionnalFaces -----> Fin : Nb Face retournees : %d",
      faces->Size());
  return faces;
}
