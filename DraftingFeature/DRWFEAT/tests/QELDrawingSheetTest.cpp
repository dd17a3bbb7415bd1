#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "QELDrwTestMakeUpOps.h"
#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELDrwTolerance.h"
#include "QELDrwViewReads.h"
#include "QELError.h"
#include "QELEventSubscriber.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrawing.h"
#include "QELIFormatable.h"
#include "QELISheet.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELSpecObject.h"
#include "QELTrace.h"
#include "QELDrwTestViewOps.h"
#include "TIE_QELIDftViewMakeUp.h"
#include "TIE_QELIFormatable.h"
#include "TIE_QELIView.h"

namespace {

QELSpecObject* F(QELBaseUnknown* object) { return QELSpecObject::FromObject(object); }

// Keys stay alive for the test program's life: a few per attribute name and feature.
QELISpecAttrKey* Key(QELBaseUnknown* feature, const char* name) {
  static std::vector<QELISpecAttrKey_var> kept;
  QELISpecAttrKey* key = F(feature)->GetAttrKey(name);
  if (key) kept.emplace_back(key, QELAdopt);
  return key;
}
double Real(QELBaseUnknown* f, const char* name) { return F(f)->HasValue(Key(f, name), 0) ? F(f)->GetDouble(Key(f, name), 0) : 0.0; }
void SetReal(QELBaseUnknown* f, const char* name, double v) { F(f)->SetDouble(Key(f, name), v, 0); }
void SetInt(QELBaseUnknown* f, const char* name, int v) { F(f)->SetInteger(Key(f, name), v, 0); }
void SetText(QELBaseUnknown* f, const char* name, const char* v) { F(f)->SetString(Key(f, name), v, 0); }
void SetLink(QELBaseUnknown* f, const char* name, QELBaseUnknown* v) {
  F(f)->SetSpecObject(Key(f, name), QELISpecObject_var(v), 0);
}

}  // namespace

// A view that answers QELIView; its data are in its attributes.
class DrwShtTestView : public DrwTestViewOps {
  QEL_DECLARE_CLASS
};

// A make-up over its attributes "View", "X", "Y", "Angle" and "Scale".
class DrwShtTestMakeUp : public QELBaseUnknown, public DrwTestMakeUpOps {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetScale(double& s) { s = Real(GetImpl(), "Scale"); return S_OK; }
  HRESULT GetAngle(double& a) { a = Real(GetImpl(), "Angle"); return S_OK; }
  HRESULT GetPosition(double& x, double& y) { x = Real(GetImpl(), "X"); y = Real(GetImpl(), "Y"); return S_OK; }
  HRESULT SetScale(double s) { SetReal(GetImpl(), "Scale", s); return S_OK; }
  HRESULT SetAngle(double a) { SetReal(GetImpl(), "Angle", a); return S_OK; }
  HRESULT SetPosition(double x, double y) { SetReal(GetImpl(), "X", x); SetReal(GetImpl(), "Y", y); return S_OK; }
  HRESULT GetRelation(QELIDftViewMakeUp*& reference, void*, QELBaseUnknown*& relation) {
    reference = nullptr;
    relation = nullptr;
    return S_OK;
  }
  HRESULT GetView(QELIView*& view) {
    view = nullptr;
    QELISpecObject* held = F(GetImpl())->GetSpecObject(Key(GetImpl(), "View"), 0);
    if (!held) return E_FAIL;
    HRESULT rc = held->QueryInterface(IID_QELIView, reinterpret_cast<void**>(&view));
    held->Release();
    return rc;
  }
};

