// Model events: what the feature modeler tells, callbacks and their removal, and the
// connections that pass notifications on.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "QELError.h"
#include "QELException.h"
#include "QELExtIModelEvents.h"
#include "QELInterfaceEvents.h"
#include "QELPathElement.h"
#include "QELSpecObject.h"
#include "QELSpecTransaction.h"
#include "QELCallbackManager.h"
#include "QELTie.h"
#include "TIE_QELIModelEvents.h"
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

TEST_F(QELModelEventsTest, AForgottenObjectLeavesEveryConnection) {
  QELISpecObject_var f = OMInstance(t.drawing, "OMTestItem", "F");
  QELISpecObject_var g = OMInstance(t.drawing, "OMTestItem", "G");
  QELISpecObject_var h = OMInstance(t.drawing, "OMTestItem", "H");
  QELISpecObject_var k = OMInstance(t.drawing, "OMTestItem", "K");
  // f is told to g and h; f is k's only parent; g also hears h.
  ASSERT_EQ(QELIModelEvents_var(g)->ConnectTo(f), S_OK);
  ASSERT_EQ(QELIModelEvents_var(h)->ConnectTo(f), S_OK);
  ASSERT_EQ(QELIModelEvents_var(f)->ConnectTo(k), S_OK);
  ASSERT_EQ(QELIModelEvents_var(g)->ConnectTo(h), S_OK);
  for (QELBaseUnknown* parent : {static_cast<QELBaseUnknown*>(g), static_cast<QELBaseUnknown*>(h)})
    recorder->AddCallback(parent, "QELModify", OMTestRecorder::Method(), nullptr);

  QELModelEventsHub::Forget(f);
  EXPECT_EQ(QELModelEventsHub::Deconnect(g, f), E_FAIL);
  EXPECT_EQ(QELModelEventsHub::Deconnect(h, f), E_FAIL);
  EXPECT_EQ(QELModelEventsHub::Deconnect(f, k), E_FAIL);
  QELISpecAttrAccess_var(k)->SetInteger(OMKey(k, "Count"), 1, 0);
  EXPECT_TRUE(recorder->received.empty());  // k's list went with its only parent
  QELISpecAttrAccess_var(h)->SetInteger(OMKey(h, "Count"), 1, 0);
  ASSERT_EQ(recorder->received.size(), 2u);  // h, then g through the link f left alone
  EXPECT_EQ(recorder->received[1].publisher, Impl(g));
}

