// The generative view feature: its build marks a failed generation and clears the mark
// at the next good one, hands the new items to the mapping table and tells the model;
// its update is only the system's while it runs (a user deletion is told outside it);
// its up-to-date test follows the model's stamp; its status and transformation entries.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELDraftingBox2D.h"
#include "QELDraftingBox3D.h"
#include "QELDrwError.h"
#include "QELDrwInstanciate.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwTestMaterialPart.h"
#include "QELEarlyGenItemTestSupport.h"
#include "QELEventSubscriber.h"
#include "QELGenItemMappingTable.h"
#include "QELHlrView.h"
#include "QELICatalogManager.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrawItem.h"
#include "QELIDrawShape.h"
#include "QELIDrwFactory.h"
#include "QELIDrwHLREltFactory.h"
#include "QELIDrwHatchingPattern.h"
#include "QELIDrwResult.h"
#include "QELIDrwSubscriber.h"
#include "QELIHlrView.h"
#include "QELIModelEvents.h"
#include "QELIProperty.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELNotification.h"
#include "QELPCurve.h"
#include "QELPartFeatureDocument.h"
#include "QELProductDocument.h"
#include "QELTie.h"
#include "TIE_QELIDrwResult.h"

// The view result of the test type "HlrViewTestFeat" (a kind of "HlrViewFeat", so the
// generative feature serves it): it does what the test scripted, making its item
// through the feature's element factory as the generation does.
class ScriptedResult : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // What it does at its next build.
  enum class Outcome { Nothing, OneItem, PlatformError, OtherError, DeleteItsItem };
  static Outcome next;
  // The provenance of the item it makes.
  static QELListPtr<QELFace> faces;
  static QELBody_var body;
  static QELIProduct_var product;

  QELBaseUnknown_var Build();
  QELBaseUnknown_var GetResult() { return QELBaseUnknown_var(GetImpl()); }
  bool HasGeneratedGeometry() { return false; }
  void SetBuildFlag() {}
};
ScriptedResult::Outcome ScriptedResult::next = Outcome::Nothing;
QELListPtr<QELFace> ScriptedResult::faces;
QELBody_var ScriptedResult::body;
QELIProduct_var ScriptedResult::product;

QEL_IMPLEMENT_CLASS(ScriptedResult, QELBaseUnknown, DataExtension, "DraftingGenUITests",
                    "HlrViewTestFeat")
QEL_TIE(QELIDrwResult, ScriptedResult, 5);

QELBaseUnknown_var ScriptedResult::Build() {
  QELISpecObject_var feature(GetImpl());
  switch (next) {
    case Outcome::Nothing:
      return {};
    case Outcome::PlatformError:
      (new QELDrwError("coucou", "QELDrwError", DRW_THROW))->Throw(__FILE__, __LINE__, nullptr);
      return {};
    case Outcome::OtherError:
      throw std::runtime_error("not a platform error");
    case Outcome::OneItem:
    case Outcome::DeleteItsItem:
      break;
  }
  QELIDrawItem_var item = QELIDrwHLREltFactory_var(feature)->CreateEmptyDrawEdge(QELIView_var());
  item->SetProvFaces(faces);
  item->SetBody(body);
  item->SetProduct(product);
  if (next == Outcome::DeleteItsItem) feature->Remove(QELISpecObject_var(item));
  return QELBaseUnknown_var(GetImpl());
}

namespace {

using Outcome = ScriptedResult::Outcome;

const char TestCatalog[] = "HlrViewTestCatalog.feat";

void DefineCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("HlrViewTestFeat", "HlrViewFeat")
      .AddAttribute("GeneratedGeometry", QELAttrKind::List, QELAttrKind::Component)
      .AddAttribute("GMETable", QELAttrKind::Component)
      .AddAttribute("TransfoList", QELAttrKind::List, QELAttrKind::SpecObject)
      .AddAttribute("ProductList", QELAttrKind::List, QELAttrKind::SpecObject);
}
const bool registered = (QELCatalogRegistry::Register(TestCatalog, &DefineCatalog), true);

QELHlrView* Generative(const QELBaseUnknown_var& feature) {
  return QELSpecObjectExt::ExtensionOf<QELHlrView>(feature, IID_QELIHlrView);
}

