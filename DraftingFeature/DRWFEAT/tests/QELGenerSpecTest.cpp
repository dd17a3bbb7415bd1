// The generative definition of views and the view-definition operators: settings,
// operator scans, section profiles and unfolding, projection planes, details, broken
// views and the scale text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QELApplication.h"
#include "QELDrwInstanciate.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwServices.h"
#include "QELIContainer.h"
#include "QELIDetail.h"
#include "QELIDrwBreakView.h"
#include "QELIDrwBrokenLines.h"
#include "QELIDrwProjectionDriver.h"
#include "QELIGenerSpec.h"
#include "QELIProjection.h"
#include "QELISection.h"
#include "QELISketch.h"
#include "QELISpecAttrKey.h"
#include "QELIUnknownList.h"
#include "QELIView.h"
#include "QELIWskParm.h"
#include "QELIWskParmFactory.h"
#include "QELMathDirection.h"
#include "QELMathPlane.h"
#include "QELMathPoint.h"
#include "QELMathTransformation.h"
#include "QELMathVector2D.h"
#include "QELSection.h"
#include "QELSpecObject.h"
#include "QELWskScaleFormat.h"
#include "QELTie.h"
#include "TIE_QELIDrwBrokenLines.h"

// The broken lines belong to another library, not built yet; this stand-in only answers
// their interface on the draft catalog's "BrokenLines" features.
class GenerSpecTestBrokenLines : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Each of the four slots answers E_NOTIMPL; the tie below maps QELIDrwBrokenLines onto this
  // class.
  HRESULT Slot00() { return E_NOTIMPL; }
  HRESULT Slot01() { return E_NOTIMPL; }
  HRESULT Slot02() { return E_NOTIMPL; }
  HRESULT Slot03() { return E_NOTIMPL; }
};
// The class is registered as a CodeExtension of the "BrokenLines" late type in the
// "DraftingFeatureTests" library, so the tie applies to those features.
QEL_IMPLEMENT_CLASS(GenerSpecTestBrokenLines, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "BrokenLines")
QEL_TIE(QELIDrwBrokenLines, GenerSpecTestBrokenLines, 5);

namespace {

// Gives the spec-object view of any feature, for reading its attributes and type.
QELSpecObject* F(QELBaseUnknown* object) { return QELSpecObject::FromObject(object); }

// The key is adopted and the value is read at position 0. A missing key or an unset value gives
// otherwise, -99 by default, so absence differs from 0.
int IntAttr(QELBaseUnknown* feature, const char* name, int otherwise = -99) {
  QELISpecAttrKey_var key(F(feature)->GetAttrKey(name), QELAdopt);
  return key && F(feature)->HasValue(key, 0) ? F(feature)->GetInteger(key, 0) : otherwise;
}

// Coordinates are compared to within 1e-9, and what names the point in any failure message.
void ExpectPoint(const QELMathPoint& actual, double x, double y, double z, const char* what) {
  EXPECT_NEAR(actual.GetX(), x, 1e-9) << what;
  EXPECT_NEAR(actual.GetY(), y, 1e-9) << what;
  EXPECT_NEAR(actual.GetZ(), z, 1e-9) << what;
}

// Views of the sample drawing and operators made by its factory; profiles are sketches
// of the draft catalog.
class GenerSpecTest : public ::testing::Test {
 protected:
  // Destructions the application delayed are run after each test, before _drawing is destroyed.
  void TearDown() override { QELApplication::MainApplication()->FlushDelayedDestructions(); }

