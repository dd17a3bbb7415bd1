// View names and their formula, the lock, layers, the parent view of elements and the
// sketch a view is.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "QELCallbackManager.h"
#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELDrwSampleDrawing.h"
#include "QELEventSubscriber.h"
#include "QELFormula.h"
#include "QELIContainer.h"
#include "QELIDrwFactory.h"
#include "QELIDrwEltInView.h"
#include "QELIDrwLock.h"
#include "QELILayer.h"
#include "QELILayersAndFilters.h"
#include "QELISketch.h"
#include "QELISketchLayersAndFilters.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELIViewName.h"
#include "QELIWskParm.h"
#include "QELIWskRelation.h"
#include "QELSketchExtISpecObject.h"
#include "QELSpecObject.h"
#include "QELViewName.h"

namespace {

// The sample drawing: its views are the factory's, or the draft catalog's "View" as
// the start-up makes it, before the factory names it and sets its lock.
class ViewNamesTest : public ::testing::Test {
 protected:
  // Every helper instantiates features into the sample drawing's container.
  void SetUp() override {
    _container = _sample.Container();
    ASSERT_TRUE(_container);
  }
  // Drops the container reference at the end of each test.
  void TearDown() override { _container = QELIContainer_var(); }

  QELISpecObject_var Make(const char* type) {
    void* found = nullptr;
    // A type that is not found, or a start-up query that gives null, yields an empty _var, so the
    // callers' ASSERT_TRUE catches it.
    if (FAILED(QELFindStartUp("QELISpecObject", type, "", _container, &found)) || !found) return {};
    // The pointer found is adopted, so its reference is released when startUp leaves scope.
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
  }

  // A view made by the factory.
  QELISpecObject_var FactoryView() {
    void* made = nullptr;
    // CreateView hands out a new reference through void**, which the returned _var adopts.
    EXPECT_EQ(_sample.Factory()->CreateView(IID_QELISpecObject, &made), S_OK);
    return QELISpecObject_var(static_cast<QELISpecObject*>(made), QELAdopt);
  }
  // The start-up's view with a new name feature and formula, as the factory names it.
  QELISpecObject_var NamedView(QELISpecObject_var& name) {
    QELISpecObject_var view = Make("View");
    // A new name feature has its parameters but no formula until QELDrwAttachViewName links it to
    // a view.
    name = QELDrwCreateViewName(_container);
    EXPECT_TRUE(view && name);
    EXPECT_EQ(QELDrwAttachViewName(view, name), S_OK);
    return view;
  }

  static QELUnicodeString ViewNameText(const QELISpecObject_var& view) {
    QELSpecObject* feature = QELSpecObject::FromObject(view);
    QELISpecAttrKey_var key(feature->GetAttrKey("Name"), QELAdopt);
    QELIWskParm_var name(QELBaseUnknown_var(feature->GetExternalObject(key, 0), QELAdopt));
    return name ? name->Show() : QELUnicodeString("<none>");
  }