int ListSize(const QELBaseUnknown_var& feature, const char* name) {
  QELISpecAttrAccess_var access(feature);
  QELISpecAttrKey_var key(access->GetAttrKey(name), QELAdopt);
  return key ? access->GetListSize(key) : -1;
}

bool HasAttribute(const QELBaseUnknown_var& feature, const char* name) {
  QELISpecAttrAccess_var access(feature);
  return QELISpecAttrKey_var(access->GetAttrKey(name), QELAdopt) != nullptr;
}

// Counts the notifications of one class that reach the object.
class Listener : public QELEventSubscriber {
 public:
  void Heard(QELBaseUnknown*, QELNotification*, void*, QELCallback) { ++heard; }
  int heard = 0;
};

class Heard {
 public:
  Heard(QELBaseUnknown* object, const char* notification)
      : _holder(new Listener, QELAdopt),
        _listener(static_cast<Listener*>(static_cast<QELBaseUnknown*>(_holder))) {
    _listener->AddCallback(object, notification, static_cast<QELCallbackMethod>(&Listener::Heard));
  }
  int Count() const { return _listener->heard; }

 private:
  QELBaseUnknown_var _holder;
  Listener* _listener;
};

// The test view whose generative feature is of the scripted type.
class HlrViewBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("DRW4_OVER");
    ScriptedResult::next = Outcome::Nothing;
    Forget();
    QELICatalogManager_var manager(view.Sample().Container());
    void* catalog = nullptr;
    ASSERT_TRUE(manager && SUCCEEDED(manager->LoadCatalog(TestCatalog, "QELIContainer", &catalog)));
    static_cast<QELBaseUnknown*>(catalog)->Release();
    void* found = nullptr;
    ASSERT_EQ(QELFindStartUp("QELISpecObject", QELUnicodeString("HlrViewTestFeat"),
                             QELUnicodeString(), view.Container(), &found),
              S_OK);
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    feature =
        QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), view.Container(), 0), QELAdopt);
    ASSERT_TRUE(feature);
    QELISpecAttrAccess_var access(view.View());
    QELISpecAttrKey_var key(access->GetAttrKey("HlrViewattr"), QELAdopt);
    ASSERT_EQ(access->SetSpecObject(key, feature, 0), S_OK);
    hlr = QELIHlrView_var(feature);
    ASSERT_TRUE(hlr && Generative(feature));
  }
  void TearDown() override {
    ::unsetenv("DRW4_OVER");
    Forget();
  }
  static void Forget() {
    ScriptedResult::faces = QELListPtr<QELFace>();
    ScriptedResult::body = QELBody_var();
    ScriptedResult::product = QELIProduct_var();
  }

  // An update that has to build (the feature is not up to date).
  void Rebuild(Outcome outcome) {
    ScriptedResult::next = outcome;
    feature->SetUpToDate(0);
    feature->Update();
  }
  QELIDrawItem_var NewItem() {
    return QELIDrwHLREltFactory_var(feature)->CreateEmptyDrawEdge(QELIView_var());
  }

  QELGenDrwTestView view;
  QELISpecObject_var feature;
  QELIHlrView_var hlr;
};

}  // namespace

TEST(HlrView, WithoutFatherTheBuildAnswersOneAndChangesNothing) {
  QELGenDrwTestView view;
  void* made = nullptr;
  ASSERT_EQ(QELIDrwFactory_var(view.Container())->CreateHlrViewFeature(IID_QELISpecObject, &made),
            S_OK);
  QELISpecObject_var orphan(static_cast<QELISpecObject*>(made), QELAdopt);
  QELIDrwHLREltFactory_var(orphan)->CreateEmptyDrawEdge(QELIView_var());
  ASSERT_EQ(ListSize(orphan, "GeneratedGeometry"), 1);
  EXPECT_EQ(Generative(orphan)->Build(), 1);
  EXPECT_EQ(ListSize(orphan, "GeneratedGeometry"), 1);
  EXPECT_FALSE(HasAttribute(orphan, "UpdateStatus"));
}

