// The drawing's scripting objects as the view commands drive them: from the
// application's active document down to a new view's generative behaviour, each call
// reaching the drawing feature model, and the journal of such calls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "QELDocument.h"
#include "QELDrwSampleDrawing.h"
#include "QELExecLogEnv.h"
#include "QELFrmEditor.h"
#include "QELIAApplication.h"
#include "QELIADrawingDocument.h"
#include "QELIADrawingSheet.h"
#include "QELIADrawingSheets.h"
#include "QELIADrawingView.h"
#include "QELIADrawingViews.h"
#include "QELIAGenerativeViewBehavior.h"
#include "QELICompoundContainer.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwFactory.h"
#include "QELIDrwResult.h"
#include "QELIExecLogEnv.h"
#include "QELIGenerSpec.h"
#include "QELIWskParm.h"
#include "QELMathPlane.h"
#include "QELPartFeatureDocument.h"
#include "QELScriptingApplication.h"

namespace {

// The only name Add understands; any other non-null name is refused with E_NOTIMPL.
const std::u16string kAutomaticNaming = u"AutomaticNaming";
// Passes the string's own UTF-16 buffer as the name, with nothing allocated or freed, so the
// string must outlive the call.
BSTR Text(const std::u16string& text) { return const_cast<char16_t*>(text.c_str()); }

// The reference taken by an operation that hands one out, kept by a handle.
template <class Var, class Itf, class Call>
Var Taken(Call call, HRESULT expected = S_OK) {
  Itf* raw = nullptr;
  // A code other than expected is reported but does not stop the test; callers check the handle
  // where it matters.
  EXPECT_EQ(call(&raw), expected);
  // The handle adopts the reference the call handed out, so it is released with the handle; a call
  // that wrote nothing leaves it empty.
  return Var(raw, QELAdopt);
}

QELIADrawingDocument_var ActiveDrawingDocument() {
  QELIAApplication_var application(QELScriptingApplication::Get(), QELAdopt);
  return QELIADrawingDocument_var(
      Taken<QELIADocument_var, QELIADocument>([&](QELIADocument** d) { return application->GetActiveDocument(d); }));
}

QELUnicodeString NameOf(const QELIView_var& view) {
  // A view may lack a name parameter; it then reads as an empty string, which the name comparisons
  // can still use.
  QELIWskParm_var name(view->GetNameParameter());
  return name ? name->Show() : QELUnicodeString();
}

bool Same(const QELMathDirection& a, const QELMathDirection& b) {
  // Compares component by component within 1e-9, so two directions that differ only in length
  // count as different.
  return std::fabs(a.GetX() - b.GetX()) < 1e-9 && std::fabs(a.GetY() - b.GetY()) < 1e-9 &&
         std::fabs(a.GetZ() - b.GetZ()) < 1e-9;
}

// The sample drawing reached as the commands reach it: the active document's sheets,
// the active sheet and its views.
class DrwScriptingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Walks the chain the view commands take: active document, sheets, active sheet, views. A
    // failed ASSERT leaves SetUp, and gtest then skips the test body.
    document = ActiveDrawingDocument();
    ASSERT_TRUE(document);
    sheets = Taken<QELIADrawingSheets_var, QELIADrawingSheets>([&](auto out) { return document->GetSheets(out); });
    ASSERT_TRUE(sheets);
    sheet = Taken<QELIADrawingSheet_var, QELIADrawingSheet>([&](auto out) { return sheets->GetActiveSheet(out); });
    ASSERT_TRUE(sheet);
    views = Taken<QELIADrawingViews_var, QELIADrawingViews>([&](auto out) { return sheet->GetViews(out); });
    ASSERT_TRUE(views);
  }
  QELIADrawingView_var AddView() {
    return Taken<QELIADrawingView_var, QELIADrawingView>(
        [&](auto out) { return views->Add(Text(kAutomaticNaming), out); });
  }
  static QELIAGenerativeViewBehavior_var BehaviorOf(const QELIADrawingView_var& view) {
    return Taken<QELIAGenerativeViewBehavior_var, QELIAGenerativeViewBehavior>(
        [&](auto out) { return view->GetGenerativeBehavior(out); });
  }
  static QELMathPlane PlaneOf(const QELIADrawingView_var& view) {
    // The projection plane is read from the view's generative spec, the feature model behind the
    // scripting object.
    return QELIView_var(view)->GetGenerSpec()->GetPlanProj();
  }

  QELDrwSampleDrawing drawing;
  QELIADrawingDocument_var document;
  QELIADrawingSheets_var sheets;
  QELIADrawingSheet_var sheet;
  QELIADrawingViews_var views;
};

