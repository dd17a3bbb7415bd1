// The decision expert's solution search: every reading of each pick (the 3D cells the
// view shows near the pick, the drawn element itself), paired into candidate solutions,
// each kept with the types its reading allows and the representation modes in which a
// dimension expert could compute them.
#include <algorithm>
#include <cmath>
#include <memory>

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMEllipse2D.h"
#include "IDMLine2D.h"
#include "IDMPoint2D.h"
#include "QELAnnCircle2D.h"
#include "QELAnnDecisionExpert.h"
#include "QELAnnDecisionTrace.h"
#include "QELAnnEllipse2D.h"
#include "QELAnnExpert.h"
#include "QELAnnOperator3D2D.h"
#include "QELAnnOrientation.h"
#include "QELAnnSolutionRules.h"
#include "QELDrwTolerance.h"
#include "QELException.h"
#include "QELMathConstants.h"
#include "QELMathPoint2D.h"
#include "QELMathTransformation.h"
#include "QELTrace.h"

namespace {

constexpr int kIsometricView = 8;
constexpr int kOriginCell = 0, kOriginDrawn = 1, kOriginRefPlane = 4;
// The projector lists at most three elements; room is left as its callers always do.
constexpr int kListed = 10;

QELIDrawItem_var DrawItemOf(const QELAnn3D2DSelection& selection) {
  QELIDrawItem_var item;
  selection.GetDrawItem(item);
  return item;
}

// The reading code callers see: a cell, however it was seen, is 0.
int SeenAsCode(int origin) { return origin == kOriginRefPlane ? kOriginCell : origin; }

int OriginOf(QELAnnSeenAs seenAs, QELAnnRepresentation representation) {
  if (seenAs == QELAnnSeenAs3D)
    return representation == QELAnnReprTrue ? kOriginRefPlane : kOriginCell;
  return seenAs;
}

// A plane of the view carried into the frame of the part the cells belong to.
QELMathPlane InPartFrame(const QELAnn3D2DSelection& selection, const QELMathPlane& plane) {
  QELMathTransformation placement;
  if (FAILED(selection.GetAssemblyTransfo(placement))) return plane;
  return placement.Inverse() * plane;
}

std::vector<const QELAnnReport*> WithOrigin(const std::vector<QELAnnReport>& readings, int origin) {
  std::vector<const QELAnnReport*> found;
  for (const QELAnnReport& report : readings)
    if (report.origin == origin) found.push_back(&report);
  return found;
}

// Reads an element as the 2D analysis of a drawn element does, except that an arc is
// laid from its first end point, so it must have ends, and an ellipse is taken whole.
class DrawnReader : public QELAnnAnnotable {
 public:
  bool Read(const QELBaseUnknown_var& element, QELAnn2DGeometry& geometry) const {
    // As in the analysis, the first query the element answers decides.
    const bool pointOrLine = IDMPoint2D_var{element} || IDMLine2D_var{element};
    if (!pointOrLine) {
      if (IDMCircle2D_var circle{element}) return ReadCircle(element, circle, geometry);
      if (IDMEllipse2D_var ellipse{element}) return ReadEllipse(ellipse, geometry);
    }
    Compute2DData(element, geometry);
    QELAnn2DType kind;
    geometry.GetGeometryType(kind);
    return kind != QELAnn2DNone;
  }

