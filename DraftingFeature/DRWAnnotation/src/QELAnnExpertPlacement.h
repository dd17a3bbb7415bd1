// Plane geometry shared by the dimension experts of one element or two parallel
// ones: directions turned and oriented, the anchors a selection gives on a geometry,
// and the dimension line laid across parallel extension lines.
#pragma once

#include <optional>

#include "QELAnn2DGeometry.h"
#include "QELAnn3D2DSelection.h"
#include "QELAnn3DGeometry.h"
#include "QELAnnAssociativity.h"
#include "QELAnnExpert.h"
#include "QELAnnLine.h"

class QELAnnAnnotable;
class QELAnnAssociativity;
class QELAnnDescription;
class QELAnnMeasure;
class QELMathPoint2D;

namespace QELAnnPlacement {

using Pair = QELAnnExpert::Pair;

double Tol();
QELAnn2DType KindOf(const QELAnn2DGeometry& geometry);
// Whether the selection is a 2D element whose geometry (in the measure plane when
// measured is set) is a segment: the geometry tells, whatever kind the selection was
// classified as when it was made.
bool Is2DSegment(const QELAnnAnnotable& selection, int measured);
// A quarter turn counter-clockwise.
Pair Turned(const Pair& v);
// Made unit and turned into the reading half-plane.
Pair Oriented(const Pair& v);
Pair Middle(const Pair& p, const Pair& q);
double Distance(const Pair& p, const Pair& q);
// The foot of the point on the line through origin along the (unit) direction.
Pair Projected(const Pair& point, const Pair& origin, const Pair& direction);

// The anchor points of the geometry for a selection: from the pick (a selection) or
// from the record (an annotation's parent); false for any other class.
bool AnchorOf(const QELAnnAnnotable& selection, const QELAnn2DGeometry& geometry,
              QELDrwDimType type, const Pair* pick, const Pair& direction,
              QELAnnAssociativity& record, double* points);

// The dimension line through position across the extension lines through the two
// anchors along direction: ldr are the anchors, ldc the feet of position.
void PlaceAcross(QELAnnDescription& description, const Pair& position, const Pair& first,
                 const Pair& second, const Pair& direction);

// The measure's description, the measure placed and laid out as the expert is; its
// records go to the first nbRecords entries of records.
QELAnnDescription Measured(QELAnnMeasure& measure, const std::optional<QELMathPoint2D>& point,
                           QELDrwDimRepresentation representation, const double* direction,
                           int nbRecords, QELAnnAssociativity* records);

// The silhouettes a cone or cylinder wire offers, as its records name them.
enum Silhouette { Left = 0, Right = 1, Axis = 2, NoElement = 3 };

template <class Wire>
QELAnn3DGeometry SilhouetteOf(const Wire& wire, int which) {
  QELAnnLine line;
  if (which == Left)
    wire.GetLeftEdge(line);
  else
    wire.GetRightEdge(line);
  return QELAnn3DGeometry(line);
}

// Both silhouettes of the face of a cone or cylinder: first the one the selection
// names (as a generated item resolved it, else as the wire extracts it), then the
// other; a selection that names neither (its axis or nothing) starts from the side
// given, which the record then names. E_FAIL for a record naming anything else.
template <class Wire>
HRESULT SilhouettePair(Wire& wire, const QELAnnAnnotable& selection,
                       bool resolved, Silhouette fallback, QELAnn3DGeometry& first,
                       QELAnn3DGeometry& second, QELAnnAssociativity& record) {
  if (resolved) {
    const auto& picked = static_cast<const QELAnn3D2DSelection&>(selection);
    picked.Get3DWFGeometry(first);
    picked.GetAssociativity(record);
  } else {
    wire.Extract(first, record);
  }
  record.CellFlag = 0;
  const Silhouette other = fallback == Left ? Right : Left;
  switch (record.ElementSelector) {
    case Left:
      second = SilhouetteOf(wire, Right);
      return S_OK;
    case Right:
      second = SilhouetteOf(wire, Left);
      return S_OK;
    case Axis:
    case NoElement:
      first = SilhouetteOf(wire, fallback);
      record.ElementSelector = fallback;
      second = SilhouetteOf(wire, other);
      return S_OK;
    default:
      return E_FAIL;
  }
}

}  // namespace QELAnnPlacement
