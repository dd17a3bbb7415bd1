#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "QEL3x3Matrix.h"
#include "QELCatalog.h"
#include "QELDftViewMakeUp.h"
#include "QELDocument.h"
#include "QELDrawingServices.h"
#include "QELDrwCoordConverter.h"
#include "QELDrwSession.h"
#include "QELDrwTestViewOps.h"
#include "QELDrwViewReads.h"
#include "QELEventSubscriber.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELIDetail.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrawing.h"
#include "QELIDrawingServices.h"
#include "QELIDrwRelation.h"
#include "QELIDrwSubscriber.h"
#include "QELIGenerSpec.h"
#include "QELISheet.h"
#include "QELISketch.h"
#include "QELIWskParmFactory.h"
#include "QELMathConstants.h"
#include "QELMathDirection.h"
#include "QELMathPlane.h"
#include "QELMathTransformation2D.h"
#include "QELSketchExtISpecObject.h"
#include "QELSpecObject.h"
#include "TIE_QELIDetail.h"
#include "TIE_QELIGenerSpec.h"
#include "TIE_QELISketch.h"
#include "TIE_QELIView.h"

namespace {

QELSpecObject* F(QELBaseUnknown* object) { return QELSpecObject::FromObject(object); }
QELISpecAttrKey_var Key(QELBaseUnknown* feature, const char* name) {
  return QELISpecAttrKey_var(F(feature)->GetAttrKey(name), QELAdopt);
}
double Real(QELBaseUnknown* f, const char* name, double none = 0.0) {
  return F(f)->HasValue(Key(f, name), 0) ? F(f)->GetDouble(Key(f, name), 0) : none;
}
void SetReal(QELBaseUnknown* f, const char* name, double v) { F(f)->SetDouble(Key(f, name), v, 0); }
void SetInt(QELBaseUnknown* f, const char* name, int v) { F(f)->SetInteger(Key(f, name), v, 0); }
void SetLink(QELBaseUnknown* f, const char* name, QELBaseUnknown* v) {
  F(f)->SetSpecObject(Key(f, name), QELISpecObject_var(v), 0);
}

}  // namespace

// A view that answers QELIView; the generative ones also answer QELIGenerSpec, the
// sketch ones QELISketch.
class MkupTestView : public DrwTestViewOps {
  QEL_DECLARE_CLASS
};

// A generative definition read from the view's "vx", "vy" (its 2D-to-3D vector) and
// "DetailOp" (its detail operator).
class MkupTestGenerSpec : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT SetPlanProj(const QELMathPlane&) { return E_NOTIMPL; }
  QELMathPlane GetPlanProj() { return {}; }
  HRESULT Set2Dto3DVector(const QELMathVector2D&) { return E_NOTIMPL; }
  QELMathVector2D Get2Dto3DVector() { return {Real(GetImpl(), "vx"), Real(GetImpl(), "vy")}; }
  HRESULT GetFilletRep(int&) { return E_NOTIMPL; }
  HRESULT SetFilletRep(int) { return E_NOTIMPL; }
  HRESULT GetGenerationOf(const char*, int&) { return E_NOTIMPL; }
  HRESULT SetGenerationOf(const char*, int) { return E_NOTIMPL; }
  int GetHiddenLinesMode() { return 0; }
  HRESULT SetHiddenLinesMode(int) { return E_NOTIMPL; }
  HRESULT AddDetail(const QELISketch_var&, const QELIView_var&, int) { return E_NOTIMPL; }
  HRESULT GetDetailGeometry(int, QELMathPoint&, double&, QELMathDirection&) { return E_NOTIMPL; }
  HRESULT GetDetailSketch(int, QELISketch*&, QELMathDirection&) { return E_NOTIMPL; }
  int GetDetailCount() { return 0; }
  QELISpecObject_var GetDetailOperator() {
    QELBaseUnknown* view = GetImpl();
    if (!F(view)->HasValue(Key(view, "DetailOp"), 0)) return {};
    return QELISpecObject_var(F(view)->GetSpecObject(Key(view, "DetailOp"), 0), QELAdopt);
  }
  HRESULT AddSection(const QELISketch_var&, int, int, const QELMathDirection&, const QELIView_var&) { return E_NOTIMPL; }
  HRESULT GetSection(int&, QELMathPoint*&, int&, QELMathDirection&) { return E_NOTIMPL; }
  int GetSectionType() { return 0; }
  int HasSection() { return 0; }
  QELISpecObject_var GetSectionOperator() { return {}; }
  HRESULT AddProjection(const QELISketch_var&, const QELMathDirection&, const QELIView_var&) { return E_NOTIMPL; }
  int HasProjection() { return 0; }
  QELISpecObject_var GetProjectionOperator() { return {}; }
  HRESULT AddBreakView(QELISketch_var, const QELMathVector2D&, QELListValQELBaseUnknown_var,
                       QELListValQELBaseUnknown_var, QELIView_var) {
    return E_NOTIMPL;
  }
  QELISpecObject_var GetBreakViewOperator() { return {}; }
  QELMathVector2D GetBreakDirection(HRESULT*, int) { return {}; }
};