 private:
  bool ReadCircle(const QELBaseUnknown_var& element, const IDMCircle2D_var& circle,
                  QELAnn2DGeometry& geometry) const {
    IDMCurve2D_var curve(element);
    double centre[2], radius = 0.0, first[2], last[2];
    if (!curve || FAILED(curve->GetEndPoints(first, last)) ||
        FAILED(circle->GetCircleData(centre, &radius)))
      return false;
    QELAnn2DGeometry analysed;
    Compute2DData(element, analysed);
    std::unique_ptr<QELAnnCircle2D> arc(analysed.AsCircle());
    if (!arc) return false;
    const QELMathVector2D start(first[0] - centre[0], first[1] - centre[1]);
    geometry = QELAnn2DGeometry(QELAnnCircle2D(QELAnnPoint2D(centre), start, arc->GetAngle()));
    return true;
  }
  static bool ReadEllipse(const IDMEllipse2D_var& ellipse, QELAnn2DGeometry& geometry) {
    double centre[2], major[2], minor[2];
    if (FAILED(ellipse->GetEllipseData(centre, major, minor))) return false;
    const double radius = std::hypot(major[0], major[1]);
    if (radius <= 0.0) return false;  // no major axis: no direction to lay it along
    geometry = QELAnn2DGeometry(
        QELAnnEllipse2D(QELAnnPoint2D(centre), radius, std::hypot(minor[0], minor[1]),
                        QELMathDirection2D(major[0], major[1]), 0.0, 2.0 * QELPI));
    return true;
  }
};

}  // namespace

HRESULT QELAnnDecisionExpert::GetTypeList(int& preferred, QELRawCollint& types,
                                          QELRawCollint& codes, QELRawCollint& seenAs1,
                                          QELRawCollint& seenAs2, unsigned char withDrawn) {
  QELTrace& trace = QELAnnDecisionTrace();
  trace.TraPrint(1, ">> Start QELAnnDecisionExpert::GetTypeList");
  std::vector<int> flags;
  for (const auto& selection : _selections)
    flags.push_back(1 | (DrawItemOf(*selection) && withDrawn ? 2 : 0));
  _solutions.clear();
  HRESULT result = ExtractData();
  if (SUCCEEDED(result)) {
    if (_nbSelection == 1)
      SearchOneSelection(flags);
    else
      SearchTwoSelections(flags);
    result = Filter();
  }
  for (const QELAnnSolution& solution : _solutions)
    for (int t = 1; t <= solution.types.Size(); ++t) {
      types.Append(solution.types[t]);
      codes.Append(solution.codes[t]);
      seenAs1.Append(SeenAsCode(solution.reports[0].origin));
      if (_nbSelection == 2) seenAs2.Append(SeenAsCode(solution.reports[1].origin));
    }
  (void)preferred;  // the search proposes no type of its own
  trace.TraPrint(1, ">> End   QELAnnDecisionExpert::GetTypeList");
  return result;
}

void QELAnnDecisionExpert::SearchOneSelection(const std::vector<int>& flags) {
  if (flags[0] & 1) {
    GenerateSolution(kOriginCell, -1);
    GenerateSolution(kOriginRefPlane, -1);
  }
  if (flags[0] & 2) GenerateSolution(kOriginDrawn, -1);
}

void QELAnnDecisionExpert::SearchTwoSelections(const std::vector<int>& flags) {
  for (int o1 : {kOriginCell, kOriginDrawn})
    for (int o2 : {kOriginCell, kOriginDrawn})
      if ((flags[0] & (1 << o1)) && (flags[1] & (1 << o2))) GenerateSolution(o1, o2);
  if ((flags[0] & 1) && (flags[1] & 1)) GenerateSolution(kOriginRefPlane, kOriginRefPlane);
}

// Pairs the readings of the two sets from their ends, the last with the last, until
// either is used up; with one pick, each reading on its own from the last.
HRESULT QELAnnDecisionExpert::GenerateSolution(int origin1, int origin2) {
  const auto first = WithOrigin(_readings[0], origin1);
  const auto second =
      _nbSelection == 2 ? WithOrigin(_readings[1], origin2) : std::vector<const QELAnnReport*>();
  const std::size_t steps =
      _nbSelection == 2 ? std::min(first.size(), second.size()) : first.size();
  const std::size_t before = _solutions.size();
  for (std::size_t s = 1; s <= steps; ++s) {
    QELAnnSolution solution(_nbSelection);
    solution.reports[0] = *first[first.size() - s];
    if (_nbSelection == 2) solution.reports[1] = *second[second.size() - s];
    int preferred = -1;
    if (SUCCEEDED(GenerateTypeList(_nbSelection, solution.reports.data(), preferred, solution.types,
                                   solution.codes)))
      _solutions.push_back(solution);
  }
  return _solutions.size() > before ? S_OK : E_FAIL;
}

