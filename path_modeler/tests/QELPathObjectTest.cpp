// Path objects, the placement composed along the path and the geometry adapters.
#include <cmath>
#include <string>

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMLine2D.h"
#include "IDMPoint2D.h"
#include "QEL2DGeometry.h"
#include "QELIPathObject.h"
#include "QELIPathObjectFactory.h"
#include "QELITechnoLink.h"
#include "QELPathObject.h"
#include "QELPathTestFixture.h"
#include "QELTie.h"
#include "TIE_QELITechnoLink.h"

// An owner that names one sub-element and finds whatever it holds under that name now.
class PathTestOwner : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetProtocol(char16_t** protocol) {
    *protocol = nullptr;
    return S_OK;
  }
  HRESULT GetName(const QELBaseUnknown*, char16_t** name) {
    *name = new char16_t[4]{u'S', u'u', u'b', 0};
    return S_OK;
  }
  HRESULT GetObjectFromNameOnly(const char16_t* name, IID iid, void** object) {
    *object = nullptr;
    ++searches;
    if (std::u16string(name) != u"Sub" || !current) return E_FAIL;
    return current->QueryInterface(iid, object);
  }
  QELBaseUnknown_var current;
  int searches = 0;
};
QEL_IMPLEMENT_CLASS(PathTestOwner, QELBaseUnknown, Implementation, "PathModelerTests")
QEL_TIE(QELITechnoLink, PathTestOwner, 5);

namespace {

QELPathObject* PathOf(const QELBaseUnknown_var& object) { return dynamic_cast<QELPathObject*>(object.operator->()); }

unsigned int CountOf(QELIUnknownList* list) {
  unsigned int n = 0;
  list->Count(&n);
  return n;
}

bool ItemIs(QELIUnknownList* list, unsigned int index, QELBaseUnknown* expected) {
  QELBaseUnknown* item = nullptr;
  if (FAILED(list->Item(index, &item)) || !item) return false;
  bool same = item->IsEqual(expected);
  item->Release();
  return same;
}

}  // namespace

