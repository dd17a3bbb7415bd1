#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QELDrwInstanciate.h"
#include "QELDrwModelNotifications.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwSampleDrawing.h"
#include "QELEventSubscriber.h"
#include "QELI2DDetail.h"
#include "QELIContainer.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrawing.h"
#include "QELIDrwDressUp.h"
#include "QELIModelEvents.h"
#include "QELISheet.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELIWskParm.h"
#include "QELPathElement.h"

namespace {

class DrwNtfListener : public QELEventSubscriber {
 public:
  void Heard(QELBaseUnknown* publisher, QELNotification* notification, void*, QELCallback) {
    publishers.push_back(QELBaseUnknown_var(publisher));
    classes.push_back(notification->IsA());
    auto* modify = static_cast<QELModify*>(notification);
    objects.push_back(modify->GetObject());
  }
  std::vector<std::string> classes;
  std::vector<QELBaseUnknown_var> objects;
  std::vector<QELBaseUnknown_var> publishers;
};

// The sample drawing: views and make-ups made by its factory, 2D details of the draft
// catalog (the factory makes none on this platform).
class DrwModelUtilitiesTest : public ::testing::Test {
 protected:
  QELISpecObject_var Made(HRESULT (QELIDrwFactory::*create)(const IID&, void**)) {
    void* made = nullptr;
    if (FAILED((_drawing.Factory()->*create)(IID_QELISpecObject, &made)) || !made) return {};
    return QELISpecObject_var(static_cast<QELISpecObject*>(made), QELAdopt);
  }
  // A view the factory made, on no sheet and placed by no make-up.
  QELISpecObject_var LooseView() { return Made(&QELIDrwFactory::CreateView); }
  QELISpecObject_var Make(const char* type) {
    return QELDrwInstanciate::Instanciate(QELUnicodeString(type), nullptr, QELUnicodeString(), _drawing.Container());
  }
  static void Set(const QELISpecObject_var& owner, const char* name, const QELISpecObject_var& value) {
    QELISpecAttrAccess_var access(owner);
    QELISpecAttrKey* key = access->GetAttrKey(name);
    ASSERT_NE(key, nullptr) << name;
    EXPECT_EQ(access->SetSpecObject(key, value, 0), S_OK);
    key->Release();
  }
  static QELIDftViewMakeUp* AsMakeUp(const QELISpecObject_var& feature) {
    void* out = nullptr;
    feature->QueryInterface(IID_QELIDftViewMakeUp, &out);
    return static_cast<QELIDftViewMakeUp*>(out);
  }
  // A make-up of the factory placing the view; on the sheet when one is given.
  QELISpecObject_var MakeUpFor(const QELISpecObject_var& view, const QELISheet_var& sheet = {}) {
    QELISpecObject_var makeUp = Made(&QELIDrwFactory::CreateViewMakeUp);
    Set(makeUp, "View", view);
    if (sheet) {
      QELIDftViewMakeUp* light = AsMakeUp(makeUp);
      EXPECT_EQ(sheet->AddViewMakeUp(light, 1), S_OK);
      if (light) light->Release();
    }
    return makeUp;
  }
  // The make-up placing a view of the sample drawing, as a feature.
  QELISpecObject_var MakeUpOf(const QELIView_var& view) {
    QELIDftViewMakeUp* makeUp = _drawing.MakeUpOf(view);
    if (!makeUp) return {};
    void* feature = nullptr;
    makeUp->QueryInterface(IID_QELISpecObject, &feature);
    makeUp->Release();
    return QELISpecObject_var(static_cast<QELISpecObject*>(feature), QELAdopt);
  }
  static bool Same(QELBaseUnknown* a, QELBaseUnknown* b) { return a && b && a->IsEqual(b); }
  static bool Same(QELIDftViewMakeUp* a, const QELISpecObject_var& b) {
    void* base = nullptr;
    if (!a || FAILED(a->QueryInterface(IID_QELBaseUnknown, &base))) return false;
    QELBaseUnknown_var held(static_cast<QELBaseUnknown*>(base), QELAdopt);
    return held->IsEqual(b);
  }