  QELDrwSampleDrawing _sample;
  QELIContainer_var _container;
};

// Unknown part names give a null parameter, so callers use only names known to exist before
// calling through it.
QELIWskParm_var Part(const QELIViewName_var& name, const char* part) {
  return QELIWskParm_var(name->GetParameter(part));
}

TEST_F(ViewNamesTest, ParametersByAttributeName) {
  QELISpecObject_var feature = QELDrwCreateViewName(_container);
  ASSERT_TRUE(feature);
  QELIViewName_var name(feature);
  ASSERT_TRUE(name);
  EXPECT_EQ(Part(name, "Prefix")->Show(), QELUnicodeString("Untyped view"));
  // The ident is checked by the parameter's own name, "ident", not by its value.
  EXPECT_EQ(Part(name, "Ident")->Name(), QELUnicodeString("ident"));
  EXPECT_EQ(Part(name, "Suffix")->Show(), QELUnicodeString(""));
  // Not yet attached to a view: no formula; unknown names and no name: nothing.
  EXPECT_FALSE(name->GetParameter("Formula"));
  EXPECT_FALSE(name->GetParameter("NoSuchAttribute"));
  EXPECT_FALSE(name->GetParameter(nullptr));
  EXPECT_FALSE(name->GetParameter(""));
}

TEST_F(ViewNamesTest, FormulaJoinsThePartsAndItsSectionFormRepeatsTheIdent) {
  QELISpecObject_var feature;
  QELISpecObject_var view = NamedView(feature);
  QELIViewName_var name(feature);
  QELIWskRelation_var formula(name->GetParameter("Formula"));
  ASSERT_TRUE(formula);
  // The parts join in order as a1 = prefix, a2 = ident, a3 = suffix, for example "Section view " +
  // "A" + " (1:2)".
  EXPECT_EQ(formula->Show(), QELUnicodeString("a1+a2+a3"));
  EXPECT_EQ(formula->UserAccess(), 2);
  EXPECT_EQ(ViewNameText(view).ToUTF8(), std::string("Untyped view"));

  Part(name, "Prefix")->Valuate(QELUnicodeString("Section view "));
  Part(name, "Ident")->Valuate(QELUnicodeString("A"));
  Part(name, "Suffix")->Valuate(QELUnicodeString(" (1:2)"));
  EXPECT_EQ(ViewNameText(view).ToUTF8(), std::string("Section view A (1:2)"));

  // Mode 1 repeats the ident after a "-". Both copies follow a later change of the ident, as "B"
  // shows below.
  ASSERT_EQ(QELDrwSetViewNameFormula(feature, 1), S_OK);
  EXPECT_EQ(formula->Show(), QELUnicodeString("a1+a2+\"-\"+a2+a3"));
  EXPECT_EQ(ViewNameText(view).ToUTF8(), std::string("Section view A-A (1:2)"));
  Part(name, "Ident")->Valuate(QELUnicodeString("B"));
  EXPECT_EQ(ViewNameText(view).ToUTF8(), std::string("Section view B-B (1:2)"));

  // Mode 0 goes back to the single ident.
  ASSERT_EQ(QELDrwSetViewNameFormula(feature, 0), S_OK);
  EXPECT_EQ(ViewNameText(view).ToUTF8(), std::string("Section view B (1:2)"));
}

TEST_F(ViewNamesTest, NamingRefusesMissingPiecesAndLeavesTheViewAlone) {
  QELISpecObject_var view = Make("View");
  // A "ViewName" made straight from its start-up has none of the parameters a created name feature
  // gets.
  QELISpecObject_var bare = Make("ViewName");  // no parameters
  EXPECT_EQ(QELDrwAttachViewName(view, nullptr), E_INVALIDARG);
  EXPECT_EQ(QELDrwAttachViewName(nullptr, bare), E_INVALIDARG);
  // Attaching a feature without parameters is refused like a null argument. SetViewNameFormula on
  // it fails with E_FAIL.
  EXPECT_EQ(QELDrwAttachViewName(view, bare), E_INVALIDARG);
  EXPECT_EQ(QELDrwSetViewNameFormula(bare, 1), E_FAIL);
  EXPECT_EQ(ViewNameText(view).ToUTF8(), std::string("<none>"));
  // Without a container no name feature is made.
  EXPECT_FALSE(QELDrwCreateViewName(nullptr));
}

TEST_F(ViewNamesTest, LockIsAddedOnFirstSetAndReadsFalseBefore) {
  QELISpecObject_var view = Make("View");
  QELIDrwLock_var lock(view);
  ASSERT_TRUE(lock);
  QELSpecObject* feature = QELSpecObject::FromObject(view);
  EXPECT_FALSE(QELISpecAttrKey_var(feature->GetAttrKey("Lock"), QELAdopt));
  // Starts at 7 so the test shows that GetLock writes 0 when there is no "Lock" attribute.
  int locked = 7;
  EXPECT_EQ(lock->GetLock(locked, ""), S_OK);
  EXPECT_EQ(locked, 0);

  // The first SetLock adds "Lock" as a Boolean. The text argument may be "", nullptr or any text,
  // and no effect of it shows in these results.
  EXPECT_EQ(lock->SetLock(1, ""), S_OK);
  QELISpecAttrKey_var key(feature->GetAttrKey("Lock"), QELAdopt);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->GetKind(), QELAttrKind::Boolean);
  EXPECT_EQ(lock->GetLock(locked, nullptr), S_OK);
  EXPECT_EQ(locked, 1);
  EXPECT_EQ(lock->SetLock(0, "any text"), S_OK);
  EXPECT_EQ(lock->GetLock(locked, ""), S_OK);
  EXPECT_EQ(locked, 0);
}

TEST_F(ViewNamesTest, LockRefusesAnAttributeOfAnotherKind) {
  QELISpecObject_var view = Make("View");
  QELSpecObject* feature = QELSpecObject::FromObject(view);
  // A pre-existing "Lock" of String kind makes SetLock fail with E_FAIL. GetLock still answers
  // S_OK with 0, and the string keeps "yes".
  QELISpecAttrKey_var key(feature->AddAttribute("Lock", QELAttrKind::String, QELAttrKind::None), QELAdopt);
  feature->SetString(key, "yes", 0);
  QELIDrwLock_var lock(view);
  int locked = 1;
  EXPECT_EQ(lock->SetLock(1, ""), E_FAIL);
  EXPECT_EQ(lock->GetLock(locked, ""), S_OK);
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(feature->GetString(key, 0), QELUnicodeString("yes"));
}

