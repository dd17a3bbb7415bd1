// The evaluation trace of the annotation expert ("AnnEval"): one line per
// classification of an edge or a face, and the dumps of dimension descriptions.
#pragma once

class QELTrace;

QELTrace& QELAnnEvalTrace();
// The kind's text ("Edge Line", ...); nothing for a value outside the kinds.
void QELAnnTraceEdgeType(int kind);
void QELAnnTraceSurfType(int kind);