TEST_F(PathModelerTest, CircleRadiusAndCentreFollowTheInstancePlacement) {
  QELISpecObject_var circle = Circle(1, 2, 5);
  ASSERT_TRUE(circle);
  struct Case {
    const char* what;
    std::array<double, 6> placement;
    double cx, cy, radius;
  } cases[] = {
      {"scale 2, moved", {2, 0, 0, 2, 10, 20}, 12, 24, 10},
      // x' = -x: the determinant is negative, the radius stays positive.
      {"mirrored", {-1, 0, 0, 1, 0, 0}, -1, 2, 5},
      {"mirrored and scaled", {0, 3, 3, 0, 0, 0}, 6, 3, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QELISpecObject_var instance = Instance(c.placement);
    QELIUnknownList_var list = List({circle, instance});
    QELBaseUnknown_var path = QELPathTestObject(circle, list);
    ASSERT_TRUE(path);
    IDMCircle2D_var query(path);
    ASSERT_TRUE(query);
    double centre[2], radius = 0;
    EXPECT_EQ(query->GetCircleData(centre, &radius), S_OK);
    EXPECT_NEAR(centre[0], c.cx, 1e-12);
    EXPECT_NEAR(centre[1], c.cy, 1e-12);
    EXPECT_NEAR(radius, c.radius, 1e-12);
    EXPECT_TRUE(IDMCurve2D_var(path));
  }
}

TEST_F(PathModelerTest, TwoInstancesComposeInPathOrder) {
  // The point lies in an inner detail instantiated in an outer one: the inner
  // instance places it first, the outer one then places the result. A quarter turn
  // and a move do not commute, so the other order would answer (0, 11).
  QELISpecObject_var point = Point(1, 0);
  QELISpecObject_var inner = Instance({0, 1, -1, 0, 0, 0});
  QELISpecObject_var outer = Instance({1, 0, 0, 1, 10, 0});
  QELIUnknownList_var list = List({point, inner, outer});
  QELBaseUnknown_var path = QELPathTestObject(point, list);
  IDMPoint2D_var query(path);
  ASSERT_TRUE(query);
  double p[2];
  EXPECT_EQ(query->GetPointData(p), S_OK);
  EXPECT_NEAR(p[0], 10, 1e-12);
  EXPECT_NEAR(p[1], 1, 1e-12);
  EXPECT_FALSE(IDMCurve2D_var(path));

  // Inputs go the other way: (10, 3) at the top is (3, 0) in the point's detail.
  QELISpecObject_var line = Line(0, 0, 4, 0);
  IDMCurve2D_var curve(QELPathTestObject(line, List({line, inner, outer})));
  ASSERT_TRUE(curve);
  const double top[2] = {10, 3};
  double param = 0, distance = 1;
  EXPECT_EQ(curve->GetParamsOfPoints(1, top, nullptr, &distance, &param, nullptr), S_OK);
  EXPECT_NEAR(param, 3, 1e-12);
  EXPECT_NEAR(distance, 0, 1e-12);
}

TEST_F(PathModelerTest, LineInARotatedInstanceAnswersAtThePathTop) {
  QELISpecObject_var line = Line(0, 0, 4, 0);
  QELISpecObject_var instance = Instance({0, 2, -2, 0, 1, 1});  // quarter turn, scale 2
  QELIUnknownList_var list = List({line, instance, _detail});  // the detail itself places nothing
  QELBaseUnknown_var path = QELPathTestObject(line, list);
  IDMCurve2D_var curve(path);
  IDMLine2D_var query(path);
  ASSERT_TRUE(curve && query);
  double start[2], end[2];
  EXPECT_EQ(curve->GetEndPoints(start, end), S_OK);
  EXPECT_NEAR(start[0], 1, 1e-12);
  EXPECT_NEAR(start[1], 1, 1e-12);
  EXPECT_NEAR(end[0], 1, 1e-12);
  EXPECT_NEAR(end[1], 9, 1e-12);
  double point[2], direction[2];
  EXPECT_EQ(query->GetLineData(point, direction), S_OK);
  EXPECT_NEAR(direction[0], 0, 1e-12);
  EXPECT_NEAR(direction[1], 1, 1e-12);  // a unit direction after the scaling

  // Points given at the top reach the element in its own coordinates: (1, 5) at the
  // top is (2, 0) on the line, parameter 2.
  const double top[4] = {1, 5, 3, 3};
  double params[2], distances[2];
  int flags[2] = {1, 1};
  EXPECT_EQ(curve->GetParamsOfPoints(2, top, nullptr, distances, params, flags), S_OK);
  EXPECT_NEAR(params[0], 2, 1e-12);
  EXPECT_NEAR(distances[0], 0, 1e-12);
  EXPECT_NEAR(distances[1], 1, 1e-12);  // (3, 3) is (1, -1) inside: one away, unscaled
  EXPECT_EQ(flags[1], 0);
  double length = 0;
  EXPECT_EQ(curve->GetLength(0, 4, &length), S_OK);
  EXPECT_DOUBLE_EQ(length, 4);  // passed through: the element's own length
  // An evaluated tangent maps as a vector: no translation.
  const double t = 1;
  double tangent[2];
  EXPECT_EQ(curve->EvalTangents(1, &t, tangent), S_OK);
  EXPECT_NEAR(tangent[0], 0, 1e-12);
  EXPECT_NEAR(tangent[1], 2, 1e-12);
}

TEST_F(PathModelerTest, PlacementIsRecomputedOnlyAfterTheCounterMoves) {
  QELISpecObject_var circle = Circle(0, 0, 5);
  QELISpecObject_var instance = Instance({2, 0, 0, 2, 0, 0});
  QELIUnknownList_var list = List({circle, instance});
  QELBaseUnknown_var path = QELPathTestObject(circle, list);
  IDMCircle2D_var query(path);
  double centre[2], radius = 0;
  query->GetCircleData(centre, &radius);
  EXPECT_DOUBLE_EQ(radius, 10);

  Place(instance, {3, 0, 0, 3, 0, 0});
  query->GetCircleData(centre, &radius);
  EXPECT_DOUBLE_EQ(radius, 10) << "no change counted: the cached placement stays";

  QELPathObject* object = PathOf(path);
  object->SetTS(object->GetTS() + 1);
  query->GetCircleData(centre, &radius);
  EXPECT_DOUBLE_EQ(radius, 15);
}

TEST_F(PathModelerTest, PathOfOneItemIsTheIdentity) {
  QELISpecObject_var circle = Circle(3, 4, 5);
  QELIUnknownList_var list = List({circle});
  QELBaseUnknown_var path = QELPathTestObject(circle, list);
  double centre[2], radius = 0;
  IDMCircle2D_var(path)->GetCircleData(centre, &radius);
  EXPECT_EQ(centre[0], 3);
  EXPECT_EQ(centre[1], 4);
  EXPECT_EQ(radius, 5);
  // A feature as last item keeps no name: the list comes back as given.
  QELIPathObject* itf = QELPathTestAsk<QELIPathObject>(path, IID_QELIPathObject);
  QELIUnknownList* got = nullptr;
  EXPECT_EQ(itf->GetPath(&got), S_OK);
  EXPECT_TRUE(got->IsEqual(list));
  got->Release();
  itf->Release();
}

TEST_F(PathModelerTest, PathObjectWithoutPath) {
  QELPathObject object;
  QELIUnknownList* out = reinterpret_cast<QELIUnknownList*>(&object);
  EXPECT_EQ(object.GetPath(&out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  EXPECT_FALSE(object.GetRootElement());
}

TEST_F(PathModelerTest, NamedLastItemIsFoundAgainAndAMissNeverShrinksFurther) {
  QELISpecObject_var circle = Circle(0, 0, 1);
  PathTestOwner* owner = new PathTestOwner;
  QELDftFurtiveLine* first = new QELDftFurtiveLine(0, 0, 1, 0);
  QELDftFurtiveLine* second = new QELDftFurtiveLine(0, 0, 2, 0);
  QELIUnknownList_var list = List({circle, owner, first});
  QELPath2DCircle* object = new QELPath2DCircle(list);
  QELIUnknownList* got = nullptr;

  owner->current = second;
  ASSERT_EQ(object->GetPath(&got), S_OK);
  EXPECT_EQ(CountOf(got), 3u);
  EXPECT_TRUE(ItemIs(got, 2, second));
  got->Release();

  owner->current = QELBaseUnknown_var();
  ASSERT_EQ(object->GetPath(&got), S_OK);
  EXPECT_EQ(CountOf(got), 2u) << "the missing item is left out";
  got->Release();
  ASSERT_EQ(object->GetPath(&got), S_OK);
  EXPECT_EQ(CountOf(got), 2u) << "the owner is not taken for the named item";
  EXPECT_TRUE(ItemIs(got, 1, owner));
  got->Release();

  owner->current = first;
  ASSERT_EQ(object->GetPath(&got), S_OK);
  EXPECT_EQ(CountOf(got), 3u) << "the name is searched again from the owner";
  EXPECT_TRUE(ItemIs(got, 2, first));
  got->Release();
  EXPECT_EQ(owner->searches, 4);

  object->Release();
  first->Release();
  second->Release();
  owner->Release();
}