// A detail operator unclipped while its "Clipping" is missing or 0.
class MkupTestDetail : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT SetSketch(const QELISketch_var&) { return E_NOTIMPL; }
  QELISketch_var GetSketch() { return {}; }
  QELIView_var GetCalloutView() { return {}; }
  QELMathDirection GetNormal() { return {}; }
  HRESULT SetClipping() { return E_NOTIMPL; }
  HRESULT RemoveClipping() { return E_NOTIMPL; }
  int IsUnclipped() {
    QELBaseUnknown* op = GetImpl();
    return !F(op)->HasValue(Key(op, "Clipping"), 0) || F(op)->GetInteger(Key(op, "Clipping"), 0) == 0;
  }
};

// The platform's sketch behaviour on the sketch views.
class MkupTestSketch : public QELSketchExtISpecObject {
  QEL_DECLARE_CLASS
};

QEL_IMPLEMENT_CLASS(MkupTestView, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "MkupView", "MkupGenView",
                    "MkupSketchView")
QEL_IMPLEMENT_CLASS(MkupTestGenerSpec, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "MkupGenView")
QEL_IMPLEMENT_CLASS(MkupTestDetail, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "MkupDetailOp")
QEL_IMPLEMENT_CLASS(MkupTestSketch, QELSketchExtISpecObject, DataExtension, "DraftingFeatureTests", "MkupSketchView")
QEL_TIE(QELIView, MkupTestView, 5);
QEL_TIE(QELIGenerSpec, MkupTestGenerSpec, 5);
QEL_TIE(QELIDetail, MkupTestDetail, 5);
QEL_TIE(QELISketch, MkupTestSketch, 6);

namespace {

using K = QELAttrKind;

void DefineCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("MkupView");
  catalog.AddStartUp("MkupSketchView");
  catalog.AddStartUp("MkupGenView")
      .AddAttribute("vx", K::Real)
      .AddAttribute("vy", K::Real)
      .AddAttribute("DetailOp", K::SpecObject)
      .AddAttribute("HlrViewattr", K::SpecObject);
  catalog.AddStartUp("MkupDetailOp").AddAttribute("Clipping", K::Integer);
  catalog.AddStartUp("MkupHlr").AddAttribute("Box", K::List, K::Real);
}
const bool registered = (QELCatalogRegistry::Register("MkupTestCatalog.feat", &DefineCatalog), true);

// The generated box of the test's generated-view features: their "Box" list.
bool ReadBox(QELBaseUnknown* generated, double box[4]) {
  QELISpecAttrKey_var key = Key(generated, "Box");
  if (!key || F(generated)->GetListSize(key) != 4) return false;
  for (int i = 0; i < 4; ++i) box[i] = F(generated)->GetDouble(key, i + 1);
  return true;
}

// Counts the placement commits dispatched for a make-up.
class MkupCommits : public QELEventSubscriber {
 public:
  void Heard(QELBaseUnknown*, QELNotification*, void*, QELCallback) { ++count; }
  int count = 0;
};

struct RelationCall {
  int calls = 0;
  QELIWskParm_var referenceX, ownY;
  double distance = 0.0, angle = 0.0;
};
RelationCall& LastRelationCall() {
  static RelationCall call;
  return call;
}
// Records what it is asked for and makes no relation.
QELIDrwRelation_var RecordRelation(const QELIWskParm_var& referenceX, const QELIWskParm_var&, const QELIWskParm_var&,
                                   const QELIWskParm_var& ownY, double distance, double angle) {
  RelationCall& call = LastRelationCall();
  ++call.calls;
  call.referenceX = referenceX;
  call.ownY = ownY;
  call.distance = distance;
  call.angle = angle;
  return {};
}

// A light make-up pointer released at the end of the scope.
struct MakeUpPtr {
  QELIDftViewMakeUp* p = nullptr;
  ~MakeUpPtr() {
    if (p) p->Release();
  }
  QELIDftViewMakeUp* operator->() const { return p; }
};

