// Annotable elements and selections: how picked sketch elements, path objects and cells
// of bodies made in code are classified, how the owned parts of a selection are copied,
// and what the assembly transformation and the cutting profile change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMEllipse2D.h"
#include "IDMPoint2D.h"
#include "QELAnn3D2DSelection.h"
#include "QELAnnCircle2D.h"
#include "QELAnnEllipse2D.h"
#include "QELAnnLine2D.h"
#include "QELAnnParent.h"
#include "QELAnnPoint2D.h"
#include "QELAnnSelection.h"
#include "QELAnnSelectionChmf.h"
#include "QELApplication.h"
#include "QELDocument.h"
#include "QELDrwInstanciate.h"
#include "QELGeoFactory.h"
#include "QELI2DCircle.h"
#include "QELI2DCurve.h"
#include "QELI2DPointOnCurve.h"
#include "QELI2DWFGeometry.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELIPathObjectFactory.h"
#include "QELISketch.h"
#include "QELISpecObject.h"
#include "QELIUnknownList.h"
#include "QELIUnknownListImpl.h"
#include "QELMathPoint2D.h"
#include "QELMathTransformation.h"

namespace {

// Builds drawings that hold a detail sketch, together with bodies from the geometry factory and
// fake sketch elements, and checks through the annotable classes what each element is classed as
// and what 2D geometry it yields. It also checks how selections behave when copied, placed and
// given a cutting profile. The Annotable fixture owns the document, container, detail and sketch:
// SetUp creates them, and TearDown drops the smart pointers before it flushes delayed destructions
// and closes the document. FakeElement keeps one facet object per interface and sends every query
// and reference count through itself, so a bit mask chosen by each case decides which interfaces
// the annotable code can find.
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// kTop spans X and Y, so its normal lies along Z; kFront spans X and Z, so its normal lies along
// Y. PlaneFace and the viewing cases depend on these normals.
const QELMathDirection X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
const QELMathPlane kTop(QELMathPoint(), X, Y), kFront(QELMathPoint(), X, Z);

// Sets an environment switch for the life of the object.
class EnvSwitch {
 public:
  // The value is overwritten if the variable is already set. The destructor unsets the variable
  // and does not restore an earlier value.
  EnvSwitch(const char* name, const char* value) : _name(name) { setenv(name, value, 1); }
  ~EnvSwitch() { unsetenv(_name); }

 private:
  // Only the pointer is kept, so the name must outlive the object; the string literals passed here
  // do.
  const char* _name;
};

// One interface of a FakeElement: its reference count and its other interfaces are the
// element's.
template <class Itf>
struct Facet : Itf {
  // Stays null until the FakeElement constructor sets it, and every forwarded call dereferences
  // it.
  QELBaseUnknown* owner = nullptr;
  using Itf::QueryInterface;
  // Because queries go back to the owner, asking any facet for another interface gives the same
  // answers as asking the element itself.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    return owner->QueryInterface(iid, out);
  }
  // The owner's single count governs the lifetime of all facets, since they are members of the
  // element and are never deleted on their own.
  ULONG AddRef() override { return owner->AddRef(); }
  ULONG Release() override { return owner->Release(); }
};

// A sketch element of a kind the platform's sketcher does not make (an arc, an ellipse,
// a point on a curve), answering only the queries a case switches on, with the values
// the case gives. A query it answers but cannot compute fails.
class FakeElement : public QELBaseUnknown {
 public:
  // The constructor copies these values into the element, so changing the caller's Data afterwards
  // has no effect on an element already made.
  struct Data {
    double centre[2] = {0, 0}, radius = 0;        // circle
    double major[2] = {0, 0}, minor[2] = {0, 0};  // ellipse
    double start[2] = {0, 0}, end[2] = {0, 0};    // end points
    double startParam = 0, endParam = 0;          // arc parameters
    bool pointFails = true;
  };
  // These are bit flags: a case combines them with | to pick which interfaces Find will hand out.
  enum Query {
    Wireframe = 1,
    Point = 2,
    OnCurve = 4,
    Circle = 8,
    Ellipse = 16,
    Curve = 32,
    // Arc turns on two interfaces at once, QELI2DCurve for the end points and QELI2DCircle for
    // centre, radius and parameters.
    Arc = 64
  };

  static QELBaseUnknown_var Make(int queries, const Data& data) {
    return QELBaseUnknown_var(new FakeElement(queries, data), QELAdopt);
  }

