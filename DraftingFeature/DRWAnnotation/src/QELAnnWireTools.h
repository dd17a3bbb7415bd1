// What the characteristic wires share: reading the annotable (user pick, parent
// record, cell), measuring a pick against a projected line, full circles, and the
// drafting error they raise.
#pragma once

#include "QELAnnAssociativity.h"
#include "QELAnnTypes.h"
#include "QELMathPoint2D.h"
#include "QELTopologyHandles.h"

class QELAnnAnnotable;
class QELAnn3DGeometry;
class QELAnnCircle;
class QELAnnLine;
class QELAnnPoint;
class QELMathDirection;
class QELMathPlane;

namespace QELAnnWireTools {

// Context 1 or 2: a user pick (a selection).
bool IsUserSelection(const QELAnnAnnotable* annotable);
// Context 3: the parent of an existing annotation.
bool IsParent(const QELAnnAnnotable* annotable);
// The selection's info; -1 (matching no info) for anything but a selection.
QELAnnInfo Info(const QELAnnAnnotable* annotable);
// The selection's pick point; (0, 0) when there is none.
QELMathPoint2D Pick(const QELAnnAnnotable* annotable);
// True with the pick point of a selection that has one.
bool GetPick(const QELAnnAnnotable* annotable, QELMathPoint2D& pick);
// The parent's record; a default record for anything else.
QELAnnAssociativity ParentRecord(const QELAnnAnnotable* annotable);
// The cell behind the annotable; empty for anything else.
QELCell_var Cell(const QELAnnAnnotable* annotable);

// The view distance from the pick to the line projected on the plane, taken as an
// unbounded 2D line (to the projected point when the line is seen end-on).
double DistanceToLine(const QELAnnLine& line, const QELMathPlane& plane,
                      const QELMathPoint2D& pick);
// Picks among the contour lines {left edge, right edge, axis} seen in the plane: info
// 0 the nearer edge (a tie to the right one), info 2 the nearest line (any tie to the
// axis). Answers the line's code (0, 1, 2) with the line into geometry and its
// distance into value; -1, nothing written, for any other info.
int FindContour(QELAnnInfo info, const QELMathPoint2D& pick, const QELMathPlane& plane,
                const QELAnnLine (&lines)[3], QELAnn3DGeometry& geometry, double& value);
// Lists the contour lines {left edge, right edge, axis} as left edge (selector 0),
// axis (2), right edge (1).
void ListContour(const QELAnnLine (&lines)[3], int& count, QELAnn3DGeometry* geometries,
                 QELAnnAssociativity* records);
// The position in that list of the element a selector names; 0 for none.
int ContourIndex(int selector);
// The point's parameters in the plane.
QELMathPoint2D InPlane(const QELAnnPoint& point, const QELMathPlane& plane);
// A full turn of radius about center, starting along first, counter-clockwise about
// first x second.
QELAnnCircle FullCircle(const QELAnnPoint& center, double radius, const QELMathDirection& first,
                        const QELMathDirection& second);

// Raises a drafting error without message (behaviour "raise") from source.
[[noreturn]] void Raise(const char* source, int line);

}  // namespace QELAnnWireTools