HRESULT QELAnnDecisionExpert::GenerateTypeList(int count, const QELAnnReport* reports,
                                               int& preferred, QELRawCollint& types,
                                               QELRawCollint& codes) const {
  QELRawCollint candidates, masks;
  if (FAILED(ProposeSolutionTypes(count, reports, preferred, candidates, masks))) return E_FAIL;
  const HRESULT result = ValidateSolution(reports, candidates, masks, preferred, types, codes);
  // A reading no dimension expert can draw is no solution.
  return SUCCEEDED(result) && types.Size() > 0 ? S_OK : E_FAIL;
}

// Keeps each type with the modes its dimension expert computes, tried on the picks as
// this solution reads them.
HRESULT QELAnnDecisionExpert::ValidateSolution(const QELAnnReport* reports,
                                               const QELRawCollint& candidates,
                                               const QELRawCollint& masks, int& preferred,
                                               QELRawCollint& types, QELRawCollint& codes) const {
  if (candidates.Size() == 0 || candidates.Size() != masks.Size()) return E_FAIL;
  std::unique_ptr<QELAnn3D2DSelection> picks[2];
  QELAnnAnnotable* annotables[2] = {};
  for (int i = 0; i < _nbSelection; ++i) {
    picks[i] = SelectionFrom(i, reports[i]);
    annotables[i] = picks[i].get();
  }
  for (int t = 1; t <= candidates.Size(); ++t) {
    const int mask = ValidMask(static_cast<QELDrwDimType>(candidates[t]), masks[t], annotables);
    if (mask == 0) continue;
    types.Append(candidates[t]);
    codes.Append(RepresentationCode(mask));
  }
  if (types.Size() == 0)
    preferred = -2;
  else if (types.Size() < candidates.Size())
    preferred = 1;
  return S_OK;
}

// The bits of mask whose representation mode the type's dimension expert computes.
int QELAnnDecisionExpert::ValidMask(QELDrwDimType type, int mask,
                                    QELAnnAnnotable** annotables) const {
  static const std::pair<int, QELDrwDimRepresentation> modes[] = {
      {QELAnnMaskElement, QELDrwDimReprAlong},
      {QELAnnMaskHorizontal, QELDrwDimReprHorizontal},
      {QELAnnMaskVertical, QELDrwDimReprVertical},
      {QELAnnMaskTrue, QELDrwDimReprTrueLength}};
  int count = _nbSelection;
  std::unique_ptr<QELAnnExpert> expert(
      QELAnnExpert::Create(type, _projectionPlane, count, annotables, 5.0, QELDimPositioningOutside,
                           QELDimPositioningFirstToo));
  if (!expert) return 0;
  for (const auto& [bit, mode] : modes) {
    if (!(mask & bit)) continue;
    try {
      expert->SetLineDirection(mode, nullptr, nullptr);
      if (expert->Run() == 0) mask &= ~bit;
    } catch (QELException&) {  // the expert cannot draw the type that way
      mask &= ~bit;
    }
  }
  return mask;
}

// A pair mixing a drawn reading with a 3D one is no solution.
HRESULT QELAnnDecisionExpert::Filter() {
  if (_nbSelection == 2)
    std::erase_if(_solutions, [](const QELAnnSolution& solution) {
      return (solution.reports[0].origin == kOriginDrawn) !=
             (solution.reports[1].origin == kOriginDrawn);
    });
  return _solutions.empty() ? E_FAIL : S_OK;
}