// A format whose standard is its "Standard" attribute.
class DrwShtTestFormat : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELUnicodeString GetFormatName() { return "A3"; }
  int GetFitToViews() { return 0; }
  int GetSameAsPrinter() { return 0; }
  int GetOrientation() { return 0; }
  int GetRoll() { return 0; }
  int GetShowFormat() { return 1; }
  double GetHeight() { return 0; }
  double GetWidth() { return 0; }
  QELISpecObject_var GetHeightParameter() { return {}; }
  QELISpecObject_var GetWidthParameter() { return {}; }
  QELUnicodeString GetStandard() { return F(GetImpl())->GetString(Key(GetImpl(), "Standard"), 0); }
  void SetFormatName(const QELUnicodeString&) {}
  void SetFitToViews(int) {}
  void SetSameAsPrinter(int) {}
  void SetOrientation(int) {}
  void SetRoll(int) {}
  void SetShowFormat(int) {}
  void SetHeight(double) {}
  void SetHeight(const QELUnicodeString&) {}
  void SetWidth(double) {}
  void SetWidth(const QELUnicodeString&) {}
  void SetStandard(const QELUnicodeString& standard) { F(GetImpl())->SetString(Key(GetImpl(), "Standard"), standard, 0); }
  void UpdateStandard() {}
  // The shared instance is bound to whichever object was called last: take the target first.
  void CopyFrom(const QELIFormatable_var& other) {
    QELBaseUnknown* target = GetImpl();
    QELUnicodeString standard = other->GetStandard();
    F(target)->SetString(Key(target, "Standard"), standard, 0);
  }
};