  // Instantiated by type in the drawing's container, with null and an empty name as the other
  // arguments.
  QELISpecObject_var Make(const char* type) {
    return QELDrwInstanciate::Instanciate(QELUnicodeString(type), nullptr, QELUnicodeString(), _drawing.Container());
  }
  // A view made with its make-up by the factory and placed on the sheet.
  QELIView_var View() { return _drawing.AddView(1, 100., 100.); }
  // What the factory made through create(factory, iid, out), as a Var.
  template <class Var, class Create>
  Var Made(Create create) {
    // An empty Var comes back when the drawing has no factory, the creation fails or nothing is
    // made. Otherwise the adopted spec object is converted to Var, which queries its interface.
    void* made = nullptr;
    QELIDrwFactory* factory = _drawing.Factory();
    if (!factory || FAILED(create(factory, IID_QELISpecObject, &made)) || !made) return {};
    return Var(QELISpecObject_var(static_cast<QELISpecObject*>(made), QELAdopt));
  }
  QELISection_var Section() {
    // Made with a null first argument, so the section starts without a profile; the bare sections
    // below rely on that.
    return Made<QELISection_var>(
        [](QELIDrwFactory* f, const IID& iid, void** out) { return f->CreateSection(nullptr, iid, out); });
  }
  QELIProjection_var Projection() {
    return Made<QELIProjection_var>(
        [](QELIDrwFactory* f, const IID& iid, void** out) { return f->CreateProjection(nullptr, iid, out); });
  }
  // A sketch holding a polyline through the points (x, y), one 2D line per segment.
  QELISketch_var Polyline(const std::vector<std::pair<double, double>>& points) {
    // n points give n - 1 lines; a failed line is reported, but the sketch is still returned.
    QELISketch_var sketch(Make("Sketch"));
    EXPECT_TRUE(sketch);
    for (size_t i = 1; i < points.size(); ++i) {
      QELISpecObject_var line;
      EXPECT_EQ(sketch->CreateLine(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second, line),
                S_OK);
    }
    return sketch;
  }
  // The tests pass 1 for the first segment and 3 for the third.
  static QELISpecObject_var Line(const QELISketch_var& sketch, int position) {
    QELListValQELBaseUnknown_var elements;
    sketch->GetGeometry(elements);
    return QELISpecObject_var(elements[position]);
  }