TEST_F(DrwScriptingTest, AutomaticNamingAddsAViewTheSheetHoldsNamedAsTheDrawingNamesViews) {
  int before = 0, after = 0;
  // Counting before and after shows that Add put exactly one view into the sheet's view list.
  ASSERT_EQ(views->get_Count(&before), S_OK);
  QELIADrawingView_var added = AddView();
  ASSERT_TRUE(added);
  ASSERT_EQ(views->get_Count(&after), S_OK);
  EXPECT_EQ(after, before + 1);
  QELIView_var view(added);
  ASSERT_TRUE(view);
  bool held = false;
  // The new view must be among the sheet's own views, found by identity.
  for (const QELISpecObject_var& member : drawing.Sheet()->GetViewList()) held = held || member->IsEqual(view);
  EXPECT_TRUE(held);
  // The name is compared with the one the sample drawing gives a view added with 12 at the origin.
  EXPECT_EQ(NameOf(view), NameOf(drawing.AddView(12, 0., 0.)));
  // Oriented as a front view it takes the name the drawing gives front views.
  ASSERT_EQ(BehaviorOf(added)->DefineFrontView(1, 0, 0, 0, 0, 1), S_OK);
  EXPECT_EQ(NameOf(view), NameOf(drawing.AddView(1, 0., 0.)));
  EXPECT_GT(NameOf(view).GetLengthInChar(), 0);

  // Activated, it is the sheet's current view and the active view of the collection.
  ASSERT_EQ(added->Activate(), S_OK);
  EXPECT_TRUE(drawing.Sheet()->GetCurrentView()->IsEqual(view));
  QELIADrawingView_var active =
      Taken<QELIADrawingView_var, QELIADrawingView>([&](auto out) { return views->GetActiveView(out); });
  EXPECT_TRUE(active && active->IsEqual(added));
}

TEST_F(DrwScriptingTest, OnlyAutomaticNamingIsUnderstood) {
  const std::u16string other = u"My view";
  // A name other than the automatic one fails with E_NOTIMPL, and a null name fails with
  // E_INVALIDARG; Taken checks the code and the empty handle is dropped.
  Taken<QELIADrawingView_var, QELIADrawingView>([&](auto out) { return views->Add(Text(other), out); }, E_NOTIMPL);
  Taken<QELIADrawingView_var, QELIADrawingView>([&](auto out) { return views->Add(nullptr, out); }, E_INVALIDARG);
  // The out argument is checked first, so even the understood name fails when there is nowhere to
  // put the view.
  EXPECT_EQ(views->Add(Text(kAutomaticNaming), nullptr), E_INVALIDARG);
}

TEST_F(DrwScriptingTest, PlaceScaleAndAngleAreTheMakeUps) {
  QELIADrawingView_var view = AddView();
  struct Case {
    double x, y, scale, angle;
  };
  // The cases cover a negative fractional x, a fractional scale, a zero position and a negative
  // angle.
  const Case cases[] = {{120., 80., 2., 0.}, {-15.5, 300., 0.25, 0.5}, {0., 0., 1., -1.}};
  for (const Case& c : cases) {
    ASSERT_EQ(view->put_X(c.x), S_OK);
    ASSERT_EQ(view->put_Y(c.y), S_OK);
    ASSERT_EQ(view->put_Scale(c.scale), S_OK);
    ASSERT_EQ(view->put_Angle(c.angle), S_OK);
    // MakeUpOf hands out a reference, released once the four values are read.
    QELIDftViewMakeUp* makeUp = drawing.MakeUpOf(QELIView_var(view));
    ASSERT_TRUE(makeUp);
    double x = 0, y = 0, scale = 0, angle = 0;
    makeUp->GetPosition(x, y);
    makeUp->GetScale(scale);
    makeUp->GetAngle(angle);
    makeUp->Release();
    EXPECT_DOUBLE_EQ(x, c.x);
    EXPECT_DOUBLE_EQ(y, c.y);
    EXPECT_DOUBLE_EQ(scale, c.scale);
    EXPECT_DOUBLE_EQ(angle, c.angle);
    double readX = 0, readScale = 0;
    EXPECT_EQ(view->get_X(&readX), S_OK);
    EXPECT_EQ(view->get_Scale(&readScale), S_OK);
    EXPECT_DOUBLE_EQ(readX, c.x);
    EXPECT_DOUBLE_EQ(readScale, c.scale);
  }
  // A scale that is not positive is refused and changes nothing.
  for (double bad : {0., -2., std::nan("")}) EXPECT_EQ(view->put_Scale(bad), E_INVALIDARG) << bad;
  double scale = 0;
  view->get_Scale(&scale);
  // The last case left scale 1, so reading 1 shows the refused calls changed nothing.
  EXPECT_DOUBLE_EQ(scale, 1.);
  EXPECT_EQ(view->get_Y(nullptr), E_INVALIDARG);
}

