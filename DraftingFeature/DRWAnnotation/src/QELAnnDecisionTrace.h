// The trace of the decision expert ("AnnDecisionExpert").
#pragma once

class QELTrace;

QELTrace& QELAnnDecisionTrace();
