// Path-object factories and the extensions of path objects.
#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMLine2D.h"
#include "IDMPoint2D.h"
#include "QEL2DGeometry.h"
#include "QELCatalog.h"
#include "QELICatalogManager.h"
#include "QELIDrwEltInView.h"
#include "QELIPathObject.h"
#include "QELIPathObjectFactory.h"
#include "QELPathTestFixture.h"

namespace {

// Adds DrwAxisLine and DrwCenterLine as start-ups of the catalog, the two feature types the tests
// make through Make; it is registered under the catalog name that SetUp loads.
void DefineCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("DrwAxisLine");
  catalog.AddStartUp("DrwCenterLine");
}
// Registration runs during static initialisation of this file, before any test's SetUp loads the
// catalog; the comma expression only gives the call a bool to initialise.
const bool registered = (QELCatalogRegistry::Register("PathModelerTestCatalog.feat", &DefineCatalog), true);

// The factory comes back with the reference QueryInterface added, so each caller releases it; null
// for a null element or a failed query.
QELIPathObjectFactory* FactoryOf(QELBaseUnknown* element) {
  void* out = nullptr;
  if (!element || FAILED(element->QueryInterface(IID_QELIPathObjectFactory, &out))) return nullptr;
  return static_cast<QELIPathObjectFactory*>(out);
}

// The base pointer from QueryInterface is adopted, so the returned var owns that reference, while
// the caller still releases its own reference to made.
QELBaseUnknown_var Base(QELIPathObject* made) {
  QELBaseUnknown* base = nullptr;
  made->QueryInterface(IID_QELBaseUnknown, reinterpret_cast<void**>(&base));
  return QELBaseUnknown_var(base, QELAdopt);
}

class PathFactoryTest : public PathModelerTest {
 protected:
  void SetUp() override {
    PathModelerTest::SetUp();
    QELICatalogManager_var manager(_container);
    void* catalog = nullptr;
    // Loading makes the two start-up types known to the container; the out pointer carries a
    // reference that is released at once, since only the load's effect is needed.
    ASSERT_EQ(manager->LoadCatalog("PathModelerTestCatalog.feat", "QELIContainer", &catalog), S_OK);
    static_cast<QELIContainer*>(catalog)->Release();
  }
  // Instantiates a feature of the given type in the fixture's container; empty when that fails,
  // which the tests assert on.
  QELISpecObject_var Make(const char* type) {
    return QELDrwInstanciate::Instanciate(QELUnicodeString(type), nullptr, QELUnicodeString(), _container);
  }
};

}  // namespace

TEST_F(PathFactoryTest, CentreLineFactoryPicksTheKindFromTheFirstItem) {
  QELISpecObject_var centreLine = Make("DrwCenterLine");
  ASSERT_TRUE(centreLine);
  QELIPathObjectFactory* factory = FactoryOf(centreLine);
  ASSERT_TRUE(factory);

  // Both the furtive circle and the line below are made with new and released at the end; the
  // instance scales by 2, so the radius 5 comes out as 10 at the path top.
  QELDftFurtiveCircle* circle = new QELDftFurtiveCircle(1, 1, 5);
  QELISpecObject_var instance = Instance({2, 0, 0, 2, 0, 0});
  QELIUnknownList_var list = List({circle, instance});
  QELIPathObject* made = nullptr;
  EXPECT_EQ(factory->CreatePathObject(list, &made), S_OK);
  ASSERT_TRUE(made);
  QELBaseUnknown_var object = Base(made);
  EXPECT_TRUE(object->IsAKindOf("QELPath2DCircle"));
  double centre[2], radius = 0;
  EXPECT_EQ(IDMCircle2D_var(object)->GetCircleData(centre, &radius), S_OK);
  EXPECT_DOUBLE_EQ(radius, 10);
  EXPECT_TRUE(IDMCurve2D_var(object));
  // The path object hands back the list it was made from.
  QELIUnknownList* got = nullptr;
  EXPECT_EQ(made->GetPath(&got), S_OK);
  EXPECT_TRUE(got->IsEqual(list));
  got->Release();
  made->Release();

  QELDftFurtiveLine* line = new QELDftFurtiveLine(0, 0, 1, 0);
  made = nullptr;
  // With a furtive line as first item the same centre-line factory makes a QELPath2DLine instead.
  EXPECT_EQ(factory->CreatePathObject(List({line}), &made), S_OK);
  ASSERT_TRUE(made);
  EXPECT_TRUE(Base(made)->IsAKindOf("QELPath2DLine"));
  EXPECT_TRUE(IDMLine2D_var(Base(made)));
  made->Release();

  // Anything else first, or nothing: no path object, the out argument untouched.
  QELISpecObject_var circleFeature = Circle(0, 0, 1);
  // A circle feature first, or an empty list, still returns S_OK with made left null, so success
  // of the call alone does not mean an object was made.
  for (QELIUnknownList_var bad : {List({circleFeature}), List({})}) {
    made = nullptr;
    EXPECT_EQ(factory->CreatePathObject(bad, &made), S_OK);
    EXPECT_EQ(made, nullptr);
  }
  factory->Release();
  circle->Release();
  line->Release();
}

