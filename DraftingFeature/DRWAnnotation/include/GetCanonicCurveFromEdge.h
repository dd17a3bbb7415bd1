// The canonical form of an edge's curve: the edge's own line, circle or ellipse, else
// the line or circle the modeler recognises in it (made in the drafting session's
// temporary factory), else the edge's curve as it is. Empty for an empty edge or an
// edge without a curve. The integer is accepted for the callers' sake and not used.
#pragma once

#include "QELGeometryHandles.h"

QELGeometry_var GetCanonicCurveFromEdge(const QELEdge_var& edge, int mode);

class QELIDrawEdge_var;

// The canonical form of a generated edge's curve in the view's parameter plane: the
// edge's own line or circle, else the line or circle the modeler recognises in it (made
// in the drafting session's temporary factory, on no support surface), else the edge's
// curve as it is. Empty for an empty edge or an edge without a curve. The integer is
// accepted for the callers' sake and not used.
QELGeometry_var GetCanonicCurveFromDrawEdge(const QELIDrawEdge_var& edge, int mode);