TEST(HlrView, UpdateStatusIsAddedAtTheFirstFailureOnly) {
  QELGenDrwTestView view;
  QELIHlrView_var hlr(view.GeneratedFeature());
  struct Step {
    int set;
    bool present;
    int status;
  } steps[] = {{0, false, 0}, {7, false, 0}, {1, true, 1},
               {2, true, 1},  {0, true, 0},  {1, true, 1}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.set);
    hlr->SetUpdateStatus(step.set);
    EXPECT_EQ(HasAttribute(view.GeneratedFeature(), "UpdateStatus"), step.present);
    EXPECT_EQ(hlr->GetUpdateStatus(), step.status);
  }
}

TEST_F(HlrViewBuild, AFailedGenerationMarksTheFeatureAndTheNextGoodBuildClearsTheMark) {
  NewItem();
  Rebuild(Outcome::PlatformError);  // caught: the view's update goes on
  EXPECT_EQ(hlr->GetUpdateStatus(), 1);
  EXPECT_EQ(ListSize(feature, "GeneratedGeometry"), 0);
  EXPECT_EQ(hlr->GetDrawItems().Size(), 0);

  Rebuild(Outcome::OneItem);
  EXPECT_EQ(hlr->GetUpdateStatus(), 0);
  EXPECT_EQ(ListSize(feature, "GeneratedGeometry"), 1);
  Rebuild(Outcome::Nothing);  // nothing to generate is no failure either
  EXPECT_EQ(hlr->GetUpdateStatus(), 0);
  EXPECT_EQ(ListSize(feature, "GeneratedGeometry"), 0);
}

// Removals inside the update are the system's; after it, whichever way it ended, a
// removal is the user's again.
TEST_F(HlrViewBuild, TheUpdatingFlagIsResetOnEveryWayOut) {
  ::setenv("DRW4_OVER", "1", 1);
  Heard deletions(feature, "QELDeleteUser");
  Rebuild(Outcome::DeleteItsItem);
  EXPECT_EQ(deletions.Count(), 0);
  EXPECT_EQ(ListSize(feature, "GeneratedGeometry"), 0);

  auto userDeletes = [&] {
    feature->Remove(QELISpecObject_var(NewItem()));
    return deletions.Count();
  };
  EXPECT_EQ(userDeletes(), 1);  // after a build
  EXPECT_THROW(Rebuild(Outcome::OtherError), std::runtime_error);
  EXPECT_EQ(userDeletes(), 2);  // after an error passed on
  feature->SetUpToDate(1);
  feature->Update();  // up to date: returns at once
  EXPECT_EQ(userDeletes(), 3);
  hlr->ClearGeneratedGeometry();
  EXPECT_EQ(userDeletes(), 4);
}

TEST_F(HlrViewBuild, AUserDeletionIsToldOnlyUnderTheSwitch) {
  for (bool over : {false, true}) {
    SCOPED_TRACE(over);
    if (over) ::setenv("DRW4_OVER", "1", 1);
    Heard deletions(feature, "QELDeleteUser");
    QELIDrawItem_var item = NewItem();
    ASSERT_EQ(hlr->GetDrawItems().Size(), 1);
    EXPECT_EQ(feature->Remove(QELISpecObject_var(item)), S_OK);
    EXPECT_EQ(deletions.Count(), over ? 1 : 0);
    EXPECT_EQ(hlr->GetDrawItems().Size(), 0);
    EXPECT_EQ(ListSize(feature, "GeneratedGeometry"), 0);
  }
}