TEST_F(DrwScriptingTest, FrontAndIsometricOrientationsSetTheViewPlaneAndType) {
  QELIADrawingView_var view = AddView();
  QELIAGenerativeViewBehavior_var behavior = BehaviorOf(view);
  ASSERT_TRUE(behavior);
  ASSERT_EQ(behavior->DefineFrontView(1, 0, 0, 0, 0, 1), S_OK);
  // The first three arguments give the plane's first direction and the last three give its second,
  // here x and z.
  EXPECT_TRUE(Same(PlaneOf(view).GetFirstDirection(), QELMathDirection(1, 0, 0)));
  EXPECT_TRUE(Same(PlaneOf(view).GetSecondDirection(), QELMathDirection(0, 0, 1)));
  EXPECT_EQ(QELIView_var(view)->GetViewType(), 1);

  // (1,-1,0) and (-1,-1,2) are perpendicular, as -1 + 1 + 0 = 0, and are expected back as given,
  // with their lengths.
  ASSERT_EQ(behavior->DefineIsometricView(1, -1, 0, -1, -1, 2), S_OK);
  EXPECT_TRUE(Same(PlaneOf(view).GetFirstDirection(), QELMathDirection(1, -1, 0)));
  EXPECT_TRUE(Same(PlaneOf(view).GetSecondDirection(), QELMathDirection(-1, -1, 2)));
  EXPECT_EQ(QELIView_var(view)->GetViewType(), 8);

  // No plane from a null or from parallel directions: the view keeps its own.
  EXPECT_EQ(behavior->DefineFrontView(0, 0, 0, 0, 0, 1), E_INVALIDARG);
  // (-2,0,0) is parallel to (1,0,0), so the two give no plane, just as the zero direction above
  // gives none.
  EXPECT_EQ(behavior->DefineFrontView(1, 0, 0, -2, 0, 0), E_INVALIDARG);
  // After both refusals, the plane and type are still the isometric ones set above.
  EXPECT_TRUE(Same(PlaneOf(view).GetFirstDirection(), QELMathDirection(1, -1, 0)));
  EXPECT_EQ(QELIView_var(view)->GetViewType(), 8);
}

TEST_F(DrwScriptingTest, ProjectionViewLooksAtTheReferenceFromItsSide) {
  QELIADrawingView_var reference = AddView();
  ASSERT_EQ(BehaviorOf(reference)->DefineFrontView(1, 0, 0, 0, 0, 1), S_OK);  // normal -y
  struct Case {
    int type;
    QELMathDirection first, second;
    int viewType;
  };
  // Each case names a side type from 0 to 3 with the plane and view type expected. Top, for
  // instance, keeps the reference's first direction (1,0,0) and takes (0,1,0) as its second.
  const Case cases[] = {{0, {0, 1, 0}, {0, 0, 1}, 3},    // right
                        {1, {0, -1, 0}, {0, 0, 1}, 2},   // left
                        {2, {1, 0, 0}, {0, 1, 0}, 4},    // top
                        {3, {1, 0, 0}, {0, -1, 0}, 5}};  // bottom
  for (const Case& c : cases) {
    QELIADrawingView_var view = AddView();
    ASSERT_EQ(BehaviorOf(view)->DefineProjectionView(BehaviorOf(reference), c.type), S_OK) << c.type;
    EXPECT_TRUE(Same(PlaneOf(view).GetFirstDirection(), c.first)) << c.type;
    EXPECT_TRUE(Same(PlaneOf(view).GetSecondDirection(), c.second)) << c.type;
    EXPECT_EQ(QELIView_var(view)->GetViewType(), c.viewType) << c.type;
  }
  QELIAGenerativeViewBehavior_var behavior = BehaviorOf(AddView());
  // Side types outside 0 to 3 (here 4 and -1) are refused, as are a null reference and a null
  // reference view.
  EXPECT_EQ(behavior->DefineProjectionView(BehaviorOf(reference), 4), E_INVALIDARG);
  EXPECT_EQ(behavior->DefineProjectionView(BehaviorOf(reference), -1), E_INVALIDARG);
  EXPECT_EQ(behavior->DefineProjectionView(nullptr, 0), E_INVALIDARG);
  EXPECT_EQ(behavior->SetReferenceView(nullptr), E_INVALIDARG);
}

