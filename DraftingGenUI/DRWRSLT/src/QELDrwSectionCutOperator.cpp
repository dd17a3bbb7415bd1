/*
 * Cuts bodies by a section profile, one planar skin per profile segment spanning the body's box,
 * and collects the pieces in numbered groups. Calls go in order: Reset, AddOperand for each set of
 * bodies (each call gets a new group number), Compute, then GetResult and GetSources for each
 * group. Results can be read only after a successful Compute, and Reset clears operands and
 * results. For an unfolded profile every piece also gets a position that turns it into the first
 * segment's direction and shifts it by the turns of earlier segments. The factory is held by
 * AddRef for the operator's life, and every PLine made is kept in _madeLines and released by the
 * destructor.
 */
#include "QELDrwSectionCutOperator.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "IDMLine2D.h"
#include "QELCell.h"
#include "QELException.h"
#include "QELGenDrwTraces.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELISketch.h"
#include "QELMathConstants.h"
#include "QELMathPoint2D.h"
#include "QELPCurve.h"
#include "QELSurface.h"

QEL_IMPLEMENT_CLASS(QELDrwSectionCutOperator, QELBaseUnknown, Implementation, "DraftingGenUI")

struct QELDrwSectionCutOperator::Operand {
  QELBaseUnknown_var product;
  QELBody_var body;
  std::unique_ptr<QELMathTransformation> position;  // a copy: the caller's may go first
  // The number AddOperand returned for the call that added this body; GroupsOf and GetResult
  // select by it.
  int group = 0;
  // Checked non-empty when the operand is added; each skin is sized from it.
  std::unique_ptr<QELMathBox> box;
};

// One per operand cut. Index k of bodies, positions, journals and sources describes the same
// piece.
struct QELDrwSectionCutOperator::ResultGroup {
  int group = 0;
  std::vector<QELBody_var> bodies;
  std::vector<std::unique_ptr<QELMathTransformation>> positions;
  std::vector<std::unique_ptr<QELVexoJournalList>> journals;
  std::vector<QELBaseUnknown_var> sources;
};

// The cutting skin of one segment, in the body's frame, and the unfolding of its piece.
struct QELDrwSectionCutOperator::SkinTool {
  // Removed from the factory by CutBySegment once the body has been relimited.
  QELBody* skin = nullptr;
  // Both stay null unless the profile is unfolded.
  std::unique_ptr<QELMathTransformation> rotation, translation;
};

