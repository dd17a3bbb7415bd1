// The drawing, its sheets and views in the feature tree: children in order,
// node masks and marks shown once, and the double click that activates a view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QELApplication.h"
#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELDrwInstanciate.h"
#include "QELDrwNavig.h"
#include "QELIADrawingView.h"
#include "QELIAlias.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELIDrawing.h"
#include "QELIDrwLock.h"
#include "QELISheet.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELSettingRepository.h"
#include "QELSpecObject.h"
#include "QELSpecTree.h"
#include "TIE_QELIADrawingView.h"

namespace {

int& Activations() {
  static int count = 0;
  return count;
}

}  // namespace

// The application's scripting face of a view, which counts the activations asked of it.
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
  DRW_NAVIG_SLOT(00) DRW_NAVIG_SLOT(01) DRW_NAVIG_SLOT(02) DRW_NAVIG_SLOT(03) DRW_NAVIG_SLOT(04)
  DRW_NAVIG_SLOT(05) DRW_NAVIG_SLOT(06) DRW_NAVIG_SLOT(07) DRW_NAVIG_SLOT(08) DRW_NAVIG_SLOT(09)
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

class DrwNavigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _document = QELDocument::Create("QELDrawing");
    QELICompoundContainer_var compound(_document->GetCompoundContainer());
    QELBaseUnknown* found = compound->FindContainer(QELUnicodeString("QELDrwCont"));
    _container = found;
    if (found) found->Release();
    ASSERT_TRUE(_container);
    Activations() = 0;
    QELSettingRepository::GetRepository("DraftingOptions")->Clear();
  }
  void TearDown() override {
    unsetenv("DRW_WSK");
    QELSettingRepository::GetRepository("DraftingOptions")->Clear();
    QELApplication::MainApplication()->FlushDelayedDestructions();
    _container = QELIContainer_var();
    _document->Close();
    _document->Release();
  }
  QELISpecObject_var Make(const char* type) {
    return QELDrwInstanciate::Instanciate(QELUnicodeString(type), nullptr, QELUnicodeString(), _container);
  }
  QELIView_var ViewOfType(int type) {
    QELISpecObject_var view = Make("View");
    QELSpecObject* feature = QELSpecObject::FromObject(view);
    QELISpecAttrKey_var key(feature->GetAttrKey("Type"), QELAdopt);
    feature->SetInteger(key, type, 0);
    return QELIView_var(view);
  }
  QELISheet_var Sheet(bool detail = false) {
    QELISpecObject_var sheet = Make("Sheet");
    QELSpecObject* feature = QELSpecObject::FromObject(sheet);
    QELISpecAttrKey_var key(feature->GetAttrKey("Detail"), QELAdopt);
    feature->SetInteger(key, detail ? 1 : 0, 0);
    return QELISheet_var(sheet);
  }
  static List Children(QELBaseUnknown* object) { return QELINavigateObject_var(object)->GetChildren(); }

  QELDocument* _document = nullptr;
  QELIContainer_var _container;
};

TEST_F(DrwNavigTest, DrawingListsOrdinarySheetsBeforeDetailSheets) {
  QELIDrawing_var drawing(Make("DrwDrawing"));
  ASSERT_TRUE(drawing);
  QELISheet_var first = Sheet(), detail = Sheet(true), last = Sheet();
  for (QELISheet_var* sheet : {&first, &detail, &last}) drawing->AddSheet(*sheet);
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
  QELISheet_var sheet = Sheet();
  QELIView_var main = ViewOfType(13), background = ViewOfType(0);
  sheet->AddView(main, 0, 0);
  sheet->AddView(background, 0, 0);
  EXPECT_EQ(Children(sheet).Size(), 0);

  QELIView_var front = ViewOfType(1), sketch = ViewOfType(14);
  sheet->AddView(front, 0, 0);
  sheet->AddView(sketch, 0, 0);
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
  QELISheet_var sheet = Sheet();
  QELIView_var view = ViewOfType(1), other = ViewOfType(1);
  sheet->AddView(view, 0, 0);
  sheet->AddView(other, 0, 0);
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
  QELISheet_var sheet = Sheet();
  QELIView_var main = ViewOfType(13), view = ViewOfType(1), other = ViewOfType(1);
  for (QELIView_var* each : {&main, &view, &other}) sheet->AddView(*each, 0, 0);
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