class MkupConverterTest : public ::testing::Test {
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
    ASSERT_EQ(manager->LoadCatalog("MkupTestCatalog.feat", "QELIContainer", &catalog), S_OK);
    static_cast<QELIContainer*>(catalog)->Release();
    DrwSetGeneratedBoxReader(&ReadBox);
  }
  void TearDown() override {
    DrwSetGeneratedBoxReader(nullptr);
    QELDrwSetRelationCreator(nullptr);
    LastRelationCall() = RelationCall();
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

  // A make-up for the view with its four parameters, as the drawing factory makes it.
  QELISpecObject_var MakeUpFor(const QELISpecObject_var& view, double x, double y, double scale = 1.0,
                               double angle = 0.0) {
    QELISpecObject_var makeUp = Make("ViewMakeUp");
    EXPECT_TRUE(makeUp);
    if (!makeUp) return {};
    if (view) SetLink(makeUp, "View", view);
    QELIWskParmFactory_var factory(makeUp);
    EXPECT_TRUE(factory);
    SetParameter(makeUp, "X", factory->CreateLength("X", x));
    SetParameter(makeUp, "Y", factory->CreateLength("Y", y));
    SetParameter(makeUp, "Scale", factory->CreateReal("Scale", scale));
    SetParameter(makeUp, "Angle", factory->CreateAngle("Angle", angle));
    return makeUp;
  }
  static void SetParameter(QELBaseUnknown* makeUp, const char* name, const QELIWskParm_var& parameter) {
    F(makeUp)->SetExternalObject(Key(makeUp, name), parameter, 0);
  }
  static MakeUpPtr Light(QELBaseUnknown* feature) {
    MakeUpPtr ptr;
    void* out = nullptr;
    if (feature && SUCCEEDED(feature->QueryInterface(IID_QELIDftViewMakeUp, &out)))
      ptr.p = static_cast<QELIDftViewMakeUp*>(out);
    return ptr;
  }

  // A generative view placed by a make-up, with offset V, and a detail operator
  // (clipping -1: none) whose generated box is box.
  QELISpecObject_var GenerativeView(double vx, double vy, int clipping = -1, const std::vector<double>& box = {}) {
    QELISpecObject_var view = Make("MkupGenView");
    SetReal(view, "vx", vx);
    SetReal(view, "vy", vy);
    if (clipping >= 0) {
      QELISpecObject_var op = Make("MkupDetailOp");
      SetInt(op, "Clipping", clipping);
      SetLink(view, "DetailOp", op);
    }
    if (!box.empty()) {
      QELISpecObject_var generated = Make("MkupHlr");
      for (double value : box) F(generated)->SetDouble(Key(generated, "Box"), value, 0);
      SetLink(view, "HlrViewattr", generated);
    }
    return view;
  }

  QELDocument* _document = nullptr;
  QELIContainer_var _container;
};

constexpr double Exact = 1e-9;

void ExpectPoint(const QELMathPoint2D& got, double x, double y, double tolerance = Exact) {
  EXPECT_NEAR(got.GetX(), x, tolerance);
  EXPECT_NEAR(got.GetY(), y, tolerance);
}

}  // namespace

// ---------------------------------------------------------------- make-up

TEST_F(MkupConverterTest, MakeUpReadsAndValuatesItsParameters) {
  QELISpecObject_var view = Make("MkupView");
  QELISpecObject_var makeUp = MakeUpFor(view, 10, 20, 2, 0.5);
  MakeUpPtr light = Light(makeUp);
  ASSERT_TRUE(light.p);
  double x = 0, y = 0, scale = 0, angle = 0;
  EXPECT_EQ(light->GetPosition(x, y), S_OK);
  EXPECT_EQ(light->GetScale(scale), S_OK);
  EXPECT_EQ(light->GetAngle(angle), S_OK);
  EXPECT_EQ(std::vector<double>({x, y, scale, angle}), std::vector<double>({10, 20, 2, 0.5}));

  EXPECT_EQ(light->SetPosition(-3, 4), S_OK);
  EXPECT_EQ(light->SetAngle(QELPI), S_OK);
  EXPECT_EQ(light->SetScale(0.25), S_OK);
  EXPECT_EQ(QELDftViewMakeUp::GetParameter(makeUp, "X")->AsReal(), -3);
  EXPECT_EQ(QELDftViewMakeUp::GetParameter(makeUp, "Y")->AsReal(), 4);
  EXPECT_EQ(QELDftViewMakeUp::GetParameter(makeUp, "Angle")->AsReal(), QELPI);
  EXPECT_EQ(QELDftViewMakeUp::GetParameter(makeUp, "Scale")->AsReal(), 0.25);

  QELIView* placed = nullptr;
  ASSERT_EQ(light->GetView(placed), S_OK);
  EXPECT_TRUE(placed->IsEqual(view));
  placed->Release();

  void* unused = nullptr;
  EXPECT_EQ(light->ReservedOperation1(&unused), E_NOTIMPL);
  EXPECT_EQ(light->ReservedOperation2(nullptr), S_OK);
  EXPECT_EQ(light->ReservedOperation3(nullptr), S_OK);
  EXPECT_EQ(light->ReservedOperation4(), E_NOTIMPL);
}

