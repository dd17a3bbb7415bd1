// The trace of the dimension experts ("AnnExpert"): their creation, the annotables they
// take and the selections handed out; and the drafting errors they raise.
#pragma once

class QELTrace;

QELTrace& QELAnnExpertTrace();

// Raises the drafting error of that key from the expert's source.
[[noreturn]] void QELAnnExpertRaise(const char* key, int line);