namespace {

void Error(const char* text) { DrwErrorTrace().TraPrint(text); }

bool SamePoint(const QELMathPoint& a, const QELMathPoint& b) {
  // Relative tolerance: at x = 1000 two coordinates match when they differ by at most QELEpsilon *
  // 1001.
  auto same = [](double x, double y) { return std::fabs(y - x) <= QELEpsilon * (std::fabs(x) + 1.0); };
  return same(a.GetX(), b.GetX()) && same(a.GetY(), b.GetY()) && same(a.GetZ(), b.GetZ());
}

// The rectangle of the cutting plane that covers the box along the segment, one unit
// beyond it at each end and one unit wide along the direction of sight: false when the
// box gives no finite extent.
bool LimitPoints(const QELMathPoint& a, const QELMathPoint& b, const QELMathPoint& c,
                 const QELMathBox& box, QELMathPoint limits[4]) {
  // d is the unit direction of the segment, so the dot products below are distances along it.
  const QELMathDirection d(b - a);
  const double big = std::numeric_limits<double>::max();
  double low1 = big, high1 = -big, low2 = big, high2 = -big;
  QELMathPoint corners[8];
  box.GetCorners(corners);
  for (const QELMathPoint& corner : corners) {
    // c lies one unit from a along the sight direction, so on2 measures the same corners from the
    // far edge of the rectangle.
    const double on1 = d.Dot(corner - a), on2 = d.Dot(corner - c);
    low1 = std::min(low1, on1), high1 = std::max(high1, on1);
    low2 = std::min(low2, on2), high2 = std::max(high2, on2);
  }
  // A box with an infinite or overflowing extent gives no rectangle, and the caller fails.
  for (double value : {low1, high1, low2, high2})
    if (!std::isfinite(value) || std::fabs(value) >= big) return false;
  const QELMathVector& along = d;
  // The points go round the rectangle so consecutive points make its edges: corners projecting
  // from 0 to 10 along d from a give a + 11d and then a - 1d.
  limits[0] = a + along * (high1 + 1.0);
  limits[1] = a + along * (low1 - 1.0);
  limits[2] = c + along * (low2 - 1.0);
  limits[3] = c + along * (high2 + 1.0);
  return true;
}

// True when every corner of the box lies strictly on one side of the plane through a
// with the given normal: the plane misses the box.
bool PlaneMissesBox(const QELMathPoint& a, const QELMathVector& normal, const QELMathBox& box,
                    double tolerance) {
  QELMathPoint corners[8];
  box.GetCorners(corners);
  bool above = false, below = false;
  for (const QELMathPoint& corner : corners) {
    const double side = normal.Dot(corner - a);
    // A corner within tolerance of the plane counts on both sides, so a plane that only touches a
    // corner is treated as crossing the box.
    above = above || side > -tolerance;
    below = below || side < tolerance;
  }
  return !(above && below);
}

// Makes journal the session's current one while an operator records into it.
class CurrentJournal {
 public:
  explicit CurrentJournal(QELVexoJournalList* journal)
      : _previous(QELVexoJournalList::GetCurrentJournal()) {
    QELVexoJournalList::SetJournal(journal);
  }
  CurrentJournal(const CurrentJournal&) = delete;
  CurrentJournal& operator=(const CurrentJournal&) = delete;
  ~CurrentJournal() { QELVexoJournalList::SetJournal(_previous); }

 private:
  QELVexoJournalList* _previous;
};

}  // namespace

// The operator is invalid without a section or a factory; Reset and Compute then return E_FAIL.
QELDrwSectionCutOperator::QELDrwSectionCutOperator(const QELISection_var& section,
                                                   QELGeoFactory* factory)
    : _section(section), _factory(factory) {
  DrwRsltTrace().TraPrint("QELDrwSectionCutOperator::QELDrwSectionCutOperator");
  GenDrwRsltTrace().TraPrint("GEN_DRW_RSLT : QELDrwSectionCutOperator::QELDrwSectionCutOperator");
  if (_factory) _factory->AddRef();
  _invalid = !_section || !_factory;
}

QELDrwSectionCutOperator::~QELDrwSectionCutOperator() {
  // Clears operands and results before the lines and the factory reference are released.
  Reset();
  for (QELGeometry* line : _madeLines) line->Release();
  if (_factory) _factory->Release();
  GenDrwRsltTrace().TraPrint("GEN_DRW_RSLT : QELDrwSectionCutOperator::~QELDrwSectionCutOperator");
}

// _groupCounter and _firstDirection are not cleared, so group numbers keep increasing across
// resets.
HRESULT QELDrwSectionCutOperator::Reset() {
  if (_invalid) return E_FAIL;
  _unfolded = _computed = false;
  _operands.clear();
  _results.clear();
  return S_OK;
}