HRESULT QELAnnDecisionExpert::ExtractData() {
  const int n = _nbSelection;
  if (n < 1 || n > 2 || _selections.size() != std::size_t(n)) {
    _drawItemFlag = 0;
    return E_FAIL;
  }
  const bool allItems = std::all_of(_selections.begin(), _selections.end(),
                                    [](const auto& s) { return bool(DrawItemOf(*s)); });
  if (!allItems || _viewType != kIsometricView) _drawItemFlag = 0;
  if (_drawItemFlag && FAILED(ExtractReferencePlane())) _drawItemFlag = 0;
  _readings.assign(n, {});
  for (int i = 0; i < n; ++i) {
    QELAnnType type;
    _selections[i]->GetType(type);
    if (type == QELAnnType2D) {
      QELAnnReport report;
      _selections[i]->GetGeometry(report.element);
      report.origin = kOriginCell;
      report.type = QELAnnType2D;
      _selections[i]->Get2DGeometry(report.first2DGeometry, 0);
      report.second2DGeometry = report.first2DGeometry;
      report.first2DGeometry.GetGeometryType(report.first2DType);
      report.second2DType = report.first2DType;
      _readings[i].push_back(report);
    } else {
      ExtractCells(i);
    }
  }
  return S_OK;
}

HRESULT QELAnnDecisionExpert::ExtractReferencePlane() {
  const QELBaseUnknown_var first(DrawItemOf(*_selections[0]));
  const QELBaseUnknown_var second =
      _nbSelection == 2 ? QELBaseUnknown_var(DrawItemOf(*_selections[1])) : QELBaseUnknown_var();
  return GetRefPlane(_projectionPlane, first, second, _refPlane);
}

// A 3D pick is read as each candidate cell the view shows at the pick, then as drawn.
void QELAnnDecisionExpert::ExtractCells(int i) {
  const QELAnn3D2DSelection& selection = *_selections[i];
  const QELIDrawItem_var item = DrawItemOf(selection);
  QELMathPoint2D pick;
  if (!item || !selection.GetPoint(&pick)) return;
  std::vector<std::unique_ptr<QELAnnSelection>> cells;
  if (!QELAnn3D2DSelection::GetDrawEdgeCells(_view, item, &pick, cells)) return;
  QELMathPlane viewPlane;
  selection.GetViewPlane(viewPlane);
  viewPlane = InPartFrame(selection, viewPlane);
  const QELMathPlane refPlane = InPartFrame(selection, _refPlane);
  for (const auto& cell : cells) {
    ReadCell(i, *cell, viewPlane, viewPlane, kOriginCell);
    if (_drawItemFlag) ReadCell(i, *cell, viewPlane, refPlane, kOriginRefPlane);
  }
  QELAnnReport drawn;
  if (SUCCEEDED(SeenAs2DGeometry(QELBaseUnknown_var(item), drawn))) {
    drawn.origin = kOriginDrawn;
    _readings[i].push_back(drawn);
  }
}

// A reading of the cell when the element the projector chooses on it, seen in plane,
// passes through the pick.
void QELAnnDecisionExpert::ReadCell(int i, QELAnnSelection& cell, const QELMathPlane& viewPlane,
                                    const QELMathPlane& plane, int origin) {
  QELAnnOperator3D2D projector(plane, &cell);
  QELAnn3DGeometry geometries[kListed];
  QELAnnAssociativity records[kListed];
  int count = 0, index = 0;
  double distance = 0.0;
  projector.ListGeometry(count, geometries, records, index, distance);
  if (count <= 0 || index < 1 || index > std::min(count, kListed)) return;
  if (distance >= GetDrwTolerance(DRW_TOL_LENGTH)) return;
  QELAnnReport report;
  report.origin = origin;
  report.distance = distance;
  report.wireframeGeometry = geometries[index - 1];
  report.associativity = records[index - 1];
  cell.GetGeometry(report.element);
  cell.GetType(report.type);
  cell.Get3DType(report.type3D);
  cell.GetSurfType(report.surfType);
  cell.GetEdgeType(report.edgeType);
  cell.GetFeatType(report.featType);
  cell.GetOrientation(report.viewing);
  cell.GetCuttingProfile(report.cuttingProfile, report.axisInSection);
  report.wireframeGeometry.ProjectOnPlane(viewPlane, report.second2DGeometry);
  report.second2DGeometry.GetGeometryType(report.second2DType);
  report.first2DGeometry = report.second2DGeometry;
  if (origin == kOriginRefPlane)
    report.wireframeGeometry.ProjectOnPlane(plane, report.first2DGeometry);
  report.first2DGeometry.GetGeometryType(report.first2DType);
  _readings[i].push_back(report);
}