QEL_IMPLEMENT_CLASS(DrwShtTestView, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwShtView")
QEL_IMPLEMENT_CLASS(DrwShtTestMakeUp, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwShtMakeUp")
QEL_IMPLEMENT_CLASS(DrwShtTestFormat, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwShtFormat")
QEL_TIE(QELIView, DrwShtTestView, 5);
QEL_TIE(QELIDftViewMakeUp, DrwShtTestMakeUp, 5);
QEL_TIE(QELIFormatable, DrwShtTestFormat, 5);

namespace {

using K = QELAttrKind;

void DefineCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("DrwShtView", "View")
      .AddAttribute("Type", K::Integer)
      .AddAttribute("ViewName", K::SpecObject)
      .AddAttribute("Name", K::String)
      .AddAttribute("Lock", K::Boolean)
      .AddAttribute("HlrViewattr", K::SpecObject);
  catalog.AddStartUp("DrwShtViewName", "ViewName").AddAttribute("Ident", K::String);
  catalog.AddStartUp("DrwShtHlr", "HlrViewFeat")
      .AddAttribute("GeneratedGeometry", K::List, K::Integer)
      .AddAttribute("Box", K::List, K::Real);
  catalog.AddStartUp("DrwShtMakeUp", "ViewMakeUp")
      .AddAttribute("View", K::SpecObject)
      .AddAttribute("X", K::Real)
      .AddAttribute("Y", K::Real)
      .AddAttribute("Angle", K::Real)
      .AddAttribute("Scale", K::Real)
      .AddAttribute("ScaleFactor", K::Real);
  catalog.AddStartUp("DrwShtFormat", "DrwFormat").AddAttribute("Standard", K::String);
}
const bool registered = (QELCatalogRegistry::Register("DrwShtTestCatalog.feat", &DefineCatalog), true);

// The generated box of the test's generated-view features: their "Box" list.
bool ReadBox(QELBaseUnknown* generated, double box[4]) {
  QELISpecAttrKey* key = Key(generated, "Box");
  if (!key || F(generated)->GetListSize(key) != 4) return false;
  for (int i = 0; i < 4; ++i) box[i] = F(generated)->GetDouble(key, i + 1);
  return true;
}

// Raises a platform error when the object it listens to is deleted.
class DrwShtRefuser : public QELEventSubscriber {
 public:
  void Refuse(QELBaseUnknown*, QELNotification*, void*, QELCallback) {
    (new QELError(1))->Throw(__FILE__, __LINE__, nullptr);
  }
};

class DrawingSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _document = QELDocument::Create("QELDrawing");
    QELICompoundContainer_var compound(_document->GetCompoundContainer());
    QELBaseUnknown* found = compound->FindContainer(QELUnicodeString("QELDrwCont"));
    _container = found;
    if (found) found->Release();
    ASSERT_TRUE(_container);
    QELICatalogManager_var manager(_container);
    void* catalog = nullptr;
    ASSERT_EQ(manager->LoadCatalog("DrwShtTestCatalog.feat", "QELIContainer", &catalog), S_OK);
    static_cast<QELIContainer*>(catalog)->Release();
    DrwSetGeneratedBoxReader(&ReadBox);
    _root = Make("DrwDrawing");
    ASSERT_TRUE(_root);
    _drawing = QELIDrawing_var(_root);
    ASSERT_TRUE(_drawing);
  }
  void TearDown() override {
    DrwSetGeneratedBoxReader(nullptr);
    _drawing = QELIDrawing_var();
    _root = QELISpecObject_var();
    _container = QELIContainer_var();
    _document->Close();
    _document->Release();
  }

  QELISpecObject_var Make(const char* type) {
    void* found = nullptr;
    if (FAILED(QELFindStartUp("QELISpecObject", type, "", _container, &found))) return {};
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
  }

  QELISpecObject_var MakeView(int type, const char* ident = nullptr) {
    QELISpecObject_var view = Make("DrwShtView");
    SetInt(view, "Type", type);
    if (ident) {
      QELISpecObject_var name = Make("DrwShtViewName");
      SetText(name, "Ident", ident);
      SetLink(view, "ViewName", name);
    }
    return view;
  }

  // Places view on sheet through a new make-up at (x, y) with that scale.
  QELISpecObject_var Place(const QELISheet_var& sheet, const QELISpecObject_var& view, double x = 0,
                           double y = 0, double scale = 1) {
    QELISpecObject_var makeUp = Make("DrwShtMakeUp");
    SetLink(makeUp, "View", view);
    SetReal(makeUp, "X", x);
    SetReal(makeUp, "Y", y);
    SetReal(makeUp, "Scale", scale);
    void* light = nullptr;
    EXPECT_EQ(makeUp->QueryInterface(IID_QELIDftViewMakeUp, &light), S_OK);
    EXPECT_EQ(sheet->AddViewMakeUp(static_cast<QELIDftViewMakeUp*>(light), 1), S_OK);
    static_cast<QELIDftViewMakeUp*>(light)->Release();
    return makeUp;
  }

  // A sheet of the drawing with its main and background views, as the factory makes it.
  QELISheet_var MakeSheet(const char* name) {
    QELISpecObject_var feature = Make("Sheet");
    feature->SetName(name);
    QELISheet_var sheet(feature);
    Place(sheet, MakeView(13));
    Place(sheet, MakeView(0));
    _drawing->AddSheet(sheet);
    return sheet;
  }

  static std::string Name(const QELBaseUnknown_var& object) {
    QELISpecObject_var feature(object);
    return feature ? feature->GetName().ConvertToChar() : std::string("<none>");
  }
  std::string SheetNames() {
    std::string names;
    QELListVal<QELISpecObject_var> sheets = _drawing->GetSheetList();
    for (int i = 1; i <= sheets.Size(); ++i) {
      if (i > 1) names += ',';
      names += Name(sheets[i]);
    }
    return names;
  }
  int CurrentSheetPosition() {
    QELISpecAttrKey* key = Key(_root, "Current_Sheet");
    return F(_root)->HasValue(key, 0) ? F(_root)->GetInteger(key, 0) : 0;
  }

  QELDocument* _document = nullptr;
  QELIContainer_var _container;
  QELISpecObject_var _root;
  QELIDrawing_var _drawing;
};

TEST(DrwTolerance, KindsAndOthers) {
  const struct {
    int kind;
    double value;
  } rows[] = {{0, 100000}, {1, 0.001}, {2, 0.1}, {3, 1e-9}, {4, 1e-6}, {5, 0.1}, {6, 0}, {-1, 0}};
  for (const auto& row : rows)
    EXPECT_EQ(GetDrwTolerance(static_cast<DrwToleranceType>(row.kind)), row.value) << row.kind;
}

TEST_F(DrawingSheetTest, NewDrawingAndSettings) {
  EXPECT_FALSE(_drawing->GetCurrentSheet());
  EXPECT_EQ(std::string(_drawing->GetNextViewIdent().ConvertToChar()), "A");
  _drawing->SetComment("pump casing");
  _drawing->SetDimUnicity(3);
  _drawing->SetDimAssociativity(1);
  EXPECT_EQ(std::string(_drawing->GetComment().ConvertToChar()), "pump casing");
  EXPECT_EQ(_drawing->GetDimUnicity(), 3);
  EXPECT_EQ(_drawing->GetDimAssociativity(), 1);
}

TEST_F(DrawingSheetTest, NextViewIdentSkipsUsedLettersOnEverySheet) {
  QELISheet_var one = MakeSheet("S1");
  QELISheet_var two = MakeSheet("S2");
  Place(one, MakeView(1, "A"));
  Place(two, MakeView(9, "B"));
  Place(two, MakeView(11, "D"));
  Place(two, MakeView(11, "CC"));  // longer identifiers block no letter
  EXPECT_EQ(std::string(_drawing->GetNextViewIdent().ConvertToChar()), "C");

  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    const char ident[2] = {letter, 0};
    if (letter != 'D') Place(one, MakeView(7, ident));
  }
  EXPECT_EQ(std::string(_drawing->GetNextViewIdent().ConvertToChar()), "Z");
}

