// A feature relaying the events of the features its attributes hold.
#include <gtest/gtest.h>

#include "QELISpecEvents.h"
#include "QELObjectModelTestObjects.h"

namespace {

// Each test gets a fresh document `t`, a heap-allocated recorder and a feature "Holder" of type
// OMTestItem whose attributes the tests connect for relaying.
class QELSpecEventsTest : public ::testing::Test {
 protected:
  // The recorder was made with `new` and is given up through `Release` instead of `delete`,
  // dropping the reference that `new` took.
  ~QELSpecEventsTest() override { recorder->Release(); }
  // What the holder's subscribers heard of changes of other features.
  int RelayedChanges() const {
    // Only QELModify notifications about some other object count. Holder's own modifications are
    // left out, such as the one that may follow re-pointing "Link" at second, so that change adds
    // nothing.
    int count = 0;
    for (const auto& r : recorder->received)
      if (r.notification == "QELModify" && r.object != Impl(holder)) ++count;
    return count;
  }
  // Features are compared through their implementation objects rather than their handles, and a
  // null handle yields nullptr.
  static QELBaseUnknown* Impl(const QELISpecObject_var& f) { return f ? f->GetImpl() : nullptr; }
  void Touch(const QELISpecObject_var& feature, int value) {
    // Each write of the integer "Count" is one change of that feature, so each call can add at
    // most one relayed change.
    QELISpecAttrAccess_var(feature)->SetInteger(OMKey(feature, "Count"), value, 0);
  }
  OMTestDocument t;
  OMTestRecorder* recorder = new OMTestRecorder;
  QELISpecObject_var holder = OMInstance(t.drawing, "OMTestItem", "Holder");
};

TEST_F(QELSpecEventsTest, HeldFeatureChangeReachesTheHolderAndFollowsTheAttribute) {
  QELISpecObject_var first = OMInstance(t.drawing, "OMTestItem", "First");
  QELISpecObject_var second = OMInstance(t.drawing, "OMTestItem", "Second");
  QELISpecAttrAccess_var access(holder);
  access->SetSpecObject(OMKey(holder, "Link"), first, 0);
  recorder->AddCallback(holder, "QELModify", OMTestRecorder::Method(), nullptr);

  Touch(first, 1);
  EXPECT_EQ(RelayedChanges(), 0) << "nothing relayed before the connection";

  // The holder itself answers QELISpecEvents, which the following assertion checks before any
  // connection is tried.
  QELISpecEvents_var events(holder);
  ASSERT_TRUE(events);
  ASSERT_EQ(events->ConnectToAttribute(OMKey(holder, "Link")), S_OK);
  EXPECT_EQ(events->IsConnectedToAttribute(OMKey(holder, "Link")), 1);
  Touch(first, 2);
  EXPECT_EQ(RelayedChanges(), 1);

  // The attribute takes another feature: the new one is relayed, the old one no longer.
  access->SetSpecObject(OMKey(holder, "Link"), second, 0);
  // Here the count goes from 1 to 2. first is no longer held, so touching it adds nothing, while
  // the touch of second adds one.
  Touch(first, 3);
  Touch(second, 3);
  EXPECT_EQ(RelayedChanges(), 2);

  ASSERT_EQ(events->DeconnectFromAttribute(OMKey(holder, "Link")), S_OK);
  Touch(second, 4);
  EXPECT_EQ(RelayedChanges(), 2);
  // The attribute is no longer connected after the first disconnection, so a second one fails with
  // E_FAIL.
  EXPECT_EQ(events->DeconnectFromAttribute(OMKey(holder, "Link")), E_FAIL);
}

TEST_F(QELSpecEventsTest, AttributeEmptyAtConnectionRelaysWhatItTakesLater) {
  QELISpecEvents_var events(holder);
  // "Children" holds no feature yet, and the connection still succeeds. The feature the attribute
  // takes later is relayed without reconnecting.
  ASSERT_EQ(events->ConnectToAttribute(OMKey(holder, "Children")), S_OK);
  recorder->AddCallback(holder, "QELModify", OMTestRecorder::Method(), nullptr);
  QELISpecObject_var child = OMInstance(t.drawing, "OMTestItem", "Child");
  QELISpecAttrAccess_var(holder)->SetSpecObject(OMKey(holder, "Children"), child, 0);
  Touch(child, 5);
  EXPECT_EQ(RelayedChanges(), 1);
}

TEST_F(QELSpecEventsTest, RefusesAttributesThatHoldNoFeatures) {
  QELISpecEvents_var events(holder);
  // "Count" holds an integer, not a feature, so connecting to it is refused. A null key is refused
  // the same way.
  EXPECT_EQ(events->ConnectToAttribute(OMKey(holder, "Count")), E_INVALIDARG);
  EXPECT_EQ(events->ConnectToAttribute(nullptr), E_INVALIDARG);
  EXPECT_EQ(events->IsConnectedToAttribute(OMKey(holder, "Count")), 0);
}

TEST_F(QELSpecEventsTest, RemovedHolderLetsItsRelayedFeatureGo) {
  QELISpecObject_var held = OMInstance(t.drawing, "OMTestItem", "Held");
  QELISpecAttrAccess_var(holder)->SetSpecObject(OMKey(holder, "Link"), held, 0);
  ASSERT_EQ(QELISpecEvents_var(holder)->ConnectToAttribute(OMKey(holder, "Link")), S_OK);
  // After the holder is removed and the fixture's handle is dropped, a change of the held feature
  // must still succeed. Reading back 1 shows the write took effect.
  LifeCycleObject_var(holder)->remove(0);
  holder = QELISpecObject_var();
  Touch(held, 1);  // reaches no removed feature
  EXPECT_EQ(QELISpecAttrAccess_var(held)->GetInteger(OMKey(held, "Count"), 0), 1);
}

}  // namespace
