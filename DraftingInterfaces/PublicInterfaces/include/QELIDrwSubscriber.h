// An element that keeps itself up to date by subscribing to the model events of the
// objects it depends on.
#pragma once

#include "QELInterfaceEvents.h"

class QELNotification;

QEL_DEFINE_IID(QELIDrwSubscriber, "8777C9CE-152A-0000-0280-030BF0000000");

class QELIDrwSubscriber : public QELInterfaceEvents {
  QEL_DECLARE_INTERFACE(QELIDrwSubscriber, QELInterfaceEvents)
  virtual HRESULT DoConnection() = 0;
  virtual HRESULT RemoveConnection() = 0;
  // Non-zero while the subscriptions are in place.
  virtual int IsConnected() = 0;
  // The callback the subscriptions invoke.
  virtual void OnEventCalled(const char* event, void* clientData, QELNotification* notification, void* data, long callbackId) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwSubscriber, QELInterfaceEvents);