TEST_F(DrawingSheetTest, AddSheetRefusesDuplicateAndTakesCurrentFormat) {
  QELISheet_var one = MakeSheet("S1");
  _drawing->SetCurrentSheet(one);
  QELISpecObject_var format = Make("DrwShtFormat");
  SetText(format, "Standard", "JIS");
  one->SetFormat(format);
  ASSERT_TRUE(one->GetFormat());

  _drawing->AddSheet(one);
  EXPECT_EQ(SheetNames(), "S1");

  QELISheet_var two = MakeSheet("S2");
  ASSERT_TRUE(two->GetFormat());
  EXPECT_EQ(std::string(two->GetFormat()->GetStandard().ConvertToChar()), "JIS");
  EXPECT_FALSE(two->GetFormat()->IsEqual(one->GetFormat()));  // a copy of its own
  EXPECT_EQ(CurrentSheetPosition(), 1);
}

TEST_F(DrawingSheetTest, RemovingSheetsMovesTheCurrentSheet) {
  struct Case {
    int current;
    int removed;
    const char* sheetsAfter;
    const char* currentAfter;
    int positionAfter;
  };
  const Case cases[] = {
      {1, 1, "S2,S3", "S2", 1},  // the former second becomes the first and current
      {3, 3, "S1,S2", "S2", 2},
      {3, 1, "S2,S3", "S3", 2},  // before the current one
      {1, 3, "S1,S2", "S1", 1},  // after it
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    QELISheet_var sheets[] = {MakeSheet("S1"), MakeSheet("S2"), MakeSheet("S3")};
    _drawing->SetCurrentSheet(sheets[c.current - 1]);
    _drawing->RemoveSheet(sheets[c.removed - 1]);
    EXPECT_EQ(SheetNames(), c.sheetsAfter) << c.current << "/" << c.removed;
    EXPECT_EQ(Name(_drawing->GetCurrentSheet()), c.currentAfter) << c.current << "/" << c.removed;
    EXPECT_EQ(CurrentSheetPosition(), c.positionAfter) << c.current << "/" << c.removed;
  }
}

TEST_F(DrawingSheetTest, LastSheetAndForeignSheetStay) {
  QELISheet_var only = MakeSheet("S1");
  _drawing->SetCurrentSheet(only);
  _drawing->RemoveSheet(only);
  EXPECT_EQ(SheetNames(), "S1");

  MakeSheet("S2");
  QELISheet_var stranger(Make("Sheet"));
  _drawing->RemoveSheet(stranger);
  EXPECT_EQ(SheetNames(), "S1,S2");
  EXPECT_EQ(CurrentSheetPosition(), 1);
}

TEST_F(DrawingSheetTest, FailedSheetRemovalChangesNothing) {
  QELISheet_var one = MakeSheet("S1");
  MakeSheet("S2");
  _drawing->SetCurrentSheet(one);
  QELBaseUnknown_var holder(new DrwShtRefuser, QELAdopt);
  auto* refuser = static_cast<DrwShtRefuser*>(static_cast<QELBaseUnknown*>(holder));
  refuser->AddCallback(one, "QELDelete", static_cast<QELCallbackMethod>(&DrwShtRefuser::Refuse));
  std::ostringstream trace;
  QELTrace::SetSink(&trace);
  QELTrace::Enable("DRWFEAT", 1);

  _drawing->RemoveSheet(one);

  QELTrace::SetSink(nullptr);
  QELTrace::ResetEnabling();
  EXPECT_EQ(SheetNames(), "S1,S2");
  EXPECT_EQ(Name(_drawing->GetCurrentSheet()), "S1");
  EXPECT_EQ(CurrentSheetPosition(), 1);
  EXPECT_NE(trace.str().find("DRWERROR : QELDrawingExt::Remove"), std::string::npos);
}

