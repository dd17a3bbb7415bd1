// The creation protocol every factory follows: the start-up found once, instances from
// the drawing's default or from the start-up, and the five placement steps.
#include <sstream>

#include "QELDocument.h"
#include "QELDrwAxisLineFactory.h"
#include "QELDrwFactoryTest.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwGDTFactory.h"
#include "QELDrwDressUpTextFactory.h"
#include "QELIDrwDefault.h"
#include "QELILayer.h"
#include "QELILayersAndFilters.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIWskParmFactory.h"
#include "QELTrace.h"

namespace {

using namespace drw_fact_test;

// A factory of leaders (which lie on no layer) that records the steps it runs.
class RecordingFactory : public QELDrwGenericFactory {
 public:
  using QELDrwGenericFactory::QELDrwGenericFactory;
  // This counts start-up lookups. The five-instance checks show the factory asks only once, so the
  // count stays 1.
  QELISpecObject_var GetStartup() override {
    ++lookups;
    return FindStartUp(DfDrwLeader);
  }
  // The step is recorded and answers styleResult, letting a test make the first step fail.
  HRESULT ApplyStyle(const QELISpecObject_var&) override {
    steps.push_back("ApplyStyle");
    return styleResult;
  }
  HRESULT SetLayer(const QELISpecObject_var& instance) override {
    steps.push_back("SetLayer");
    // The base step fails here because a leader lies on no layer, and the five-steps test counts
    // on that failure.
    return QELDrwGenericFactory::SetLayer(instance);
  }
  HRESULT Aggregate(const QELISpecObject_var& instance) override {
    steps.push_back("Aggregate");
    // Adding the instance through the context view makes the view's dress-up its father.
    QELIView_var(GetContext())->AddText(instance);
    return S_OK;
  }
  HRESULT ManageModelEvents(const QELISpecObject_var& instance) override {
    steps.push_back("ManageModelEvents");
    return QELDrwGenericFactory::ManageModelEvents(instance);
  }
  HRESULT AddCAllbacks(const QELISpecObject_var& instance) override {
    steps.push_back("AddCAllbacks");
    return QELDrwGenericFactory::AddCAllbacks(instance);
  }
  int lookups = 0;
  HRESULT styleResult = S_OK;
  // These are the names of the placement steps, in the order SetInContext called them.
  std::vector<std::string> steps;
};

using GenericFactoryTest = DrwFactoryTest;

// The test runs once with a passing style step and once with a failing one. SetInContext calls all
// five steps either way and ORs their codes, so rc is the style code OR the layer step's E_FAIL.
TEST_F(GenericFactoryTest, PlacementRunsTheFiveStepsInOrderWhateverEachAnswers) {
  const std::vector<std::string> order{"ApplyStyle", "SetLayer", "Aggregate", "ManageModelEvents",
                                       "AddCAllbacks"};
  for (HRESULT style : {S_OK, E_INVALIDARG}) {
    RecordingFactory factory{QELBaseUnknown_var(view)};
    factory.styleResult = style;
    QELISpecObject_var leader;
    bool isDefault = true;
    ASSERT_EQ(factory.GetInstance(leader, isDefault), S_OK);
    DrwFactTestListener listener;
    // Listening starts after GetInstance, so the one QELCreate heard comes from placement.
    listener.Listen(dressUp, "QELCreate");

    HRESULT rc = factory.SetInContext(leader);

    EXPECT_EQ(factory.steps, order);
    // The leader lies on no layer: that step alone fails, and the others still ran.
    EXPECT_EQ(rc, style | E_FAIL);
    QELISpecObject_var father(leader->GetFather(), QELAdopt);
    EXPECT_EQ(Impl(father), Impl(dressUp)) << "aggregated";
    EXPECT_EQ(listener.heard,
              (std::vector<DrwFactTestListener::Heard>{{"QELCreate", Impl(leader)}}));
  }
}

// The factory keeps the start-up it found. Three instances cost one lookup, including one made
// after the context changes to the container. Each instance is a distinct leader in the container.
TEST_F(GenericFactoryTest, StartUpIsLookedUpOnceForEveryInstance) {
  RecordingFactory factory{QELBaseUnknown_var(view)};
  QELISpecObject_var first, second, third;
  bool isDefault = true;
  ASSERT_EQ(factory.GetInstance(first, isDefault), S_OK);
  EXPECT_FALSE(isDefault);
  ASSERT_EQ(factory.GetInstance(second, isDefault), S_OK);
  factory.SetContext(QELBaseUnknown_var(container));
  ASSERT_EQ(factory.GetInstance(third, isDefault), S_OK);
  EXPECT_EQ(factory.lookups, 1);
  EXPECT_NE(Impl(first), Impl(second));
  for (const QELISpecObject_var& leader : {first, second, third}) {
    EXPECT_EQ(leader->GetType(), DfDrwLeader);
    EXPECT_EQ(Impl(QELIContainer_var(leader->GetFeatContainer(), QELAdopt)), Impl(container));
  }
}

// Before any default exists, the instance is the bare start-up and isDefault becomes false. Once
// an axis line is made the drawing's default, the next instance is copied from it and isDefault is
// true.
TEST_F(GenericFactoryTest, AnInstanceCopiedFromTheDrawingsDefaultSaysSo) {
  QELDrwAxisLineFactory factory{QELBaseUnknown_var(view)};
  QELISpecObject_var line;
  bool isDefault = true;
  ASSERT_EQ(factory.GetInstance(line, isDefault), S_OK);
  EXPECT_FALSE(isDefault) << "no default yet: the bare start-up";

  QELIDrwDefault_var(Make(DfDrwAxisLine))->SetAsDefaultFeature("");
  ASSERT_EQ(factory.GetInstance(line, isDefault), S_OK);
  EXPECT_TRUE(isDefault);
  EXPECT_EQ(line->GetType(), DfDrwAxisLine);
  EXPECT_EQ(Impl(QELIContainer_var(line->GetFeatContainer(), QELAdopt)), Impl(container));
}

TEST_F(GenericFactoryTest, NewFeaturesGoIntoTheContainerOfTheContext) {
  QELNotification* notAContainer = new QELNotification;
  struct Case {
    const char* name;
    QELBaseUnknown_var context;
    QELBaseUnknown* expected;
  } cases[] = {{"no context", {}, nullptr},
               {"a feature: its container", QELBaseUnknown_var(view), Impl(container)},
               {"a container: itself", QELBaseUnknown_var(container), Impl(container)},
               {"neither", QELBaseUnknown_var(notAContainer), nullptr}};
  notAContainer->Release();
  for (const Case& c : cases) {
    // Each factory resolves its container from the context alone. A feature gives its container, a
    // container gives itself, and anything else or nothing gives null.
    QELDrwGDTFactory factory(c.context);
    EXPECT_EQ(Impl(factory.GetContextContainer()), c.expected) << c.name;
  }
}

TEST_F(GenericFactoryTest, WithoutTheStartUpNothingIsMade) {
  QELDrwGDTFactory factory;  // no context: no catalog to find the start-up in
  QELISpecObject_var instance;
  bool isDefault = true;
  // Failing also resets isDefault to false and leaves the instance null.
  EXPECT_EQ(factory.GetInstance(instance, isDefault), E_FAIL);
  EXPECT_FALSE(instance);
  EXPECT_FALSE(isDefault);

  std::ostringstream out;
  QELTrace::SetSink(&out);
  // Level 1 captures each Create call's entry line and its failed start-up line. The sink and
  // enabling are reset before the check, so later tests trace nothing here.
  QELTrace::Enable("DRWFACT", 1);
  EXPECT_FALSE(factory.CreateSubText());
  EXPECT_FALSE(factory.CreateTextStyle());
  EXPECT_FALSE(factory.CreateFrame());
  EXPECT_FALSE(factory.CreateLeader(1, 0., 0., 0));
  QELTrace::SetSink(nullptr);
  QELTrace::ResetEnabling();
  EXPECT_EQ(out.str(),
            "[DRWFACT] QELTextFactory::CreateSubText\n"
            "[DRWFACT] --CreateSubText FindStartUp KO >  \n"
            "[DRWFACT] QELTextFactory::CreateTextStyle\n"
            "[DRWFACT] --CreateDrwTextStyle FindStartUp KO >  \n"
            "[DRWFACT] QELTextFactory::CreateFrame\n"
            "[DRWFACT] --CreateFrame FindStartUp KO >  \n"
            "[DRWFACT] QELDrwGeneralTextFactory::CreateLeader\n"
            "[DRWFACT] --CreateLeader FindStartUp KO >  \n");
}

// SetLayer reads the current layer, 5, from the context's document. A factory without context has
// no document, so it returns E_FAIL and leaves the layer at 5.
TEST_F(GenericFactoryTest, LayerStepPutsTheInstanceOnTheDocumentsCurrentLayer) {
  QELILayersAndFilters_var layers(static_cast<QELBaseUnknown*>(drawing.Document()));
  ASSERT_TRUE(layers);
  ASSERT_EQ(layers->SetCurrentLayer(5), S_OK);
  QELDrwDressUpTextFactory factory{QELBaseUnknown_var(view)};
  QELISpecObject_var text;
  bool isDefault = false;
  ASSERT_EQ(factory.GetInstance(text, isDefault), S_OK);
  EXPECT_EQ(factory.SetLayer(text), S_OK);
  EXPECT_EQ(QELILayer_var(text)->GetLayer(), 5);

  QELDrwDressUpTextFactory outside;  // no context: no document to ask
  EXPECT_EQ(outside.SetLayer(text), E_FAIL);
  EXPECT_EQ(QELILayer_var(text)->GetLayer(), 5);
}

// ManageModelEvents connects the annotation, so its changes reach the view as QELModify. It
// announces creation only once JeleElderElt links the annotation to an entity.
TEST_F(GenericFactoryTest, AnnotationIsAnnouncedOnlyOnceLinkedToItsElderEntity) {
  QELDrwGDTFactory factory{QELBaseUnknown_var(view)};
  QELISpecObject_var frame;
  bool isDefault = false;
  ASSERT_EQ(factory.GetInstance(frame, isDefault), S_OK);
  ASSERT_EQ(factory.Aggregate(frame), S_OK);
  DrwFactTestListener listener;
  listener.Listen(dressUp, "QELNotification");

  EXPECT_EQ(factory.ManageModelEvents(frame), S_OK);
  EXPECT_TRUE(listener.heard.empty()) << "not linked: no creation event";
  SetReal(frame, "AnnAngle", 1.);
  EXPECT_EQ(listener.heard, (std::vector<DrwFactTestListener::Heard>{{"QELModify", Impl(frame)}}))
      << "but connected: its changes reach the view";

  listener.heard.clear();
  QELISpecAttrAccess_var access(frame);
  QELISpecAttrKey_var link(access->GetAttrKey("JeleElderElt"), QELAdopt);
  QELIWskParm_var entity = QELIWskParmFactory_var(container)->CreateString("Entity", "E");
  ASSERT_EQ(access->SetExternalObject(link, entity, 0), S_OK);
  // The list is cleared again after the link is set, so only what ManageModelEvents emits is
  // compared.
  listener.heard.clear();
  EXPECT_EQ(factory.ManageModelEvents(frame), S_OK);
  EXPECT_EQ(listener.heard, (std::vector<DrwFactTestListener::Heard>{{"QELCreate", Impl(frame)}}));
}

}  // namespace
