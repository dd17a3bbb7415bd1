/*
 * Extends QEL2DViewer by logging each real addition and removal in _changes. It also counts plane
 * settings and scroll requests, so a later reader can tell that they changed.
 */
#include "QELDraftingViewer.h"

#include <stdexcept>

void QELDraftingViewer::AddRep(QEL2DRep* rep) {
  if (!rep) throw std::invalid_argument("QELDraftingViewer::AddRep: null rep");
  for (const QEL2DRep* shown : GetReps())
    if (shown == rep) return;  // shown already: nothing changes
  QEL2DViewer::AddRep(rep);
  _changes.push_back({QELRepChange::Added, rep});
}

int QELDraftingViewer::RemoveRep(QEL2DRep* rep) {
  // Only a removal the base viewer reports as done is logged.
  if (!QEL2DViewer::RemoveRep(rep)) return 0;
  _changes.push_back({QELRepChange::Removed, rep});
  return 1;
}

void QELDraftingViewer::SetPlane(const QELMathPlane& plane) {
  _plane = plane;
  _hasPlane = 1;
  ++_planeChanges;
}

int QELDraftingViewer::GetPlane(QELMathPlane& plane) const {
  // With no plane set, the output is left untouched and 0 is returned.
  if (_hasPlane) plane = _plane;
  return _hasPlane;
}

void QELDraftingViewer::AutomaticScroll(double x, double y) {
  _scrollTarget = QELMathPoint2D(x, y);
  ++_scrolls;
}
