/*
 * Keeps the parent view, view and detail it is built with; Compute only traces and returns -1, and
 * CreateRelimitedGeometry only traces.
 */
#include "QELDrwQuickDetailProcessor.h"

#include "QELGenDrwTraces.h"

// The factory and the two integers are not kept.
QELDrwQuickDetailProcessor::QELDrwQuickDetailProcessor(const QELIView_var& parentView,
                                                       const QELIView_var& view,
                                                       const QELIDetail_var& detail, QELGeoFactory*,
                                                       int, int)
    : _parentView(parentView), _view(view), _detail(detail) {}

QELDrwQuickDetailProcessor::~QELDrwQuickDetailProcessor() = default;

int QELDrwQuickDetailProcessor::Compute() {
  DrwRsltTrace().TraPrint("QELDrwQuickDetailProcessor::Compute");
  return -1;  // no relimitation computed: the view keeps what it has
}

void QELDrwQuickDetailProcessor::CreateRelimitedGeometry() {
  DrwRsltTrace().TraPrint("QELDrwQuickDetailProcessor::CreateRelimitedGeometry");
}