TEST_F(MkupConverterTest, MakeUpRefusesZeroAndNonFiniteValuesAndAnswersWithoutParameters) {
  QELISpecObject_var makeUp = MakeUpFor(Make("MkupView"), 1, 2, 3, 0.1);
  MakeUpPtr light = Light(makeUp);
  EXPECT_EQ(light->SetScale(0.0), E_INVALIDARG);
  EXPECT_EQ(light->SetScale(std::nan("")), E_INVALIDARG);
  EXPECT_EQ(light->SetAngle(INFINITY), E_INVALIDARG);
  EXPECT_EQ(light->SetPosition(5, std::nan("")), E_INVALIDARG);
  double x = 0, y = 0, scale = 0, angle = 0;
  light->GetPosition(x, y);
  light->GetScale(scale);
  light->GetAngle(angle);
  EXPECT_EQ(std::vector<double>({x, y, scale, angle}), std::vector<double>({1, 2, 3, 0.1}));

  // A make-up made without its parameters (not by the factory) answers E_FAIL, changes
  // nothing and does not crash; without a view GetView answers E_FAIL.
  QELISpecObject_var bare = Make("ViewMakeUp");
  MakeUpPtr empty = Light(bare);
  double kept = 7;
  EXPECT_EQ(empty->GetScale(kept), E_FAIL);
  EXPECT_EQ(empty->GetPosition(kept, kept), E_FAIL);
  EXPECT_EQ(kept, 7);
  EXPECT_EQ(empty->SetScale(2), E_FAIL);
  EXPECT_EQ(empty->SetPosition(1, 1), E_FAIL);
  QELIView* view = reinterpret_cast<QELIView*>(0x1);
  EXPECT_EQ(empty->GetView(view), E_FAIL);
  EXPECT_EQ(view, nullptr);
}

TEST_F(MkupConverterTest, ScaleFactorFollowsTheSheetScaleOnly) {
  QELISpecObject_var sheet = Make("Sheet");
  QELISpecObject_var makeUp = MakeUpFor(Make("MkupView"), 0, 0);
  F(sheet)->SetSpecObject(Key(sheet, "ViewMU"), makeUp, 0);  // the sheet becomes its father
  SetReal(sheet, "Scale", 2);
  MakeUpPtr light = Light(makeUp);
  EXPECT_EQ(light->SetScale(5), S_OK);
  EXPECT_EQ(Real(makeUp, "ScaleFactor"), 2.5);
  // A sheet without a usable scale leaves the factor as it was.
  SetReal(sheet, "Scale", 0);
  EXPECT_EQ(light->SetScale(8), S_OK);
  EXPECT_EQ(Real(makeUp, "ScaleFactor"), 2.5);
  // A father that is not a sheet: the scale changes, the factor is left unset.
  QELISpecObject_var loose = MakeUpFor(Make("MkupView"), 0, 0);
  MakeUpPtr other = Light(loose);
  EXPECT_EQ(other->SetScale(4), S_OK);
  EXPECT_EQ(Real(loose, "ScaleFactor", -1), -1);
  EXPECT_EQ(QELDftViewMakeUp::GetParameter(loose, "Scale")->AsReal(), 4);
}

TEST_F(MkupConverterTest, FrameIsShownUntilSetAndItsChangeIsNotified) {
  QELISpecObject_var makeUp = MakeUpFor(Make("MkupView"), 0, 0);
  MakeUpPtr light = Light(makeUp);
  int visible = 7;
  EXPECT_FALSE(F(makeUp)->HasValue(Key(makeUp, "FrameVisu"), 0));
  EXPECT_EQ(light->GetFrameVisu(visible), S_OK);
  EXPECT_EQ(visible, 1);
  EXPECT_TRUE(F(makeUp)->HasValue(Key(makeUp, "FrameVisu"), 0));

  QELBaseUnknown_var holder(new MkupCommits, QELAdopt);
  auto* listener = static_cast<MkupCommits*>(static_cast<QELBaseUnknown*>(holder));
  listener->AddCallback(makeUp, "QELModifyViewFrameStatus", static_cast<QELCallbackMethod>(&MkupCommits::Heard));
  EXPECT_EQ(light->SetFrameVisu(0), S_OK);
  EXPECT_EQ(light->GetFrameVisu(visible), S_OK);
  EXPECT_EQ(visible, 0);
  EXPECT_EQ(listener->count, 1);
}

