// Model events: what the feature modeler tells, callbacks and their removal, and the
// connections that pass notifications on.
#include <gtest/gtest.h>

#include "QELError.h"
#include "QELException.h"
#include "QELInterfaceEvents.h"
#include "QELObjectModelTestObjects.h"

namespace {

class QELModelEventsTest : public ::testing::Test {
 protected:
  ~QELModelEventsTest() override { recorder->Release(); }
  QELBaseUnknown* Impl(QELBaseUnknown* object) { return object->GetImpl(); }
  OMTestDocument t;
  OMTestRecorder* recorder = new OMTestRecorder;
};

TEST_F(QELModelEventsTest, FeatureModelerTellsCreationChangeAndRemoval) {
  int tag = 0;
  QELCallback onCreate = recorder->AddCallback(t.drawing, "QELCreate", OMTestRecorder::Method(), &tag);
  ASSERT_NE(onCreate, 0);
  QELISpecObject_var f = OMInstance(t.drawing, "OMTestItem", "F");
  ASSERT_EQ(recorder->received.size(), 1u);
  EXPECT_EQ(recorder->received[0].notification, "QELCreate");
  EXPECT_EQ(recorder->received[0].publisher, Impl(t.drawing));
  EXPECT_EQ(recorder->received[0].object, Impl(f));
  EXPECT_EQ(recorder->received[0].father, Impl(t.drawing));
  EXPECT_EQ(recorder->received[0].data, &tag);

  // Subscribed through one interface, told through any other of the same feature.
  recorder->AddCallback(QELISpecAttrAccess_var(f), "QELModify", OMTestRecorder::Method(), nullptr);
  recorder->AddCallback(LifeCycleObject_var(f), "QELDelete", OMTestRecorder::Method(), nullptr);
  QELISpecAttrAccess_var(f)->SetInteger(OMKey(f, "Count"), 3, 0);
  ASSERT_EQ(recorder->received.size(), 2u);
  EXPECT_EQ(recorder->received[1].notification, "QELModify");
  EXPECT_EQ(recorder->received[1].object, Impl(f));
  // A failed setter tells nothing.
  QELISpecAttrAccess_var(f)->SetInteger(OMKey(f, "Count"), 3, 7);
  EXPECT_EQ(recorder->received.size(), 2u);

  LifeCycleObject_var(f)->remove(0);
  ASSERT_EQ(recorder->received.size(), 3u);
  EXPECT_EQ(recorder->received[2].notification, "QELDelete");
  EXPECT_EQ(recorder->received[2].father, QELContainer::FromObject(t.drawing));  // before it went

  // After RemoveCallback, nothing more; an unknown identifier is an error.
  EXPECT_EQ(recorder->RemoveCallback(onCreate), S_OK);
  EXPECT_EQ(QELCallbackManager::RemoveCallback(onCreate), E_FAIL);
  OMInstance(t.drawing, "OMTestItem", "G");
  EXPECT_EQ(recorder->received.size(), 3u);
}

TEST_F(QELModelEventsTest, SubscriptionsFollowNotificationClasses) {
  recorder->AddCallback(t.drawing, "QELNotification", OMTestRecorder::Method(), nullptr);
  recorder->AddCallback(t.drawing, "QELDelete", OMTestRecorder::Method(), nullptr);
  QELNotification* created = new QELCreate(t.drawing, nullptr);
  EXPECT_EQ(QELIModelEvents_var(t.drawing)->Dispatch(created), S_OK);
  created->Release();
  ASSERT_EQ(recorder->received.size(), 1u);  // the base class only
  EXPECT_EQ(QELCallbackManager::AddCallback(nullptr, t.drawing, "QELCreate", OMTestRecorder::Method(), nullptr), 0);
  EXPECT_EQ(recorder->AddCallback(t.drawing, "", OMTestRecorder::Method(), nullptr), 0);
  EXPECT_EQ(recorder->AddCallback(nullptr, "QELCreate", OMTestRecorder::Method(), nullptr), 0);
  EXPECT_EQ(QELIModelEvents_var(t.drawing)->Dispatch(nullptr), E_INVALIDARG);
}

TEST_F(QELModelEventsTest, CallbacksRemovedDuringADispatchAreNotCalled) {
  auto* second = new OMTestRecorder;
  recorder->AddCallback(t.drawing, "QELCreate", OMTestRecorder::Method(), nullptr);
  QELCallback later = second->AddCallback(t.drawing, "QELCreate", OMTestRecorder::Method(), nullptr);
  recorder->removeOnCall = later;
  OMInstance(t.drawing, "OMTestItem", "F");
  EXPECT_EQ(recorder->received.size(), 1u);
  EXPECT_EQ(second->received.size(), 0u);

  // A subscriber that dies in its own callback takes its callbacks along.
  QELCallback own = second->AddCallback(t.drawing, "QELCreate", OMTestRecorder::Method(), nullptr);
  second->removeSelfOnCall = true;
  recorder->removeOnCall = 0;
  OMInstance(t.drawing, "OMTestItem", "G");
  EXPECT_EQ(QELCallbackManager::IsRegistered(own), 0);
  EXPECT_EQ(recorder->received.size(), 2u);
  OMInstance(t.drawing, "OMTestItem", "H");
  EXPECT_EQ(recorder->received.size(), 3u);
}

TEST_F(QELModelEventsTest, ConnectedParentsPassNotificationsOn) {
  QELISpecObject_var f = OMInstance(t.drawing, "OMTestItem", "F");
  QELISpecObject_var g = OMInstance(t.drawing, "OMTestItem", "G");
  recorder->AddCallback(t.drawing, "QELModify", OMTestRecorder::Method(), nullptr);
  QELIModelEvents_var container(t.drawing);
  ASSERT_EQ(container->ConnectTo(f), S_OK);
  // g is f's parent and f is g's: the cycle ends.
  ASSERT_EQ(QELIModelEvents_var(g)->ConnectTo(f), S_OK);
  ASSERT_EQ(QELIModelEvents_var(f)->ConnectTo(g), S_OK);
  QELISpecAttrAccess_var(f)->SetInteger(OMKey(f, "Count"), 1, 0);
  ASSERT_EQ(recorder->received.size(), 1u);
  EXPECT_EQ(recorder->received[0].publisher, Impl(t.drawing));
  EXPECT_EQ(recorder->received[0].object, Impl(f));

  ASSERT_EQ(container->DeconnectFrom(f), S_OK);
  EXPECT_EQ(container->DeconnectFrom(f), E_FAIL);
  QELISpecAttrAccess_var(f)->SetInteger(OMKey(f, "Count"), 2, 0);
  EXPECT_EQ(recorder->received.size(), 1u);
  EXPECT_EQ(container->ConnectTo(nullptr), E_INVALIDARG);
}

// A diamond: f passes its notifications to g and h, both pass them to the container,
// and f is connected to the container as well (a view connected to its sheet directly
// and through its make-up).
class QELModelEventsDiamondTest : public QELModelEventsTest {
 protected:
  void SetUp() override {
    QELIModelEvents_var container(t.drawing);
    ASSERT_EQ(QELIModelEvents_var(g)->ConnectTo(f), S_OK);
    ASSERT_EQ(QELIModelEvents_var(h)->ConnectTo(f), S_OK);
    ASSERT_EQ(container->ConnectTo(g), S_OK);
    ASSERT_EQ(container->ConnectTo(h), S_OK);
    ASSERT_EQ(container->ConnectTo(f), S_OK);
    for (QELBaseUnknown* publisher : {static_cast<QELBaseUnknown*>(g), static_cast<QELBaseUnknown*>(h),
                                      static_cast<QELBaseUnknown*>(t.drawing)})
      recorder->AddCallback(publisher, "QELModify", OMTestRecorder::Method(), nullptr);
  }
  std::vector<QELBaseUnknown*> Heard() const {
    std::vector<QELBaseUnknown*> publishers;
    for (const OMTestRecorder::Received& r : recorder->received) publishers.push_back(r.publisher);
    return publishers;
  }
  QELISpecObject_var f = OMInstance(t.drawing, "OMTestItem", "F");
  QELISpecObject_var g = OMInstance(t.drawing, "OMTestItem", "G");
  QELISpecObject_var h = OMInstance(t.drawing, "OMTestItem", "H");
};

// Passes a notification of its own on, from another object, when it hears one.
class OMTestRelay : public QELEventSubscriber {
 public:
  void Relay(QELBaseUnknown*, QELNotification*, void*, QELCallback) {
    if (!from) return;
    QELBaseUnknown_var sender = from;
    from = {};
    QELNotification* own = new QELModify(sender, 2);
    QELIModelEvents_var(sender)->Dispatch(own);
    own->Release();
  }
  QELBaseUnknown_var from;
};

TEST_F(QELModelEventsDiamondTest, OneDispatchReachesEachObjectOnceWhateverTheRoutes) {
  QELNotification* modify = new QELModify(f, 1);
  EXPECT_EQ(QELIModelEvents_var(f)->Dispatch(modify), S_OK);
  // Depth first, in connection order: g, then the container through g, then h.
  EXPECT_EQ(Heard(), (std::vector<QELBaseUnknown*>{Impl(g), Impl(t.drawing), Impl(h)}));
  // The same notification dispatched again is another dispatch: heard again.
  EXPECT_EQ(QELIModelEvents_var(f)->Dispatch(modify), S_OK);
  EXPECT_EQ(recorder->received.size(), 6u);
  modify->Release();
}

TEST_F(QELModelEventsDiamondTest, ANotificationSentByACallbackIsADispatchOfItsOwn) {
  // While g hears f's notification, h sends one of its own: the container hears both,
  // and h hears its own and f's.
  QELBaseUnknown_var holder(new OMTestRelay, QELAdopt);
  auto* relay = static_cast<OMTestRelay*>(static_cast<QELBaseUnknown*>(holder));
  relay->from = QELBaseUnknown_var(h);
  relay->AddCallback(g, "QELModify", static_cast<QELCallbackMethod>(&OMTestRelay::Relay), nullptr);
  QELISpecAttrAccess_var(f)->SetInteger(OMKey(f, "Count"), 5, 0);
  EXPECT_EQ(Heard(), (std::vector<QELBaseUnknown*>{Impl(g), Impl(h), Impl(t.drawing), Impl(t.drawing), Impl(h)}));
}

TEST_F(QELModelEventsTest, SubscribersOfferTheirSubscriptionBookkeeping) {
  QELInterfaceEvents_var events(recorder);
  ASSERT_TRUE(events);
  QELCallback id = recorder->AddCallback(t.drawing, "QELCreate", OMTestRecorder::Method(), nullptr);
  recorder->AddCallback(QELISpecObject_var(OMStartUp(t.drawing, "Point")), "QELModify",
                        OMTestRecorder::Method(), nullptr);
  events->RemoveSubscriptionsOn(t.drawing);
  EXPECT_EQ(QELCallbackManager::IsRegistered(id), 0);
  QELNotification* n = new QELModify(recorder, 1);
  QELCallback own = QELCallbackManager::AddCallback(recorder, recorder, "QELModify",
                                                    OMTestRecorder::Method(), nullptr);
  EXPECT_EQ(events->GetCallbackManager()->Dispatch(n), 1);
  n->Release();
  events->RemoveInterfaceSubscriptions();
  EXPECT_EQ(QELCallbackManager::IsRegistered(own), 1);  // not one of its subscriptions
  QELCallbackManager::RemoveCallbacksOf(recorder);
  EXPECT_EQ(QELCallbackManager::IsRegistered(own), 0);
}

}  // namespace

