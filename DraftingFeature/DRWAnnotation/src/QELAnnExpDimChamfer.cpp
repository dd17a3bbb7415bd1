/*
 * Builds a chamfer dimension from two or three 2D segments: the first is the chamfer line and each
 * later one is a neighbour that must touch one of its ends. CheckLocal2DRules checks that shape.
 * ComputeDimension then has FindCorner fill a Corner with the chamfer's point on the first
 * neighbour (C1), its point on the second neighbour or its far end (H), and the two neighbour
 * lines, and dispatches on chamferRepType. The corner form places the dimension from the sharp
 * corner where the neighbour lines meet. The length form hands a segment from C1 to H to a
 * separate length expert and copies that expert's points and value into description.
 */
#include "QELAnnExpDimChamfer.h"

#include <algorithm>
#include <cmath>

#include "QELAnnExpertPlacement.h"
#include "QELAnnLine2D.h"
#include "QELAnnSelection.h"
#include "QELDrwEnv.h"
#include "QELMathLine2D.h"

using namespace QELAnnPlacement;

namespace {

// Converters between two-coordinate Pairs and the math point and direction types, so geometry
// results can be handed to the placement helpers.
Pair AsPair(const QELMathPoint2D& p) { return {p.GetX(), p.GetY()}; }
Pair AsPair(const QELMathDirection2D& d) { return {d.GetX(), d.GetY()}; }
QELMathPoint2D AsPoint(const Pair& p) { return {p[0], p[1]}; }

Pair StartOf(const QELAnnLine2D& line) { return AsPair(line.GetStartPoint().AsPoint()); }
Pair EndOf(const QELAnnLine2D& line) { return AsPair(line.GetEndPoint().AsPoint()); }

// An end of the neighbour that lies on an end of the chamfer line.
bool SharedEnd(const QELAnnLine2D& chamfer, const QELAnnLine2D& neighbour, Pair& shared) {
  // Each neighbour end is tried against each chamfer end, the neighbour's start first. The first
  // match within Tol() wins, and shared receives the neighbour's coordinates.
  for (const Pair& end : {StartOf(neighbour), EndOf(neighbour)})
    for (const Pair& own : {StartOf(chamfer), EndOf(chamfer)})
      if (Distance(end, own) < Tol()) {
        shared = end;
        return true;
      }
  return false;
}

// Where the chamfer line meets the neighbour; a neighbour running along it must share
// one of its ends.
bool CornerOn(const QELAnnLine2D& chamfer, const QELAnnLine2D& neighbour, Pair& corner) {
  QELMathPoint2D met;
  // The intersection of the infinite lines may lie beyond both segments. The end match is only
  // consulted when Intersect reports no point.
  if (chamfer.AsLine().Intersect(neighbour.AsLine(), met)) {
    corner = AsPair(met);
    return true;
  }
  return SharedEnd(chamfer, neighbour, corner);
}

// The end of the segment nearer the point, its start on a tie.
Pair NearerEnd(const QELAnnLine2D& segment, const Pair& point) {
  const Pair start = StartOf(segment), end = EndOf(segment);
  return Distance(end, point) < Distance(start, point) ? end : start;
}

// Z component of the 2D cross product, zero for parallel vectors: (1,0) against (2,0) gives 0, and
// (1,0) against (0,1) gives 1.
double Cross(const Pair& a, const Pair& b) { return a[0] * b[1] - a[1] * b[0]; }

}  // namespace

// chamfer owns the segment from Segment(0). neighbours holds the infinite lines of the two
// neighbours, the second one substituted when only two segments are selected. C1 and H are the
// chamfer's two corner points.
struct QELAnnExpDimChamfer::Corner {
  std::unique_ptr<QELAnnLine2D> chamfer;
  QELMathLine2D neighbours[2];
  Pair C1, H;
};

QELAnnExpDimChamfer::QELAnnExpDimChamfer(const QELMathPlane& plane, int& nbAnnotables,
                                         QELAnnAnnotable** annotables, const QELMathPoint2D* point,
                                         QELDimPositioningMode mode)
    : QELAnnExpert(plane, nbAnnotables, annotables, point, mode) {
  // The rep type is pushed into the fresh description right away so description and chamferRepType
  // agree; SetChamferRepType keeps them paired afterwards.
  description = QELAnnDescription(QELDrwDimTypeChamfer);
  description.SetChamferRepType(chamferRepType);
}

QELAnnExpDimChamfer::QELAnnExpDimChamfer(const QELMathPlane& plane, int& nbAnnotables,
                                         QELAnnAnnotable** annotables, double givenValue,
                                         QELDimPositioningDomain domain, QELDimPositioningMode mode)
    : QELAnnExpert(plane, nbAnnotables, annotables, givenValue, domain, mode) {
  description = QELAnnDescription(QELDrwDimTypeChamfer);
  description.SetChamferRepType(chamferRepType);
}

QELAnnExpDimChamfer::~QELAnnExpDimChamfer() = default;