TEST_F(DrawingSheetTest, SheetHoldsMainThenBackgroundView) {
  QELISheet_var sheet = MakeSheet("S1");
  EXPECT_FALSE(sheet->GetCurrentView());
  QELIDftViewMakeUp* none = reinterpret_cast<QELIDftViewMakeUp*>(1);
  EXPECT_EQ(sheet->GetCurrentViewMakeUp(&none), S_OK);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(DrwViewType(sheet->GetMainView()), 13);
  EXPECT_EQ(DrwViewType(sheet->GetBackgroundView()), 0);
  QELListVal<QELISpecObject_var> views = sheet->GetViewList();
  ASSERT_EQ(views.Size(), 2);
  EXPECT_TRUE(views[1]->IsEqual(sheet->GetMainView()));
  EXPECT_TRUE(views[2]->IsEqual(sheet->GetBackgroundView()));
  double xmin, ymin, xmax, ymax;
  EXPECT_EQ(sheet->GetFramePoints(xmin, ymin, xmax, ymax), 0);
  EXPECT_TRUE(sheet->GetDrawing()->IsEqual(_root));
}

TEST_F(DrawingSheetTest, SetScaleSkipsBackgroundAndLockedViews) {
  QELISheet_var sheet = MakeSheet("S1");
  double one = 1;
  sheet->SetScale(one);
  QELISpecObject_var working = Place(sheet, MakeView(1), 0, 0, 0.5);
  QELISpecObject_var lockedView = MakeView(2);
  QELISpecObject_var locked = Place(sheet, lockedView, 0, 0, 0.25);
  SetInt(lockedView, "Lock", 1);
  EXPECT_DOUBLE_EQ(Real(working, "ScaleFactor"), 0.5);

  double two = 2;
  sheet->SetScale(two);
  EXPECT_DOUBLE_EQ(sheet->GetScale(), 2);
  EXPECT_DOUBLE_EQ(Real(working, "Scale"), 1);
  EXPECT_DOUBLE_EQ(Real(locked, "Scale"), 0.25);
  QELIDftViewMakeUp* backgroundMakeUp = nullptr;
  ASSERT_EQ(sheet->GetBackgroundViewMakeUp(&backgroundMakeUp), S_OK);
  double backgroundScale = 0;
  backgroundMakeUp->GetScale(backgroundScale);
  backgroundMakeUp->Release();
  EXPECT_DOUBLE_EQ(backgroundScale, 1);
}

TEST_F(DrawingSheetTest, ProjectionMethodFollowsTheStandard) {
  const struct {
    const char* standard;
    int answer;
    int stored;  // -1: left unset
  } rows[] = {{"ANSI", 1, 1}, {"JIS", 1, 1}, {"ISO", 0, 0}, {"DIN", 0, -1}};
  for (const auto& row : rows) {
    QELISheet_var sheet = MakeSheet(row.standard);
    QELISpecObject_var format = Make("DrwShtFormat");
    SetText(format, "Standard", row.standard);
    sheet->SetFormat(format);
    EXPECT_EQ(sheet->GetProjectionMethod(), row.answer) << row.standard;
    QELISpecAttrKey* key = Key(sheet, "ProjectionMethod");
    EXPECT_EQ(F(sheet)->HasValue(key, 0) ? F(sheet)->GetInteger(key, 0) : -1, row.stored) << row.standard;
  }
  QELISheet_var bare = MakeSheet("none");
  EXPECT_EQ(bare->GetProjectionMethod(), 0);
  bare->SetProjectionMethod(1);
  EXPECT_EQ(bare->GetProjectionMethod(), 1);
}