  // Each test gets a new sample drawing, made with the fixture and gone after TearDown.
  QELDrwSampleDrawing _drawing;
};

TEST_F(GenerSpecTest, NewViewDefaultsAndSettings) {
  QELIGenerSpec_var view(View());
  ASSERT_TRUE(view);
  int rep = -1, axis = -1, centre = -1;
  EXPECT_EQ(view->GetFilletRep(rep), S_OK);
  // A new view has fillet representation 1 and both line generations on.
  EXPECT_EQ(rep, 1);
  EXPECT_EQ(view->GetGenerationOf("QELIDrwAxisLine", axis), S_OK);
  EXPECT_EQ(view->GetGenerationOf("QELIDrwCenterLine", centre), S_OK);
  EXPECT_EQ(axis, 1);
  EXPECT_EQ(centre, 1);

  // Only the two line interfaces have a generation flag; a refusal writes nothing.
  for (const char* name : {"QELIDrwThread", "DrwAxisLine", "QELIDrw", ""}) {
    int flag = 7;
    EXPECT_EQ(view->GetGenerationOf(name, flag), E_FAIL) << name;
    EXPECT_EQ(flag, 7) << name;
    EXPECT_EQ(view->SetGenerationOf(name, 0), E_FAIL) << name;
  }
  int flag = 7;
  // A null name is refused as well.
  EXPECT_EQ(view->GetGenerationOf(nullptr, flag), E_FAIL);

  EXPECT_EQ(view->SetGenerationOf("QELIDrwAxisLine", 0), S_OK);
  view->GetGenerationOf("QELIDrwAxisLine", axis);
  view->GetGenerationOf("QELIDrwCenterLine", centre);
  EXPECT_EQ(axis, 0);
  EXPECT_EQ(centre, 1);
  // Only the flag that was set is stored: GenAxisLine holds 0, while the centre line, still
  // answering 1, has no attribute key yet.
  EXPECT_EQ(IntAttr(view, "GenAxisLine"), 0);
  EXPECT_EQ(F(view)->GetAttrKey("GenCenterLine"), nullptr);

  view->SetFilletRep(0);
  view->GetFilletRep(rep);
  EXPECT_EQ(rep, 0);
  view->SetHiddenLinesMode(2);
  EXPECT_EQ(view->GetHiddenLinesMode(), 2);
  view->Set2Dto3DVector(QELMathVector2D(3.5, -2));
  EXPECT_EQ(view->Get2Dto3DVector(), QELMathVector2D(3.5, -2));

  // The plane has origin (1, 2, 3) and spans the y and z directions; it reads back equal within
  // 1e-12.
  QELMathPlane plane(QELMathPoint(1, 2, 3), QELMathDirection(0, 1, 0), QELMathDirection(0, 0, 1));
  EXPECT_EQ(view->SetPlanProj(plane), S_OK);
  EXPECT_TRUE(view->GetPlanProj().IsEqual(plane, 1e-12));
  ExpectPoint(view->GetPlanProj().GetOrigin(), 1, 2, 3, "plane origin");
}

TEST_F(GenerSpecTest, OperatorsAreAddedInOrderAndTheFirstOfAKindAnswers) {
  QELIGenerSpec_var view(View());
  QELIView_var callout = View();
  QELISketch_var profile = Polyline({{0, 0}, {10, 0}});

  // No operator yet: empty answers, and the section queries fail.
  int count = 5, depli = 0;
  QELMathPoint* points = nullptr;
  QELMathDirection direction;
  // The failure still writes the outputs: count 0 and no points.
  EXPECT_EQ(view->GetSection(count, points, depli, direction), E_FAIL);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(points, nullptr);
  EXPECT_EQ(view->GetSectionType(), 0);
  EXPECT_EQ(view->HasSection(), 0);
  EXPECT_EQ(view->HasProjection(), 0);
  EXPECT_FALSE(view->GetDetailOperator());
  EXPECT_EQ(view->GetDetailCount(), 0);

  ASSERT_EQ(view->AddSection(profile, 1, 1, QELMathDirection(0, 1, 0), callout), S_OK);
  QELISpecObject_var first = view->GetSectionOperator();
  // A second section is added too, but the first stays the one the view answers for, with its type
  // 1.
  ASSERT_EQ(view->AddSection(profile, 0, 0, QELMathDirection(0, -1, 0), callout), S_OK);
  EXPECT_TRUE(view->GetSectionOperator()->IsEqual(first));
  EXPECT_EQ(view->GetSectionType(), 1);
  EXPECT_EQ(view->HasSection(), 1);
  EXPECT_TRUE(QELISection_var(first)->GetCalloutView()->IsEqual(callout));

  ASSERT_EQ(view->AddDetail(profile, callout, 0), S_OK);
  ASSERT_EQ(view->AddDetail(profile, callout, 1), S_OK);
  // Both details are counted, one added with 0 and one with 1 as the last argument.
  EXPECT_EQ(view->GetDetailCount(), 2);
  EXPECT_EQ(F(view->GetDetailOperator())->GetType(), QELUnicodeString("Detail"));

  ASSERT_EQ(view->AddProjection(profile, QELMathDirection(0, 1, 0), callout), S_OK);
  EXPECT_EQ(view->HasProjection(), 1);
  EXPECT_TRUE(QELIProjection_var(view->GetProjectionOperator())->GetSketch()->IsEqual(profile));

  // A section that cannot be created for lack of a callout view leaves the view as it was.
  EXPECT_EQ(view->AddSection(profile, 0, 0, QELMathDirection(0, 1, 0), QELIView_var()), E_FAIL);
  // Five operators: two sections, two details and one projection; the failed section added none.
  EXPECT_EQ(F(view)->GetListSize(QELISpecAttrKey_var(F(view)->GetAttrKey("Operator"), QELAdopt)), 5);
}

TEST_F(GenerSpecTest, BreakDirectionFailsWithoutABrokenView) {
  QELIGenerSpec_var view(View());
  HRESULT result = S_OK;
  // Without a broken view the default vector comes back, and the result pointer, when given, gets
  // E_FAIL; a null pointer is allowed.
  EXPECT_EQ(view->GetBreakDirection(&result, 0), QELMathVector2D());
  EXPECT_EQ(result, E_FAIL);
  EXPECT_EQ(view->GetBreakDirection(nullptr, 0), QELMathVector2D());

  QELISketch_var support(Make("Sketch"));
  // The support sketch and the direction (0, 1) are given, and the other three arguments are left
  // empty.
  ASSERT_EQ(view->AddBreakView(support, QELMathVector2D(0, 1), {}, {}, {}), S_OK);
  EXPECT_EQ(view->GetBreakDirection(&result, 0), QELMathVector2D(0, 1));
  EXPECT_EQ(result, S_OK);
  QELIDrwBreakView_var breakView(view->GetBreakViewOperator());
  ASSERT_TRUE(breakView);
  EXPECT_TRUE(breakView->GetSketchSupport()->IsEqual(support));
  // The factory's broken lines were added to the broken view.
  EXPECT_EQ(F(breakView)->GetListSize(QELISpecAttrKey_var(F(breakView)->GetAttrKey("BrokenLn"), QELAdopt)), 1);
}

TEST_F(GenerSpecTest, SectionProfileAndItsSideOfTheLine) {
  QELISection_var section = Section();
  ASSERT_TRUE(section);
  QELISketch_var sketch = Polyline({{0, 0}, {10, 0}, {10, 5}});
  // Looking towards +y from a line along +x: a positive angle.
  ASSERT_EQ(section->SetSection(sketch, 1, 1, QELMathDirection(0, 1, 0)), S_OK);
  EXPECT_EQ(IntAttr(section, "Rotation"), 1);
  EXPECT_EQ(section->GetType(), 1);
  int count = 0, depli = 0;
  QELMathPoint* points = nullptr;
  QELMathDirection direction(1, 0, 0);
  // The section allocates the points array and the caller frees it with delete[]; direction is
  // overwritten even though it was preset to (1, 0, 0).
  ASSERT_EQ(section->GetProfile(count, points, depli, direction), S_OK);
  ASSERT_EQ(count, 3);
  ExpectPoint(points[2], 10, 5, 0, "third point");
  delete[] points;
  // depli reads back as 1, following the values given to SetSection.
  EXPECT_EQ(depli, 1);
  ExpectPoint(QELMathPoint() + direction.AsVector(), 0, 1, 0, "viewing direction");

  // The other side turns the viewing direction around.
  section->SetSection(sketch, 0, 0, QELMathDirection(0, -1, 0));
  // The rotation attribute turns from 1 to -1 with the side.
  EXPECT_EQ(IntAttr(section, "Rotation"), -1);
  section->GetProfile(count, points, depli, direction);
  delete[] points;
  ExpectPoint(QELMathPoint() + direction.AsVector(), 0, -1, 0, "turned direction");
  EXPECT_EQ(depli, 0);
}

// Unfolding a three-segment profile: P0 (0,0), P1 (10,0), P2 (13,4), P3 (8,16); the
// segments are 10, 5 and 13 long. Each line's transformation lays it along the first
// segment, after the unfolded ones before it. The sketch plane may lie anywhere.
TEST_F(GenerSpecTest, ThreeSegmentProfileUnfolds) {
  // Each run places the sketch with origin o and axes u and v: first the world's xy plane, then
  // the plane through (1, 2, 3) spanned by y and z.
  struct Axis {
    const char* name;
    double o[3], u[3], v[3];
  } axes[] = {{"world", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {"moved", {1, 2, 3}, {0, 1, 0}, {0, 0, 1}}};
  for (const Axis& a : axes) {
    QELISection_var section = Section();
    QELISketch_var sketch = Polyline({{0, 0}, {10, 0}, {13, 4}, {8, 16}});
    ASSERT_EQ(sketch->SetAbsolutAxis(a.o, a.u, a.v), S_OK);
    section->SetSection(sketch, 1, 0, QELMathDirection(0, 0, 1));
    // Maps sketch coordinates into space: in the moved placement, at(10, 0) is (1, 2, 3) + 10 (0,
    // 1, 0) = (1, 12, 3).
    auto at = [&](double x, double y) {
      return QELMathPoint(a.o[0] + x * a.u[0] + y * a.v[0], a.o[1] + x * a.u[1] + y * a.v[1],
                          a.o[2] + x * a.u[2] + y * a.v[2]);
    };
    auto expect = [&](const QELMathPoint& actual, double x, double y, const char* what) {
      QELMathPoint wanted = at(x, y);
      ExpectPoint(actual, wanted.GetX(), wanted.GetY(), wanted.GetZ(), (std::string(a.name) + " " + what).c_str());
    };
    QELMathTransformation* t = nullptr;

    ASSERT_EQ(section->GetUnfoldTransformation(Line(sketch, 1), t), S_OK);
    // The first segment is the reference, so its transformation moves nothing.
    EXPECT_TRUE(t->IsIdentity());
    delete t;

    ASSERT_EQ(section->GetUnfoldTransformation(Line(sketch, 2), t), S_OK);
    expect(*t * at(10, 0), 10, 0, "segment 2 start");
    // Segment 2, 5 long from (10, 0) to (13, 4), is turned onto the x axis: its end goes to 10 + 5
    // = 15.
    expect(*t * at(13, 4), 15, 0, "segment 2 end");
    delete t;

    ASSERT_EQ(section->GetUnfoldTransformation(Line(sketch, 3), t), S_OK);
    expect(*t * at(13, 4), 15, 0, "segment 3 start");
    // Segment 3, 13 long, is laid after it: 15 + 13 = 28.
    expect(*t * at(8, 16), 28, 0, "segment 3 end");
    // The transformation keeps lengths.
    EXPECT_TRUE(t->IsIsometry());
    delete t;

    // A line of another sketch stays where it is; what is no line is refused.
    QELISketch_var other = Polyline({{0, 0}, {1, 1}});
    ASSERT_EQ(section->GetUnfoldTransformation(Line(other, 1), t), S_OK);
    EXPECT_TRUE(t->IsIdentity());
    delete t;
    // t is reset so the failures below can be seen to leave it null.
    t = nullptr;
    QELISpecObject_var circle;
    other->CreateCircle(0, 0, 1, circle);
    EXPECT_EQ(section->GetUnfoldTransformation(circle, t), E_FAIL);
    EXPECT_EQ(section->GetUnfoldTransformation(QELBaseUnknown_var(), t), E_FAIL);
    EXPECT_EQ(t, nullptr);
  }

  // Without a profile there is nothing to unfold.
  QELISection_var bare = Section();
  QELMathTransformation* t = nullptr;
  EXPECT_EQ(bare->GetUnfoldTransformation(Line(Polyline({{0, 0}, {1, 0}}), 1), t), E_FAIL);
  EXPECT_EQ(t, nullptr);
  // A section without a profile gives the default plane.
  EXPECT_EQ(QELIDrwProjectionDriver_var(bare)->GetProjectionPlane(), QELMathPlane());
}

// The projection plane is read from a profile of one line; a sketch with more lines
// must not overrun the profile buffer and gives the plane of its first line.
TEST_F(GenerSpecTest, ProjectionPlaneTurnsWithTheSideAndReadsLongProfiles) {
  QELIProjection_var one = Projection();
  QELIProjection_var three = Projection();
  ASSERT_EQ(one->SetProjection(Polyline({{0, 0}, {10, 0}}), QELMathDirection(0, 1, 0)), S_OK);
  // The four-point sketch has three lines, against one in the other profile.
  ASSERT_EQ(three->SetProjection(Polyline({{0, 0}, {10, 0}, {10, 5}, {0, 5}}), QELMathDirection(0, 1, 0)), S_OK);
  QELMathPlane plane = QELIDrwProjectionDriver_var(one)->GetProjectionPlane();
  // The xy plane turned a quarter about the x axis: it now looks along the y axis.
  EXPECT_NEAR(std::abs(plane.GetNormal().GetY()), 1.0, 1e-9);
  EXPECT_TRUE(QELIDrwProjectionDriver_var(three)->GetProjectionPlane().IsEqual(plane, 1e-9));

  QELMathPoint points[5];
  QELMathDirection direction(1, 0, 0);
  // Here the caller gives the array; the four points fill points[0] to points[3], and direction is
  // overwritten.
  ASSERT_EQ(three->GetProfile(points, direction), S_OK);
  ExpectPoint(points[3], 0, 5, 0, "last profile point");
  ExpectPoint(QELMathPoint() + direction.AsVector(), 0, 1, 0, "viewing direction");
  EXPECT_EQ(three->GetProfile(nullptr, direction), E_INVALIDARG);

  // Looking from the other side turns the plane around.
  one->SetProjection(one->GetSketch(), QELMathDirection(0, -1, 0));
  EXPECT_EQ(IntAttr(one, "Rotation"), -1);
  QELMathPlane turned = QELIDrwProjectionDriver_var(one)->GetProjectionPlane();
  // The turned plane is checked as the opposite of the first, not against numbers.
  EXPECT_TRUE(turned.IsOpposite(plane));

  // Without a sketch: the default plane, and no callout view.
  QELIProjection_var bare = Projection();
  EXPECT_EQ(QELIDrwProjectionDriver_var(bare)->GetProjectionPlane(), QELMathPlane());
  EXPECT_FALSE(bare->GetCalloutView());
}

TEST_F(GenerSpecTest, DetailClippingNormalAndGeometry) {
  // Each kind pairs the type name, used in failure messages, with the factory method that makes
  // it, so both detail kinds run through the same checks.
  const struct {
    const char* type;
    HRESULT (QELIDrwFactory::*create)(QELBaseUnknown*, QELBaseUnknown*, const IID&, void**);
  } kinds[] = {{"Detail", &QELIDrwFactory::CreateDetail}, {"QuickDetail", &QELIDrwFactory::CreateQuickDetail}};
  for (const auto& [type, create] : kinds) {
    QELIDetail_var detail = Made<QELIDetail_var>(
        [create](QELIDrwFactory* f, const IID& iid, void** out) { return (f->*create)(nullptr, nullptr, iid, out); });
    ASSERT_TRUE(detail) << type;
    // A new detail is unclipped; removing clipping that is not there succeeds and changes nothing.
    EXPECT_EQ(detail->IsUnclipped(), 1) << type;
    EXPECT_EQ(detail->RemoveClipping(), S_OK) << type;
    EXPECT_EQ(detail->IsUnclipped(), 1) << type;
    EXPECT_EQ(detail->SetClipping(), S_OK) << type;
    EXPECT_EQ(detail->IsUnclipped(), 0) << type;
    detail->RemoveClipping();
    EXPECT_EQ(detail->IsUnclipped(), 1) << type;
  }

  QELIGenerSpec_var view(View());
  QELIView_var callout = View();
  QELISketch_var profile(Make("Sketch"));
  // The sketch lies in the plane x = 0, spanned by y and z, so its normal is y × z = (1, 0, 0).
  const double o[3] = {0, 0, 0}, u[3] = {0, 1, 0}, v[3] = {0, 0, 1};
  profile->SetAbsolutAxis(o, u, v);
  QELISpecObject_var circle;
  profile->CreateCircle(1, 1, 4, circle);
  // Two circles go into one sketch: radius 4 at (1, 1) and radius 6 at (2, 3).
  profile->CreateCircle(2, 3, 6, circle);
  ASSERT_EQ(view->AddDetail(profile, callout, 1), S_OK);
  QELMathPoint centre(9, 9, 9);
  double radius = -1;
  QELMathDirection normal;
  // The detail geometry comes from the second circle, radius 6; its centre is the sketch's (2, 3)
  // with z 0, not the placed point (0, 2, 3).
  ASSERT_EQ(view->GetDetailGeometry(0, centre, radius, normal), S_OK);
  EXPECT_EQ(radius, 6);
  ExpectPoint(centre, 2, 3, 0, "centre in the callout view's space");
  ExpectPoint(QELMathPoint() + normal.AsVector(), 1, 0, 0, "normal");

  QELISketch* sketch = nullptr;
  // The sketch comes back with a reference the caller releases.
  ASSERT_EQ(view->GetDetailSketch(0, sketch, normal), S_OK);
  ASSERT_NE(sketch, nullptr);
  EXPECT_TRUE(sketch->IsEqual(profile));
  sketch->Release();

  QELIGenerSpec_var plain(View());
  radius = -1;
  // A view without a detail fails and zeroes the radius; the sketch call writes null.
  EXPECT_EQ(plain->GetDetailGeometry(0, centre, radius, normal), E_FAIL);
  EXPECT_EQ(radius, 0);
  sketch = nullptr;
  EXPECT_EQ(plain->GetDetailSketch(0, sketch, normal), E_FAIL);
  EXPECT_EQ(sketch, nullptr);
}

TEST_F(GenerSpecTest, BrokenLinesComeInBreakOrder) {
  QELIDrwBreakView_var breakView = Made<QELIDrwBreakView_var>(
      [](QELIDrwFactory* f, const IID& iid, void** out) { return f->CreateBreakView(nullptr, iid, out); });
  ASSERT_TRUE(breakView);
  // Broken lines are ordered along this direction.
  breakView->SetDirection(QELMathVector2D(1, 0));
  EXPECT_EQ(breakView->AddBrokenLines(QELIDrwBrokenLines_var()), E_FAIL);

  QELISketch_var sketch = Polyline({{10, 0}, {10, 5}, {2, 0}, {2, 5}});
  auto brokenLine = [&](int element) {
    QELISpecObject_var line = Made<QELISpecObject_var>([](QELIDrwFactory* f, const IID& iid, void** out) {
      return f->CreateBrokenLines(QELListValQELBaseUnknown_var(), QELListValQELBaseUnknown_var(), iid, out);
    });
    // Each broken line gets a SketchElem list pointing at one line of the sketch; element 0 leaves
    // that list empty.
    QELISpecAttrKey_var key(F(line)->AddAttribute("SketchElem", QELAttrKind::List, QELAttrKind::SpecObject), QELAdopt);
    if (element) F(line)->SetSpecObject(key, Line(sketch, element), 0);
    return QELIDrwBrokenLines_var(line);
  };
  QELIDrwBrokenLines_var right = brokenLine(1), left = brokenLine(3);
  ASSERT_TRUE(right && left);

  auto order = [&](std::vector<QELBaseUnknown_var>& items) {
    // Collects the items in list order, adopting each reference, then releases the list; the
    // call's result is returned either way.
    QELIUnknownList* list = nullptr;
    HRESULT rc = breakView->GetBrokenLines(0, list);
    if (list) {
      unsigned int n = 0;
      list->Count(&n);
      for (unsigned int i = 0; i < n; ++i) {
        QELBaseUnknown* item = nullptr;
        list->Item(i, &item);
        items.push_back(QELBaseUnknown_var(item, QELAdopt));
      }
      list->Release();
    }
    return rc;
  };

  std::vector<QELBaseUnknown_var> items;
  ASSERT_EQ(order(items), S_OK);
  // An empty break view answers S_OK with no items.
  EXPECT_TRUE(items.empty());

  ASSERT_EQ(breakView->AddBrokenLines(right), S_OK);
  items.clear();
  ASSERT_EQ(order(items), S_OK);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_TRUE(items[0]->IsEqual(right));

  ASSERT_EQ(breakView->AddBrokenLines(left), S_OK);
  items.clear();
  ASSERT_EQ(order(items), S_OK);
  ASSERT_EQ(items.size(), 2u);
  // Along +x the line at x = 2 comes before the one at x = 10, even though it was added second.
  EXPECT_TRUE(items[0]->IsEqual(left));
  EXPECT_TRUE(items[1]->IsEqual(right));

  // Along the other direction they keep the order they were added in.
  breakView->SetDirection(QELMathVector2D(-1, 0));
  items.clear();
  ASSERT_EQ(order(items), S_OK);
  EXPECT_TRUE(items[0]->IsEqual(right));

  // A broken line without sketch elements has no reference point: no order.
  breakView->AddBrokenLines(brokenLine(0));
  // A non-null sentinel shows that the failure writes null.
  QELIUnknownList* list = reinterpret_cast<QELIUnknownList*>(1);
  EXPECT_EQ(breakView->GetBrokenLines(0, list), E_FAIL);
  EXPECT_EQ(list, nullptr);
}

TEST_F(GenerSpecTest, ScaleTextFollowsTheStandard) {
  struct Row {
    double scale;
    const char* standard;
    const char* text;
  } rows[] = {{0.5, "ANSI", "  1:2"}, {0.5, "ISO", "  1:2"},   {0.5, "JIS", "  (1:2)"},   {2, "ISO", "  2:1"},
              {2, "JIS", "  (2:1)"},  {0.3, "ANSI", "  0.3:1"}, {0.25, "Other", "  1:4"}, {1, "JIS", "  (1:1)"}};
  // Every text starts with two spaces, and JIS adds brackets. 0.5 and 0.25 show as 1:2 and 1:4, 2
  // as 2:1 and 0.3 as 0.3:1, and "Other" is shown like ISO and ANSI.
  for (const Row& row : rows)
    EXPECT_EQ(std::string(QELDrwScaleText(row.scale, QELUnicodeString(row.standard)).ConvertToChar()), row.text)
        << row.scale << " " << row.standard;

  // A parameter of a drawing turned JIS; one that is no number shows as the ratio of 1.
  QELISpecObject_var view(View());
  // A new view's drawing starts out ISO.
  ASSERT_EQ(std::string(DRW_GET_STANDARD(view).ConvertToChar()), "ISO");
  DRW_SET_STANDARD(view, QELUnicodeString("JIS"));
  ASSERT_EQ(std::string(DRW_GET_STANDARD(view).ConvertToChar()), "JIS");
  QELIWskParmFactory_var parameters(_drawing.Container());
  ASSERT_TRUE(parameters);
  QELIWskParm_var scale = parameters->CreateReal(QELUnicodeString("Scale"), 0.5);
  QELIWskParm_var text = parameters->CreateString(QELUnicodeString("Text"), QELUnicodeString("half"));
  QELWskScaleFormat format(view);
  // The format reads the view's drawing standard, now JIS, so 0.5 shows as (1:2).
  EXPECT_EQ(std::string(format.Show(scale).ConvertToChar()), "  (1:2)");
  EXPECT_EQ(std::string(format.Show(text).ConvertToChar()), "  (1:1)");
  // A copy shows the same text as the format it was copied from.
  QELWskScaleFormat copy(format);
  EXPECT_EQ(std::string(copy.Show(scale).ConvertToChar()), "  (1:2)");
  // A format made for no drawing still shows a parameter in its own drawing's standard.
  QELWskScaleFormat plain;
  EXPECT_EQ(std::string(plain.Show(scale).ConvertToChar()), "  (1:2)");
  // With neither a drawing nor a parameter, the text has no brackets.
  EXPECT_EQ(std::string(plain.Show(QELIWskParm_var()).ConvertToChar()), "  1:1");
}

}  // namespace
