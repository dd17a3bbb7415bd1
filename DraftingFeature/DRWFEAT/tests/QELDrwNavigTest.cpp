// The drawing, its sheets and views in the feature tree: children in order,
// node masks and marks shown once, and the double click that activates a view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QELApplication.h"
#include "QELDrwNavig.h"
#include "QELDrwSampleDrawing.h"
#include "QELIADrawingView.h"
#include "QELIDrawing.h"
#include "QELIDrwLock.h"
#include "QELISheet.h"
#include "QELIView.h"
#include "QELSettingRepository.h"
#include "QELSpecTree.h"
#include "TIE_QELIADrawingView.h"

namespace {

int& Activations() {
  static int count = 0;
  return count;
}

}  // namespace

// The application's scripting face of a view, which counts the activations asked of it
// (the scripting layer is not built yet).
class DrwNavigTestScripting : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT get_Application(QELBaseDispatch**) { return E_NOTIMPL; }
  HRESULT get_Parent(QELBaseDispatch**) { return E_NOTIMPL; }
  HRESULT get_Name(BSTR*) { return E_NOTIMPL; }
  HRESULT put_Name(BSTR) { return E_NOTIMPL; }
  HRESULT GetItem(BSTR, QELBaseDispatch**) { return E_NOTIMPL; }
#define DRW_NAVIG_SLOT(n) \
  HRESULT Slot##n() { return E_NOTIMPL; }
  HRESULT get_X(double*) { return E_NOTIMPL; }
  HRESULT put_X(double) { return E_NOTIMPL; }
  HRESULT get_Y(double*) { return E_NOTIMPL; }
  HRESULT put_Y(double) { return E_NOTIMPL; }
  HRESULT get_Scale(double*) { return E_NOTIMPL; }
  HRESULT put_Scale(double) { return E_NOTIMPL; }
  HRESULT get_Angle(double*) { return E_NOTIMPL; }
  HRESULT put_Angle(double) { return E_NOTIMPL; }
  HRESULT GetGenerativeBehavior(QELIAGenerativeViewBehavior**) { return E_NOTIMPL; }
  DRW_NAVIG_SLOT(09)
  DRW_NAVIG_SLOT(10) DRW_NAVIG_SLOT(11) DRW_NAVIG_SLOT(12) DRW_NAVIG_SLOT(13) DRW_NAVIG_SLOT(14)
  DRW_NAVIG_SLOT(15) DRW_NAVIG_SLOT(16) DRW_NAVIG_SLOT(17) DRW_NAVIG_SLOT(18)
#undef DRW_NAVIG_SLOT
  HRESULT Activate() {
    ++Activations();
    return S_OK;
  }
};

QEL_IMPLEMENT_CLASS(DrwNavigTestScripting, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "View")
QEL_TIE(QELIADrawingView, DrwNavigTestScripting, 5);

namespace {

using List = QELListValQELBaseUnknown_var;

bool Same(QELBaseUnknown* a, QELBaseUnknown* b) { return a && b && a->IsEqual(b); }

// The sample drawing: its root, sheets (each with its main and background views) and
// views made by the drawing factory.
class DrwNavigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Activations() = 0;
    QELSettingRepository::GetRepository("DraftingOptions")->Clear();
  }
  void TearDown() override {
    unsetenv("DRW_WSK");
    QELSettingRepository::GetRepository("DraftingOptions")->Clear();
    QELApplication::MainApplication()->FlushDelayedDestructions();
  }
  QELIView_var ViewOfType(int type, const QELISheet_var& sheet) { return _drawing.AddView(type, 0., 0., 1., sheet); }
  static List Children(QELBaseUnknown* object) { return QELINavigateObject_var(object)->GetChildren(); }

  QELDrwSampleDrawing _drawing;
};