  // A facet that is enabled is returned with a reference added through the owner; any other IID
  // falls back to the base class answer.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    QELBaseUnknown* facet = Find(iid);
    if (!facet) return QELBaseUnknown::QueryInterface(iid, out);
    facet->AddRef();
    *out = facet;
    return S_OK;
  }
  using QELBaseUnknown::QueryInterface;

 private:
  struct PointFacet : Facet<IDMPoint2D> {
    Data* d;
    // Always fails, so an element with Point enabled never yields coordinates.
    HRESULT GetPointData(double*) override { return E_FAIL; }
  };
  struct OnCurveFacet : Facet<QELI2DPointOnCurve> {
    // Both getters fail, so an element with OnCurve enabled has neither a curve nor a parameter.
    HRESULT GetCurve(QELBaseUnknown_var&) override { return E_FAIL; }
    HRESULT GetParameter(double&) override { return E_FAIL; }
  };
  struct CircleFacet : Facet<IDMCircle2D> {
    Data* d;
    HRESULT GetCircleData(double* c, double* r) override {
      c[0] = d->centre[0], c[1] = d->centre[1], *r = d->radius;
      return S_OK;
    }
  };
  struct EllipseFacet : Facet<IDMEllipse2D> {
    Data* d;
    HRESULT GetEllipseData(double* c, double* a, double* b) override {
      c[0] = d->centre[0], c[1] = d->centre[1], a[0] = d->major[0], a[1] = d->major[1];
      b[0] = d->minor[0], b[1] = d->minor[1];
      return S_OK;
    }
  };
  struct SketchCurveFacet : Facet<QELI2DCurve> {
    Data* d;
    HRESULT GetStartPoint(double* p) override { return Copy(d->start, p); }
    HRESULT GetEndPoint(double* p) override { return Copy(d->end, p); }
  };
  struct ArcFacet : Facet<QELI2DCircle> {
    Data* d;
    HRESULT GetCenter(double* c) override { return Copy(d->centre, c); }
    // The comma operator stores the radius and then yields S_OK as the result.
    HRESULT GetRadius(double* r) override { return *r = d->radius, S_OK; }
    HRESULT GetStartParam(double* s) override { return *s = d->startParam, S_OK; }
    HRESULT GetEndParam(double* e) override { return *e = d->endParam, S_OK; }
  };
  // Only the end points are read of a curve.
  struct CurveFacet : Facet<IDMCurve2D> {
    Data* d;
    HRESULT GetCurveKind(IID*) override { return E_NOTIMPL; }
    HRESULT GetParamBox(double*, double*) override { return E_NOTIMPL; }
    HRESULT GetEndPoints(double* s, double* e) override {
      Copy(d->start, s);
      return Copy(d->end, e);
    }
    HRESULT GetParamRange(double*, double*) override { return E_NOTIMPL; }
    HRESULT GetParamsOfPoints(unsigned, const double*, const double*, double*, double*,
                              int*) override {
      return E_NOTIMPL;
    }
    HRESULT EvalPoints(unsigned, const double*, double*) override { return E_NOTIMPL; }
    HRESULT EvalTangents(unsigned, const double*, double*) override { return E_NOTIMPL; }
    HRESULT EvalNormalsAndCurvatures(unsigned, const double*, double*, double*) override {
      return E_NOTIMPL;
    }
    HRESULT Eval(unsigned, const double*, double*, double*, double*) override { return E_NOTIMPL; }
    HRESULT GetParamAtLength(double, double, double*) override { return E_NOTIMPL; }
    HRESULT GetLength(double, double, double*) override { return E_NOTIMPL; }
    HRESULT GetSpaceDimension(int*) override { return E_NOTIMPL; }
    HRESULT GetPeriodicity(double*, unsigned char*) override { return E_NOTIMPL; }
    HRESULT GetCurveDimension(int*) override { return E_NOTIMPL; }
  };

  // Copies two coordinates and returns S_OK, so each getter can return its result directly.
  static HRESULT Copy(const double* from, double* to) {
    to[0] = from[0], to[1] = from[1];
    return S_OK;
  }

  // Sets every facet's owner to this element. Only the facets that read values get a pointer to
  // the element's own _data; the wireframe and on-curve facets have no data field.
  FakeElement(int queries, const Data& data) : _queries(queries), _data(data) {
    _wireframe.owner = _point.owner = _onCurve.owner = _circle.owner = this;
    _ellipse.owner = _sketchCurve.owner = _arc.owner = _curve.owner = this;
    _point.d = _circle.d = _ellipse.d = _sketchCurve.d = _arc.d = _curve.d = &_data;
  }
  // The table is rebuilt on each call, and the first entry whose bit is in _queries and whose IID
  // matches wins. For example, with Wireframe|Circle|Arc the IIDs of QELI2DWFGeometry,
  // IDMCircle2D, QELI2DCurve and QELI2DCircle are answered, while IDMCurve2D gives null and so
  // goes to the base class.
  QELBaseUnknown* Find(const IID& iid) {
    const struct {
      Query query;
      const IID& iid;
      QELBaseUnknown* facet;
    } table[] = {
        {Wireframe, IID_QELI2DWFGeometry, &_wireframe}, {Point, IID_IDMPoint2D, &_point},
        {OnCurve, IID_QELI2DPointOnCurve, &_onCurve},   {Circle, IID_IDMCircle2D, &_circle},
        {Ellipse, IID_IDMEllipse2D, &_ellipse},         {Curve, IID_IDMCurve2D, &_curve},
        {Arc, IID_QELI2DCurve, &_sketchCurve},          {Arc, IID_QELI2DCircle, &_arc}};
    for (const auto& entry : table)
      if ((_queries & entry.query) && entry.iid == iid) return entry.facet;
    return nullptr;
  }

  int _queries;
  Data _data;
  Facet<QELI2DWFGeometry> _wireframe;
  PointFacet _point;
  OnCurveFacet _onCurve;
  CircleFacet _circle;
  EllipseFacet _ellipse;
  SketchCurveFacet _sketchCurve;
  ArcFacet _arc;
  CurveFacet _curve;
};

