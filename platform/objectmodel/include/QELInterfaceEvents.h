// The subscription bookkeeping of an event subscriber: what it listens to and the
// callback manager through which its own listeners are told. Subscribers take these
// four operations from the event-subscriber or feature-extension base classes.
#pragma once

#include "QELInterface.h"

class QELCallbackManager;

QEL_DEFINE_IID(QELInterfaceEvents, "0E4B7F20-6A3C-11D1-A26C-0000F87546FD");

class QELInterfaceEvents : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELInterfaceEvents, QELBaseUnknown)
  // Records that callbackId listens to event on publisher, so that it can be undone
  // when the publisher or the subscriber goes away.
  virtual void AddSubscription(QELBaseUnknown* publisher, const char* event, long callbackId) = 0;
  virtual void RemoveSubscriptionsOn(QELBaseUnknown* publisher) = 0;
  virtual void RemoveInterfaceSubscriptions() = 0;
  // The subscriber keeps ownership of its manager.
  virtual QELCallbackManager* GetCallbackManager() = 0;
};

QEL_DECLARE_HANDLE(QELInterfaceEvents, QELBaseUnknown);
