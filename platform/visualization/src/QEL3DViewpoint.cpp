/*
 * Keeps a two-way link between viewpoints and the reps they show: each viewpoint lists its reps,
 * and each rep lists the viewpoints that show it. AddRep and RemoveRep update both lists and
 * record the change. Destroying either side erases it from the other side's list, so neither keeps
 * a pointer to the dead object.
 */
#include "QEL3DViewpoint.h"

#include <algorithm>
#include <stdexcept>

#include "QEL3DRep.h"

namespace {
template <class T>
bool Erase(std::vector<T*>& list, const T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}
}  // namespace

QEL3DRep::~QEL3DRep() {
  for (QEL3DViewpoint* viewpoint : _shownIn) viewpoint->Forget(this);
}

QEL3DViewpoint::~QEL3DViewpoint() {
  for (QEL3DRep* rep : _reps) Erase(rep->_shownIn, this);
}

int QEL3DViewpoint::AddRep(QEL3DRep* rep) {
  if (!rep) throw std::invalid_argument("QEL3DViewpoint::AddRep: null rep");
  if (IsShown(rep)) return 0;
  _reps.push_back(rep);
  rep->_shownIn.push_back(this);
  _changes.push_back({QELRepChange::Added, rep});
  return 1;
}

int QEL3DViewpoint::RemoveRep(QEL3DRep* rep) {
  if (!rep || !Erase(_reps, rep)) return 0;
  Erase(rep->_shownIn, this);
  _changes.push_back({QELRepChange::Removed, rep});
  return 1;
}

int QEL3DViewpoint::IsShown(const QEL3DRep* rep) const {
  return std::find(_reps.begin(), _reps.end(), rep) != _reps.end() ? 1 : 0;
}

// Erases only from this viewpoint's list. It is called while the dying rep loops over its own
// _shownIn, and that vector must not change under the loop.
void QEL3DViewpoint::Forget(const QEL3DRep* rep) { Erase(_reps, rep); }
