// The model events of an object: notifications it sends to its subscribers, and the
// children whose notifications it passes on.
#pragma once

#include "QELInterface.h"

class QELNotification;

QEL_DEFINE_IID(QELIModelEvents, "1B3A7E4A-7C11-11D1-A26C-0000F87546FD");

class QELIModelEvents : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIModelEvents, QELBaseUnknown)
  // The publisher on which callbacks for this object's notifications are added
  // (QELCallbackManager::AddCallback, notification class QELModelEventsHub's
  // connexion name); no reference is added: it lives as long as the object.
  virtual QELBaseUnknown* GetDispatcher() = 0;
  // Sends the notification to the callbacks subscribed to this object for its class
  // (or one of its base classes), then passes it to the objects connected as parents.
  virtual HRESULT Dispatch(QELNotification* notification) = 0;
  virtual HRESULT ConnectTo(QELBaseUnknown* child) = 0;
  virtual HRESULT DeconnectFrom(QELBaseUnknown* child) = 0;
};

QEL_DECLARE_HANDLE(QELIModelEvents, QELBaseUnknown);
