// The view make-up and the coordinate converter, on views and make-ups made by the
// shipped drawing factory in a drawing made as the sample program makes one. Only the
// box of a generated view is given by the test, in place of view generation.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "QEL3x3Matrix.h"
#include "QELCatalog.h"
#include "QELDftViewMakeUp.h"
#include "QELDrawingServices.h"
#include "QELDrwCoordConverter.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwTestGeneratedViews.h"
#include "QELDrwSession.h"
#include "QELDrwTestViewOps.h"
#include "QELDrwViewReads.h"
#include "QELEventSubscriber.h"
#include "QELICatalogManager.h"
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
#include "QELISpecAttrKey.h"
#include "QELMathConstants.h"
#include "QELMathVector2D.h"
#include "QELSpecObject.h"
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

}  // namespace

// Every shipped view is a sketch: the converter's plane for a view answering no
// sketch is seen on a test view that answers QELIView only.
class MkupTestView : public DrwTestViewOps {
  QEL_DECLARE_CLASS
};
QEL_IMPLEMENT_CLASS(MkupTestView, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "MkupView")
QEL_TIE(QELIView, MkupTestView, 5);

namespace {

void DefineCatalog(QELCatalogDefinition& catalog) { catalog.AddStartUp("MkupView"); }
const bool registered = (QELCatalogRegistry::Register("MkupTestCatalog.feat", &DefineCatalog), true);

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

// A view and the make-up feature placing it.
struct Placed {
  QELIView_var view;
  QELISpecObject_var makeUp;
};

class MkupConverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(_sample.Factory());
    QELICatalogManager_var manager(Container());
    void* catalog = nullptr;
    ASSERT_EQ(manager->LoadCatalog("MkupTestCatalog.feat", "QELIContainer", &catalog), S_OK);
    static_cast<QELIContainer*>(catalog)->Release();
  }
  void TearDown() override {
    QELDrwSetRelationCreator(nullptr);
    LastRelationCall() = RelationCall();
  }

  const QELIContainer_var& Container() const { return _sample.Container(); }

  QELISpecObject_var Make(const char* type) {
    void* found = nullptr;
    if (FAILED(QELFindStartUp("QELISpecObject", type, "", Container(), &found))) return {};
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), Container(), 0), QELAdopt);
  }

  // A view made by the factory with its make-up at (x, y), that scale and angle, on no
  // sheet.
  Placed MakeUpFor(double x, double y, double scale = 1.0, double angle = 0.0) {
    Placed placed;
    MakeUpPtr makeUp;
    EXPECT_EQ(_sample.Factory()->CreateViewWithMakeUp(IID_QELIDftViewMakeUp, reinterpret_cast<void**>(&makeUp.p)),
              S_OK);
    if (!makeUp.p) return placed;
    QELIView* view = nullptr;
    EXPECT_EQ(makeUp->GetView(view), S_OK);
    placed.view = QELIView_var(view, QELAdopt);
    EXPECT_EQ(makeUp->SetPosition(x, y), S_OK);
    EXPECT_EQ(makeUp->SetScale(scale), S_OK);
    EXPECT_EQ(makeUp->SetAngle(angle), S_OK);
    void* base = nullptr;
    makeUp->QueryInterface(IID_QELBaseUnknown, &base);
    placed.makeUp = QELISpecObject_var(QELBaseUnknown_var(static_cast<QELBaseUnknown*>(base), QELAdopt));
    return placed;
  }
  // A view made by the factory without any make-up.
  QELIView_var LooseView() {
    void* made = nullptr;
    EXPECT_EQ(_sample.Factory()->CreateView(IID_QELIView, &made), S_OK);
    return QELIView_var(static_cast<QELIView*>(made), QELAdopt);
  }
  static MakeUpPtr Light(QELBaseUnknown* feature) {
    MakeUpPtr ptr;
    void* out = nullptr;
    if (feature && SUCCEEDED(feature->QueryInterface(IID_QELIDftViewMakeUp, &out)))
      ptr.p = static_cast<QELIDftViewMakeUp*>(out);
    return ptr;
  }

  // Gives a factory view its 2D-to-3D vector V, a detail operator of the factory
  // (clipping -1: none, 1: clipped) and the generated box view generation would have
  // left (a generated-view feature, the draft catalog's "HlrView", in "HlrViewattr").
  void MakeGenerative(const QELIView_var& view, double vx, double vy, int clipping = -1,
                      std::vector<double> box = {}) {
    QELIGenerSpec_var definition(view);
    ASSERT_TRUE(definition);
    if (vx != 0 || vy != 0) {
      ASSERT_EQ(definition->Set2Dto3DVector(QELMathVector2D(vx, vy)), S_OK);
    }
    if (clipping >= 0) {
      ASSERT_EQ(definition->AddDetail(QELISketch_var(), LooseView(), 0), S_OK);
      QELIDetail_var op(definition->GetDetailOperator());
      ASSERT_TRUE(op);
      if (clipping) {
        ASSERT_EQ(op->SetClipping(), S_OK);
      }
      ASSERT_EQ(op->IsUnclipped(), clipping ? 0 : 1);
    }
    if (!box.empty()) {
      ASSERT_TRUE(_generated.Generate(view, Container(), std::move(box)));
    }
  }
  // A factory view at (x, y), that scale and angle, with offset V, detail operator and
  // generated box as MakeGenerative gives them.
  QELIView_var GenerativeView(double vx, double vy, int clipping = -1, std::vector<double> box = {},
                              double x = 0, double y = 0, double scale = 1.0, double angle = 0.0) {
    QELIView_var view = MakeUpFor(x, y, scale, angle).view;
    MakeGenerative(view, vx, vy, clipping, std::move(box));
    return view;
  }

  QELDrwSampleDrawing _sample;
  QELDrwTestGeneratedViews _generated;
};