TEST_F(DrawingSheetTest, RemovingTheCurrentViewPicksTheLastOtherWorkingView) {
  QELISheet_var sheet = MakeSheet("S1");
  QELISpecObject_var third = MakeView(1);
  QELISpecObject_var fourth = MakeView(2);
  Place(sheet, third);
  Place(sheet, fourth);
  sheet->SetCurrentView(QELIView_var(fourth));
  ASSERT_TRUE(sheet->GetCurrentView()->IsEqual(fourth));

  QELISpecObject_var(sheet)->Remove(fourth);
  ASSERT_EQ(sheet->GetViewList().Size(), 3);
  EXPECT_TRUE(sheet->GetCurrentView()->IsEqual(third));
  EXPECT_TRUE(third->GetFather());
  EXPECT_TRUE(F(fourth)->IsRemoved());
}

TEST_F(DrawingSheetTest, MainAndBackgroundViewsAreNeverRemoved) {
  QELISheet_var sheet = MakeSheet("S1");
  QELISpecObject_var working = MakeView(1);
  Place(sheet, working);
  QELISpecObject_var asFeature(sheet);
  // Without a current view first, then with the working view current.
  for (int round = 0; round < 2; ++round) {
    asFeature->Remove(QELISpecObject_var(sheet->GetMainView()));
    asFeature->Remove(QELISpecObject_var(sheet->GetBackgroundView()));
    ASSERT_EQ(sheet->GetViewList().Size(), 3) << round;
    EXPECT_EQ(DrwViewType(sheet->GetMainView()), 13);
    EXPECT_EQ(DrwViewType(sheet->GetBackgroundView()), 0);
    if (round == 0) {
      EXPECT_FALSE(sheet->GetCurrentView());
      sheet->SetCurrentView(QELIView_var(working));
    } else {
      EXPECT_TRUE(sheet->GetCurrentView()->IsEqual(working));
    }
  }
}

TEST_F(DrawingSheetTest, FramePointsCoverGeneratedViewsOnly) {
  QELISheet_var sheet = MakeSheet("S1");
  Place(sheet, MakeView(1), 0, 0);  // never generated, at position 3
  auto generated = [&](double x, double y, double scale, std::initializer_list<double> box) {
    QELISpecObject_var view = MakeView(1);
    QELISpecObject_var hlr = Make("DrwShtHlr");
    F(hlr)->SetInteger(Key(hlr, "GeneratedGeometry"), 7, 0);
    for (double value : box) F(hlr)->SetDouble(Key(hlr, "Box"), value, 0);
    SetLink(view, "HlrViewattr", hlr);
    Place(sheet, view, x, y, scale);
  };
  generated(500, 400, 1, {-10, -20, 10, 20});
  generated(600, 300, 2, {0, 0, 5, 5});

  double xmin, ymin, xmax, ymax;
  EXPECT_EQ(sheet->GetFramePoints(xmin, ymin, xmax, ymax), 3);
  EXPECT_DOUBLE_EQ(xmin, 490);
  EXPECT_DOUBLE_EQ(ymin, 300);
  EXPECT_DOUBLE_EQ(xmax, 610);
  EXPECT_DOUBLE_EQ(ymax, 420);

  generated(0, 0, 1, {0, 0, 2000000, 1});
  EXPECT_EQ(sheet->GetFramePoints(xmin, ymin, xmax, ymax), 0);
  EXPECT_EQ(xmin + ymin + xmax + ymax, 0);
}

TEST_F(DrawingSheetTest, DuplicatePropertiesCopiesFormatNameCommentAndScale) {
  QELISheet_var from = MakeSheet("Source");
  QELISpecObject_var format = Make("DrwShtFormat");
  SetText(format, "Standard", "ISO");
  from->SetFormat(format);
  from->SetComment("main layout");
  double scale = 0.5;
  from->SetScale(scale);
  QELISheet_var to = MakeSheet("Target");
  QELISpecObject_var view = MakeView(1);
  QELISpecObject_var makeUp = Place(to, view, 0, 0, 1);

  to->DuplicatePropertiesFrom(from);
  EXPECT_EQ(Name(to), "Source");
  EXPECT_EQ(std::string(to->GetComment().ConvertToChar()), "main layout");
  EXPECT_EQ(std::string(to->GetFormat()->GetStandard().ConvertToChar()), "ISO");
  EXPECT_DOUBLE_EQ(to->GetScale(), 0.5);
  EXPECT_DOUBLE_EQ(Real(makeUp, "Scale"), 0.5);
}

}  // namespace