// A part imported from the shared model: what a generated view is made from.
class DrwScriptingPartTest : public DrwScriptingTest {
 protected:
  void SetUp() override {
    // The base SetUp runs first so the drawing handles exist. A fatal failure there only leaves
    // the base function, so the part is still imported and gtest then skips the body.
    DrwScriptingTest::SetUp();
    part = QELPartFeatureDocument::Create();
    std::string error;
    ASSERT_EQ(QELPartFeatureDocument::ImportSTEP(
                  part, QEL_TEST_DATA_DIR "/models/face_recognition_sample_part.stp", error),
              S_OK)
        << error;
    partFeature = QELPartFeatureDocument::GetPart(part);
  }
  void TearDown() override {
    // The feature handle is dropped before the document holding it is closed and released.
    partFeature = QELISpecObject_var();
    if (!part) return;
    part->Close();
    part->Release();
  }

  QELDocument* part = nullptr;
  QELISpecObject_var partFeature;
};

// The projection view command's road: a front view of the part, then its left view
// linked to the reference's document, placed beside it at its scale and updated.
TEST_F(DrwScriptingPartTest, LinkedViewsOfAPartAreGeneratedByTheirUpdate) {
  QELIADrawingView_var front = AddView();
  QELIAGenerativeViewBehavior_var frontBehavior = BehaviorOf(front);
  ASSERT_EQ(frontBehavior->DefineFrontView(1, 0, 0, 0, 0, 1), S_OK);
  ASSERT_EQ(frontBehavior->put_Document(partFeature), S_OK);
  // Scale 0.5 is set before the update; the left view copies it at 442.
  ASSERT_EQ(front->put_Scale(0.5), S_OK);
  ASSERT_EQ(frontBehavior->Update(), S_OK);
  EXPECT_TRUE(QELIDrwResult_var(front)->HasGeneratedGeometry());

  QELIADrawingView_var left = AddView();
  QELIAGenerativeViewBehavior_var leftBehavior = BehaviorOf(left);
  ASSERT_EQ(leftBehavior->DefineProjectionView(frontBehavior, 1), S_OK);
  // The left view links the object the front answers, checked to be the part feature, as the
  // projection view command does.
  QELBaseUnknown_var linked = Taken<QELBaseUnknown_var, QELBaseUnknown>(
      [&](auto out) { return frontBehavior->get_Document(out); });
  ASSERT_TRUE(linked && linked->IsEqual(partFeature));
  ASSERT_EQ(leftBehavior->put_Document(linked), S_OK);
  double scale = 0;
  front->get_Scale(&scale);
  // The left view is moved to x 250 and takes the front's scale, 0.5.
  left->put_X(250.);
  left->put_Scale(scale);
  // Linking and placing alone generate nothing; geometry appears only after Update.
  EXPECT_FALSE(QELIDrwResult_var(left)->HasGeneratedGeometry());
  ASSERT_EQ(leftBehavior->Update(), S_OK);
  EXPECT_TRUE(QELIDrwResult_var(left)->HasGeneratedGeometry());
  ASSERT_EQ(left->Activate(), S_OK);
  EXPECT_TRUE(drawing.Sheet()->GetCurrentView()->IsEqual(left));
}

TEST_F(DrwScriptingPartTest, DocumentMustBeALinkableModelObject) {
  QELIAGenerativeViewBehavior_var behavior = BehaviorOf(AddView());
  // With no document linked, get_Document fails with E_FAIL and hands out nothing.
  Taken<QELBaseUnknown_var, QELBaseUnknown>([&](auto out) { return behavior->get_Document(out); }, E_FAIL);
  EXPECT_EQ(behavior->put_Document(nullptr), E_INVALIDARG);
  QELBaseUnknown_var plain(new QELBaseUnknown, QELAdopt);
  // A bare QELBaseUnknown is refused: the document must be an object the view can link.
  EXPECT_EQ(behavior->put_Document(plain), E_INVALIDARG);
}