TEST_F(MkupConverterTest, RelationArgumentsAndAbsentRelations) {
  QELISpecObject_var reference = MakeUpFor(Make("MkupView"), 10, 10);
  QELISpecObject_var placed = MakeUpFor(Make("MkupView"), 10, 40);
  MakeUpPtr ref = Light(reference);
  MakeUpPtr own = Light(placed);

  // No relation: success, both outputs untouched.
  QELIDftViewMakeUp* outReference = reinterpret_cast<QELIDftViewMakeUp*>(0x1);
  QELBaseUnknown* outRelation = reinterpret_cast<QELBaseUnknown*>(0x2);
  EXPECT_EQ(own->GetRelation(outReference, nullptr, outRelation), S_OK);
  EXPECT_EQ(outReference, reinterpret_cast<QELIDftViewMakeUp*>(0x1));
  EXPECT_EQ(outRelation, reinterpret_cast<QELBaseUnknown*>(0x2));

  EXPECT_EQ(own->SetRelation(nullptr, nullptr, nullptr), E_INVALIDARG);
  // Nothing builds relations yet: no success is claimed and nothing is stored.
  EXPECT_EQ(own->SetRelation(ref.p, nullptr, nullptr), E_FAIL);
  QELDrwSetRelationCreator(&RecordRelation);
  EXPECT_EQ(own->SetRelation(ref.p, nullptr, nullptr), E_FAIL);
  EXPECT_FALSE(F(placed)->HasValue(Key(placed, "Relation"), 0));
  const RelationCall& call = LastRelationCall();
  EXPECT_EQ(call.calls, 1);
  EXPECT_NEAR(call.distance, 30, Exact);
  EXPECT_NEAR(call.angle, QELPI / 2, Exact);  // the placed view is straight above its reference
  EXPECT_TRUE(call.referenceX->IsEqual(QELDftViewMakeUp::GetParameter(reference, "X")));
  EXPECT_TRUE(call.ownY->IsEqual(QELDftViewMakeUp::GetParameter(placed, "Y")));
}

TEST_F(MkupConverterTest, EachChangedParameterCommitsOnceAndConnectingTwiceAddsNothing) {
  QELISpecObject_var view = Make("MkupView");
  QELISpecObject_var makeUp = MakeUpFor(view, 0, 0);
  MakeUpPtr light = Light(makeUp);
  QELBaseUnknown_var holder(new MkupCommits, QELAdopt);
  auto* commits = static_cast<MkupCommits*>(static_cast<QELBaseUnknown*>(holder));
  commits->AddCallback(makeUp, "QELModifyPositionMatrix", static_cast<QELCallbackMethod>(&MkupCommits::Heard));

  QELIDrwSubscriber_var subscriber(makeUp);
  ASSERT_TRUE(subscriber);
  EXPECT_EQ(subscriber->IsConnected(), 0);
  light->SetPosition(5, 6);
  EXPECT_EQ(commits->count, 0);

  EXPECT_EQ(subscriber->DoConnection(), S_OK);
  EXPECT_EQ(subscriber->DoConnection(), S_OK);
  EXPECT_EQ(subscriber->IsConnected(), 1);
  light->SetPosition(7, 8);
  EXPECT_EQ(commits->count, 2);
  light->SetAngle(1.0);
  light->SetScale(3.0);
  EXPECT_EQ(commits->count, 4);
  light->SetPosition(7, 9);  // only Y changes
  EXPECT_EQ(commits->count, 5);

  EXPECT_EQ(subscriber->RemoveConnection(), S_OK);
  EXPECT_EQ(subscriber->RemoveConnection(), S_OK);
  EXPECT_EQ(subscriber->IsConnected(), 0);
  light->SetAngle(2.0);
  EXPECT_EQ(commits->count, 5);
}

// ---------------------------------------------------------------- converter