// A drawing with a detail sketch to draw sketch elements in, and a geometry factory for
// bodies.
class Annotable : public ::testing::Test {
 protected:
  // Opens a new drawing and looks up its "QELDrwCont" container. Once _container holds the raw
  // result it is released, and the null check keeps Release from running on nothing. A fatal
  // failure here stops the test before its body runs.
  void SetUp() override {
    _document = QELDocument::Create("QELDrawing");
    QELICompoundContainer_var compound(_document->GetCompoundContainer());
    QELBaseUnknown* found = compound->FindContainer(QELUnicodeString("QELDrwCont"));
    _container = found;
    if (found) found->Release();
    ASSERT_TRUE(_container);
    // Creates a "DrwDetail" object in that container. The assert checks that assigning it to the
    // QELISketch_var gave a sketch to draw in.
    _detail = QELDrwInstanciate::Instanciate(QELUnicodeString("DrwDetail"), nullptr,
                                             QELUnicodeString(), _container);
    _sketch = _detail;
    ASSERT_TRUE(_sketch);
  }
  // The smart pointers are emptied first so that flushing delayed destructions can destroy what
  // they held; only then are the document closed and the factory released.
  void TearDown() override {
    _sketch = QELISketch_var();
    _detail = QELISpecObject_var();
    _container = QELIContainer_var();
    QELApplication::MainApplication()->FlushDelayedDestructions();
    _document->Close();
    _document->Release();
    factory->Release();
  }
  // The first cell of the body of a dimension that the predicate accepts.
  template <class Predicate>
  static QELBaseUnknown_var Cell(QELBody* body, int dimension, Predicate accept) {
    std::vector<QELCell*> cells;
    body->GetAllCells(cells, dimension);
    for (QELCell* cell : cells)
      if (accept(cell)) return QELBaseUnknown_var(cell);
    return QELBaseUnknown_var();
  }
  // The face of the body whose plane has the normal (either way); the side face when
  // normal is null.
  static QELBaseUnknown_var PlaneFace(QELBody* body, const QELMathDirection& normal) {
    // Takes the absolute dot product of the face plane's normal with the given direction, so
    // either orientation passes. For example, the box's top face has normal (0, 0, ±1), giving 1
    // against Z, which is above 0.999; a side face gives 0.
    return Cell(body, 2, [&](QELCell* c) {
      auto* plane = dynamic_cast<QELPlane*>(c->GetGeometry());
      return plane && std::fabs(plane->GetAxis().third.Dot(normal)) > 0.999;
    });
  }
  // Each call builds a new body on the top plane. As a result, two calls to CylinderFace give
  // faces of different bodies.
  QELBody* Cylinder() { return factory->CreateCylinderBody(kTop, 15, 50); }
  QELBaseUnknown_var CylinderFace() {
    // Accepts only the face whose geometry is a QELCylinder, which excludes the flat caps.
    return Cell(Cylinder(), 2,
                [](QELCell* c) { return c->GetGeometry()->IsAKindOf("QELCylinder"); });
  }
  // A path object made by the element's own factory on the path (element, detail).
  QELBaseUnknown_var PathTo(const QELISpecObject_var& element) {
    // The smart pointer takes its own reference, so the reference from new is released at once.
    QELIUnknownListImpl* impl = new QELIUnknownListImpl;
    QELIUnknownList_var path(static_cast<QELBaseUnknown*>(impl));
    impl->Release();
    // The element goes at index 0 and the detail at index 1.
    path->Add(0, element);
    path->Add(1, _detail);
    void* answer = nullptr;
    // Returns empty when the element has no path object factory.
    if (FAILED(element->QueryInterface(IID_QELIPathObjectFactory, &answer)) || !answer) return {};
    auto* paths = static_cast<QELIPathObjectFactory*>(answer);
    QELIPathObject* made = nullptr;
    // The return code is not read; only a null result makes the helper return empty.
    paths->CreatePathObject(path, &made);
    paths->Release();
    if (!made) return {};
    QELBaseUnknown* base = nullptr;
    // The reference added by QueryInterface is adopted by the returned pointer, and the path
    // object's own reference is released.
    made->QueryInterface(IID_QELBaseUnknown, reinterpret_cast<void**>(&base));
    made->Release();
    return QELBaseUnknown_var(base, QELAdopt);
  }

  // The return code of CreateLine is ignored, so the result may be empty; callers assert on it
  // where it matters.
  QELISpecObject_var Line(double x0, double y0, double x1, double y1) {
    QELISpecObject_var line;
    _sketch->CreateLine(x0, y0, x1, y1, line);
    return line;
  }

