/*
 * Keeps the reps shown in a viewpoint as an ordered list without duplicates, and draws them in
 * that order. ReplaceRep swaps one rep for another in place, and removal is a replacement by null.
 */
#include "QEL2DViewpoint.h"

#include <algorithm>
#include <stdexcept>

#include "QEL2DRep.h"
#include "QELRender.h"

void QEL2DViewpoint::AddRep(QEL2DRep* rep) {
  if (!rep) throw std::invalid_argument("QEL2DViewpoint::AddRep: null rep");
  if (std::find(_reps.begin(), _reps.end(), rep) == _reps.end()) _reps.push_back(rep);
}

int QEL2DViewpoint::RemoveRep(QEL2DRep* rep) { return ReplaceRep(rep, nullptr); }

int QEL2DViewpoint::ReplaceRep(const QEL2DRep* rep, QEL2DRep* replacement) {
  auto found = std::find(_reps.begin(), _reps.end(), rep);
  if (found == _reps.end()) return 0;
  // If the replacement is the rep itself, it appears once already at found, so only a second
  // occurrence counts. For example, on [A, B], ReplaceRep(A, B) sees B elsewhere and just erases
  // A, leaving [B]; ReplaceRep(A, A) leaves the list as it is and returns 1.
  bool shownElsewhere =
      replacement && std::count(_reps.begin(), _reps.end(), replacement) > (replacement == rep);
  // Replacing in place keeps the rep's drawing position. Erasing covers both a null replacement
  // and one that is already shown.
  if (replacement && !shownElsewhere)
    *found = replacement;
  else
    _reps.erase(found);
  return 1;
}

void QEL2DViewpoint::Draw(QELRender& render) const {
  for (QEL2DRep* rep : _reps) render.Draw(*rep);
}
