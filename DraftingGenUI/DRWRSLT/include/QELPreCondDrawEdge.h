// Selection preconditions on generated edges, for commands that accept only edges of
// one curve kind: 1 accepts the candidate, 0 rejects it (not a generated item, no
// geometry, or geometry of another kind).
#pragma once

class QELBaseUnknown;

int QELPreCondDrawEdgeLine2D(QELBaseUnknown* candidate);
int QELPreCondDrawEdgeCircle2D(QELBaseUnknown* candidate);
int QELPreCondDrawEdgeEllipse2D(QELBaseUnknown* candidate);
// A line, spline, circle or ellipse.
int QELPreCondDrawEdgeCurve2D(QELBaseUnknown* candidate);