  // Each fixture object creates its own factory, which TearDown releases.
  QELGeoFactory* factory = VexoCreateRootContainer();
  QELDocument* _document = nullptr;
  QELIContainer_var _container;
  QELISpecObject_var _detail;
  QELISketch_var _sketch;
};

struct Kinds {
  QELAnnType type;
  QELAnn2DType view2D;
  QELAnn3DType kind3D;
  QELAnnEdgeType edge;
  QELAnnSurfType surface;
  QELAnnViewing viewing;
};

// Index 0 asks for the first 2D type; ReadyResultsGiveTheirKindsToTheSelection reads index 1 for
// the measured element. The return codes of the getters are not checked.
Kinds KindsOf(const QELAnnAnnotable& annotable) {
  Kinds k;
  annotable.GetType(k.type);
  annotable.Get2DType(k.view2D, 0);
  annotable.Get3DType(k.kind3D);
  annotable.GetEdgeType(k.edge);
  annotable.GetSurfType(k.surface);
  annotable.GetOrientation(k.viewing);
  return k;
}

void ExpectKinds(const QELAnnAnnotable& annotable, const Kinds& expected, const char* what) {
  const Kinds k = KindsOf(annotable);
  EXPECT_EQ(k.type, expected.type) << what;
  EXPECT_EQ(k.view2D, expected.view2D) << what;
  EXPECT_EQ(k.kind3D, expected.kind3D) << what;
  EXPECT_EQ(k.edge, expected.edge) << what;
  EXPECT_EQ(k.surface, expected.surface) << what;
  EXPECT_EQ(k.viewing, expected.viewing) << what;
}

// The caller owns whatever AsCircle returns; the pointer is null when the geometry is not a
// circle.
std::unique_ptr<QELAnnCircle2D> CircleOf(const QELAnnAnnotable& annotable) {
  QELAnn2DGeometry geometry;
  annotable.Get2DGeometry(geometry, 0);
  return std::unique_ptr<QELAnnCircle2D>(geometry.AsCircle());
}

}  // namespace

// Each name function maps the values tried outside its enumeration (6, 7, 12 and -1) to UNKNOWN.
// QELAnnSurfUndef has its own name, UNDEFINED.
TEST(AnnTypes, KindsPrintTheirNamesAndUnknownOutsideTheirRange) {
  EXPECT_STREQ(QELAnn2DTypeName(QELAnn2DEllipse), "ELLIPSE");
  EXPECT_STREQ(QELAnn2DTypeName(static_cast<QELAnn2DType>(6)), "UNKNOWN");
  EXPECT_STREQ(QELAnn3DTypeName(QELAnn3DConic), "CONIC");
  EXPECT_STREQ(QELAnn3DTypeName(QELAnn3DFace), "FACE");
  EXPECT_STREQ(QELAnn3DTypeName(static_cast<QELAnn3DType>(12)), "UNKNOWN");
  EXPECT_STREQ(QELAnn3DTypeName(static_cast<QELAnn3DType>(-1)), "UNKNOWN");
  EXPECT_STREQ(QELAnnEdgeTypeName(QELAnnEdgeConic), "CONIC");
  EXPECT_STREQ(QELAnnEdgeTypeName(static_cast<QELAnnEdgeType>(6)), "UNKNOWN");
  EXPECT_STREQ(QELAnnSurfTypeName(QELAnnSurfRevolution), "REVOLUTION");
  EXPECT_STREQ(QELAnnSurfTypeName(QELAnnSurfUndef), "UNDEFINED");
  EXPECT_STREQ(QELAnnSurfTypeName(static_cast<QELAnnSurfType>(7)), "UNKNOWN");
}

// Expected contexts are 1 for both selection classes, 2 for the 3D-2D selection, 3 for the parent
// and 0 for a plain annotable. The parent is an annotable but not a selection.
TEST(AnnTypes, EachKindOfAnnotableKnowsItsClassAndContext) {
  const QELMathPlane plane;
  QELAnnSelection selection;
  QELAnnSelectionChmf chamfer;
  QELAnn3D2DSelection picked;
  QELAnnParent parent;
  const struct {
    const QELAnnAnnotable* annotable;
    const char* name;
    int context;
    bool selection;
  } cases[] = {{&selection, "QELAnnSelection", 1, true},
               {&chamfer, "QELAnnSelectionChmf", 1, true},
               {&picked, "QELAnn3D2DSelection", 2, true},
               {&parent, "QELAnnParent", 3, false}};
  for (const auto& c : cases) {
    int context = -1;
    c.annotable->GetContext(context);
    EXPECT_EQ(context, c.context) << c.name;
    EXPECT_STREQ(c.annotable->IsA(), c.name);
    EXPECT_TRUE(c.annotable->IsAKindOf("QELAnnAnnotable")) << c.name;
    EXPECT_EQ(c.annotable->IsAKindOf("QELAnnSelection") == 1, c.selection) << c.name;
  }
  // An annotable made from a plane alone has no element, so every kind is undetermined or none and
  // the viewing is QELAnnViewing3.
  QELAnnAnnotable plain(plane);
  int context = -1;
  plain.GetContext(context);
  EXPECT_EQ(context, 0);
  ExpectKinds(plain,
              {QELAnnTypeUndetermined, QELAnn2DNone, QELAnn3DNone, QELAnnEdgeUndef, QELAnnSurfUndef,
               QELAnnViewing3},
              "plain");
}

