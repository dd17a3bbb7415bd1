// Hidden pieces that lie on visible ones draw a dashed line over a solid one: the
// drafter sees neither well. They are dropped where they lie along a visible piece
// within the tolerance, and keep the parts no visible piece covers.
#pragma once

struct QELHLRResultData;

// Drops the covered parts of every hidden piece of the result, whichever bodies the
// visible and hidden pieces come from; an edge left without pieces goes. A hidden
// piece only crossing a visible one is not covered: a covered stretch is longer than
// ten tolerances.
void QELHLRDropCoveredHiddenPieces(QELHLRResultData& result, double tolerance);
