// Makes a view follow its make-up: subscribes to the value changes of the make-up's
// four parameters and, on each change, commits the placed view's position matrix, so
// that the view moves on the sheet once per changed parameter.
#pragma once

#include "QELCallbackManager.h"
#include "QELEventSubscriber.h"
#include "QELMetaClass.h"

class QELNotification;

class QELDrwMakeUpForEvent : public QELEventSubscriber {
  QEL_DECLARE_CLASS
 public:
  QELDrwMakeUpForEvent() = default;
  ~QELDrwMakeUpForEvent() override = default;

  // QELIDrwSubscriber (the four bookkeeping operations come from QELEventSubscriber)
  HRESULT DoConnection();
  HRESULT RemoveConnection();
  int IsConnected() { return _connected ? 1 : 0; }
  void OnEventCalled(const char* event, void* clientData, QELNotification* notification, void* data,
                     long callbackId);

 private:
  // The callback the four subscriptions invoke; passes on to OnEventCalled.
  void OnParameterChanged(QELBaseUnknown* publisher, QELNotification* notification, void* data, QELCallback id);

  bool _connected = false;
  // In the order "Scale", "Angle", "X", "Y"; 0 where no parameter was found.
  QELCallback _callbacks[4] = {0, 0, 0, 0};
};