constexpr double Exact = 1e-9;

void ExpectPoint(const QELMathPoint2D& got, double x, double y, double tolerance = Exact) {
  EXPECT_NEAR(got.GetX(), x, tolerance);
  EXPECT_NEAR(got.GetY(), y, tolerance);
}

}  // namespace

// ---------------------------------------------------------------- make-up

TEST_F(MkupConverterTest, MakeUpReadsAndValuatesItsParameters) {
  auto [view, makeUp] = MakeUpFor(10, 20, 2, 0.5);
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
  QELISpecObject_var makeUp = MakeUpFor(1, 2, 3, 0.1).makeUp;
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
  QELISpecObject_var sheet(_sample.Sheet());
  QELISpecObject_var makeUp = MakeUpFor(0, 0).makeUp;
  MakeUpPtr light = Light(makeUp);
  ASSERT_EQ(_sample.Sheet()->AddViewMakeUp(light.p, 1), S_OK);  // the sheet becomes its father
  SetReal(sheet, "Scale", 2);
  EXPECT_EQ(light->SetScale(5), S_OK);
  EXPECT_EQ(Real(makeUp, "ScaleFactor"), 2.5);
  // A sheet without a usable scale leaves the factor as it was.
  SetReal(sheet, "Scale", 0);
  EXPECT_EQ(light->SetScale(8), S_OK);
  EXPECT_EQ(Real(makeUp, "ScaleFactor"), 2.5);
  // A father that is not a sheet: the scale changes, the factor is left unset.
  QELISpecObject_var loose = MakeUpFor(0, 0).makeUp;
  MakeUpPtr other = Light(loose);
  EXPECT_EQ(other->SetScale(4), S_OK);
  EXPECT_EQ(Real(loose, "ScaleFactor", -1), -1);
  EXPECT_EQ(QELDftViewMakeUp::GetParameter(loose, "Scale")->AsReal(), 4);
}

