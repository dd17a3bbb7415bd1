/*
 * Computes an angle dimension between two analysed 2D lines. Compute copies the records and lets
 * Prepare fill the two sides, the vertex and the sector once; Place then writes the arc centre,
 * arc ends and extension-line origins into the description. The sector comes from the picks unless
 * SetAngleMode asked for a fixed one. Either way the sector is held as one reference point per
 * side, and that point's direction from the vertex fixes the matching arc end.
 */
#include "QELAnnAngLineLine.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "QELAnn2DTools.h"
#include "QELAnnLine2D.h"
#include "QELAnnOrientation.h"
#include "QELDrwTolerance.h"

using namespace QELAnn2DTools;

namespace {

constexpr const char* Source = "DraftingFeature/DRWAnnotation/QELAnnAngLineLine";

// How far from the vertex a requested sector puts its reference points.
constexpr double SectorReach = 10.0;

// Sectors whose base position measures from the second line to the first.
bool ExchangesLines(int sector) { return sector == 1 || sector == 3 || sector == 4 || sector == 6; }

// Sectors that measure the opposite angle, through the vertex.
bool ReflectsThroughVertex(int sector) {
  return sector == 2 || sector == 3 || sector == 6 || sector == 7;
}

QELMathPoint2D Middle(const QELMathPoint2D& p, const QELMathPoint2D& q) {
  return p + (q - p) * 0.5;
}

}  // namespace

QELAnnAngLineLine::QELAnnAngLineLine(int count, const QELAnn2DGeometry* givenGeometries,
                                     const std::optional<Pair>* givenPicks,
                                     const QELAnnAssociativity* givenRecords)
    : QELAnnMeasure(count, givenGeometries, givenPicks, givenRecords) {}

QELAnnAngLineLine::~QELAnnAngLineLine() = default;

void QELAnnAngLineLine::SetAngleMode(int mode, QELDrwDimAngleSector sector) {
  // A CounterClockwise request leaves the mode unchanged. A mode other than FixedSector keeps the
  // sector that was requested before.
  if (mode == CounterClockwise) return;
  angleMode = mode;
  if (mode == FixedSector) requestedSector = sector;
}

QELDrwDimAngleSector QELAnnAngLineLine::GetComputedSector() const {
  return static_cast<QELDrwDimAngleSector>(computedSector);
}

QELAnnDescription QELAnnAngLineLine::Compute(int nbRecords, QELAnnAssociativity* records) {
  // At most two records count, and never more than the number of geometries held.
  const int count = std::min({nbRecords, nbGeometry, 2});
  CopyRecords(count, records);
  // The records keep the sector of an earlier computation; the new one is read from
  // GetComputedSector.
  for (int i = 0; records && i < count; ++i) records[i].AngleSector = computedSector;
  Prepare();
  QELAnnDescription description(QELDrwDimTypeAngle);
  Place(description);
  // The Elder conversion then measures from the first line again.
  if (ExchangesLines(requestedSector)) description.directOrder = 0;
  return description;
}

void QELAnnAngLineLine::Prepare() {
  // Once prepared is set, later calls reuse the sides, vertex and sector. A Raise before the end
  // leaves prepared unset.
  if (prepared) return;
  for (int i = 0; i < 2; ++i) {
    const std::optional<Pair>& pick = i < nbGeometry ? pickPoints[i] : std::nullopt;
    // A missing pick leaves a default point as the reference.
    sides[i].reference = pick ? QELMathPoint2D((*pick)[0], (*pick)[1]) : QELMathPoint2D();
  }
  TakeLines();
  FindVertex();
  if (angleMode == FixedSector)
    PlaceRequestedSector();
  else
    ChooseAutomaticSector();
  prepared = 1;
}

void QELAnnAngLineLine::TakeLines() {
  // Both geometries must be lines; any other kind raises before the sides are touched.
  if (KindOf(0) != QELAnn2DLine || KindOf(1) != QELAnn2DLine)
    Raise("InvalidEltTypeError", Source, __LINE__);
  for (int i = 0; i < 2; ++i) {
    std::unique_ptr<QELAnnLine2D> line(geometries[i].AsLine());
    if (!line) Raise(nullptr, Source, __LINE__);
    sides[i].start = line->GetStartPoint().AsPoint();
    sides[i].end = line->GetEndPoint().AsPoint();
    sides[i].line = line->AsLine();
  }
}

// Parallel lines turn about the midpoint of their nearest ends; the first pair found
// wins a tie.
void QELAnnAngLineLine::FindVertex() {
  if (sides[0].line.Intersect(sides[1].line, vertex, GetDrwTolerance(DRW_TOL_ANGLE))) return;
  // This flag makes DefaultPosition offset the position by half the first line.
  parallel = 1;
  // Example: (0,0)-(10,0) and (0,2)-(10,2) give distances 2, about 10.2, about 10.2 and 2. The
  // first 2 wins, and the vertex is (0,1).
  double nearest = -1.0;
  for (const QELMathPoint2D& p : {sides[0].start, sides[0].end})
    for (const QELMathPoint2D& q : {sides[1].start, sides[1].end})
      if (nearest < 0.0 || p.DistanceTo(q) < nearest) {
        nearest = p.DistanceTo(q);
        vertex = Middle(p, q);
      }
}

