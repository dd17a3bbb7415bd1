// Technological features of views, sheets and the drawing root, and which commands
// the drawing root lets run on its objects.
#include <gtest/gtest.h>

#include <vector>

#include "QELDrwInstanciate.h"
#include "QELDrwSampleDrawing.h"
#include "QELICmdAvailabilityMng.h"
#include "QELIContainer.h"
#include "QELIFormatable.h"
#include "QELIDrawing.h"
#include "QELIDrwTechnoSpec.h"
#include "QELISheet.h"
#include "QELIView.h"
#include "QELSpecObject.h"

namespace {

// The sample drawing: its root and current sheet made by the drawing factory.
class TechnoSpecTest : public ::testing::Test {
 protected:
  // An assert in SetUp ends the test before its body runs, so the body can use both handles
  // without checking them again.
  void SetUp() override {
    _drawing = _sample.Drawing();
    _sheet = _sample.Sheet();
    ASSERT_TRUE(_drawing && _sheet);
  }
  // Drops the handles while _sample is still alive; _sample, declared first, is destroyed after
  // them anyway.
  void TearDown() override {
    _sheet = QELISheet_var();
    _drawing = QELIDrawing_var();
  }
  // Instantiates a feature of the named type in the sample's container, with an empty name and a
  // null second argument.
  QELISpecObject_var Make(const char* type) {
    return QELDrwInstanciate::Instanciate(QELUnicodeString(type), nullptr, QELUnicodeString(), _sample.Container());
  }
  // A view made by the factory and on no sheet.
  QELISpecObject_var LooseView() {
    void* made = nullptr;
    EXPECT_EQ(_sample.Factory()->CreateView(IID_QELISpecObject, &made), S_OK);
    return QELISpecObject_var(static_cast<QELISpecObject*>(made), QELAdopt);
  }
  // A view placed on the sheet by its make-up: the sheet holds it, and is its father.
  QELISpecObject_var ViewOnSheet() {
    QELISpecObject_var view(_sample.AddView(1, 100., 100.));
    EXPECT_TRUE(view);
    // The null check lets a failed AddView show up as a failed expectation instead of a crash.
    QELISpecObject_var father(view ? view->GetFather() : nullptr, QELAdopt);
    EXPECT_TRUE(father && father->IsEqual(_sheet));
    return view;
  }
  // GetTechnoFeatures fills a 1-based list whose entries the loop releases one by one. Each entry
  // is recorded by its implementation, and a null entry stays null in its place. The results are
  // therefore compared by object identity and order, not by interface pointer.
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

  QELDrwSampleDrawing _sample;
  QELIDrawing_var _drawing;
  QELISheet_var _sheet;
};

// With a and b on the view, c on the sheet and d on the drawing: scope 0 gives the view's own
// features, scope 1 gives those of the sheet and then the drawing, and scope 2 gives the view's
// first and the others after. An unknown scope such as 7 gives nothing.
TEST_F(TechnoSpecTest, ScopesCollectTheElementAndThoseAbove) {
  QELIDrwTechnoSpec_var view(ViewOnSheet());
  QELIDrwTechnoSpec_var sheet(_sheet), drawing(_drawing);
  ASSERT_TRUE(view && sheet && drawing);
  QELISpecObject_var a = Make("DrwTechnoFeatures"), b = LooseView(), c = Make("DrwTechnoFeatures"),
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

// Removing fails only while the sheet has never held a list; once a list exists, removing an
// absent feature succeeds. A second add of the same feature fails and leaves a single entry.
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

  // A null list is refused; a list of one original gives one held feature, and that feature is a
  // different object.
  EXPECT_EQ(sheet->AddTechnoFeatureCopies(nullptr), E_FAIL);
  QELListPtrQELBaseUnknown originals;
  originals.Append(a);
  EXPECT_EQ(sheet->AddTechnoFeatureCopies(&originals), S_OK);
  std::vector<const QELBaseUnknown*> held = Collect(sheet, "QELISpecObject", 0);
  ASSERT_EQ(held.size(), 1u);
  EXPECT_NE(held[0], a->GetImpl()) << "a copy, not the original";
}

TEST(TechnoSpecCopy, ACopyCarriesTheOriginalsData) {
  QELDrwSampleDrawing drawing("ISO");
  QELIView_var view = drawing.AddView(1, 100., 100.);
  ASSERT_TRUE(view);
  // A format: a name of its own and its size in two length parameters.
  void* made = nullptr;
  ASSERT_EQ(drawing.Factory()->CreateFormat(IID_QELIFormatable, &made), S_OK);
  QELIFormatable_var original(static_cast<QELIFormatable*>(made), QELAdopt);
  original->SetFormatName("Techno A2");
  original->SetWidth(594.);
  original->SetHeight(420.);

  QELIDrwTechnoSpec_var techno(view);
  ASSERT_TRUE(techno);
  EXPECT_EQ(techno->AddTechnoFeatureCopy(original), S_OK);
  QELListPtrQELBaseUnknown held;
  techno->GetTechnoFeatures("QELIFormatable", 0, held);
  ASSERT_EQ(held.Size(), 1);
  QELIFormatable_var copy(held[1]);
  // The list entry carries a reference, as in Collect; it is released once copy holds the object.
  held[1]->Release();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy->GetImpl(), original->GetImpl());
  EXPECT_STREQ(copy->GetFormatName().ConvertToChar(), "Techno A2");
  EXPECT_DOUBLE_EQ(copy->GetWidth(), 594.);
  EXPECT_DOUBLE_EQ(copy->GetHeight(), 420.);
  // The copy's data are its own: changing the original leaves it as it was.
  original->SetFormatName("Changed");
  EXPECT_STREQ(copy->GetFormatName().ConvertToChar(), "Techno A2");
  EXPECT_EQ(techno->AddTechnoFeatureCopy(nullptr), E_INVALIDARG);
}

// Availability reads 1 or 0. A null object may be deleted. The drawing may not be copied. The only
// sheet may not be deleted until a second sheet exists. Command names are matched case by case, so
// "delete" stays available. A sheet that belongs to no drawing may not be deleted.
TEST_F(TechnoSpecTest, DeletingTheLastSheetOrTheDrawingIsNotAvailable) {
  QELICmdAvailabilityMng_var manager(_drawing);
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->IsCommandAvailable(nullptr, "Delete"), 1);
  EXPECT_EQ(manager->IsCommandAvailable(_drawing, "Copy"), 0);
  EXPECT_EQ(manager->IsCommandAvailable(_sheet, "Delete"), 0) << "the only sheet";
  EXPECT_EQ(manager->IsCommandAvailable(_sheet, "delete"), 1);
  EXPECT_EQ(manager->IsCommandAvailable(_sheet, "Copy"), 1);
  QELISpecObject_var view = LooseView();
  EXPECT_EQ(manager->IsCommandAvailable(view, "Delete"), 1);
  QELISheet_var second = _sample.AddSheet();
  ASSERT_TRUE(second);
  EXPECT_EQ(manager->IsCommandAvailable(_sheet, "Delete"), 1);
  void* made = nullptr;
  ASSERT_EQ(_sample.Factory()->CreateSheet(IID_QELISheet, &made), S_OK);
  QELISheet_var loose(static_cast<QELISheet*>(made), QELAdopt);
  EXPECT_EQ(manager->IsCommandAvailable(loose, "Delete"), 0) << "a sheet without drawing";
}

}  // namespace