// The second argument is not used. On success group receives the number shared by every body of
// this call; on failure it keeps the caller's value.
HRESULT QELDrwSectionCutOperator::AddOperand(int& group, const QELBaseUnknown_var&,
                                             const QELBaseUnknown_var& product,
                                             const QELListPtrQELBody* bodies,
                                             const QELMathTransformation* position) {
  // A null position is refused, which is why the part preprocessor passes an identity when the
  // instance has none.
  if (!bodies || bodies->Size() == 0 || !position) return E_INVALIDARG;
  // The counter moves before the bodies are checked, so a refused call still uses up a number.
  ++_groupCounter;
  for (int i = 1; i <= bodies->Size(); ++i) {
    QELBody* body = (*bodies)[i];
    auto box = std::make_unique<QELMathBox>();
    // A null body or a body without a bounding box refuses the call.
    if (!body || FAILED(body->GetBoundingBox(*box)) || box->IsEmpty()) {
      Error("QELDrwSectionCutOperator::AddOperand -----> Enc3D vide, Body refuse!");
      return E_FAIL;
    }
    auto operand = std::make_unique<Operand>();
    operand->product = product;
    operand->body = QELBody_var(body);
    // Copied, so the caller's transformation may go before Compute runs.
    operand->position = std::make_unique<QELMathTransformation>(*position);
    operand->group = _groupCounter;
    operand->box = std::move(box);
    _operands.push_back(std::move(operand));
  }
  group = _groupCounter;
  return S_OK;
}

// Reads the profile once, then cuts the operands in the order they were added, stopping at the
// first failure; _computed becomes true only when every operand succeeded.
HRESULT QELDrwSectionCutOperator::Compute() {
  if (_invalid) return E_FAIL;
  _computed = false;
  QELMathDirection normal;
  std::vector<Segment> segments;
  std::vector<QELBaseUnknown_var> lines;
  HRESULT rc = ReadProfile(normal, segments, lines);
  for (size_t i = 0; SUCCEEDED(rc) && i < _operands.size(); ++i)
    rc = CutOperand(*_operands[i], normal, segments, lines);
  if (FAILED(rc)) return rc;
  _computed = true;
  return S_OK;
}

// The direction of sight (the normal of the profile's sketch), the segments of the
// profile and its 2D lines in order.
HRESULT QELDrwSectionCutOperator::ReadProfile(QELMathDirection& normal,
                                              std::vector<Segment>& segments,
                                              std::vector<QELBaseUnknown_var>& lines) {
  QELISketch_var sketch = _section->GetSketch();
  double o[3], u[3], v[3];
  if (!sketch || FAILED(sketch->GetAbsolutAxis(o, u, v))) return E_FAIL;
  // The sight direction is u × v of the sketch axes; parallel or null axes give a null vector and
  // the profile is refused.
  const QELMathVector n = QELMathVector(u[0], u[1], u[2]).Cross(QELMathVector(v[0], v[1], v[2]));
  if (n.IsNull(1.0e-12)) return E_FAIL;
  normal = QELMathDirection(n);

  int count = 0, depli = 0;
  QELMathPoint* raw = nullptr;
  QELMathDirection direction(1.0, 0.0, 0.0);
  const HRESULT rc = _section->GetProfile(count, raw, depli, direction);
  // Owns the array GetProfile allocated, so it is freed on every return.
  std::unique_ptr<QELMathPoint[]> points(raw);
  if (FAILED(rc) || !points || count < 2) return E_FAIL;
  _unfolded = depli != 0;
  // Unfolded: every pair of consecutive points; otherwise the points two by two.
  const int step = _unfolded ? 1 : 2;
  // With 5 points, an unfolded profile gives 4 segments (0-1, 1-2, 2-3, 3-4); otherwise it gives 2
  // segments (0-1, 2-3) and the last point is unused.
  for (int i = 0; i + 1 < count; i += step) segments.push_back({points[i], points[i + 1]});

  QELListValQELBaseUnknown_var elements;
  // Only 2D lines are kept, in sketch order; if the geometry cannot be read the list stays empty
  // and pieces get null sources.
  if (SUCCEEDED(sketch->GetGeometry(elements)))
    for (int i = 1; i <= elements.Size(); ++i)
      if (IDMLine2D_var(elements[i])) lines.push_back(elements[i]);
  return S_OK;
}