// Reports 0 and leaves both outputs untouched.
int QELAnnExpDimChamfer::GetPositioningData(double&, QELDimPositioningDomain&) const { return 0; }

HRESULT QELAnnExpDimChamfer::SetChamferRepType(QELDrwDimChfRepType type) {
  chamferRepType = type;
  description.SetChamferRepType(type);
  return S_OK;
}

HRESULT QELAnnExpDimChamfer::GetChamferRepType(QELDrwDimChfRepType& type) const {
  type = chamferRepType;
  return S_OK;
}

HRESULT QELAnnExpDimChamfer::SetReference(int side) {
  // Only 1 or 2 is stored. MeasureLength indexes neighbours[reference - 1] and neighbours[2 -
  // reference], which stay inside the two-element array only for these values.
  if (side != 1 && side != 2) return E_FAIL;
  reference = side;
  return S_OK;
}

HRESULT QELAnnExpDimChamfer::GetReference(int* side) const {
  if (!side) return E_FAIL;
  *side = reference;
  return S_OK;
}

// Passes only when IsEnvSet reports DRW4_CHAM as set.
HRESULT QELAnnExpDimChamfer::CheckLocalRules() { return IsEnvSet("DRW4_CHAM") ? S_OK : E_FAIL; }

std::unique_ptr<QELAnnLine2D> QELAnnExpDimChamfer::Segment(int i) const {
  // The unique_ptr takes ownership of what AsLine returns. A null result means geometry i gave no
  // line.
  return std::unique_ptr<QELAnnLine2D>(geometries2D[i].AsLine());
}

HRESULT QELAnnExpDimChamfer::CheckLocal2DRules() {
  // Two selections mean a chamfer with one neighbour; three mean a chamfer between two neighbours.
  // Any other count fails before any geometry is read.
  if (nbSelection < 2 || nbSelection > 3) return E_FAIL;
  const std::unique_ptr<QELAnnLine2D> chamfer = Segment(0);
  if (!chamfer) return E_FAIL;
  for (int i = 1; i < nbSelection; ++i) {
    const std::unique_ptr<QELAnnLine2D> neighbour = Segment(i);
    Pair shared;
    if (!neighbour || !SharedEnd(*chamfer, *neighbour, shared)) return E_FAIL;
  }
  return S_OK;
}

HRESULT QELAnnExpDimChamfer::ComputeValue() { return S_OK; }

HRESULT QELAnnExpDimChamfer::ComputeDimension() {
  Corner corner;
  // Both representation forms need the corner, so a failure here fails the whole dimension;
  // representation types other than these two also fail.
  if (FAILED(FindCorner(corner))) return E_FAIL;
  switch (chamferRepType) {
    case QELDrwDimChfRepCorner:
      return MeasureFromSharpCorner(corner);
    case QELDrwDimChfRepLength:
      return MeasureLength(corner);
    default:
      return E_FAIL;
  }
}

// With two lines the far end of the chamfer stands for the second neighbour, which
// runs square to the first; with three, the chamfer's end on the third line.
HRESULT QELAnnExpDimChamfer::FindCorner(Corner& corner) const {
  corner.chamfer = Segment(0);
  const std::unique_ptr<QELAnnLine2D> first = Segment(1);
  if (!corner.chamfer || !first || !CornerOn(*corner.chamfer, *first, corner.C1)) return E_FAIL;
  // The neighbour is widened to its infinite line through its start, so the sharp corner can be
  // found beyond the segment.
  corner.neighbours[0] = QELMathLine2D(first->GetStartPoint().AsPoint(), first->GetDirection());
  if (nbSelection == 3) {
    const std::unique_ptr<QELAnnLine2D> second = Segment(2);
    if (!second || !CornerOn(*corner.chamfer, *second, corner.H)) return E_FAIL;
    corner.neighbours[1] = QELMathLine2D(second->GetStartPoint().AsPoint(), second->GetDirection());
    return S_OK;
  }
  const Pair start = StartOf(*corner.chamfer), end = EndOf(*corner.chamfer);
  // Example: a chamfer from (0,5) to (5,0) with C1 = (0,5) gives distances 7.07 for the end and 0
  // for the start, so H = (5,0). An exact tie picks the start.
  corner.H = Distance(end, corner.C1) > Distance(start, corner.C1) ? end : start;
  const Pair square = Turned(AsPair(first->GetDirection()));
  // The substitute neighbour passes through H, so its crossing with neighbours[0] is the sharp
  // corner.
  corner.neighbours[1] = QELMathLine2D(AsPoint(corner.H), QELMathDirection2D(square[0], square[1]));
  return S_OK;
}