TEST_F(DrwScriptingTest, JournalRecordsTheCallOnABehaviourWithItsTypedParameters) {
  // Journaling is started before the item is asked for and stopped once the item is inserted, so
  // Calls holds just this one call.
  QELExecLogEnv::Start();
  QELIExecLogEnv_var env(QELExecLogEnv::Get(), QELAdopt);
  QELIAGenerativeViewBehavior_var source = BehaviorOf(AddView()), made = BehaviorOf(AddView());
  QELICallTrac2_var item =
      Taken<QELICallTrac2_var, QELICallTrac2>([&](auto out) { return env->QueryActiveLog2(out); });
  ASSERT_TRUE(item);
  item->SetCall("DefineAuxiliaryView", "QELIAGenerativeViewBehavior", made);
  const double ends[4] = {10., 20., 30., 40.};
  // Parameters are numbered from 1: the four doubles take 1 to 4, the integer takes 5 and the
  // source behaviour takes 6.
  for (int i = 0; i < 4; ++i) item->AddDoubleParameter(i + 1, ends[i]);
  item->AddIntegerParameter(5, 1);
  item->AddObjectParameter(6, source);
  ASSERT_EQ(env->InsertLogItem(item), S_OK);
  QELExecLogEnv::Stop();

  ASSERT_EQ(QELExecLogEnv::Calls().size(), 1u);
  const QELJournalCall& call = QELExecLogEnv::Calls()[0];
  EXPECT_EQ(call.method, "DefineAuxiliaryView");
  EXPECT_EQ(call.interfaceName, "QELIAGenerativeViewBehavior");
  // Objects are compared through GetImpl, the implementation behind each scripting handle.
  EXPECT_EQ(call.target, made->GetImpl());
  ASSERT_EQ(call.parameters.size(), 6u);
  // Parameter takes the numbers given when adding, so 4 is the last double, 40.
  EXPECT_EQ(call.Parameter(4)->real, 40.);
  EXPECT_EQ(call.Parameter(5)->type, QELJournalParameter::Type::Integer);
  EXPECT_EQ(call.Parameter(6)->object, source->GetImpl());
}

// No active document, a drawing document without a drawing, a drawing without a
// sheet: each step answers a failure and no object.
TEST(DrwScriptingFailures, MissingDocumentDrawingOrSheetGiveFailureCodes) {
  // The current editor is saved and restored at 516 so later tests keep their own.
  QELFrmEditor* previous = QELFrmEditor::GetCurrentEditor();
  QELFrmEditor::SetCurrentEditor(nullptr);
  QELIAApplication_var application(QELScriptingApplication::Get(), QELAdopt);
  Taken<QELIADocument_var, QELIADocument>([&](auto out) { return application->GetActiveDocument(out); }, E_FAIL);

  QELDocument* bare = QELDocument::Create("QELDrawing");
  {
    QELFrmEditor editor(bare);
    // The editor lives only in this block, so it is made current here and cleared at 512 before it
    // is destroyed.
    QELFrmEditor::SetCurrentEditor(&editor);
    QELIADrawingDocument_var document = ActiveDrawingDocument();
    ASSERT_TRUE(document);
    Taken<QELIADrawingSheets_var, QELIADrawingSheets>([&](auto out) { return document->GetSheets(out); }, E_FAIL);
    EXPECT_EQ(document->GetSheets(nullptr), E_INVALIDARG);

    // The drawing made, still without a sheet.
    QELICompoundContainer_var compound(static_cast<QELBaseUnknown*>(bare->GetCompoundContainer()));
    QELIDrwFactory_var factory(
        QELBaseUnknown_var(compound->FindContainer(QELUnicodeString("QELDrwCont")), QELAdopt));
    void* made = nullptr;
    ASSERT_EQ(factory->CreateDrawing(IID_QELIDrawing, &made), S_OK);
    QELIDrawing_var drawing(static_cast<QELIDrawing*>(made), QELAdopt);
    QELIADrawingSheets_var sheets =
        Taken<QELIADrawingSheets_var, QELIADrawingSheets>([&](auto out) { return document->GetSheets(out); });
    ASSERT_TRUE(sheets);
    // Sheets now exist as a collection, but with no sheet in the drawing there is no active one.
    Taken<QELIADrawingSheet_var, QELIADrawingSheet>([&](auto out) { return sheets->GetActiveSheet(out); }, E_FAIL);
    QELFrmEditor::SetCurrentEditor(nullptr);
  }
  bare->Close();
  bare->Release();
  QELFrmEditor::SetCurrentEditor(previous);
}

}  // namespace
