/*
 * Checks the drafting model notifications: each of the six, dispatched through the model events
 * hub, reaches subscribers of its own class and of QELModify, but no sibling and not QELCreate. It
 * also checks each one's class name, kind lineage, object, kind value and clone, and that the info
 * object passed in gets no reference. Only QELModifyPositionMatrix and QELModifyWithInfo have a
 * metaclass of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QELCallbackManager.h"
#include "QELDrwModelNotifications.h"
#include "QELEventSubscriber.h"

namespace {

// The subscribed and dispatched class names; each must match a branch of MakeNotification, and the
// test also checks every name against every other as a sibling.
const char* const DrwNames[] = {"QELModifyPositionMatrix", "QELModifyStatus", "QELModifyViewFrameStatus",
                                "QELModifyFormat", "QELModifyViewUpdate", "QELModifyWithInfo"};

// Any name not matched by the earlier branches, QELModifyWithInfo included, falls through to a
// QELModifyWithInfo carrying info. The caller releases the result.
QELNotification* MakeNotification(const std::string& name, QELBaseUnknown* object, QELBaseUnknown* info) {
  if (name == "QELModifyPositionMatrix") return new QELModifyPositionMatrix(object);
  if (name == "QELModifyStatus") return new QELModifyStatus(object);
  if (name == "QELModifyViewFrameStatus") return new QELModifyViewFrameStatus(object);
  if (name == "QELModifyFormat") return new QELModifyFormat(object);
  if (name == "QELModifyViewUpdate") return new QELModifyViewUpdate(object);
  return new QELModifyWithInfo(object, info);
}

class DrwNtfListener : public QELEventSubscriber {
 public:
  // Pairs the class name given as callback data at subscription with the class the notification
  // reports, so each entry shows which subscription fired and for what.
  void Heard(QELBaseUnknown*, QELNotification* notification, void* data, QELCallback) {
    heard.push_back({static_cast<const char*>(data), notification->IsA()});
  }
  std::vector<std::pair<std::string, std::string>> heard;  // (subscribed class, class heard)
};

}  // namespace

TEST(DrwModelNotifications, EachReachesItsOwnSubscribersAndThoseOfModifyOnly) {
  QELBaseUnknown_var publisher(new QELBaseUnknown, QELAdopt);
  QELBaseUnknown_var info(new QELBaseUnknown, QELAdopt);
  QELBaseUnknown_var listenerHolder(new DrwNtfListener, QELAdopt);
  auto* listener = static_cast<DrwNtfListener*>(static_cast<QELBaseUnknown*>(listenerHolder));
  for (const char* name : DrwNames)
    listener->AddCallback(publisher, name, static_cast<QELCallbackMethod>(&DrwNtfListener::Heard),
                          const_cast<char*>(name));
  // This subscription on the common base shows that each drawing notification also reaches
  // QELModify's subscribers; the QELCreate one below must never fire.
  listener->AddCallback(publisher, "QELModify", static_cast<QELCallbackMethod>(&DrwNtfListener::Heard),
                        const_cast<char*>("QELModify"));
  listener->AddCallback(publisher, "QELCreate", static_cast<QELCallbackMethod>(&DrwNtfListener::Heard),
                        const_cast<char*>("QELCreate"));

  for (const char* name : DrwNames) {
    SCOPED_TRACE(name);
    listener->heard.clear();
    QELNotification* notification = MakeNotification(name, publisher, info);
    EXPECT_EQ(QELModelEventsHub::Dispatch(publisher, notification), S_OK);
    // Exactly two entries, its own class first and QELModify second; a sibling's or QELCreate's
    // subscriber firing would raise the count.
    ASSERT_EQ(listener->heard.size(), 2u);
    EXPECT_EQ(listener->heard[0], std::make_pair(std::string(name), std::string(name)));
    EXPECT_EQ(listener->heard[1], std::make_pair(std::string("QELModify"), std::string(name)));

    EXPECT_STREQ(notification->IsA(), name);
    EXPECT_TRUE(notification->IsAKindOf(name));
    EXPECT_TRUE(notification->IsAKindOf("QELModify"));
    EXPECT_TRUE(notification->IsAKindOf("QELNotification"));
    EXPECT_FALSE(notification->IsAKindOf(nullptr));
    EXPECT_FALSE(notification->IsAKindOf("QELCreate"));
    for (const char* other : DrwNames)
      if (std::string(other) != name) {
        EXPECT_FALSE(notification->IsAKindOf(other)) << other;
      }

    auto* modify = static_cast<QELModify*>(notification);
    EXPECT_EQ(modify->GetObject(), static_cast<QELBaseUnknown*>(publisher));
    // All six report kind 1 and the dispatching publisher as their object.
    EXPECT_EQ(modify->GetKind(), 1);

    // A clone is of the same class, for the same object, and outlives the original.
    QELModelNotification* clone = notification->Clone();
    // The original is released before the clone is read, so a clone that still depended on it
    // would fail here.
    notification->Release();
    ASSERT_NE(clone, nullptr);
    EXPECT_STREQ(clone->IsA(), name);
    EXPECT_EQ(static_cast<QELModify*>(clone)->GetObject(), static_cast<QELBaseUnknown*>(publisher));
    clone->Release();
  }
}

TEST(DrwModelNotifications, WithInfoCarriesItsInfoWithoutHoldingIt) {
  QELBaseUnknown_var object(new QELBaseUnknown, QELAdopt);
  auto* info = new QELBaseUnknown;
  auto* notification = new QELModifyWithInfo(object, info);
  EXPECT_EQ(notification->GetInfo(), info);
  auto* clone = static_cast<QELModifyWithInfo*>(notification->Clone());
  EXPECT_EQ(clone->GetInfo(), info);
  notification->Release();
  clone->Release();
  // The info starts with one reference; if either notification had kept one, this Release would
  // not return 0.
  EXPECT_EQ(info->Release(), 0u);  // no notification took a reference on it
}

TEST(DrwModelNotifications, TwoClassesHaveTheirOwnMetaclass) {
  for (QELMetaClass* meta : {QELModifyPositionMatrix::MetaObject(), QELModifyWithInfo::MetaObject()}) {
    SCOPED_TRACE(meta->IsA());
    EXPECT_EQ(meta->GetKind(), QELClassKind::Implementation);
    EXPECT_EQ(meta->GetBase(), QELModify::MetaObject());
    EXPECT_STREQ(meta->GetFrameworkName(), "DraftingFeature");
    EXPECT_STREQ(meta->GetLateType(), "");  // "QELNull": no late type
  }
  EXPECT_STREQ(QELModifyPositionMatrix::ClassName(), "QELModifyPositionMatrix");
  EXPECT_STREQ(QELModifyWithInfo::ClassName(), "QELModifyWithInfo");
  // The four others have no metaclass of their own: they only answer their name.
  QELBaseUnknown_var object(new QELBaseUnknown, QELAdopt);
  QELNotification* status = new QELModifyStatus(object);
  // QELModifyStatus answers QELModify's metaclass, yet IsA still gives its own name.
  EXPECT_EQ(status->GetMetaObject(), QELModify::MetaObject());
  EXPECT_STREQ(status->IsA(), "QELModifyStatus");
  status->Release();
}