// The value is left to the caller: the corner form only places the dimension.
HRESULT QELAnnExpDimChamfer::MeasureFromSharpCorner(const Corner& corner) {
  QELMathPoint2D sharp;
  // Parallel neighbour lines have no sharp corner, and the placement fails.
  if (!corner.neighbours[0].Intersect(corner.neighbours[1], sharp)) return E_FAIL;
  const Pair across = Turned(AsPair(corner.chamfer->GetDirection()));
  // Without a positioning point the dimension is placed from the middle of C1 and H.
  const Pair position = positioningPoint ? AsPair(*positioningPoint) : Middle(corner.C1, corner.H);
  const Pair ldc1 = Projected(AsPair(sharp), position, across);
  // ldc1 comes from the sharp corner and ldc2 from the position projected onto the chamfer's
  // infinite line.
  const Pair ldc2 = AsPair(corner.chamfer->AsLine().Project(AsPoint(position)));
  // The chamfer end nearer ldc2 becomes the reference for both ldr1 and ldr2.
  const Pair& reference =
      Distance(ldc2, corner.H) < Distance(ldc2, corner.C1) ? corner.H : corner.C1;
  std::copy(ldc1.begin(), ldc1.end(), description.ldc1);
  std::copy(ldc2.begin(), ldc2.end(), description.ldc2);
  std::copy(reference.begin(), reference.end(), description.ldr1);
  std::copy(reference.begin(), reference.end(), description.ldr2);
  // The first extension line always gets display value 2; the second gets it only when ldc2 lies
  // on the chamfer segment itself.
  description.extLine1Display = 2;
  if (corner.chamfer->IsIncluded(description.ldc2)) description.extLine2Display = 2;
  return S_OK;
}

// The chamfer's length along the reference neighbour, its extension lines along the
// other one.
HRESULT QELAnnExpDimChamfer::MeasureLength(const Corner& corner) {
  const int r = reference;
  // Reference 1 measures along neighbours[0] with extension lines along neighbours[1]; reference 2
  // swaps them.
  const Pair along = AsPair(corner.neighbours[r - 1].GetDirection());
  const Pair across = AsPair(corner.neighbours[2 - r].GetDirection());
  if (!RunLengthExpert(corner, along, across)) return E_FAIL;
  // Skipped for reference 1 with two selections, where the other neighbour is the substitute
  // through H and Segment(2) does not exist.
  if (!(r == 1 && nbSelection == 2)) ReferToOtherNeighbour(across);
  const std::unique_ptr<QELAnnLine2D> first = Segment(1);
  // Display value 2 is set for each dimension end that lies on a real neighbour segment.
  if (first->IsIncluded(description.ldc1)) description.extLine1Display = 2;
  if (nbSelection == 3 && Segment(2)->IsIncluded(description.ldc2)) description.extLine2Display = 2;
  return S_OK;
}

bool QELAnnExpDimChamfer::RunLengthExpert(const Corner& corner, const Pair& along,
                                          const Pair& across) {
  // A new segment between the corner points, so the length is taken between C1 and H even when
  // they came from intersections away from the picked ends.
  const QELAnnLine2D chamfer(QELAnnPoint2D(corner.C1[0], corner.C1[1]),
                             QELAnnPoint2D(corner.H[0], corner.H[1]));
  QELAnnSelection selection(viewPlane, QELAnn2DGeometry(chamfer), nullptr, QELAnnInfoAuto);
  QELAnnAnnotable* one[] = {&selection};
  int count = 1;
  // The length expert gets this expert's positioning inputs: the point if there is one, otherwise
  // the value and domain.
  const std::unique_ptr<QELAnnExpert> length(
      positioningPoint
          ? Create(QELDrwDimTypeLength, viewPlane, count, one, &*positioningPoint, positioningMode)
          : Create(QELDrwDimTypeLength, viewPlane, count, one, positioningValue, positioningDomain,
                   positioningMode));
  // The length expert's line direction is forced along the reference neighbour and its extension
  // lines across it. Any failing setter or a failed Run returns false before description is
  // touched.
  if (!length || FAILED(length->SetLineDirection(QELDrwDimReprDirection, along.data())) ||
      FAILED(length->SetExtLineDirection(across.data())) || !length->Run())
    return false;
  QELAnnDescription measured;
  length->GetDescription(measured);
  double points[14];
  // GetPoints fills a 14-double buffer. The whole point set and the measured value are copied
  // across, replacing whatever description held.
  measured.GetPoints(points);
  description.SetPoints(points);
  description.SetValue(measured.value);
  return true;
}

// The extension line rises from the other neighbour's end when that neighbour runs
// along the extension lines.
void QELAnnExpDimChamfer::ReferToOtherNeighbour(const Pair& across) {
  // Index of the neighbour that is not the reference.
  const int other = reference == 2 ? 1 : 2;
  const std::unique_ptr<QELAnnLine2D> segment = Segment(other);
  if (!segment) return;
  const Pair direction = AsPair(segment->GetDirection());
  // The cross product is compared with Tol() squared. If the segment is not parallel to the
  // extension direction within that bound, ldr2 keeps the length expert's value.
  if (std::fabs(Cross(direction, across)) >= Tol() * Tol()) return;
  // The segment end nearer ldc2 becomes the second reference point.
  const Pair end = NearerEnd(*segment, {description.ldc2[0], description.ldc2[1]});
  std::copy(end.begin(), end.end(), description.ldr2);
}
