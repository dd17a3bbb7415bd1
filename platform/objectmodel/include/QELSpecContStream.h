// The announcement that a container goes: sent to the callbacks on the container
// (QELCallbackManager) when its removal starts, while its members and extensions are
// still there, so that what keeps state for the container can let it go.
#pragma once

#include "QELNotification.h"

class QELSpecContStream {
 public:
  // The notification class a subscriber names to hear of a container's removal.
  static const char* const EvtRemoveContainer;
};

// Sent once per container, by the container itself.
class QELRemoveContainer : public QELNotification {
  QEL_DECLARE_CLASS
 public:
  explicit QELRemoveContainer(QELBaseUnknown* container) : _container(container) {}
  // No reference: the container announces its own removal and outlives the dispatch.
  QELBaseUnknown* GetContainer() const { return _container; }
  QELNotification* Clone() const override { return new QELRemoveContainer(*this); }

 private:
  QELBaseUnknown* _container;
};