  QELDrwSampleDrawing _drawing;
};

TEST_F(DrwModelUtilitiesTest, FindViewMakeUpAnswersTheFirstMakeUpPointingToTheView) {
  QELISpecObject_var view = LooseView();
  QELIView_var asView(view);
  ASSERT_TRUE(asView);
  QELIDftViewMakeUp* makeUp = reinterpret_cast<QELIDftViewMakeUp*>(0x1);
  EXPECT_EQ(QELFindViewMakeUp(asView, makeUp), E_FAIL);
  EXPECT_EQ(makeUp, nullptr);

  QELISpecObject_var notAMakeUp = MakeUpFor(LooseView());
  QELISpecObject_var first = MakeUpFor(view, _drawing.Sheet());
  QELISpecObject_var second = MakeUpFor(view);
  ASSERT_EQ(QELFindViewMakeUp(asView, makeUp), S_OK);
  EXPECT_TRUE(Same(makeUp, first));
  makeUp->Release();

  QELIView_var empty;
  EXPECT_EQ(QELFindViewMakeUp(empty, makeUp), E_FAIL);
  EXPECT_EQ(makeUp, nullptr);
}

// A view on a sheet is placed by the sheet's make-up that shows it: not by another view's
// make-up beside it, nor by a make-up made earlier that no sheet holds.
TEST_F(DrwModelUtilitiesTest, FindViewMakeUpOfAViewOnASheetAnswersTheSheetsMakeUp) {
  QELIView_var neighbour = _drawing.AddView(1, 100., 100.);
  QELISpecObject_var view = LooseView();
  QELISpecObject_var stray = MakeUpFor(view);
  QELISpecObject_var placed = MakeUpFor(view, _drawing.Sheet());
  struct Case {
    QELIView_var view;
    QELISpecObject_var expected;
  };
  for (const Case& c : {Case{QELIView_var(view), placed}, Case{neighbour, MakeUpOf(neighbour)}}) {
    QELIView_var asked = c.view;
    QELIDftViewMakeUp* makeUp = nullptr;
    ASSERT_EQ(QELFindViewMakeUp(asked, makeUp), S_OK);
    EXPECT_TRUE(Same(makeUp, c.expected));
    makeUp->Release();
  }
}

TEST_F(DrwModelUtilitiesTest, SheetOfAViewIsTheFatherOfItsMakeUp) {
  QELIView_var onSheet = _drawing.AddView(1, 100., 100.);
  // A make-up held by a feature that is no sheet: a 2D detail's feature list.
  QELISpecObject_var detail = Make("DrwDetail");
  QELISpecObject_var inDetail = LooseView(), loose = LooseView();
  Set(detail, "_FtrList", MakeUpFor(inDetail));
  MakeUpFor(loose);
  QELISheet* found = nullptr;
  ASSERT_EQ(QELFindSheetFromView(onSheet, found), S_OK);
  EXPECT_TRUE(Same(found, _drawing.Sheet()));
  found->Release();
  QELIView_var view(inDetail);
  EXPECT_EQ(QELFindSheetFromView(view, found), S_OK);  // a father that is no sheet
  EXPECT_EQ(found, nullptr);
  view = QELIView_var(loose);
  EXPECT_EQ(QELFindSheetFromView(view, found), E_FAIL);  // a make-up without father
  view = QELIView_var(LooseView());
  EXPECT_EQ(QELFindSheetFromView(view, found), E_FAIL);  // no make-up at all
}

TEST_F(DrwModelUtilitiesTest, CommitsDispatchTheirNotificationForTheMakeUp) {
  QELIView_var view = _drawing.AddView(1, 100., 100.);
  QELISpecObject_var makeUp = MakeUpOf(view);
  ASSERT_TRUE(makeUp);
  QELBaseUnknown_var holder(new DrwNtfListener, QELAdopt);
  auto* listener = static_cast<DrwNtfListener*>(static_cast<QELBaseUnknown*>(holder));
  listener->AddCallback(makeUp, "QELModify", static_cast<QELCallbackMethod>(&DrwNtfListener::Heard));

  EXPECT_EQ(QELCommitMatrixModification(view), S_OK);
  EXPECT_EQ(QELCommitStatusModification(view), S_OK);
  ASSERT_EQ(listener->classes, (std::vector<std::string>{"QELModifyPositionMatrix", "QELModifyStatus"}));
  EXPECT_TRUE(Same(listener->objects[0], makeUp));
  EXPECT_TRUE(Same(listener->objects[1], makeUp));

  QELIView_var empty;
  EXPECT_EQ(QELCommitMatrixModification(empty), E_FAIL);
  EXPECT_EQ(QELCommitStatusModification(empty), E_FAIL);
  QELIView_var alone(LooseView());
  EXPECT_EQ(QELCommitMatrixModification(alone), E_FAIL);
  EXPECT_EQ(listener->classes.size(), 2u);
}

// The sheet is connected to the view's make-up and to the view itself: two routes to
// the sheet, one notification heard there.
TEST_F(DrwModelUtilitiesTest, VisuConnectionsPassAViewsEventsToItsMakeUpAndFather) {
  QELIView_var asView = _drawing.AddView(1, 100., 100.);
  QELISpecObject_var view(asView);
  QELISpecObject_var makeUp = MakeUpOf(asView);
  ASSERT_TRUE(view && makeUp);
  QELISpecObject_var father(view->GetFather(), QELAdopt);
  ASSERT_TRUE(Same(father, _drawing.Sheet()));
  QELBaseUnknown_var holder(new DrwNtfListener, QELAdopt);
  auto* listener = static_cast<DrwNtfListener*>(static_cast<QELBaseUnknown*>(holder));
  listener->AddCallback(makeUp, "QELModifyViewUpdate", static_cast<QELCallbackMethod>(&DrwNtfListener::Heard));
  listener->AddCallback(_drawing.Sheet(), "QELModifyViewUpdate",
                        static_cast<QELCallbackMethod>(&DrwNtfListener::Heard));

  QELBaseUnknown_var feature(view);
  EXPECT_EQ(QELDoVisuConnections(feature), S_OK);
  QELIModelEvents_var events(view);
  QELNotification* update = new QELModifyViewUpdate(view->GetImpl());
  events->Dispatch(update);
  update->Release();
  EXPECT_EQ(listener->classes.size(), 2u);  // once on the make-up, once on the sheet
  ASSERT_EQ(listener->publishers.size(), 2u);
  EXPECT_TRUE(Same(listener->publishers[0], makeUp));
  EXPECT_TRUE(Same(listener->publishers[1], _drawing.Sheet()));
  QELBaseUnknown_var none;
  EXPECT_EQ(QELDoVisuConnections(none), S_OK);
}

// The factory's make-up keeps its position, scale and angle as knowledge parameters:
// each reader hands out the parameter the attribute holds, as a feature.
TEST_F(DrwModelUtilitiesTest, LiteralsAreTheFeaturesTheMakeUpHolds) {
  QELIView_var view = _drawing.AddView(1, 120., 80., 0.5);
  QELISpecObject_var makeUp = MakeUpOf(view);
  ASSERT_TRUE(makeUp);
  QELIDftViewMakeUp* light = AsMakeUp(makeUp);
  ASSERT_NE(light, nullptr);
  struct Case {
    QELISpecObject_var (*read)(QELIDftViewMakeUp*);
    const char* attribute;
    double value;
  } cases[] = {{&GetScaleAsLiteral, "Scale", 0.5},
               {&GetAngleAsLiteral, "Angle", 0.},
               {&GetXAsLiteral, "X", 120.},
               {&GetYAsLiteral, "Y", 80.}};
  QELISpecAttrAccess_var access(makeUp);
  for (const Case& c : cases) {
    QELISpecObject_var literal = c.read(light);
    ASSERT_TRUE(literal) << c.attribute;
    QELISpecAttrKey* key = access->GetAttrKey(c.attribute);
    ASSERT_NE(key, nullptr) << c.attribute;
    QELBaseUnknown_var held(access->GetExternalObject(key, 1), QELAdopt);
    key->Release();
    EXPECT_TRUE(Same(literal, held)) << c.attribute;
    EXPECT_EQ(literal->GetName().ToUTF8(), c.attribute);
    QELIWskParm_var parameter(literal);
    ASSERT_TRUE(parameter) << c.attribute;
    EXPECT_DOUBLE_EQ(parameter->AsReal(), c.value) << c.attribute;
  }
  EXPECT_FALSE(GetYAsLiteral(nullptr));
  light->Release();
}

// A text of a view's dress-up: the drawing holds the sheet, the sheet the view, the
// view its dress-up and the dress-up the text.
TEST_F(DrwModelUtilitiesTest, PathOfAFeatureRunsFromTheRootDownToIt) {
  QELIView_var view = _drawing.AddView(1, 100., 100.);
  QELISpecObject_var text = Make("DrwText");
  ASSERT_EQ(view->AddText(text), S_OK);
  QELBaseUnknown_var object(text);
  QELPathElement* path = nullptr;
  ASSERT_EQ(QELCreatePathElem(object, path), S_OK);
  ASSERT_NE(path, nullptr);
  ASSERT_EQ(path->GetSize(), 5);
  EXPECT_TRUE(Same((*path)[0], _drawing.Drawing()));
  EXPECT_TRUE(Same((*path)[1], _drawing.Sheet()));
  EXPECT_TRUE(Same((*path)[2], view));
  EXPECT_TRUE(Same((*path)[3], view->GetDressUp()));
  EXPECT_TRUE(Same((*path)[4], text));
  path->Release();
}

class DrwDetailCycleTest : public DrwModelUtilitiesTest {
 protected:
  QELISpecObject_var Detail() { return Make("DrwDetail"); }
  // Places an instance of placed inside holder, among its features.
  QELISpecObject_var Place(const QELISpecObject_var& placed, const QELISpecObject_var& holder) {
    QELISpecObject_var ditto(placed->Instanciate(QELUnicodeString(), _drawing.Container(), 0), QELAdopt);
    EXPECT_TRUE(ditto);
    Set(holder, "_FtrList", ditto);
    return ditto;
  }
  static int Cycle(const QELISpecObject_var& a, const QELISpecObject_var& b) {
    QELI2DDetail_var first(a), second(b);
    unsigned char cycle = 7;
    if (QELCheckForDetailCycle(first, second, cycle) != S_OK) return -1;
    return cycle;
  }
};

TEST_F(DrwDetailCycleTest, ChainsDirectCyclesAndCyclesElsewhere) {
  QELISpecObject_var a = Detail(), b = Detail(), c = Detail();
  EXPECT_EQ(Cycle(a, a), 1);
  EXPECT_EQ(Cycle(a, b), 0);
  // A chain: a holds b, b holds c.
  Place(b, a);
  Place(c, b);
  EXPECT_EQ(Cycle(c, a), 1);
  EXPECT_EQ(Cycle(c, b), 1);
  EXPECT_EQ(Cycle(a, c), 0);
  EXPECT_EQ(Cycle(b, c), 0);
  // b holding c holding a: placing b in a closes a loop.
  QELISpecObject_var d = Detail(), e = Detail(), f = Detail();
  Place(e, d);
  Place(f, e);
  Place(d, f);
  EXPECT_EQ(Cycle(d, e), 1);
  // A cycle that does not pass through the start: g holds h, h and k hold each other.
  QELISpecObject_var g = Detail(), h = Detail(), k = Detail(), start = Detail();
  Place(h, g);
  Place(k, h);
  Place(h, k);
  Place(g, g);  // and g holds itself
  EXPECT_EQ(Cycle(start, g), 0);
  Place(start, k);
  EXPECT_EQ(Cycle(start, g), 1);

  unsigned char cycle = 0;
  QELI2DDetail_var some(a), none;
  EXPECT_EQ(QELCheckForDetailCycle(none, some, cycle), E_FAIL);
  EXPECT_EQ(QELCheckForDetailCycle(some, none, cycle), E_FAIL);
}

TEST_F(DrwDetailCycleTest, DittosOfADetailAreItsInstancesInTheDrawing) {
  QELISpecObject_var a = Detail(), b = Detail(), holder = Detail();
  QELISpecObject_var first = Place(a, holder), other = Place(b, holder), second = Place(a, b);
  QELListPtrQELBaseUnknown list;
  QELI2DDetail_var detail(a);
  ASSERT_EQ(QELGetDittosFromDetail(detail, list), S_OK);
  ASSERT_EQ(list.Size(), 2);
  EXPECT_TRUE(Same(list[1], first));
  EXPECT_TRUE(Same(list[2], second));
  for (int i = 1; i <= list.Size(); ++i) list[i]->Release();
  EXPECT_EQ(QELGetDittosFromDetail(nullptr, list), E_FAIL);
}

}  // namespace
