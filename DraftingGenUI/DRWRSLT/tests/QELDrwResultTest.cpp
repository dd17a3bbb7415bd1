// The result of a view: the first build makes and hangs the generative feature under
// the view (with its mapping table under "DRW4_OVER"), later builds reuse it, and every
// request goes on to the feature's own result.
#include <gtest/gtest.h>

#include "QELContainer.h"
#include "QELEarlyGenItemTestSupport.h"
#include "QELEventSubscriber.h"
#include "QELGenDrwTestView.h"
#include "QELIDrwHLREltFactory.h"
#include "QELIDrwResult.h"
#include "QELIDrwSubscriber.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELNotification.h"
#include "QELSpecObject.h"

namespace {

QELBaseUnknown* Impl(QELBaseUnknown* object) { return object ? object->GetImpl() : nullptr; }

// The feature held by the named single attribute; empty when it holds none.
QELISpecObject_var Held(const QELBaseUnknown_var& feature, const char* name) {
  QELISpecAttrAccess_var access(feature);
  QELISpecAttrKey_var key(access ? access->GetAttrKey(name) : nullptr, QELAdopt);
  if (!key || !access->HasValue(key, 0)) return {};
  return QELISpecObject_var(access->GetSpecObject(key, 0), QELAdopt);
}

// The features of that late type in the view's container.
int Count(const QELGenDrwTestView& view, const char* type) {
  int count = 0;
  for (QELBaseUnknown* member : QELContainer::FromObject(view.Container())->Members())
    if (QELSpecObject* feature = QELSpecObject::FromObject(member);
        feature && feature->Type() == type)
      ++count;
  return count;
}

// Counts the builds of the generative feature's own result, by its entry trace.
class ResultBuilds : public GenDrwTraceCapture {
 public:
  ResultBuilds() : GenDrwTraceCapture("DRWRSLT", 1) {}
  int Count() const { return GenDrwTraceCapture::Count("[DRWRSLT] QELDrwViewResult::Build\n"); }
};

class CreationListener : public QELEventSubscriber {
 public:
  void Heard(QELBaseUnknown*, QELNotification* notification, void*, QELCallback) {
    if (auto* created = dynamic_cast<QELCreate*>(notification)) made = Impl(created->GetObject());
  }
  QELBaseUnknown* made = nullptr;
};

}  // namespace

TEST(DrwResult, FirstBuildMakesTheGenerativeFeatureAndLaterBuildsReuseIt) {
  ::unsetenv("DRW4_OVER");
  QELGenDrwTestView view(QELGenDrwTestView::Start::NotGenerated);
  QELIDrwResult_var result(view.View());
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->GetResult());
  EXPECT_FALSE(result->HasGeneratedGeometry());
  QELBaseUnknown_var holder(new CreationListener, QELAdopt);
  auto* listener = static_cast<CreationListener*>(static_cast<QELBaseUnknown*>(holder));
  listener->AddCallback(view.View(), "QELCreate",
                        static_cast<QELCallbackMethod>(&CreationListener::Heard));

  ResultBuilds builds;
  QELBaseUnknown_var built = result->Build();
  QELISpecObject_var generated = Held(view.View(), "HlrViewattr");
  ASSERT_TRUE(generated);
  // What the feature's own build answers: nothing for a view without a 3D document.
  EXPECT_EQ(Impl(built), Impl(QELIDrwResult_var(generated)->Build()));
  EXPECT_EQ(builds.Count(), 2);
  EXPECT_STREQ(generated->GetType().ConvertToChar(), "HlrViewFeat");
  QELISpecObject_var father(generated->GetFather(), QELAdopt);
  EXPECT_EQ(Impl(father), Impl(view.View()));
  EXPECT_EQ(listener->made, Impl(generated));
  EXPECT_FALSE(Held(generated, "GMETable"));  // no mapping table without "DRW4_OVER"

  listener->made = nullptr;
  result->Build();
  EXPECT_EQ(Impl(Held(view.View(), "HlrViewattr")), Impl(generated));
  EXPECT_EQ(builds.Count(), 3);
  EXPECT_EQ(Count(view, "HlrViewFeat"), 1);
  EXPECT_EQ(listener->made, nullptr);

  // The requests go on to the feature's result.
  EXPECT_EQ(Impl(result->GetResult()), Impl(generated));
  EXPECT_FALSE(result->HasGeneratedGeometry());
  QELIDrwHLREltFactory_var(generated)->CreateEmptyDrawEdge(view.View());
  EXPECT_TRUE(result->HasGeneratedGeometry());
}

TEST(DrwResult, UnderTheSwitchTheFirstBuildGivesTheFeatureAListeningMappingTable) {
  GenItemEnvSwitch over("DRW4_OVER");
  QELGenDrwTestView view(QELGenDrwTestView::Start::NotGenerated);
  QELIDrwResult_var result(view.View());
  result->Build();
  QELISpecObject_var generated = Held(view.View(), "HlrViewattr");
  ASSERT_TRUE(generated);
  QELISpecObject_var table = Held(generated, "GMETable");
  ASSERT_TRUE(table);
  EXPECT_STREQ(table->GetType().ConvertToChar(), "GenItemMappingTable");
  QELIDrwSubscriber_var subscriber(table);
  ASSERT_TRUE(subscriber);
  EXPECT_TRUE(subscriber->IsConnected());

  // A table that stopped listening listens again after the next build, which makes no
  // other table.
  subscriber->RemoveConnection();
  ASSERT_FALSE(subscriber->IsConnected());
  result->Build();
  EXPECT_TRUE(subscriber->IsConnected());
  EXPECT_EQ(Impl(Held(generated, "GMETable")), Impl(table));
  EXPECT_EQ(Count(view, "GenItemMappingTable"), 1);
  subscriber->RemoveConnection();
}

TEST(DrwResult, AViewWithItsFeatureBuildsThatOne) {
  ::unsetenv("DRW4_OVER");
  QELGenDrwTestView view;
  QELIDrwResult_var result(view.View());
  ResultBuilds builds;
  EXPECT_EQ(Impl(result->Build()), Impl(QELIDrwResult_var(view.GeneratedFeature())->Build()));
  EXPECT_EQ(builds.Count(), 2);
  EXPECT_EQ(Count(view, "HlrViewFeat"), 1);
  result->SetBuildFlag();  // read by nobody: the view's result stays as it was
  EXPECT_EQ(Impl(result->GetResult()), Impl(view.GeneratedFeature()));
}
