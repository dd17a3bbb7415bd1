#include "QELApplication.h"

#include <algorithm>

namespace {
// Plain flags, not objects: destroyables that die after the application (statics
// destroyed later at exit) must be able to see that it is gone.
bool applicationAlive = false;
bool applicationEnded = false;
}  // namespace

QELDelayedDestroyable::~QELDelayedDestroyable() {
  // An object ended otherwise than by the flush (by its owner's destructor, say)
  // must not be destroyed a second time.
  if (_requested && applicationAlive) QELApplication::MainApplication()->Forget(this);
}

void QELDelayedDestroyable::RequestDelayedDestruction() {
  // Once the application has ended the process is ending too: nothing is left to
  // flush the queue, and the object goes with the process.
  if (_requested || applicationEnded) return;
  _requested = true;
  QELApplication::MainApplication()->Queue(this);
}

QELApplication* QELApplication::MainApplication() {
  static QELApplication application;
  return &application;
}

QELApplication::QELApplication() { applicationAlive = true; }

QELApplication::~QELApplication() {
  FlushDelayedDestructions();
  applicationAlive = false;
  applicationEnded = true;
}

void QELApplication::Queue(QELDelayedDestroyable* object) { _pending.push_back(object); }

void QELApplication::Forget(QELDelayedDestroyable* object) {
  _pending.erase(std::remove(_pending.begin(), _pending.end(), object), _pending.end());
}

int QELApplication::FlushDelayedDestructions() {
  int destroyed = 0;
  // One at a time from the front: a destructor may queue or end other objects.
  while (!_pending.empty()) {
    QELDelayedDestroyable* object = _pending.front();
    _pending.erase(_pending.begin());
    object->_requested = false;  // already out of the queue
    delete object;
    ++destroyed;
  }
  return destroyed;
}