TEST_F(MkupConverterTest, ViewToSheetIsPositionPlusScaledRotation) {
  struct Case {
    double x, y, scale, angle, px, py, sx, sy;
  } cases[] = {
      {10, 0, 1, QELPI / 2, 1, 0, 10, 1},     // a quarter turn
      {3, 4, 2, 0, 1, 0, 5, 4},               // scale 2, unrotated
      {0, 0, 1, 0, 2.5, -1, 2.5, -1},         // identity placement
      {-5, 7, 0.5, QELPI, 4, 2, -7, 6},       // half turn, half scale
  };
  for (const Case& c : cases) {
    QELISpecObject_var view = Make("MkupView");
    MakeUpFor(view, c.x, c.y, c.scale, c.angle);
    QELDrwCoordConverter converter{QELIView_var(view)};
    ExpectPoint(converter.ViewToSheet(QELMathPoint2D(c.px, c.py)), c.sx, c.sy);
    ExpectPoint(converter.SheetToView(QELMathPoint2D(c.sx, c.sy)), c.px, c.py);
    // Vectors take the linear part only.
    QELMathVector2D v = converter.ViewToSheet(QELMathVector2D(c.px, c.py));
    EXPECT_NEAR(v.GetX(), c.sx - c.x, Exact);
    EXPECT_NEAR(v.GetY(), c.sy - c.y, Exact);
    const double in[2] = {c.px, c.py};
    std::unique_ptr<double[]> out(converter.ViewToSheet(in));
    EXPECT_NEAR(out[0], c.sx, Exact);
    EXPECT_NEAR(out[1], c.sy, Exact);
  }
}

TEST_F(MkupConverterTest, GenerativeOffsetAndDetailCentring) {
  struct Case {
    int clipping;
    double vx, vy, sx, sy;
  } cases[] = {
      {0, 0, 0, 100, 100},  // unclipped: the box centre sits at the make-up position
      {1, 0, 0, 105, 110},  // clipped: no centring
      {0, 3, 4, 100, 100},  // unclipped: the offset is cancelled as well
      {1, 3, 4, 108, 114},  // clipped: p lands at P + s R (V + p)
  };
  for (const Case& c : cases) {
    QELISpecObject_var view = GenerativeView(c.vx, c.vy, c.clipping, {0, 0, 10, 20});
    MakeUpFor(view, 100, 100);
    QELDrwCoordConverter converter{QELIView_var(view)};
    ExpectPoint(converter.ViewToSheet(QELMathPoint2D(5, 10)), c.sx, c.sy);
  }
  // Unclipped without a generated box: no centring either.
  QELISpecObject_var nobox = GenerativeView(0, 0, 0);
  MakeUpFor(nobox, 100, 100);
  ExpectPoint(QELDrwCoordConverter(QELIView_var(nobox)).ViewToSheet(QELMathPoint2D(5, 10)), 105, 110);
}

TEST_F(MkupConverterTest, RoundTripsAreExactForRotatedScaledViews) {
  const double angles[] = {0.0, 0.3, QELPI / 2, 2.0, -2.7};
  const double scales[] = {1.0, 2.0, 0.125, 37.5};
  for (double angle : angles)
    for (double scale : scales) {
      QELISpecObject_var view = GenerativeView(12.5, -3.25);
      MakeUpFor(view, 210.0, -47.5, scale, angle);
      QELDrwCoordConverter converter{QELIView_var(view)};
      for (const QELMathPoint2D& q : {QELMathPoint2D(0, 0), QELMathPoint2D(123.456, -789.01), QELMathPoint2D(1e3, 5e2)}) {
        ExpectPoint(converter.ViewToSheet(converter.SheetToView(q)), q.GetX(), q.GetY());
        ExpectPoint(converter.SheetToView(converter.ViewToSheet(q)), q.GetX(), q.GetY());
      }
      // The visualisation's matrix is the same placement in single precision.
      QEL3x3Matrix* matrix = converter.GetViewToSheetMatrix();
      ASSERT_NE(matrix, nullptr);
      QELMathPoint2D image = converter.ViewToSheet(QELMathPoint2D(1, 2));
      EXPECT_NEAR(matrix->GetCoef(1, 1) + 2 * matrix->GetCoef(1, 2) + matrix->GetCoef(1, 3), image.GetX(),
                  1e-4 * (1 + std::fabs(image.GetX())));
      EXPECT_NEAR(matrix->GetCoef(2, 1) + 2 * matrix->GetCoef(2, 2) + matrix->GetCoef(2, 3), image.GetY(),
                  1e-4 * (1 + std::fabs(image.GetY())));
      EXPECT_EQ(matrix->GetCoef(3, 3), 1.0f);
      matrix->Release();
    }
}