TEST_F(ViewNamesTest, SketchAxisAndElements) {
  QELISpecObject_var view = FactoryView();
  QELISketch_var sketch(view);
  ASSERT_TRUE(sketch);
  double o[3], u[3], v[3];
  ASSERT_EQ(sketch->GetAbsolutAxis(o, u, v), S_OK);
  // The default axis has u along x and v along y.
  EXPECT_EQ(u[0], 1);
  EXPECT_EQ(v[1], 1);

  // first (0,0,2) becomes u = (0,0,1). second (0,1,1) minus its part along u leaves v = (0,1,0).
  const double origin[3] = {10, 20, 30}, first[3] = {0, 0, 2}, second[3] = {0, 1, 1};
  ASSERT_EQ(sketch->SetAbsolutAxis(origin, first, second), S_OK);
  ASSERT_EQ(sketch->GetAbsolutAxis(o, u, v), S_OK);
  EXPECT_EQ(o[2], 30);
  EXPECT_NEAR(u[2], 1, 1e-12);
  EXPECT_NEAR(v[1], 1, 1e-12);  // made unit and square to the first direction
  EXPECT_NEAR(v[2], 0, 1e-12);
  double p[3];
  // Sketch point (2,3) maps to origin + 2u + 3v = (10,20,30) + (0,0,2) + (0,3,0) = (10,23,32).
  ASSERT_EQ(sketch->SketchToModel(2, 3, p), S_OK);
  EXPECT_NEAR(p[0], 10, 1e-12);
  EXPECT_NEAR(p[1], 23, 1e-12);
  EXPECT_NEAR(p[2], 32, 1e-12);

  // A zero direction, a direction parallel to the first, a NaN origin and a null pointer are each
  // refused, and the stored axis stays as it was.
  const double null[3] = {0, 0, 0}, parallel[3] = {0, 0, -5}, bad[3] = {NAN, 0, 1};
  EXPECT_EQ(sketch->SetAbsolutAxis(origin, null, second), E_INVALIDARG);
  EXPECT_EQ(sketch->SetAbsolutAxis(origin, first, parallel), E_INVALIDARG);
  EXPECT_EQ(sketch->SetAbsolutAxis(bad, first, second), E_INVALIDARG);
  EXPECT_EQ(sketch->SetAbsolutAxis(origin, nullptr, second), E_INVALIDARG);
  ASSERT_EQ(sketch->GetAbsolutAxis(o, u, v), S_OK);
  EXPECT_EQ(o[0], 10);  // unchanged by the refused axes
  EXPECT_NEAR(u[2], 1, 1e-12);

  QELISpecObject_var point, line, circle, none;
  ASSERT_EQ(sketch->CreatePoint(1, 2, point), S_OK);
  ASSERT_EQ(sketch->CreateLine(0, 0, 3, 4, line), S_OK);
  ASSERT_EQ(sketch->CreateCircle(5, 5, 2.5, circle), S_OK);
  // A zero or negative radius and an infinite coordinate are refused, and the output stays null.
  EXPECT_EQ(sketch->CreateCircle(5, 5, 0, none), E_INVALIDARG);
  EXPECT_EQ(sketch->CreateCircle(5, 5, -1, none), E_INVALIDARG);
  EXPECT_EQ(sketch->CreateLine(0, INFINITY, 1, 1, none), E_INVALIDARG);
  EXPECT_FALSE(none);
  QELListValQELBaseUnknown_var elements;
  ASSERT_EQ(sketch->GetGeometry(elements), S_OK);
  // Only the three accepted elements are listed, from 1 in creation order.
  ASSERT_EQ(elements.Size(), 3);
  EXPECT_TRUE(elements[1]->IsEqual(point));
  EXPECT_TRUE(elements[3]->IsEqual(circle));
  double data[4] = {};
  // Returns how many values the element has and writes at most the capacity. The line has 4
  // values, (0,0,3,4), so data[3] is 4.
  EXPECT_EQ(QELSketchElementData(line, data, 4), 4);
  EXPECT_EQ(data[3], 4);
  // The circle has 3 values, but a capacity of 1 writes only its centre x, 5.
  EXPECT_EQ(QELSketchElementData(circle, data, 1), 3);  // never past the capacity
  EXPECT_EQ(data[0], 5);
  // A point has 2 values. The view itself is no sketch element and gives 0.
  EXPECT_EQ(QELSketchElementData(point, data, 4), 2);
  EXPECT_EQ(QELSketchElementData(view, data, 4), 0);
  // An element made by the sketch has the view itself as its father.
  EXPECT_EQ(QELISpecObject_var(line->GetFather(), QELAdopt)->GetImpl(), view->GetImpl());

  EXPECT_EQ(sketch->IsOpenedForEdition(), 0);
  // Closing an edition that was never opened fails.
  EXPECT_EQ(sketch->CloseEdition(), E_FAIL);
  EXPECT_EQ(sketch->OpenEdition(), S_OK);
  EXPECT_EQ(sketch->IsOpenedForEdition(), 1);
  EXPECT_EQ(sketch->CloseEdition(), S_OK);
  EXPECT_EQ(sketch->IsOpenedForEdition(), 0);
}