HRESULT QELDrwSectionCutOperator::CutOperand(const Operand& operand,
                                             const QELMathDirection& normal,
                                             const std::vector<Segment>& segments,
                                             const std::vector<QELBaseUnknown_var>& lines) {
  // The group is pushed before any cut, so an operand that yields no piece still has a group, and
  // GetResult then returns 1.
  _results.push_back(std::make_unique<ResultGroup>());
  ResultGroup& group = *_results.back();
  group.group = operand.group;
  if (segments.empty()) return S_OK;
  // A first segment without length has no direction; its skin fails below.
  if (!SamePoint(segments[0].first, segments[0].second))
    _firstDirection = QELMathDirection(segments[0].second - segments[0].first);
  std::unique_ptr<QELMathTransformation> running;
  for (int k = 0; k < static_cast<int>(segments.size()); ++k) {
    SkinTool tool;
    const HRESULT rc =
        BuildSkinTool(segments[k], normal, operand.box.get(), operand.position.get(), tool);
    if (FAILED(rc)) {
      Error("QELDrwSectionCutOperator::Compute -----> une Skin KO! on arrete tout!");
      return rc;
    }
    // rc == 1 means the plane misses this body's box: no piece is made, and running is not
    // advanced by this segment's translation.
    if (rc == 1) continue;
    // The piece follows those of the earlier segments, turned into the first direction.
    auto position = std::make_unique<QELMathTransformation>();
    // The piece's position is running * rotation: first its own rotation, then the shifts from the
    // earlier segments.
    if (running && tool.rotation) *position = *running * *tool.rotation;
    else if (running) *position = *running;
    else if (tool.rotation) *position = *tool.rotation;
    if (tool.translation)
      running = std::make_unique<QELMathTransformation>(running ? *running * *tool.translation
                                                                : *tool.translation);
    const int number = _unfolded ? k : 2 * k;
    const QELBaseUnknown_var line =
        number < static_cast<int>(lines.size()) ? lines[number] : QELBaseUnknown_var();
    if (FAILED(CutBySegment(operand, tool, std::move(position), line, group))) return E_FAIL;
  }
  return S_OK;
}

// Cuts the operand's body by the segment's skin and records the piece, if any, with its
// position, journal and source line; the skin goes in every case.
HRESULT QELDrwSectionCutOperator::CutBySegment(const Operand& operand, const SkinTool& tool,
                                               std::unique_ptr<QELMathTransformation> position,
                                               const QELBaseUnknown_var& line,
                                               ResultGroup& group) {
  auto journal = std::make_unique<QELVexoJournalList>();
  // Declared after journal, so the previous journal is restored before journal can be freed.
  CurrentJournal current(journal.get());
  QELBody* cut = nullptr;
  try {
    QELTopBooleanOperator relimit(_factory, journal.get());
    cut = relimit.RelimitBody(tool.skin, operand.body, 1);
  } catch (QELException&) {
    Error("QELDrwSectionCutOperator::Compute -----> RelimitBody KO, on arrete tout!");
    // The skin is removed on both paths, so no skin is left in the factory after the cut.
    RemoveBody(tool.skin);
    return E_FAIL;
  }
  RemoveBody(tool.skin);
  // A plane that only grazes the body leaves nothing to show.
  if (!cut || cut->GetNbCells(2) == 0) {
    RemoveBody(cut);
    return S_OK;
  }
  // Only a piece with cells of dimension 2 is recorded; its journal moves into the group with it.
  group.bodies.emplace_back(cut);
  group.positions.push_back(std::move(position));
  group.journals.push_back(std::move(journal));
  group.sources.push_back(line);
  return S_OK;
}

HRESULT QELDrwSectionCutOperator::BuildSkinTool(const Segment& segment,
                                                const QELMathDirection& normal,
                                                const QELMathBox* box,
                                                const QELMathTransformation* position,
                                                SkinTool& tool) {
  // A null box is an invalid argument; a segment whose ends match has no direction and fails.
  if (!box) return E_INVALIDARG;
  if (SamePoint(segment.first, segment.second)) return E_FAIL;
  try {
    return MakeSkinTool(segment, normal, *box, position, tool);
  } catch (const std::domain_error&) {
    return E_FAIL;  // a position that cannot be undone, or a segment too short for a direction
  }
}

