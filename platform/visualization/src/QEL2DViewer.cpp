/*
 * Keeps the reps to draw as an ordered list without duplicates, and draws them through the render
 * in the order they were added. Removing a rep only drops its pointer.
 */
#include "QEL2DViewer.h"

#include <algorithm>
#include <stdexcept>

#include "QEL2DRep.h"
#include "QELRender.h"

void QEL2DViewer::AddRep(QEL2DRep* rep) {
  if (!rep) throw std::invalid_argument("QEL2DViewer::AddRep: null rep");
  if (std::find(_reps.begin(), _reps.end(), rep) == _reps.end()) _reps.push_back(rep);
}

int QEL2DViewer::RemoveRep(QEL2DRep* rep) {
  auto found = std::find(_reps.begin(), _reps.end(), rep);
  if (found == _reps.end()) return 0;
  _reps.erase(found);
  return 1;
}

void QEL2DViewer::Draw(QELRender& render) const {
  for (QEL2DRep* rep : _reps) render.Draw(*rep);
}