// Links made, cut, made again and objects forgotten in turn, against the links that
// should be: what Deconnect finds is what is left.
TEST(QELModelEventsLinks, ForgetFollowsLinksMadeAndCutRepeatedly) {
  constexpr int Count = 5;
  std::vector<QELBaseUnknown_var> objects;
  for (int i = 0; i < Count; ++i) objects.emplace_back(new QELBaseUnknown, QELAdopt);
  std::set<std::pair<int, int>> expected;  // (parent, child)
  unsigned seed = 7;
  auto next = [&seed](int bound) { return static_cast<int>((seed = seed * 1103515245u + 12345u) >> 16) % bound; };
  for (int round = 0; round < 40; ++round) {
    for (int step = 0; step < 12; ++step) {
      const int parent = next(Count), child = next(Count);
      if (parent == child) continue;
      if (next(3)) {
        EXPECT_EQ(QELModelEventsHub::Connect(objects[parent], objects[child]), S_OK);
        expected.insert({parent, child});
      } else {
        EXPECT_EQ(QELModelEventsHub::Deconnect(objects[parent], objects[child]),
                  expected.erase({parent, child}) ? S_OK : E_FAIL);
      }
    }
    const int gone = next(Count);
    QELModelEventsHub::Forget(objects[gone]);
    std::erase_if(expected, [gone](const auto& link) { return link.first == gone || link.second == gone; });
  }
  for (int parent = 0; parent < Count; ++parent) {
    for (int child = 0; child < Count; ++child) {
      if (parent == child) continue;
      EXPECT_EQ(QELModelEventsHub::Deconnect(objects[parent], objects[child]),
                expected.count({parent, child}) ? S_OK : E_FAIL)
          << parent << " -> " << child;
    }
  }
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

// A caller that told the deletion itself has the feature removed without a second
// QELDelete; the removal is still recorded and can be taken back.
TEST_F(QELModelEventsTest, RemovalOfAToldDeletionTellsNothingMore) {
  QELISpecObject_var f = OMInstance(t.drawing, "OMTestItem", "F");
  recorder->AddCallback(f, "QELDelete", OMTestRecorder::Method(), nullptr);
  QELSpecObject* feature = QELSpecObject::FromObject(f);
  QELSpecTransaction transaction;
  transaction.Open();
  feature->RemoveTold(0);
  transaction.Close();
  EXPECT_TRUE(feature->IsRemoved());
  EXPECT_TRUE(recorder->received.empty());
  EXPECT_EQ(transaction.Undo(), 1);
  EXPECT_FALSE(feature->IsRemoved());
  // The next removal is told again (the subscriptions went with the first one).
  recorder->AddCallback(f, "QELDelete", OMTestRecorder::Method(), nullptr);
  LifeCycleObject_var(f)->remove(0);
  EXPECT_EQ(recorder->received.size(), 1u);
}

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

// ------------------------------------------------- the model-events adapter

// An object that is no feature, and its model-events extension; and an object that is
// its own adapter.
class OMEventsObject : public QELBaseUnknown {
  QEL_DECLARE_CLASS
};
class OMEventsExt : public QELExtIModelEvents {
  QEL_DECLARE_CLASS
};
class OMEventsSet : public QELExtIModelEvents {
  QEL_DECLARE_CLASS
};
QEL_IMPLEMENT_CLASS(OMEventsObject, QELBaseUnknown, Implementation, "OMTests", "OMEventsObject")
QEL_IMPLEMENT_CLASS(OMEventsExt, QELExtIModelEvents, DataExtension, "OMTests", "OMEventsObject")
QEL_IMPLEMENT_CLASS(OMEventsSet, QELExtIModelEvents, Implementation, "OMTests")
QEL_TIE(QELIModelEvents, OMEventsExt, 6);

namespace {

TEST_F(QELModelEventsTest, TheModelEventsAdapterDispatchesForItsObject) {
  auto* object = new OMEventsObject;
  QELIModelEvents_var events(static_cast<QELBaseUnknown*>(object));
  ASSERT_TRUE(events);
  EXPECT_EQ(events->GetDispatcher(), object);
  // Subscribed on the dispatcher under its connexion name: every model notification.
  QELCallback own = recorder->AddCallback(events->GetDispatcher(), QELModelEventsHub::GetConnexionName(),
                                          OMTestRecorder::Method(), nullptr);
  recorder->AddCallback(t.drawing, "QELModify", OMTestRecorder::Method(), nullptr);
  ASSERT_EQ(QELIModelEvents_var(t.drawing)->ConnectTo(object), S_OK);
  QELNotification* deleted = new QELDelete(object);
  QELNotification* modified = new QELModify(object, IID_QELIModelEvents, 1);
  events->Dispatch(deleted);
  events->Dispatch(modified);
  ASSERT_EQ(recorder->received.size(), 3u);
  EXPECT_EQ(recorder->received[0].notification, "QELDelete");
  EXPECT_EQ(recorder->received[1].publisher, object);
  EXPECT_EQ(recorder->received[2].publisher, Impl(t.drawing));  // passed on to the container
  EXPECT_EQ(events->DeconnectFrom(object), E_FAIL);  // never connected the other way
  EXPECT_EQ(QELIModelEvents_var(t.drawing)->DeconnectFrom(object), S_OK);
  QELIModelEvents_var(t.drawing)->ConnectTo(object);

  // The object going (the notifications held it) takes its callbacks and connections
  // along.
  deleted->Release();
  modified->Release();
  events = nullptr;
  object->Release();
  EXPECT_EQ(QELCallbackManager::IsRegistered(own), 0);
  auto* successor = new OMEventsObject;  // may take the same address
  QELNotification* again = new QELModify(successor);
  QELIModelEvents_var(static_cast<QELBaseUnknown*>(successor))->Dispatch(again);
  EXPECT_EQ(recorder->received.size(), 3u);
  again->Release();
  successor->Release();
}

TEST_F(QELModelEventsTest, AnAdapterCanBeItsOwnObjectAndFeaturesAreTheirOwnDispatchers) {
  auto* set = new OMEventsSet;
  QELIModelEvents_var events(static_cast<QELBaseUnknown*>(set));
  ASSERT_TRUE(events);
  EXPECT_EQ(events->GetDispatcher(), set);
  events = nullptr;
  set->Release();
  QELISpecObject_var f = OMInstance(t.drawing, "OMTestItem", "F");
  EXPECT_EQ(QELIModelEvents_var(f)->GetDispatcher(), Impl(f));
  EXPECT_EQ(QELIModelEvents_var(t.drawing)->GetDispatcher(), Impl(t.drawing));
}

TEST(QELNotifications, AttributeChangesNameTheirInterfaceAndAreModifyKinds) {
  auto* object = new QELBaseUnknown;
  auto* path = new QELPathElement;
  auto* attribut = new QELModifyAttribut(object, object, IID_QELIModelEvents, 0, path);
  QELNotification* shown = new QELModifyShowAttribut(object);
  QELNotification* volatileChange = new QELModifyVolatileGAttr(object);
  QELNotification* plain = new QELModify(object);
  QELNotification* clone = attribut->Clone();
  attribut->Release();
  auto* copy = dynamic_cast<QELModifyAttribut*>(clone);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetObject(), object);
  EXPECT_EQ(copy->GetInterface(), object);
  EXPECT_EQ(copy->GetInterfaceId(), IID_QELIModelEvents);
  EXPECT_EQ(copy->GetAttributeKind(), 0);
  EXPECT_EQ(copy->GetPathElement(), path);
  EXPECT_EQ(plain->IsAKindOf("QELModify"), 1);
  EXPECT_EQ(static_cast<QELModify*>(plain)->GetInterfaceId(), IID());  // none named
  struct Kind {
    QELNotification* notification;
    const char* name;
    int attribut, show, volatileKind;
  };
  for (const Kind& k : {Kind{clone, "QELModifyAttribut", 1, 0, 0}, Kind{shown, "QELModifyShowAttribut", 0, 1, 0},
                        Kind{volatileChange, "QELModifyVolatileGAttr", 0, 0, 1}, Kind{plain, "QELModify", 0, 0, 0}}) {
    EXPECT_STREQ(k.notification->GetNotificationName(), k.name);
    EXPECT_EQ(k.notification->IsAKindOf("QELModify"), 1) << k.name;
    EXPECT_EQ(k.notification->IsAKindOf("QELModifyAttribut"), k.attribut) << k.name;
    EXPECT_EQ(k.notification->IsAKindOf("QELModifyShowAttribut"), k.show) << k.name;
    EXPECT_EQ(k.notification->IsAKindOf("QELModifyVolatileGAttr"), k.volatileKind) << k.name;
  }
  for (QELNotification* n : {clone, shown, volatileChange, plain}) n->Release();
  EXPECT_EQ(path->GetRefCount(), 1u);
  path->Release();
  object->Release();
}

}  // namespace
