// The model-events adapter: the base of the extensions (or objects) through which an
// object that is not a feature answers QELIModelEvents. Its object is what it extends
// (GetImpl), or itself when it is the object: notifications go to the callbacks on that
// object and on to the objects it is connected to, as a feature's do. Derived classes
// register it for their late types (QEL_TIE(QELIModelEvents, Derived, 6)).
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELNotification;

class QELExtIModelEvents : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELExtIModelEvents() = default;
  QELExtIModelEvents(const QELExtIModelEvents&) = delete;
  QELExtIModelEvents& operator=(const QELExtIModelEvents&) = delete;
  // A dying adapter takes its object out of every connection and drops the callbacks
  // on it: the adapter lives as long as its object.
  ~QELExtIModelEvents() override;

  // QELIModelEvents
  virtual QELBaseUnknown* GetDispatcher();
  virtual HRESULT Dispatch(QELNotification* notification);
  virtual HRESULT ConnectTo(QELBaseUnknown* child);
  virtual HRESULT DeconnectFrom(QELBaseUnknown* child);
};