TEST_F(ViewNamesTest, ParentViewWalksUpTheFathers) {
  QELISpecObject_var view = FactoryView();
  QELISketch_var sketch(view);
  QELISpecObject_var line;
  ASSERT_EQ(sketch->CreateLine(0, 0, 1, 1, line), S_OK);
  QELIDrwEltInView_var inView(line);
  ASSERT_TRUE(inView);
  // The line's parent view is found by walking its fathers up to the view.
  QELIView_var parent = inView->GetParentView();
  ASSERT_TRUE(parent);
  EXPECT_TRUE(parent->IsEqual(view));
  // A view is its own parent view.
  QELIView_var self = QELIDrwEltInView_var(QELBaseUnknown_var(view)) ?
      QELIDrwEltInView_var(QELBaseUnknown_var(view))->GetParentView() : QELIView_var(view);
  EXPECT_TRUE(self && self->IsEqual(view));

  // An arrow under a dress-up that is no view, and the dress-up under nothing: no view.
  QELISpecObject_var holder = Make("DrwDressUp");
  QELISpecObject_var arrow = Make("DrwArrow");
  ASSERT_TRUE(holder && arrow);
  QELSpecObject* h = QELSpecObject::FromObject(holder);
  QELISpecAttrKey_var items(h->GetAttrKey("DrwArrowList"), QELAdopt);
  // The arrow is put in the holder's "DrwArrowList", so its father is a dress-up that is no view
  // and that has no father of its own.
  ASSERT_EQ(h->SetSpecObject(items, arrow, 0), S_OK);
  QELIDrwEltInView_var arrowInView(arrow);
  ASSERT_TRUE(arrowInView);
  EXPECT_FALSE(arrowInView->GetParentView());
  // Elements of a type that registers no parent view do not answer the interface.
  EXPECT_FALSE(QELIDrwEltInView_var(holder));
}

TEST_F(ViewNamesTest, LayersOfElementsAndTheDocumentFilter) {
  QELISpecObject_var view = FactoryView();
  QELISketch_var sketch(view);
  QELISpecObject_var line, circle;
  ASSERT_EQ(sketch->CreateLine(0, 0, 1, 1, line), S_OK);
  ASSERT_EQ(sketch->CreateCircle(0, 0, 1, circle), S_OK);
  QELILayer_var layer(line);
  ASSERT_TRUE(layer);
  QELSpecObject* feature = QELSpecObject::FromObject(line);
  // A new element reads layer 0 without any "LayerId" attribute. The first SetLayer adds it and
  // returns 0.
  EXPECT_EQ(layer->GetLayer(), 0);
  EXPECT_FALSE(QELISpecAttrKey_var(feature->GetAttrKey("LayerId"), QELAdopt));
  EXPECT_EQ(layer->SetLayer(5), 0);
  EXPECT_TRUE(QELISpecAttrKey_var(feature->GetAttrKey("LayerId"), QELAdopt));
  EXPECT_EQ(layer->GetLayer(), 5);

  // Layer visibility is held by the document, queried through its layers-and-filters interface.
  QELILayersAndFilters_var filter(QELBaseUnknown_var(static_cast<QELBaseUnknown*>(_sample.Document())));
  ASSERT_TRUE(filter);
  EXPECT_EQ(layer->IsLayerShown(), 1);
  // Hiding layer 5 hides only elements on that layer.
  ASSERT_EQ(filter->ShowLayer(5, 0), S_OK);
  EXPECT_EQ(layer->IsLayerShown(), 0);
  EXPECT_EQ(QELILayer_var(circle)->IsLayerShown(), 1);  // same container, layer 0

  // A view puts new elements on its document's current layer; it always answers 1.
  ASSERT_EQ(filter->SetCurrentLayer(3), S_OK);
  EXPECT_EQ(filter->SetCurrentLayer(-1), E_INVALIDARG);
  QELISketchLayersAndFilters_var put(view);
  ASSERT_TRUE(put);
  // Moves the circle from layer 0 to the current layer 3.
  EXPECT_EQ(put->SetCurrentLayerOn(circle), 1);
  EXPECT_EQ(QELILayer_var(circle)->GetLayer(), 3);
  EXPECT_EQ(put->SetCurrentLayerOn(nullptr), 1);
  EXPECT_EQ(put->SetCurrentLayerOn(view), 1);  // a view holds no layer: unchanged
}

}  // namespace
