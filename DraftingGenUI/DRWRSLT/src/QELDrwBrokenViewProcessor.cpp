/*
 * Stores the view, the break view and the gap given at construction; the geometry factory argument
 * is not kept, and Compute only writes a trace line.
 */
#include "QELDrwBrokenViewProcessor.h"

#include "QELGenDrwTraces.h"

QELDrwBrokenViewProcessor::QELDrwBrokenViewProcessor(const QELIView_var& view, QELGeoFactory*,
                                                     const QELIDrwBreakView_var& breakView,
                                                     double gap)
    : _view(view), _breakView(breakView), _gap(gap) {}

QELDrwBrokenViewProcessor::~QELDrwBrokenViewProcessor() = default;

void QELDrwBrokenViewProcessor::Compute() {
  DrwRsltTrace().TraPrint("QELDrwBrokenViewProcessor::Compute");
}