TEST_F(DrwNavigTest, DrawingListsOrdinarySheetsBeforeDetailSheets) {
  const QELIDrawing_var& drawing = _drawing.Drawing();
  ASSERT_TRUE(drawing);
  QELISheet_var first = _drawing.Sheet(), detail = _drawing.AddSheet(), last = _drawing.AddSheet();
  ASSERT_TRUE(detail && last);
  ASSERT_EQ(detail->ConvertToDetailSheet(), S_OK);
  ASSERT_EQ(drawing->GetSheetList().Size(), 3);

  // A parameter set is listed only with "DRW_WSK" set; here it is not.
  QELSettingRepository::GetRepository("DraftingOptions")->WriteSetting("TreeParameters", 1);
  List children = Children(drawing);
  ASSERT_EQ(children.Size(), 3);
  EXPECT_TRUE(Same(children[1], first));
  EXPECT_TRUE(Same(children[2], last));
  EXPECT_TRUE(Same(children[3], detail));
}

TEST_F(DrwNavigTest, SheetListsItsWorkingViewsOnly) {
  // The factory's sheet holds its main and background views.
  QELISheet_var sheet = _drawing.Sheet();
  ASSERT_TRUE(sheet->GetMainView() && sheet->GetBackgroundView());
  EXPECT_EQ(Children(sheet).Size(), 0);

  QELIView_var front = ViewOfType(1, sheet), sketch = ViewOfType(14, sheet);
  List children = Children(sheet);
  ASSERT_EQ(children.Size(), 1);
  EXPECT_TRUE(Same(children[1], front));
  EXPECT_EQ(Children(front).Size(), 0);

  // The tree follows the same order, and the views' nodes carry the view image.
  QELSpecTree tree(sheet);
  ASSERT_EQ(tree.GetRoot()->GetChildCount(), 1);
  QELGraphNode* node = tree.GetRoot()->GetChild(1);
  EXPECT_TRUE(Same(node->GetReference(), front));
  EXPECT_EQ(node->GetPixelImage(), "I_DrwView");
  EXPECT_EQ(tree.GetRoot()->GetPixelImage(), "I_DrwSheet");
}

TEST_F(DrwNavigTest, LockMaskAndCurrentMarkAreShownOnce) {
  QELISheet_var sheet = _drawing.Sheet();
  QELIView_var view = ViewOfType(1, sheet), other = ViewOfType(1, sheet);
  sheet->SetCurrentView(view);
  QELSpecTree tree(view);
  QELGraphNode* node = tree.GetRoot();
  EXPECT_EQ(node->GetCurrentMark(), 1);
  EXPECT_TRUE(node->GetMasks().empty());

  QELIDrwLock_var lock(view);
  ASSERT_TRUE(lock);
  lock->SetLock(1, "");
  tree.Refresh();
  tree.Refresh();
  EXPECT_EQ(node->GetMasks(), std::vector<std::string>{"S_LockedView"});
  EXPECT_EQ(node->GetMasksAdded(), 1);

  lock->SetLock(0, "");
  sheet->SetCurrentView(other);
  tree.Refresh();
  EXPECT_TRUE(node->GetMasks().empty());
  EXPECT_EQ(node->GetCurrentMark(), 0);

  EXPECT_EQ(QELGraphNode::isPixmapNameValid("S_LockedView"), 1);
  EXPECT_EQ(node->AddMask("bad name", 0, 0, 1), E_INVALIDARG);
  EXPECT_TRUE(node->GetMasks().empty());
}

TEST_F(DrwNavigTest, DoubleClickActivatesOnlyAViewThatIsNotCurrent) {
  QELISheet_var sheet = _drawing.Sheet();  // with its main view
  QELIView_var view = ViewOfType(1, sheet), other = ViewOfType(1, sheet);
  sheet->SetCurrentView(view);
  ASSERT_EQ(view->IsCurrent(), 1);

  QELSpecTree tree(sheet);
  QELGraphNode* current = tree.Find(view);
  QELGraphNode* another = tree.Find(other);
  ASSERT_TRUE(current && another);
  EXPECT_EQ(tree.DoubleClick(current), nullptr);
  EXPECT_EQ(Activations(), 0);
  EXPECT_EQ(tree.DoubleClick(another), nullptr);
  EXPECT_EQ(Activations(), 1);
}

}  // namespace
