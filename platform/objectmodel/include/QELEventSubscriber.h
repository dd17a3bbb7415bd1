// The base of event subscribers: its callbacks go when it dies. It also carries the
// subscription bookkeeping operations of QELInterfaceEvents.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QELCallbackManager.h"
#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELEventSubscriber : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELEventSubscriber();
  QELEventSubscriber(const QELEventSubscriber&) = delete;
  QELEventSubscriber& operator=(const QELEventSubscriber&) = delete;
  ~QELEventSubscriber() override;

  // QELCallbackManager::AddCallback for this subscriber, recorded as a subscription.
  QELCallback AddCallback(QELBaseUnknown* publisher, const char* notificationClass,
                          QELCallbackMethod method, void* data = nullptr);
  HRESULT RemoveCallback(QELCallback id);

  // QELInterfaceEvents
  void AddSubscription(QELBaseUnknown* publisher, const char* event, long callbackId);
  void RemoveSubscriptionsOn(QELBaseUnknown* publisher);
  void RemoveInterfaceSubscriptions();
  QELCallbackManager* GetCallbackManager();

 private:
  struct Subscription {
    QELBaseUnknown* publisher;  // identity only
    std::string event;
    long id;
  };
  std::vector<Subscription> _subscriptions;
  std::unique_ptr<QELCallbackManager> _manager;
};
