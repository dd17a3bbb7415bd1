// Technological features of views, sheets and the drawing root, and which commands
// the drawing root lets run on its objects.
#include <gtest/gtest.h>

#include "QELDocument.h"
#include "QELDrwInstanciate.h"
#include "QELICmdAvailabilityMng.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELIDrawing.h"
#include "QELIDrwTechnoSpec.h"
#include "QELISheet.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELSpecObject.h"

namespace {

class TechnoSpecTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _document = QELDocument::Create("QELDrawing");
    QELICompoundContainer_var compound(_document->GetCompoundContainer());
    QELBaseUnknown* found = compound->FindContainer(QELUnicodeString("QELDrwCont"));
    _container = found;
    if (found) found->Release();
    ASSERT_TRUE(_container);
    _drawing = QELIDrawing_var(Make("DrwDrawing"));
    _sheet = QELISheet_var(Make("Sheet"));
    ASSERT_TRUE(_drawing && _sheet);
    _drawing->AddSheet(_sheet);
  }
  void TearDown() override {
    _sheet = QELISheet_var();
    _drawing = QELIDrawing_var();
    _container = QELIContainer_var();
    _document->Close();
    _document->Release();
  }
  QELISpecObject_var Make(const char* type) {
    return QELDrwInstanciate::Instanciate(QELUnicodeString(type), nullptr, QELUnicodeString(), _container);
  }
  // A view whose father is the sheet, as the sheet's make-up holds it.
  QELISpecObject_var ViewOnSheet() {
    QELISpecObject_var view = Make("View");
    QELSpecObject* sheet = QELSpecObject::FromObject(_sheet);
    QELISpecAttrKey_var key(sheet->AddAttribute("TestViews", QELAttrKind::List, QELAttrKind::Component), QELAdopt);
    EXPECT_EQ(sheet->SetSpecObject(key, view, 0), S_OK);
    QELISpecObject_var father(view->GetFather(), QELAdopt);
    EXPECT_TRUE(father && father->IsEqual(_sheet));
    return view;
  }
  static std::vector<const QELBaseUnknown*> Collect(const QELIDrwTechnoSpec_var& techno, const char* itf, int scope) {
    QELListPtrQELBaseUnknown list;
    EXPECT_EQ(techno->GetTechnoFeatures(itf, scope, list), S_OK);
    std::vector<const QELBaseUnknown*> result;
    for (int i = 1; i <= list.Size(); i++) {
      result.push_back(list[i] ? list[i]->GetImpl() : nullptr);
      if (list[i]) list[i]->Release();
    }
    return result;
  }

  QELDocument* _document = nullptr;
  QELIContainer_var _container;
  QELIDrawing_var _drawing;
  QELISheet_var _sheet;
};

TEST_F(TechnoSpecTest, ScopesCollectTheElementAndThoseAbove) {
  QELIDrwTechnoSpec_var view(ViewOnSheet());
  QELIDrwTechnoSpec_var sheet(_sheet), drawing(_drawing);
  ASSERT_TRUE(view && sheet && drawing);
  QELISpecObject_var a = Make("DrwTechnoFeatures"), b = Make("View"), c = Make("DrwTechnoFeatures"),
                     d = Make("DrwTechnoFeatures");
  ASSERT_EQ(view->AddTechnoFeature(a), S_OK);
  ASSERT_EQ(view->AddTechnoFeature(b), S_OK);
  ASSERT_EQ(sheet->AddTechnoFeature(c), S_OK);
  ASSERT_EQ(drawing->AddTechnoFeature(d), S_OK);
  using V = std::vector<const QELBaseUnknown*>;
  EXPECT_EQ(Collect(view, "QELISpecObject", 0), (V{a->GetImpl(), b->GetImpl()}));
  EXPECT_EQ(Collect(view, "QELISpecObject", 1), (V{c->GetImpl(), d->GetImpl()}));
  EXPECT_EQ(Collect(view, "QELISpecObject", 2), (V{a->GetImpl(), b->GetImpl(), c->GetImpl(), d->GetImpl()}));
  EXPECT_TRUE(Collect(view, "QELISpecObject", 7).empty());
  // Only B is a view: A gives a null entry in its place.
  EXPECT_EQ(Collect(view, "QELIView", 0), (V{nullptr, b->GetImpl()}));
}

TEST_F(TechnoSpecTest, DuplicatesAndRemovals) {
  QELIDrwTechnoSpec_var sheet(_sheet);
  QELISpecObject_var a = Make("DrwTechnoFeatures");
  EXPECT_EQ(sheet->RemoveTechnoFeature(a), E_FAIL) << "never held any";
  EXPECT_EQ(sheet->AddTechnoFeature(a), S_OK);
  EXPECT_EQ(sheet->AddTechnoFeature(a), E_FAIL);
  EXPECT_EQ(Collect(sheet, "QELISpecObject", 0).size(), 1u);
  EXPECT_EQ(sheet->RemoveTechnoFeature(a), S_OK);
  EXPECT_TRUE(Collect(sheet, "QELISpecObject", 0).empty());
  EXPECT_EQ(sheet->RemoveTechnoFeature(a), S_OK) << "the list exists now";

  EXPECT_EQ(sheet->AddTechnoFeatureCopies(nullptr), E_FAIL);
  QELListPtrQELBaseUnknown originals;
  originals.Append(a);
  EXPECT_EQ(sheet->AddTechnoFeatureCopies(&originals), S_OK);
  std::vector<const QELBaseUnknown*> held = Collect(sheet, "QELISpecObject", 0);
  ASSERT_EQ(held.size(), 1u);
  EXPECT_NE(held[0], a->GetImpl()) << "a copy, not the original";
}

TEST_F(TechnoSpecTest, DeletingTheLastSheetOrTheDrawingIsNotAvailable) {
  QELICmdAvailabilityMng_var manager(_drawing);
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->IsCommandAvailable(nullptr, "Delete"), 1);
  EXPECT_EQ(manager->IsCommandAvailable(_drawing, "Copy"), 0);
  EXPECT_EQ(manager->IsCommandAvailable(_sheet, "Delete"), 0) << "the only sheet";
  EXPECT_EQ(manager->IsCommandAvailable(_sheet, "delete"), 1);
  EXPECT_EQ(manager->IsCommandAvailable(_sheet, "Copy"), 1);
  QELISpecObject_var view = Make("View");
  EXPECT_EQ(manager->IsCommandAvailable(view, "Delete"), 1);
  QELISheet_var second(Make("Sheet"));
  _drawing->AddSheet(second);
  EXPECT_EQ(manager->IsCommandAvailable(_sheet, "Delete"), 1);
  QELISheet_var loose(Make("Sheet"));
  EXPECT_EQ(manager->IsCommandAvailable(loose, "Delete"), 0) << "a sheet without drawing";
}

}  // namespace