HRESULT QELAnnDecisionExpert::SeenAs2DGeometry(const QELBaseUnknown_var& element,
                                               QELAnnReport& report) const {
  report.element = element;
  QELAnn2DGeometry geometry;
  if (!DrawnReader().Read(element, geometry)) return E_FAIL;
  report.type = QELAnnType2D;
  report.first2DGeometry = report.second2DGeometry = geometry;
  geometry.GetGeometryType(report.first2DType);
  report.second2DType = report.first2DType;
  return S_OK;
}

// The pick as the report reads it, on the working selection's plane and pick point.
std::unique_ptr<QELAnn3D2DSelection> QELAnnDecisionExpert::SelectionFrom(
    int i, const QELAnnReport& report) const {
  const QELAnn3D2DSelection& selection = *_selections[i];
  QELMathPlane viewPlane;
  selection.GetViewPlane(viewPlane);
  QELMathPoint2D pick;
  const bool picked = selection.GetPoint(&pick) != 0;
  return std::make_unique<QELAnn3D2DSelection>(
      viewPlane, picked ? &pick : nullptr, selection.GetInfo(),
      QELBaseUnknown_var(DrawItemOf(selection)), report.second2DGeometry, report.first2DGeometry,
      report.wireframeGeometry, report.element, report.type, report.edgeType, report.surfType,
      report.featType, report.viewing);
}

HRESULT QELAnnDecisionExpert::GetSelections(QELDrwDimType type, QELAnnRepresentation representation,
                                            QELAnnSeenAs seenAs1, QELAnnSeenAs seenAs2,
                                            QELAnn3D2DSelection** selections) const {
  QELTrace& trace = QELAnnDecisionTrace();
  trace.TraPrint(1, ">> Start QELAnnDecisionExpert::GetSelections");
  const HRESULT result = GiveSolution(type, representation, seenAs1, seenAs2, selections);
  trace.TraPrint(1, ">> End   QELAnnDecisionExpert::GetSelections");
  return result;
}

HRESULT QELAnnDecisionExpert::GiveSolution(QELDrwDimType type, QELAnnRepresentation representation,
                                           QELAnnSeenAs seenAs1, QELAnnSeenAs seenAs2,
                                           QELAnn3D2DSelection** selections) const {
  if (!selections || _solutions.empty()) return E_FAIL;
  // A solution matches when it holds the type with the code of the asked modes.
  const int code = RepresentationCode(RepresentationMask(representation));
  const int origins[2] = {OriginOf(seenAs1, representation), OriginOf(seenAs2, representation)};
  const auto matches = [&](const QELAnnSolution& solution) {
    for (int i = 0; i < _nbSelection; ++i)
      if (solution.reports[i].origin != origins[i]) return false;
    for (int t = 1; t <= solution.types.Size(); ++t)
      if (solution.types[t] == type && solution.codes[t] == code) return true;
    return false;
  };
  const auto found = std::find_if(_solutions.begin(), _solutions.end(), matches);
  if (found == _solutions.end()) return E_FAIL;
  for (int i = 0; i < _nbSelection; ++i) {
    if (!selections[i]) return E_FAIL;
    *selections[i] = *SelectionFrom(i, found->reports[i]);
  }
  return S_OK;
}
