// Callbacks of the model events: a subscriber asks to be called when a publisher
// sends a notification of a class (or of a class derived from it). Publishers are
// compared by identity, so any interface of an object stands for the object.
#pragma once

#include "QELBaseUnknown.h"

class QELEventSubscriber;
class QELNotification;

// Callback identifiers are never 0 and never reused within a process.
using QELCallback = long;
using QELCallbackMethod = void (QELEventSubscriber::*)(QELBaseUnknown* publisher,
                                                       QELNotification* notification,
                                                       void* data, QELCallback id);

class QELCallbackManager {
 public:
  // 0 when an argument is missing. Neither the subscriber nor the publisher gets a
  // reference: a dying subscriber removes its callbacks, and so do the platform's
  // own publishers.
  static QELCallback AddCallback(QELEventSubscriber* subscriber, QELBaseUnknown* publisher,
                                 const char* notificationClass, QELCallbackMethod method,
                                 void* data);
  // E_FAIL for an identifier that is not (or no longer) registered.
  static HRESULT RemoveCallback(QELCallback id);
  static void RemoveCallbacksOf(QELEventSubscriber* subscriber);
  static void RemoveCallbacksOn(QELBaseUnknown* publisher);
  static int IsRegistered(QELCallback id);
  // Calls, in the order they were added, the callbacks on the publisher whose class the
  // notification is a kind of. A callback removed meanwhile is skipped; one added
  // meanwhile waits for the next notification. Answers how many were called.
  static int DispatchCallbacks(QELBaseUnknown* publisher, QELNotification* notification);

  // A manager bound to one publisher (a subscriber that tells listeners of its own).
  explicit QELCallbackManager(QELBaseUnknown* publisher) : _publisher(publisher) {}
  int Dispatch(QELNotification* notification) { return DispatchCallbacks(_publisher, notification); }

 private:
  QELBaseUnknown* _publisher;
};

// The model-event plumbing shared by every implementation of QELIModelEvents: the
// callbacks on an object, then the objects connected to it as parents.
class QELModelEventsHub {
 public:
  // The notification class a dispatcher's subscribers name to hear every model
  // notification ("QELNotification").
  static const char* GetConnexionName();
  static HRESULT Dispatch(QELBaseUnknown* object, QELNotification* notification);
  // After this, what child dispatches is passed on to parent.
  static HRESULT Connect(QELBaseUnknown* parent, QELBaseUnknown* child);
  static HRESULT Deconnect(QELBaseUnknown* parent, QELBaseUnknown* child);
  // A dying or removed object leaves every connection and loses its callbacks.
  static void Forget(QELBaseUnknown* object);
};
