/*
 * Answers model events for the object that GetImpl() returns by handing each request to
 * QELModelEventsHub, with that object as the key. The adapter keeps no state of its own, and the
 * destructor clears the hub's entry for the object.
 */
#include "QELExtIModelEvents.h"

#include "QELCallbackManager.h"
#include "QELIModelEvents.h"
#include "QELTie.h"
#include "TIE_QELIModelEvents.h"

QEL_IMPLEMENT_CLASS(QELExtIModelEvents, QELBaseUnknown, Implementation, "ObjectModelerBase")
// Served when the adapter is itself the object (an implementation derived from it).
QEL_TIE(QELIModelEvents, QELExtIModelEvents, 6);

// Clears the hub's record of this object so that it does not outlive it.
QELExtIModelEvents::~QELExtIModelEvents() { QELModelEventsHub::Forget(GetImpl()); }

QELBaseUnknown* QELExtIModelEvents::GetDispatcher() { return GetImpl(); }

HRESULT QELExtIModelEvents::Dispatch(QELNotification* notification) {
  return QELModelEventsHub::Dispatch(GetImpl(), notification);
}

HRESULT QELExtIModelEvents::ConnectTo(QELBaseUnknown* child) {
  return QELModelEventsHub::Connect(GetImpl(), child);
}

HRESULT QELExtIModelEvents::DeconnectFrom(QELBaseUnknown* child) {
  return QELModelEventsHub::Deconnect(GetImpl(), child);
}