TEST_F(MkupConverterTest, ZeroScaleIsRefusedAndStaysInvertible) {
  QELISpecObject_var view = Make("MkupView");
  QELISpecObject_var makeUp = MakeUpFor(view, 4, 5, 2);
  // Old data may hold a zero scale: the parameter is valuated directly.
  QELDftViewMakeUp::GetParameter(makeUp, "Scale")->Valuate(0.0);
  QELDrwCoordConverter converter;
  EXPECT_EQ(converter.ModifyBaseView(QELIView_var(view)), E_INVALIDARG);
  ExpectPoint(converter.ViewToSheet(QELMathPoint2D(1, 1)), 5, 6);
  ExpectPoint(converter.SheetToView(QELMathPoint2D(5, 6)), 1, 1);
}

TEST_F(MkupConverterTest, ViewWithoutMakeUpSitsAtTheOrigin) {
  QELISpecObject_var view = GenerativeView(2, 3);
  QELDrwCoordConverter converter{QELIView_var(view)};
  ExpectPoint(converter.ViewToSheet(QELMathPoint2D(1, 1)), 3, 4);  // still offset by V
}

TEST_F(MkupConverterTest, DefaultPlanesAndTheSketchPlane) {
  // Without a view: nothing converted, the platform's default plane members.
  QELDrwCoordConverter none;
  EXPECT_EQ(none.GetViewToSheetMatrix(), nullptr);
  ExpectPoint(none.ViewToSheet(QELMathPoint2D(3, 4)), 3, 4);
  QELMathPoint p = none.ViewToSpace(QELMathPoint2D(1, 2));
  EXPECT_EQ(std::vector<double>({p.GetX(), p.GetY(), p.GetZ()}), std::vector<double>({3, 0, 0}));

  // A view without a sketch lies in the YZ plane.
  QELISpecObject_var plain = Make("MkupView");
  QELDrwCoordConverter yz{QELIView_var(plain)};
  p = yz.ViewToSpace(QELMathPoint2D(1, 2));
  EXPECT_EQ(std::vector<double>({p.GetX(), p.GetY(), p.GetZ()}), std::vector<double>({0, 1, 2}));
  ExpectPoint(yz.SpaceToView(QELMathPoint(9, 1, 2)), 1, 2);

  // A sketch view lies in the plane of the sketch's absolute axis.
  QELISpecObject_var sketched = Make("MkupSketchView");
  QELISketch_var sketch(sketched);
  ASSERT_TRUE(sketch);
  const double origin[3] = {1, 2, 3}, u[3] = {0, 0, 1}, v[3] = {1, 0, 0};
  ASSERT_EQ(sketch->SetAbsolutAxis(origin, u, v), S_OK);
  QELDrwCoordConverter onSketch{QELIView_var(sketched)};
  const double in[2] = {4, 5};
  std::unique_ptr<double[]> space(onSketch.ViewToSpace(in));
  double model[3];
  sketch->SketchToModel(4, 5, model);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(space[i], model[i], Exact);
  std::unique_ptr<double[]> back(onSketch.SpaceToView(space.get()));
  EXPECT_NEAR(back[0], 4, Exact);
  EXPECT_NEAR(back[1], 5, Exact);
  QELMathVector w = onSketch.ViewToSpace(QELMathVector2D(1, 1));
  EXPECT_EQ(std::vector<double>({w.GetX(), w.GetY(), w.GetZ()}), std::vector<double>({1, 0, 1}));
  QELMathVector2D w2 = onSketch.SpaceToView(QELMathVector(2, 7, 3));  // the normal part drops
  EXPECT_NEAR(w2.GetX(), 3, Exact);
  EXPECT_NEAR(w2.GetY(), 2, Exact);
}