// The sector the picks fall in: on which half of each line the picked side lies.
void QELAnnAngLineLine::ChooseAutomaticSector() {
  QELMathVector2D toPick[2];
  for (int i = 0; i < 2; ++i) {
    Side& side = sides[i];
    // The pick is moved onto its line, so only which side of the vertex it lies on along the line
    // matters.
    side.reference = side.line.Project(side.reference);
    toPick[i] = side.reference - vertex;
    // A pick on the vertex gives no side, so the segment's middle and its start-to-end direction
    // are used instead.
    if (toPick[i].Norm() < Tol()) {
      side.reference = Middle(side.start, side.end);
      toPick[i] = side.end - side.start;
    }
  }
  // Swapping puts the sides in counter-clockwise order from first to second.
  if (angleMode == CounterClockwise && toPick[0].Cross(toPick[1]) < 0.0) {
    std::swap(sides[0], sides[1]);
    std::swap(toPick[0], toPick[1]);
  }
  const double a = toPick[0].Dot(sides[0].line.GetDirection());
  const double b = toPick[1].Dot(sides[1].line.GetDirection());
  // Sign pairs map to sectors: both ahead gives 0, only the first ahead gives 5, only the second
  // ahead gives 7, and anything else gives 2. A zero counts as ahead only if the other value is
  // not negative. Example: lines along (1,0) and (0,1) meeting at the origin, with picks (-3,0)
  // and (0,4), give a = -3 and b = 4, so sector 7.
  if (a >= 0.0 && b >= 0.0)
    computedSector = 0;
  else if (a > 0.0 && b < 0.0)
    computedSector = 5;
  else if (a < 0.0 && b > 0.0)
    computedSector = 7;
  else
    computedSector = 2;
}

void QELAnnAngLineLine::PlaceRequestedSector() {
  const int sector = requestedSector;
  computedSector = sector;
  // Even sectors put the second reference ahead along its line and odd sectors put it behind. With
  // the exchange and reflection below, this reproduces the sign pairs the automatic choice gives
  // sectors 0, 2, 5 and 7. Example for sector 3: vertex + 10·d0 and vertex − 10·d1 are exchanged,
  // then reflected, and end as vertex + 10·d1 on the old second line and vertex − 10·d0 on the old
  // first.
  const double reach2 = sector % 2 == 0 ? SectorReach : -SectorReach;
  sides[0].reference = vertex + sides[0].line.GetDirection().AsVector() * SectorReach;
  sides[1].reference = vertex + sides[1].line.GetDirection().AsVector() * reach2;
  if (ExchangesLines(sector)) std::swap(sides[0], sides[1]);
  if (ReflectsThroughVertex(sector))
    for (Side& side : sides) side.reference = vertex - (side.reference - vertex);
}

void QELAnnAngLineLine::Place(QELAnnDescription& description) const {
  QELMathVector2D directions[2];
  double reaches[2] = {0.0, 0.0};
  for (int i = 0; i < 2; ++i) {
    const QELMathVector2D v = sides[i].reference - vertex;
    reaches[i] = v.Norm();
    // A reference on the vertex falls back to its line's direction, with zero reach.
    if (reaches[i] >= Tol()) {
      directions[i] = v * (1.0 / reaches[i]);
    } else {
      directions[i] = sides[i].line.GetDirection();
      reaches[i] = 0.0;
    }
  }
  QELMathPoint2D position = positioningPoint ? *positioningPoint : DefaultPosition();
  double radius = position.DistanceTo(vertex);
  // A position on the vertex gives no radius, so the sum of both reach vectors is tried instead.
  // That sum can still land on the vertex when the reaches cancel or are both zero.
  if (radius < Tol()) {
    position = vertex + directions[0] * reaches[0] + directions[1] * reaches[1];
    radius = position.DistanceTo(vertex);
  }
  Write(vertex, description.ldcc);
  // Both arc ends lie on one circle of this radius about the vertex.
  Write(vertex + directions[0] * radius, description.ldc1);
  Write(vertex + directions[1] * radius, description.ldc2);
  PlaceExtLine(sides[0], ToPoint(description.ldc1), description.ldr1, description.extLine1Display);
  PlaceExtLine(sides[1], ToPoint(description.ldc2), description.ldr2, description.extLine2Display);
  // Coinciding arc ends raise NullValueError, as when both directions agree or the radius stays
  // zero.
  if (AreIdentical(description.ldc1, description.ldc2)) Raise("NullValueError", Source, __LINE__);
}

QELMathPoint2D QELAnnAngLineLine::DefaultPosition() const {
  // Example: a first line (0,0)-(10,0) with vertex (0,1) gives (-5,1), five units from the vertex.
  if (parallel) return vertex + (sides[0].start - sides[0].end) * 0.5;
  return Middle(Middle(sides[0].start, sides[0].end), Middle(sides[1].start, sides[1].end));
}

// The extension line runs from the line's nearer end (its start on a tie); none is
// needed when the arc ends on the line itself.
void QELAnnAngLineLine::PlaceExtLine(const Side& side, const QELMathPoint2D& ldc, double* ldr,
                                     int& display) {
  const bool startNearer = side.start.DistanceTo(ldc) <= side.end.DistanceTo(ldc);
  const QELMathPoint2D& nearer = startNearer ? side.start : side.end;
  const QELMathPoint2D& other = startNearer ? side.end : side.start;
  if (nearer.DistanceTo(ldc) < Tol()) {
    Write(other, ldr);
    // display is only ever set to 2 here; otherwise it keeps the caller's value.
    display = 2;
  } else {
    Write(nearer, ldr);
  }
  // The dot product is at most zero when ldc sees the two ends at 90 degrees or more, that is, on
  // the segment or inside the circle that has the segment as diameter. For (0,0)-(10,0), ldc (4,0)
  // gives -24 and (5,3) gives -16, so both set display to 2, while (12,0) gives 24 and leaves
  // display unchanged.
  if ((side.start - ldc).Dot(side.end - ldc) <= 0.0) display = 2;
}