TEST_F(Annotable, SketchElementsAreAnalysedIn2D) {
  QELISpecObject_var point, line, circle;
  ASSERT_EQ(_sketch->CreatePoint(3, 4, point), S_OK);
  line = Line(1, 1, 4, 5);
  ASSERT_EQ(_sketch->CreateCircle(2, 3, 5, circle), S_OK);

  QELAnnAnnotable onPoint(kTop, QELBaseUnknown_var(point));
  ExpectKinds(
      onPoint,
      {QELAnnType2D, QELAnn2DPoint, QELAnn3DNone, QELAnnEdgeUndef, QELAnnSurfUndef, QELAnnViewing3},
      "point");

  // There is no pick point (nullptr) and the information mode is automatic.
  QELAnnSelection onLine(kTop, QELBaseUnknown_var(line), nullptr, QELAnnInfoAuto);
  EXPECT_EQ(KindsOf(onLine).view2D, QELAnn2DLine);
  QELAnn2DGeometry geometry;
  onLine.Get2DGeometry(geometry, 0);
  std::unique_ptr<QELAnnLine2D> segment(geometry.AsLine());
  ASSERT_TRUE(segment);
  // (4, 5) is the second point given to Line, so the segment keeps the sketch line's direction.
  EXPECT_NEAR(segment->GetEndPoint().DistanceTo(QELAnnPoint2D(4, 5)), 0, 1e-9);

  // A whole sketch circle ends where it starts: it stays full.
  QELAnnAnnotable onCircle(kTop, QELBaseUnknown_var(circle));
  std::unique_ptr<QELAnnCircle2D> full = CircleOf(onCircle);
  ASSERT_TRUE(full);
  EXPECT_NEAR(full->GetAngle(), kTwoPi, 1e-12);
  EXPECT_NEAR(full->GetRadius(), 5, 1e-12);
}

// DRW_PATH is unset first so that a value inherited from the environment cannot decide the first
// check. The EnvSwitch then holds "0" until the test ends, and the path object is then read as a
// 2D line.
TEST_F(Annotable, PathObjectIs2DOnlyWithTheSwitchWhateverItsValue) {
  QELBaseUnknown_var path = PathTo(Line(0, 0, 10, 0));
  ASSERT_TRUE(path);
  unsetenv("DRW_PATH");
  EXPECT_EQ(KindsOf(QELAnnAnnotable(kTop, path)).type, QELAnnTypeUndetermined);
  EnvSwitch drwPath("DRW_PATH", "0");
  const Kinds kinds = KindsOf(QELAnnAnnotable(kTop, path));
  EXPECT_EQ(kinds.type, QELAnnType2D);
  EXPECT_EQ(kinds.view2D, QELAnn2DLine);
}

TEST_F(Annotable, SketchArcsAndEllipsesTakeTheirLimits) {
  using F = FakeElement;
  // An arc from parameter 5 to parameter 1 runs through 0.
  F::Data arc;
  // The end points (1, 0) and (2, 0) do not lie on the circle of radius 2, yet the start point
  // expected below is at angle 5. This shows that the parameters, not the end points, set the
  // limits. The angle is 1 - 5 + 2π, about 2.28.
  arc.radius = 2, arc.startParam = 5, arc.endParam = 1, arc.start[0] = 1, arc.end[0] = 2;
  std::unique_ptr<QELAnnCircle2D> circle =
      CircleOf(QELAnnAnnotable(kTop, F::Make(F::Wireframe | F::Circle | F::Arc, arc)));
  ASSERT_TRUE(circle);
  EXPECT_NEAR(circle->GetAngle(), 1 - 5 + kTwoPi, 1e-12);
  EXPECT_NEAR(
      circle->GetStartPoint().DistanceTo(QELAnnPoint2D(2 * std::cos(5.0), 2 * std::sin(5.0))), 0,
      1e-12);

  // Without the sketch queries, the curve's ends limit the arc: a quarter from (2, 0).
  F::Data quarter;
  // The start (2, 0) and end (0, 2) lie on the radius-2 circle about the origin, 0 and π/2 apart,
  // which gives the quarter.
  quarter.radius = 2, quarter.start[0] = 2, quarter.end[1] = 2;
  circle = CircleOf(QELAnnAnnotable(kTop, F::Make(F::Wireframe | F::Circle | F::Curve, quarter)));
  ASSERT_TRUE(circle);
  EXPECT_NEAR(circle->GetAngle(), std::numbers::pi / 2, 1e-12);

  // An ellipse is made only of an element that is also a curve.
  F::Data ellipse;
  // The major axis is (4, 0) and the minor axis (0, 1). The start (0, 1) is the end of the minor
  // axis, at angle π/2, and the end (-4, 0) is at angle π; these are the angles expected below.
  ellipse.major[0] = 4, ellipse.minor[1] = 1, ellipse.start[1] = 1, ellipse.end[0] = -4;
  QELAnnAnnotable noCurve(kTop, F::Make(F::Wireframe | F::Ellipse, ellipse));
  // Without Curve the element is still typed 2D, but no 2D kind is found.
  EXPECT_EQ(KindsOf(noCurve).type, QELAnnType2D);
  EXPECT_EQ(KindsOf(noCurve).view2D, QELAnn2DNone);
  QELAnnAnnotable withCurve(kTop, F::Make(F::Wireframe | F::Ellipse | F::Curve, ellipse));
  ASSERT_EQ(KindsOf(withCurve).view2D, QELAnn2DEllipse);
  QELAnn2DGeometry geometry;
  withCurve.Get2DGeometry(geometry, 0);
  std::unique_ptr<QELAnnEllipse2D> made(geometry.AsEllipse());
  ASSERT_TRUE(made);
  double startAngle = 0, endAngle = 0;
  made->GetStartAngle(&startAngle);
  made->GetEndAngle(&endAngle);
  EXPECT_NEAR(startAngle, std::numbers::pi / 2, 1e-12);
  EXPECT_NEAR(endAngle, std::numbers::pi, 1e-12);
}

