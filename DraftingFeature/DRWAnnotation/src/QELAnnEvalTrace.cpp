/*
 * Holds one trace channel, created on first use, and writes through it the text for an edge or
 * surface kind code.
 */
#include "QELAnnEvalTrace.h"

#include <iterator>

#include "QELTrace.h"

QELTrace& QELAnnEvalTrace() {
  static QELTrace trace("AnnEval", "[AnnEval] ", 0, "STDERR", 1024);
  return trace;
}

namespace {

template <std::size_t N>
void TraceKind(const char* const (&texts)[N], int kind) {
  // The kind indexes the table directly, so each text's position is the code it names; codes
  // outside the table print nothing.
  if (kind >= 0 && kind < static_cast<int>(N)) QELAnnEvalTrace().TraPrint("%s", texts[kind]);
}

}  // namespace

void QELAnnTraceEdgeType(int kind) {
  static const char* const texts[] = {"Edge Undef",   "Edge Line",  "Edge Circle",
                                      "Edge Ellipse", "Edge Conic", "Edge Curve"};
  TraceKind(texts, kind);
}

void QELAnnTraceSurfType(int kind) {
  static const char* const texts[] = {"Surface Type: undefined",
                                      "Surface Type: plane",
                                      "Surface Type: cylinder",
                                      "Surface Type: cone",
                                      "Surface Type: sphere",
                                      "Surface Type: torus",
                                      "Surface Type: particular revolution"};
  TraceKind(texts, kind);
}
