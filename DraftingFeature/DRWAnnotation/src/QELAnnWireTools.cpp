/*
 * Helpers shared by the characteristic wires. They read the annotable's context to tell user
 * selections from parents, and only then cast it to QELAnnSelection or QELAnnParent to read picks,
 * info and records. FindContour measures a pick against three contour lines projected in the view
 * and lets ChooseContour pick one. ListContour and ContourIndex agree on a single order for those
 * lines. A null annotable falls back to a default answer everywhere.
 */
#include "QELAnnWireTools.h"

#include <memory>
#include <numbers>

#include "QELAnn2DGeometry.h"
#include "QELAnn3DGeometry.h"
#include "QELAnnCircle.h"
#include "QELAnnLine.h"
#include "QELAnnLine2D.h"
#include "QELAnnParent.h"
#include "QELAnnPoint2D.h"
#include "QELAnnSelection.h"
#include "QELAnnRaise.h"
#include "QELMathLine2D.h"

namespace QELAnnWireTools {

namespace {

// A null annotable, or one that leaves context unwritten, counts as QELAnnContextAnnotable.
int Context(const QELAnnAnnotable* annotable) {
  int context = QELAnnContextAnnotable;
  if (annotable) annotable->GetContext(context);
  return context;
}

const QELAnnSelection* AsSelection(const QELAnnAnnotable* annotable) {
  // The context is checked before the cast, so an object of the selection class in another context
  // is not read as a selection.
  return IsUserSelection(annotable) ? dynamic_cast<const QELAnnSelection*>(annotable) : nullptr;
}

}  // namespace

bool IsUserSelection(const QELAnnAnnotable* annotable) {
  int context = Context(annotable);
  return context == QELAnnContextSelection || context == QELAnnContext3D2D;
}

bool IsParent(const QELAnnAnnotable* annotable) {
  return Context(annotable) == QELAnnContextParent;
}

QELAnnInfo Info(const QELAnnAnnotable* annotable) {
  const QELAnnSelection* selection = AsSelection(annotable);
  return selection ? selection->GetInfo() : static_cast<QELAnnInfo>(-1);
}

bool GetPick(const QELAnnAnnotable* annotable, QELMathPoint2D& pick) {
  const QELAnnSelection* selection = AsSelection(annotable);
  return selection && selection->GetPoint(&pick) == 1;
}

QELMathPoint2D Pick(const QELAnnAnnotable* annotable) {
  QELMathPoint2D pick(0.0, 0.0);
  // The point is reset so that an unsuccessful GetPoint leaves no partial value behind.
  if (!GetPick(annotable, pick)) pick = QELMathPoint2D(0.0, 0.0);
  return pick;
}

QELAnnAssociativity ParentRecord(const QELAnnAnnotable* annotable) {
  QELAnnAssociativity record;
  auto* parent = IsParent(annotable) ? dynamic_cast<const QELAnnParent*>(annotable) : nullptr;
  if (parent) parent->GetAssociativity(record);
  return record;
}

QELCell_var Cell(const QELAnnAnnotable* annotable) {
  if (!annotable) return QELCell_var();
  QELBaseUnknown_var element;
  annotable->GetGeometry(element);
  return QELCell_var(static_cast<QELBaseUnknown*>(element));
}

double DistanceToLine(const QELAnnLine& line, const QELMathPlane& plane,
                      const QELMathPoint2D& pick) {
  QELAnn2DGeometry projected;
  QELAnn3DGeometry(line).ProjectOnPlane(plane, projected);
  // AsLine yields a copy owned by the unique_ptr. It is null when the line projects to a point,
  // and the distance is then taken to the start point's plane parameters.
  if (std::unique_ptr<QELAnnLine2D> line2D{projected.AsLine()})
    return line2D->AsLine().DistanceTo(pick);
  return InPlane(line.GetStartPoint(), plane).DistanceTo(pick);
}

namespace {

// Returns 0 for the left edge, 1 for the right edge, 2 for the axis and -1 for other info. With
// auto info and distances left 3, right 1, axis 1, the answer is 2, because right is not strictly
// below the axis. With contour info and left 2, right 2, the answer is 1.
int ChooseContour(QELAnnInfo info, double left, double right, double axis) {
  if (info == QELAnnInfoContour) return left >= right ? 1 : 0;
  if (info != QELAnnInfoAuto) return -1;
  if (left < right && left < axis) return 0;
  if (right < left && right < axis) return 1;
  return 2;
}

}  // namespace

int FindContour(QELAnnInfo info, const QELMathPoint2D& pick, const QELMathPlane& plane,
                const QELAnnLine (&lines)[3], QELAnn3DGeometry& geometry, double& value) {
  double distances[3];
  for (int i = 0; i < 3; ++i) distances[i] = DistanceToLine(lines[i], plane, pick);
  int code = ChooseContour(info, distances[0], distances[1], distances[2]);
  if (code < 0) return code;
  geometry = QELAnn3DGeometry(lines[code]);
  value = distances[code];
  return code;
}

void ListContour(const QELAnnLine (&lines)[3], int& count, QELAnn3DGeometry* geometries,
                 QELAnnAssociativity* records) {
  // Appends three entries starting at index count and advances count by 3, so both arrays need
  // room for count + 3 entries.
  const int order[3] = {0, 2, 1};
  for (int code : order) {
    geometries[count] = QELAnn3DGeometry(lines[code]);
    records[count].ElementSelector = code;
    ++count;
  }
}

int ContourIndex(int selector) {
  // Gives the 1-based position in ListContour's order: selector 0 comes first, 2 second and 1
  // third.
  switch (selector) {
    case 0:
      return 1;
    case 2:
      return 2;
    case 1:
      return 3;
    default:
      return 0;
  }
}

QELMathPoint2D InPlane(const QELAnnPoint& point, const QELMathPlane& plane) {
  double u = 0.0, v = 0.0;
  plane.GetParams(point.AsPoint(), u, v);
  return QELMathPoint2D(u, v);
}

QELAnnCircle FullCircle(const QELAnnPoint& center, double radius, const QELMathDirection& first,
                        const QELMathDirection& second) {
  // The start vector is first scaled by radius; for example, radius 2 along x starts at center +
  // 2·first and sweeps 2π.
  return QELAnnCircle(center, first * radius, first, second, 2.0 * std::numbers::pi);
}

void Raise(const char* source, int line) {
  QELAnnRaise(nullptr, nullptr, source, line);
}

}  // namespace QELAnnWireTools