TEST_F(PathFactoryTest, AxisLineGoesThroughTheLineFactory) {
  QELISpecObject_var axis = Make("DrwAxisLine");
  ASSERT_TRUE(axis);
  QELIPathObjectFactory* factory = FactoryOf(axis);
  ASSERT_TRUE(factory);
  QELIPathObject* made = nullptr;
  // The axis line, as the list's only item, yields a line path object.
  EXPECT_EQ(factory->CreatePathObject(List({axis}), &made), S_OK);
  ASSERT_TRUE(made);
  EXPECT_TRUE(Base(made)->IsAKindOf("QELPath2DLine"));
  made->Release();
  factory->Release();
}

TEST_F(PathFactoryTest, EmptyListGivesAPathObjectWithoutRoot) {
  QELISpecObject_var point = Point(0, 0);
  QELIPathObjectFactory* factory = FactoryOf(point);
  ASSERT_TRUE(factory);
  QELIPathObject* made = nullptr;
  // A point's factory, unlike the centre-line factory's empty case, makes an object even for an
  // empty list.
  EXPECT_EQ(factory->CreatePathObject(List({}), &made), S_OK);
  ASSERT_TRUE(made);
  // Its geometry query has no root to ask.
  double p[2];
  EXPECT_EQ(IDMPoint2D_var(Base(made))->GetPointData(p), E_FAIL);
  // The view of an empty path is none.
  QELIDrwEltInView_var inView(Base(made));
  ASSERT_TRUE(inView);
  EXPECT_FALSE(inView->GetParentView());
  made->Release();
  factory->Release();
}

TEST_F(PathFactoryTest, ViewOfAPathIsTheViewOfItsLastItem) {
  QELISpecObject_var circle = Circle(0, 0, 1);
  QELIPathObjectFactory* factory = FactoryOf(circle);
  QELIPathObject* made = nullptr;
  // The path runs from the circle to _detail, so _detail is its last item; a failed creation is
  // caught by the assertion on made.
  factory->CreatePathObject(List({circle, _detail}), &made);
  ASSERT_TRUE(made);
  QELIDrwEltInView_var mine(Base(made));
  QELIDrwEltInView_var detail(_detail);
  ASSERT_TRUE(mine);
  // When the detail answers no QELIDrwEltInView the comparison is skipped; otherwise both views
  // must be absent together or equal.
  if (detail) {
    QELIView_var expected = detail->GetParentView();
    QELIView_var got = mine->GetParentView();
    EXPECT_EQ(bool(expected), bool(got));
    if (expected && got) {
      EXPECT_TRUE(got->IsEqual(expected));
    }
  }
  made->Release();
  factory->Release();
}