// The table stops listening while the old items go, then finds the new items made from
// the faces of a changed item and connects to them; the model hears of the new result.
TEST_F(HlrViewBuild, AGoodBuildRemapsTheUserChangesAndTellsTheModel) {
  ::setenv("DRW4_OVER", "1", 1);
  QELDocument* part = QELGenDrwTestPart();
  ASSERT_TRUE(part);
  QELDocument* assembly = QELProductDocument::Create();
  ScriptedResult::product = QELIProduct_var(QELProductDocument::AddProduct(
      assembly, "Bracket", QELILinkableObject_var(QELPartFeatureDocument::GetPart(part))));
  QELGeoFactory* geometry = QELPartFeatureDocument::GetGeometryFactory(part);
  for (ULONG tag = 1; geometry && tag < 100000 && !ScriptedResult::body; ++tag)
    ScriptedResult::body = QELBody_var(dynamic_cast<QELBody*>(geometry->FindObjectFromTag(tag)));
  ASSERT_TRUE(ScriptedResult::product && ScriptedResult::body);
  std::vector<QELCell*> cells;
  ScriptedResult::body->GetAllCells(cells, 2);
  ASSERT_FALSE(cells.empty());
  ScriptedResult::faces.Append(static_cast<QELFace*>(cells[0]));

  QELISpecObject_var table = QELDrwInstanciate::Instanciate(
      QELUnicodeString("GenItemMappingTable"), nullptr, QELUnicodeString(), view.Container());
  QELISpecAttrAccess_var access(feature);
  QELISpecAttrKey_var key(access->GetAttrKey("GMETable"), QELAdopt);
  ASSERT_EQ(access->SetSpecObject(key, table, 0), S_OK);
  QELIDrwSubscriber_var subscriber(table);
  Rebuild(Outcome::OneItem);
  ASSERT_EQ(subscriber->IsConnected(), 1);  // connected to the items by the remapping
  QELIDrawItem_var old = hlr->GetDrawItems()[1];
  QELIProperty_var(old)->define_property(QELUnicodeString("Color"), QELUnicodeString("red"));
  QELModifyAttribut change(old, QELIProperty_var(old), IID_QELIProperty, 1, nullptr);
  QELIModelEvents_var(old)->Dispatch(&change);
  ASSERT_EQ(ListSize(table, "ListOfGME"), 1);

  // The view's placement hears that its content moved.
  QELIView_var placed(view.View());
  QELIDftViewMakeUp* makeUp = nullptr;
  ASSERT_EQ(QELFindViewMakeUp(placed, makeUp), S_OK);
  QELBaseUnknown* placement = nullptr;
  makeUp->QueryInterface(IID_QELBaseUnknown, reinterpret_cast<void**>(&placement));
  makeUp->Release();
  QELBaseUnknown_var placementHeld(placement, QELAdopt);
  Heard notices(placementHeld, "QELModifyPositionMatrix");
  Rebuild(Outcome::OneItem);
  QELListValQELIDrawItem_var remade = hlr->GetDrawItems();
  ASSERT_EQ(remade.Size(), 1);
  EXPECT_FALSE(remade[1]->IsEqual(old));
  QELUnicodeString colour;
  EXPECT_EQ(QELIProperty_var(remade[1])->get_property_value(QELUnicodeString("Color"), colour),
            S_OK);
  EXPECT_STREQ(colour.ConvertToChar(), "red");
  EXPECT_EQ(subscriber->IsConnected(), 1);
  EXPECT_EQ(notices.Count(), 1);

  // Nothing generated: the table stays disconnected and the placement hears nothing.
  Rebuild(Outcome::Nothing);
  EXPECT_EQ(subscriber->IsConnected(), 0);
  EXPECT_EQ(notices.Count(), 1);
  Forget();
  subscriber = QELIDrwSubscriber_var();
  assembly->Release();
  part->Release();
}

TEST(HlrView, IsUpToDateFollowsTheGeneratedGeometryAndTheModelStamp) {
  QELGenDrwTestView view;
  QELDocument* part = QELGenDrwTestPart();
  ASSERT_TRUE(part);
  ASSERT_EQ(view.View()->SetDoc(QELILinkableObject_var(QELPartFeatureDocument::GetPart(part))),
            S_OK);
  QELISpecObject_var feature = view.GeneratedFeature();
  feature->SetUpToDate(1);
  const int recorded = view.View()->GetDocStamp();
  EXPECT_EQ(feature->IsUpToDate(), 0);  // no generated geometry, whatever the stamps say
  EXPECT_EQ(view.View()->GetDocStamp(), recorded);

  QELIDrwHLREltFactory_var(feature)->CreateEmptyDrawEdge(QELIView_var());
  feature->SetUpToDate(1);  // as the update leaves it
  EXPECT_EQ(feature->IsUpToDate(), 1);
  view.View()->SetDocStamp(recorded - 1);
  EXPECT_EQ(feature->IsUpToDate(), 0);  // the model changed since the view recorded it
  view.View()->SetDocStamp(recorded);
  feature->SetUpToDate(0);
  EXPECT_EQ(feature->IsUpToDate(), 0);  // and the feature modeler's own test last
  part->Release();
}