TEST_F(MkupConverterTest, CopiesConvertAsTheirSourceAfterItIsGone) {
  QELISpecObject_var view = GenerativeView(1, 2);
  MakeUpFor(view, 30, 40, 3, 0.7);
  QELISpecObject_var other = Make("MkupView");
  MakeUpFor(other, -1, -1);

  auto source = std::make_unique<QELDrwCoordConverter>(QELIView_var(view));
  QELDrwCoordConverter copy(*source);
  QELDrwCoordConverter assigned{QELIView_var(other)};
  assigned = *source;
  const QELMathPoint2D p(2.5, -1.5);
  const QELMathPoint2D expectedSheet = source->ViewToSheet(p);
  const QELMathPoint2D expectedView = source->SheetToView(p);
  const QELMathPoint expectedSpace = source->ViewToSpace(p);
  QEL3x3Matrix* sourceMatrix = source->GetViewToSheetMatrix();
  const float m13 = sourceMatrix->GetCoef(1, 3);
  for (QELDrwCoordConverter* c : {&copy, &assigned}) {
    QEL3x3Matrix* matrix = c->GetViewToSheetMatrix();
    EXPECT_NE(matrix, sourceMatrix);  // a matrix of its own
    matrix->Release();
  }
  sourceMatrix->Release();
  source.reset();

  for (QELDrwCoordConverter* c : {&copy, &assigned}) {
    EXPECT_EQ(c->ViewToSheet(p), expectedSheet);
    EXPECT_EQ(c->SheetToView(p), expectedView);
    QELMathPoint space = c->ViewToSpace(p);
    EXPECT_EQ(space.GetX(), expectedSpace.GetX());
    EXPECT_EQ(space.GetZ(), expectedSpace.GetZ());
    QEL3x3Matrix* matrix = c->GetViewToSheetMatrix();
    EXPECT_EQ(matrix->GetCoef(1, 3), m13);
    // Each call hands out one more reference on the same matrix.
    QEL3x3Matrix* again = c->GetViewToSheetMatrix();
    EXPECT_EQ(again, matrix);
    EXPECT_EQ(matrix->GetRefCount(), 3u);
    again->Release();
    matrix->Release();
  }
  assigned = assigned;  // self-assignment keeps everything
  EXPECT_EQ(assigned.ViewToSheet(p), expectedSheet);
}

TEST_F(MkupConverterTest, ReusedConverterAnswersForTheNewViewOnly) {
  QELISpecObject_var generative = GenerativeView(50, 60);
  MakeUpFor(generative, 10, 10, 2, 0.4);
  QELISpecObject_var detail2D = Make("MkupView");  // no generative definition
  MakeUpFor(detail2D, 7, 8);

  QELDrwCoordConverter converter{QELIView_var(generative)};
  ASSERT_EQ(converter.ModifyBaseView(QELIView_var(detail2D)), S_OK);
  QELDrwCoordConverter fresh{QELIView_var(detail2D)};
  for (const QELMathPoint2D& p : {QELMathPoint2D(0, 0), QELMathPoint2D(3, -2)}) {
    ExpectPoint(converter.ViewToSheet(p), fresh.ViewToSheet(p).GetX(), fresh.ViewToSheet(p).GetY());
    ExpectPoint(converter.SheetToView(p), fresh.SheetToView(p).GetX(), fresh.SheetToView(p).GetY());
  }
  ExpectPoint(converter.ViewToSheet(QELMathPoint2D(0, 0)), 7, 8);  // the old offset is gone
}

// ---------------------------------------------------------------- drawing services

TEST_F(MkupConverterTest, DrawingServicesKeepConvertersOfTheirOwn) {
  QELISpecObject_var root = Make("DrwDrawing");
  QELIDrawingServices_var services(root);
  ASSERT_TRUE(services);
  EXPECT_EQ(services->GetCoordConverter(), nullptr);  // no current view yet

  QELISpecObject_var sheetFeature = Make("Sheet");
  QELISheet_var sheet(sheetFeature);
  QELIDrawing_var drawing(root);
  ASSERT_TRUE(sheet && drawing);
  QELISpecObject_var view = Make("MkupView");
  QELISpecObject_var makeUp = MakeUpFor(view, 20, 30);
  MakeUpPtr light = Light(makeUp);
  ASSERT_EQ(sheet->AddViewMakeUp(light.p, 1), S_OK);
  drawing->AddSheet(sheet);
  drawing->SetCurrentSheet(sheet);
  sheet->SetCurrentView(QELIView_var(view));

  QELDrwCoordConverter* made = services->GetCoordConverter();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(services->GetCoordConverter(), made);  // kept
  ExpectPoint(made->ViewToSheet(QELMathPoint2D(1, 1)), 21, 31);

  QELISpecObject_var other = Make("MkupView");
  MakeUpFor(other, -4, 0, 2);
  QELDrwCoordConverter given{QELIView_var(other)};
  services->SetCoordConverter(&given);
  QELDrwCoordConverter* kept = services->GetCoordConverter();
  QELDrwCoordConverter* forSession = QELDrwSession::GetSession()->GetConverter();
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(forSession, nullptr);
  EXPECT_NE(kept, &given);
  EXPECT_NE(forSession, kept);
  ExpectPoint(kept->ViewToSheet(QELMathPoint2D(1, 1)), -2, 2);
  ExpectPoint(forSession->ViewToSheet(QELMathPoint2D(1, 1)), -2, 2);
  // Handing the kept converter back is safe: it is copied before the old one goes.
  services->SetCoordConverter(services->GetCoordConverter());
  ExpectPoint(services->GetCoordConverter()->ViewToSheet(QELMathPoint2D(1, 1)), -2, 2);
}