TEST_F(Annotable, PointOnACurveWithoutCoordinatesIsStillA2DPoint) {
  // The element is made from a default Data and without Wireframe. It is still classed as a 2D
  // point, but since GetPointData fails it yields no 2D geometry (the type read back is None).
  QELAnnAnnotable point(kTop, FakeElement::Make(FakeElement::OnCurve | FakeElement::Point, {}));
  ExpectKinds(
      point,
      {QELAnnType2D, QELAnn2DPoint, QELAnn3DNone, QELAnnEdgeUndef, QELAnnSurfUndef, QELAnnViewing3},
      "point on curve");
  QELAnn2DGeometry geometry;
  point.Get2DGeometry(geometry, 0);
  QELAnn2DType kind;
  geometry.GetGeometryType(kind);
  EXPECT_EQ(kind, QELAnn2DNone);
}

TEST_F(Annotable, CellsOfBodiesAre3DWithTheirKindsAndViewing) {
  // The box, 100 by 60 by 40 at the origin, has flat faces with normals along each axis. The cases
  // pick its first vertex, its first edge (expected to be a line) and faces found by normal.
  // Against kTop, the face with normal Z gives QELAnnViewing1 and the face with normal Y gives
  // QELAnnViewing0. The cylinder's curved face gives QELAnnViewing0 against kTop and
  // QELAnnViewing1 against kFront.
  QELBody* box = factory->CreateBox(QELMathPoint(), 100, 60, 40);
  const struct {
    const char* what;
    QELBaseUnknown_var element;
    QELMathPlane plane;
    Kinds expected;
  } cases[] = {
      {"vertex",
       Cell(box, 0, [](QELCell*) { return true; }),
       kTop,
       {QELAnnType3D, QELAnn2DNone, QELAnn3DVertex, QELAnnEdgeUndef, QELAnnSurfUndef,
        QELAnnViewing3}},
      {"edge",
       Cell(box, 1, [](QELCell*) { return true; }),
       kTop,
       {QELAnnType3D, QELAnn2DNone, QELAnn3DEdge, QELAnnEdgeLine, QELAnnSurfUndef, QELAnnViewing3}},
      {"top face seen from above",
       PlaneFace(box, Z),
       kTop,
       {QELAnnType3D, QELAnn2DNone, QELAnn3DFace, QELAnnEdgeUndef, QELAnnSurfPlane,
        QELAnnViewing1}},
      {"side face seen from above",
       PlaneFace(box, Y),
       kTop,
       {QELAnnType3D, QELAnn2DNone, QELAnn3DFace, QELAnnEdgeUndef, QELAnnSurfPlane,
        QELAnnViewing0}},
      {"cylinder seen from above",
       CylinderFace(),
       kTop,
       {QELAnnType3D, QELAnn2DNone, QELAnn3DFace, QELAnnEdgeUndef, QELAnnSurfCylinder,
        QELAnnViewing0}},
      {"cylinder seen from the front",
       CylinderFace(),
       kFront,
       {QELAnnType3D, QELAnn2DNone, QELAnn3DFace, QELAnnEdgeUndef, QELAnnSurfCylinder,
        QELAnnViewing1}},
      {"geometry",
       QELBaseUnknown_var(factory->CreateLine(QELMathPoint(), QELMathPoint(1, 0, 0))),
       kTop,
       {QELAnnType3D, QELAnn2DNone, QELAnn3DNone, QELAnnEdgeUndef, QELAnnSurfUndef,
        QELAnnViewing3}},
      {"sketch itself",
       QELBaseUnknown_var(_detail),
       kTop,
       {QELAnnTypeUndetermined, QELAnn2DNone, QELAnn3DNone, QELAnnEdgeUndef, QELAnnSurfUndef,
        QELAnnViewing3}},
  };
  // Besides the kinds, GetGeometry must return the very element the annotable was built from.
  for (const auto& c : cases) {
    ASSERT_TRUE(c.element) << c.what;
    QELAnnAnnotable annotable(c.plane, c.element);
    ExpectKinds(annotable, c.expected, c.what);
    QELBaseUnknown_var element;
    annotable.GetGeometry(element);
    EXPECT_EQ(element, c.element) << c.what;
  }
  // The viewing in another plane is computed on request, the stored one kept.
  QELAnnAnnotable cylinder(kTop, CylinderFace());
  QELAnnViewing viewing = QELAnnViewing3;
  cylinder.GetOrientation(kFront, viewing);
  EXPECT_EQ(viewing, QELAnnViewing1);
  EXPECT_EQ(KindsOf(cylinder).viewing, QELAnnViewing0);
}