TEST_F(MkupConverterTest, FrameIsShownUntilSetAndItsChangeIsNotified) {
  QELISpecObject_var makeUp = MakeUpFor(0, 0).makeUp;
  MakeUpPtr light = Light(makeUp);
  // The factory sets the flag from the settings; a make-up of older data has none.
  ASSERT_EQ(F(makeUp)->UnsetValue(Key(makeUp, "FrameVisu"), 0), S_OK);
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
  QELISpecObject_var reference = MakeUpFor(10, 10).makeUp;
  QELISpecObject_var placed = MakeUpFor(10, 40).makeUp;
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
  QELISpecObject_var makeUp = MakeUpFor(0, 0).makeUp;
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
    QELIView_var view = MakeUpFor(c.x, c.y, c.scale, c.angle).view;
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
    QELIView_var view = GenerativeView(c.vx, c.vy, c.clipping, {0, 0, 10, 20}, 100, 100);
    QELDrwCoordConverter converter{QELIView_var(view)};
    ExpectPoint(converter.ViewToSheet(QELMathPoint2D(5, 10)), c.sx, c.sy);
  }
  // Unclipped without a generated box: no centring either.
  QELIView_var nobox = GenerativeView(0, 0, 0, {}, 100, 100);
  ExpectPoint(QELDrwCoordConverter(QELIView_var(nobox)).ViewToSheet(QELMathPoint2D(5, 10)), 105, 110);
}

TEST_F(MkupConverterTest, RoundTripsAreExactForRotatedScaledViews) {
  const double angles[] = {0.0, 0.3, QELPI / 2, 2.0, -2.7};
  const double scales[] = {1.0, 2.0, 0.125, 37.5};
  for (double angle : angles)
    for (double scale : scales) {
      QELIView_var view = GenerativeView(12.5, -3.25, -1, {}, 210.0, -47.5, scale, angle);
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
  auto [view, makeUp] = MakeUpFor(4, 5, 2);
  // Old data may hold a zero scale: the parameter is valuated directly.
  QELDftViewMakeUp::GetParameter(makeUp, "Scale")->Valuate(0.0);
  QELDrwCoordConverter converter;
  EXPECT_EQ(converter.ModifyBaseView(QELIView_var(view)), E_INVALIDARG);
  ExpectPoint(converter.ViewToSheet(QELMathPoint2D(1, 1)), 5, 6);
  ExpectPoint(converter.SheetToView(QELMathPoint2D(5, 6)), 1, 1);
}

TEST_F(MkupConverterTest, ViewWithoutMakeUpSitsAtTheOrigin) {
  QELIView_var view = LooseView();
  MakeGenerative(view, 2, 3);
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
  QELIView_var sketched = LooseView();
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
  QELIView_var view = GenerativeView(1, 2, -1, {}, 30, 40, 3, 0.7);
  QELIView_var other = MakeUpFor(-1, -1).view;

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
  QELIView_var generative = GenerativeView(50, 60, -1, {}, 10, 10, 2, 0.4);
  QELIView_var detail2D = MakeUpFor(7, 8).view;  // no offset of its own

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
  // The sample's drawing has a current view already: a new drawing of the factory.
  void* made = nullptr;
  ASSERT_EQ(_sample.Factory()->CreateDrawing(IID_QELIDrawing, &made), S_OK);
  QELIDrawing_var drawing(static_cast<QELIDrawing*>(made), QELAdopt);
  QELIDrawingServices_var services(drawing);
  ASSERT_TRUE(services);
  EXPECT_EQ(services->GetCoordConverter(), nullptr);  // no current view yet

  made = nullptr;
  ASSERT_EQ(_sample.Factory()->CreateSheet(IID_QELISheet, &made), S_OK);
  QELISheet_var sheet(static_cast<QELISheet*>(made), QELAdopt);
  ASSERT_TRUE(sheet && drawing);
  auto [view, makeUp] = MakeUpFor(20, 30);
  MakeUpPtr light = Light(makeUp);
  ASSERT_EQ(sheet->AddViewMakeUp(light.p, 1), S_OK);
  drawing->AddSheet(sheet);
  drawing->SetCurrentSheet(sheet);
  sheet->SetCurrentView(view);

  QELDrwCoordConverter* converter = services->GetCoordConverter();
  ASSERT_NE(converter, nullptr);
  EXPECT_EQ(services->GetCoordConverter(), converter);  // kept
  ExpectPoint(converter->ViewToSheet(QELMathPoint2D(1, 1)), 21, 31);

  QELIView_var other = MakeUpFor(-4, 0, 2).view;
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