TEST(HlrView, EqualTransformationsShareOneEntry) {
  QELGenDrwTestView view;
  QELIHlrView_var hlr(view.GeneratedFeature());
  QELMathTransformation moved(QELMathVector(10., 0., 5.));
  QELISpecObject_var first = hlr->FindOrCreateTransfo(&moved);
  ASSERT_TRUE(first);
  QELMathTransformation same(QELMathVector(10., 0., 5.));
  EXPECT_TRUE(hlr->FindOrCreateTransfo(&same)->IsEqual(first));
  QELMathTransformation apart(QELMathVector(10., 0., 5. + 1e-12));
  QELISpecObject_var other = hlr->FindOrCreateTransfo(&apart);
  ASSERT_TRUE(other);
  EXPECT_FALSE(other->IsEqual(first));
  EXPECT_EQ(ListSize(view.GeneratedFeature(), "TransfoList"), 2);
  EXPECT_FALSE(hlr->FindOrCreateTransfo(nullptr));
  // Forgotten caches (a rebuild that keeps the list, a read view) make no second entry.
  hlr->ResetCaches();
  EXPECT_TRUE(hlr->FindOrCreateTransfo(&same)->IsEqual(first));
  EXPECT_EQ(ListSize(view.GeneratedFeature(), "TransfoList"), 2);
}

TEST(HlrView, IsNotUpToDateOnceAShapesMaterialPatternChanged) {
  QELGenDrwTestView view;
  QELDocument* steel = QELPartFeatureDocument::Create();
  QELDocument* assembly = QELProductDocument::Create();
  QELISpecObject_var hatching = QELDrwTestGiveMaterial(steel, "Steel").hatching;
  ASSERT_TRUE(hatching);
  QELILinkableObject_var part(QELPartFeatureDocument::GetPart(steel));
  QELIProduct_var product(QELProductDocument::AddProduct(assembly, "Instance", part));
  ASSERT_EQ(view.View()->SetDoc(QELILinkableObject_var(product)), S_OK);  // no stamp of its own
  QELISpecObject_var feature = view.GeneratedFeature();
  QELIDrawShape_var shape = QELIDrwHLREltFactory_var(feature)->CreateEmptyDrawShape(view.View());
  shape->SetSupport(part, product);
  ASSERT_TRUE(shape->GetPattern());
  feature->SetUpToDate(1);
  EXPECT_EQ(feature->IsUpToDate(), 1);
  QELIDrwHatchingPattern_var(hatching)->SetAngle(60.);
  EXPECT_EQ(feature->IsUpToDate(), 0);
  hatching = QELISpecObject_var();
  product = QELIProduct_var();
  for (QELDocument* document : {assembly, steel}) document->Release();
}

TEST(HlrView, TheBoxesAreKeptOnceComputedAndANullBoxChangesNothing) {
  QELGenDrwTestView view;
  QELIHlrView_var hlr(view.GeneratedFeature());
  QELGeoFactory* geometry = DrawingGeoFactory(view);
  ASSERT_TRUE(geometry);
  QELIDrwHLREltFactory_var factory(view.GeneratedFeature());
  for (auto [from, to] : {std::pair{QELMathPoint2D(0., 0.), QELMathPoint2D(2., 1.)},
                          std::pair{QELMathPoint2D(-1., 3.), QELMathPoint2D(1., 3.)}})
    factory->CreateDrawEdge(geometry->CreatePLine(from, to, nullptr), 0, "v", view.View());
  QELDraftingBox2D* box = hlr->GetBox2D();
  ASSERT_TRUE(box && box->valid);
  EXPECT_DOUBLE_EQ(box->xmin, -1.);
  EXPECT_DOUBLE_EQ(box->ymin, 0.);
  EXPECT_DOUBLE_EQ(box->xmax, 2.);
  EXPECT_DOUBLE_EQ(box->ymax, 3.);
  hlr->SetBox2D(nullptr);
  EXPECT_EQ(hlr->GetBox2D(), box);
  QELDraftingBox3D* model = hlr->GetBox3D();  // no 3D document: an empty box
  ASSERT_TRUE(model);
  EXPECT_EQ(model->valid, 0);
  EXPECT_EQ(hlr->GetBox3D(), model);
  geometry->Release();
}