TEST_F(Annotable, CopiesDuplicateOrFreeThePickPointPlanesAndPlacement) {
  const QELMathPoint2D pick(7, 8);
  QELAnnSelection withAll(kTop, CylinderFace(), &pick, QELAnnInfoAxis);
  withAll.SetMeasPlane(kFront);
  withAll.SetAssemblyTransfo(QELMathTransformation(QELMathVector(1, 2, 3)));

  QELAnnSelection copy(withAll);
  // The copy still reads kFront afterwards, so it owns a separate measured plane.
  withAll.SetMeasPlane(kTop);  // the copy keeps its own plane
  QELMathPlane plane;
  ASSERT_EQ(copy.GetMeasPlane(plane), S_OK);
  EXPECT_TRUE(plane.IsEqual(kFront));
  QELMathPoint2D point;
  // GetPoint returns 1 when a pick point exists and is written out, and 0 when given nullptr.
  ASSERT_EQ(copy.GetPoint(&point), 1);
  EXPECT_EQ(point.GetX(), 7);
  EXPECT_EQ(copy.GetInfo(), QELAnnInfoAxis);
  EXPECT_EQ(copy.GetPoint(nullptr), 0);

  // Assigning a selection without pick point, plane or placement frees them.
  QELAnnSelection bare(kTop, QELAnn2DGeometry(QELAnnPoint2D(1, 1)), nullptr, QELAnnInfoAuto);
  // The bare selection has none of the three optional parts, so after the assignment each getter
  // fails. The type becomes 2D, taken from the point geometry.
  copy = bare;
  EXPECT_EQ(copy.GetPoint(&point), 0);
  EXPECT_EQ(copy.GetMeasPlane(plane), E_FAIL);
  QELMathTransformation placement;
  EXPECT_EQ(copy.GetAssemblyTransfo(placement), E_FAIL);
  EXPECT_EQ(KindsOf(copy).type, QELAnnType2D);

  // ... and assigning one with them back allocates them again.
  copy = withAll;
  ASSERT_EQ(copy.GetAssemblyTransfo(placement), S_OK);
  // Multiplying by the inverse translation (-1, -2, -3) gives the identity, so the placement
  // copied back is the translation (1, 2, 3).
  EXPECT_TRUE((QELMathTransformation(QELMathVector(-1, -2, -3)) * placement).IsIdentity());
  EXPECT_EQ(copy.GetPoint(&point), 1);
  // Assigning a selection to itself must not free its pick point.
  copy = copy;
  EXPECT_EQ(copy.GetPoint(&point), 1);
}

TEST_F(Annotable, FirstPlacementRecomputesTheAxisInSectionOnlyOnce) {
  // The profile y = 0 of a sketch in the top plane cuts along the cylinder's axis.
  const QELI2DWFGeometry_var profile(Line(0, 0, 10, 0));
  ASSERT_TRUE(profile);
  QELAnnSelection cylinder(kTop, CylinderFace(), nullptr, QELAnnInfoAuto);
  cylinder.SetCuttingProfile(profile);
  QELI2DWFGeometry_var held;
  int inSection = -1;
  cylinder.GetCuttingProfile(held, inSection);
  EXPECT_EQ(held, profile);
  EXPECT_EQ(inSection, 1);

  // Placed 5 off the profile: its axis leaves the section plane.
  cylinder.SetAssemblyTransfo(QELMathTransformation(QELMathVector(0, 5, 0)));
  cylinder.GetCuttingProfile(held, inSection);
  EXPECT_EQ(inSection, 0);
  // A later placement only replaces the transformation.
  cylinder.SetAssemblyTransfo(QELMathTransformation());
  cylinder.GetCuttingProfile(held, inSection);
  EXPECT_EQ(inSection, 0);
  QELMathTransformation placement;
  ASSERT_EQ(cylinder.GetAssemblyTransfo(placement), S_OK);
  EXPECT_TRUE(placement.IsIdentity());

  // A profile on something that is no cell leaves the flag as it is.
  QELAnnSelection line(kTop, QELBaseUnknown_var(Line(0, 0, 1, 1)), nullptr, QELAnnInfoAuto);
  line.SetCuttingProfile(profile);
  line.GetCuttingProfile(held, inSection);
  EXPECT_EQ(inSection, 0);
}