HRESULT QELDrwSectionCutOperator::MakeSkinTool(const Segment& segment,
                                               const QELMathDirection& normal,
                                               const QELMathBox& box,
                                               const QELMathTransformation* position,
                                               SkinTool& tool) {
  QELMathPoint p1 = segment.first, p2 = segment.second;
  QELMathDirection n = normal, first = _firstDirection;
  // The segment, the sight direction and the first direction are brought into the body's frame, so
  // the skin is built where the untransformed body lies.
  if (position) {
    const QELMathTransformation inverse = position->Inverse();
    p1 = inverse * p1, p2 = inverse * p2, n = inverse * n, first = inverse * first;
  }
  const QELMathVector along = p2 - p1;
  const QELMathVector cross = along.Cross(n);
  // A segment along the direction of sight spans no plane.
  if (cross.IsNull(QELEpsilon * along.Norm())) return E_FAIL;
  // The plane contains the segment and the sight direction.
  QELPlane* plane = _factory->CreatePlane(p1, p2, p1 + n.AsVector());
  if (!plane) {
    Error("QELDrwSectionCutOperator::BuildSkinTool -----> Creation du plan KO, on sort en erreur");
    return E_FAIL;
  }
  // Returns 1, which still counts as success for SUCCEEDED, so CutOperand skips the segment
  // instead of failing.
  if (PlaneMissesBox(p1, QELMathDirection(cross), box, _factory->GetResolution())) return 1;
  QELMathPoint limits[4];
  // Three points span the rectangle: both segment ends and p1 moved one unit along the sight
  // direction.
  if (!LimitPoints(p1, p2, p1 + n.AsVector(), box, limits)) {
    Error("QELDrwSectionCutOperator::BuildSkinTool -----> Recuperation des points limites KO, on "
          "sort en erreur!");
    return E_FAIL;
  }
  std::vector<QELGeometry*> lines;
  // Four PLines close the rectangle on the plane; the skin below is built from them.
  if (FAILED(BuildPLinesFromMathPoints(4, limits, plane, lines))) {
    Error("QELDrwSectionCutOperator::BuildSkinTool -----> Recuperation des points limites KO, on "
          "sort!");
    return E_FAIL;
  }
  try {
    QELSkinOperator skin(_factory, 4, lines.data(), nullptr, 0, nullptr);
    skin.Run();
    tool.skin = skin.GetResult();
  } catch (QELException&) {
    Error("QELDrwSectionCutOperator::BuildSkinTool -----> QELSkinOperator KO, on sort en erreur");
    tool.skin = nullptr;
  }
  if (!tool.skin) return E_FAIL;
  if (_unfolded) {
    // Turned about the segment's start, around the direction of sight, into the first
    // segment's direction; what follows moves as the segment's end does.
    const QELMathDirection d(along);
    // Signed angle from d to first, measured about n: atan2((d × first)·n, d·first). For example,
    // a d at a right angle to first gives ±π/2.
    const double angle = std::atan2(d.Cross(first).Dot(n), d.Dot(first));
    tool.rotation =
        std::make_unique<QELMathTransformation>(QELMathTransformation::Rotation(p1, n, angle));
    // How far the segment's end moves under the rotation; CutOperand adds it to running so later
    // pieces move with it.
    tool.translation = std::make_unique<QELMathTransformation>((*tool.rotation * p2) - p2);
  }
  return S_OK;
}