namespace {
// Refuses every deletion by raising, as a subscriber guarding a feature does.
class OMTestRefuser : public QELEventSubscriber {
 public:
  void Refuse(QELBaseUnknown*, QELNotification*, void*, QELCallback) {
    (new QELError(0, "Refused", "OMTests"))->Throw(__FILE__, __LINE__, nullptr);
  }
};
}  // namespace

TEST_F(QELModelEventsTest, ARaisingSubscriberLeavesThePublisherAbleToNotify) {
  QELISpecObject_var f = OMInstance(t.drawing, "OMTestItem", "F");
  QELBaseUnknown_var holder(new OMTestRefuser, QELAdopt);
  auto* refuser = static_cast<OMTestRefuser*>(static_cast<QELBaseUnknown*>(holder));
  QELCallback refusal = refuser->AddCallback(
      f, "QELDelete", static_cast<QELCallbackMethod>(&OMTestRefuser::Refuse), nullptr);
  EXPECT_THROW(LifeCycleObject_var(f)->remove(0), QELException);
  EXPECT_EQ(holder->GetRefCount(), 1u);  // the dispatch let go of the subscriber
  // The feature is still there and still tells its subscribers.
  recorder->AddCallback(f, "QELModify", OMTestRecorder::Method(), nullptr);
  QELISpecAttrAccess_var(f)->SetInteger(OMKey(f, "Count"), 4, 0);
  EXPECT_EQ(recorder->received.size(), 1u);
  EXPECT_EQ(refuser->RemoveCallback(refusal), S_OK);
}