// The selection has a pick point but no draw item, and its face is the box's top face.
TEST_F(Annotable, SelectionWithoutGeneratedItemIsNotResolved) {
  QELBaseUnknown_var face = PlaneFace(factory->CreateBox(QELMathPoint(), 10, 10, 10), Z);
  const QELMathPoint2D pick(1, 1);
  QELAnn3D2DSelection selection(kTop, face, &pick, QELAnnInfoAuto);
  const Kinds before = KindsOf(selection);
  EXPECT_EQ(before.kind3D, QELAnn3DFace);

  // Forced to 2D or not, a selection without generated item keeps its analysis.
  for (unsigned char force2D : {1, 0}) {
    // With a null view and no item, FormatReliantData still returns S_OK and leaves the kinds and
    // element as they were, whether force2D is 1 or 0.
    EXPECT_EQ(
        selection.FormatReliantData(QELIView_var(), QELDrwDimReprAlong, force2D, QELAnn3DNone),
        S_OK);
    ExpectKinds(selection, before, "no item");
    QELBaseUnknown_var element;
    selection.GetGeometry(element);
    EXPECT_EQ(element, face);
  }
  QELMathPlane plane;
  EXPECT_EQ(selection.GetRefPlane(plane), E_FAIL);
  // A 3D selection takes the measured plane for good; a 2D one refuses it.
  EXPECT_EQ(
      selection.FormatReliantData(QELIView_var(), QELDrwDimReprTrueLength, kFront, 0, QELAnn3DNone),
      S_OK);
  // The overload that takes a plane stores kFront as the reference plane of the face selection.
  // The same call on a sketch line returns E_FAIL and stores nothing.
  ASSERT_EQ(selection.GetRefPlane(plane), S_OK);
  EXPECT_TRUE(plane.IsEqual(kFront));
  QELAnn3D2DSelection flat(kTop, QELBaseUnknown_var(Line(0, 0, 1, 0)), &pick, QELAnnInfoAuto);
  EXPECT_EQ(
      flat.FormatReliantData(QELIView_var(), QELDrwDimReprTrueLength, kFront, 0, QELAnn3DNone),
      E_FAIL);
  EXPECT_EQ(flat.GetRefPlane(plane), E_FAIL);
  std::vector<std::unique_ptr<QELAnnSelection>> cells;
  // With a null view and a null item, no edge cells are found: the count is 0 and the vector stays
  // empty.
  EXPECT_EQ(QELAnn3D2DSelection::GetDrawEdgeCells(QELIView_var(), QELIDrawItem_var(), &pick, cells),
            0);
  EXPECT_TRUE(cells.empty());
}

TEST_F(Annotable, ReadyResultsGiveTheirKindsToTheSelection) {
  // The selection is built from ready results: the segment as the first 2D geometry and the point
  // as the second, with an empty 3D geometry. The type, surface and viewing passed in come back as
  // given, while the 3D kind comes back None even though a face is passed.
  const QELAnn2DGeometry segment(QELAnnLine2D(QELAnnPoint2D(0, 0), QELAnnPoint2D(1, 0)));
  const QELAnn2DGeometry point(QELAnnPoint2D(2, 2));
  QELBaseUnknown_var face = CylinderFace();
  QELAnn3D2DSelection rebuilt(kTop, nullptr, QELAnnInfoContour, QELBaseUnknown_var(), segment,
                              point, QELAnn3DGeometry(), face, QELAnnType3D, QELAnnEdgeUndef,
                              QELAnnSurfCylinder, QELAnnFeatNone, QELAnnViewing1);
  ExpectKinds(rebuilt,
              {QELAnnType3D, QELAnn2DLine, QELAnn3DNone, QELAnnEdgeUndef, QELAnnSurfCylinder,
               QELAnnViewing1},
              "rebuilt");
  QELAnn2DType measured;
  rebuilt.Get2DType(measured, 1);
  EXPECT_EQ(measured, QELAnn2DPoint);
  QELIDrawItem_var item;
  rebuilt.GetDrawItem(item);
  EXPECT_FALSE(item);
  QELMathTransformation placement;
  EXPECT_EQ(rebuilt.GetAssemblyTransfo(placement), E_FAIL);
}

// ElementSelector 1 and CurveParameter 2.5 must come back unchanged, both from the parent and from
// a default parent assigned from it.
TEST_F(Annotable, ParentKeepsItsRecord) {
  QELAnnAssociativity record;
  record.ElementSelector = 1;
  record.CurveParameter = 2.5;
  QELAnnParent parent(kTop, QELBaseUnknown_var(Line(0, 0, 3, 0)), record);
  QELAnnAssociativity out;
  parent.GetAssociativity(out);
  EXPECT_EQ(out.ElementSelector, 1);
  EXPECT_EQ(out.CurveParameter, 2.5);
  EXPECT_EQ(KindsOf(parent).view2D, QELAnn2DLine);
  QELAnnParent copy;
  copy = parent;
  copy.GetAssociativity(out);
  EXPECT_EQ(out.ElementSelector, 1);
}