// Closed polyline of PLines on plane through the points, in the plane's own coordinates.
HRESULT QELDrwSectionCutOperator::BuildPLinesFromMathPoints(int count, const QELMathPoint* points,
                                                            QELPlane* plane,
                                                            std::vector<QELGeometry*>& lines) {
  // Each point is expressed by its distances along the plane's first and second directions from
  // the plane's origin.
  if (count <= 0 || !points || !plane) return E_INVALIDARG;
  const QELMathPlane frame = plane->GetMathPlane();
  auto local = [&](const QELMathPoint& p) {
    const QELMathVector offset = p - frame.GetOrigin();
    return QELMathPoint2D(frame.GetFirstDirection().Dot(offset),
                          frame.GetSecondDirection().Dot(offset));
  };
  for (int j = 0; j < count; ++j) {
    // (j + 1) % count closes the loop: with 4 points the edges are 0-1, 1-2, 2-3 and 3-0.
    QELPLine* line = _factory->CreatePLine(local(points[j]), local(points[(j + 1) % count]), plane);
    if (!line) {
      Error("QELDrwSectionCutOperator::BuildPLinesFromMathPoints -----> CreatePLine KO, on sort "
            "en erreur");
      return E_FAIL;
    }
    // The extra reference is released by the destructor; lines made before a failed creation stay
    // in _madeLines and are released there too.
    line->AddRef();
    _madeLines.push_back(line);
    lines.push_back(line);
  }
  return S_OK;
}

void QELDrwSectionCutOperator::RemoveBody(QELBody* body) const {
  // A null body is ignored; an exception from the removal is swallowed.
  if (!body) return;
  try {
    QELTopologicalOperator(_factory).RemoveBody(body);
  } catch (QELException&) {
    // A body the factory no longer knows needs no removal.
  }
}

// Every result group with the number, in cut order; an AddOperand call with several bodies has one
// group per body.
std::vector<const QELDrwSectionCutOperator::ResultGroup*> QELDrwSectionCutOperator::GroupsOf(
    int group) const {
  std::vector<const ResultGroup*> groups;
  for (const auto& result : _results)
    if (result->group == group) groups.push_back(result.get());
  return groups;
}

HRESULT QELDrwSectionCutOperator::GetResult(
    int group, std::unique_ptr<QELListPtrQELBody>& bodies,
    std::vector<std::unique_ptr<QELVexoJournalList>>& journals,
    std::unique_ptr<QELMathTransformation[]>& positions) const {
  // Outputs are cleared first, so a caller never sees the previous call's results after a failure.
  bodies.reset();
  journals.clear();
  positions.reset();
  if (!_computed) return E_FAIL;
  // Every body of the group answers, not only the first one added with it.
  const std::vector<const ResultGroup*> groups = GroupsOf(group);
  // A number no operand used is an invalid argument.
  if (groups.empty()) return E_INVALIDARG;
  bodies = std::make_unique<QELListPtrQELBody>();
  size_t count = 0;
  for (const ResultGroup* result : groups) count += result->bodies.size();
  // Returns 1 with an empty body list and no positions when the group exists but no plane cut its
  // bodies.
  if (count == 0) return 1;
  positions = std::make_unique<QELMathTransformation[]>(count);
  size_t i = 0;
  for (const ResultGroup* result : groups)
    for (size_t k = 0; k < result->bodies.size(); ++k, ++i) {
      bodies->Append(result->bodies[k]);
      // Journals are duplicated, so the operator keeps its own and the caller owns the copies.
      journals.emplace_back(result->journals[k]->Duplicate(nullptr));
      positions[i] = *result->positions[k];
    }
  return S_OK;
}

// Collects the source line of every piece of the group, in the same order as GetResult's bodies.
HRESULT QELDrwSectionCutOperator::GetSources(
    int group, std::unique_ptr<QELListValQELBaseUnknown_var>& sources) const {
  sources.reset();
  if (!_computed) return E_FAIL;
  auto list = std::make_unique<QELListValQELBaseUnknown_var>();
  for (const ResultGroup* result : GroupsOf(group))
    for (const QELBaseUnknown_var& source : result->sources) list->Append(source);
  if (list->Size() == 0) return E_FAIL;
  sources = std::move(list);
  return S_OK;
}
