// Copy and paste of dress-up: the face analysis of generated edges, the references
// axis and centre lines are resolved to, how pasted lines, constraints and embedded
// objects take part, and the connectors they point through.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "LifeCycleObject.h"
#include "QELAnn2DGeometry.h"
#include "QELAnnAssociativity.h"
#include "QELAnnCircle2D.h"
#include "QELAnnEllipse2D.h"
#include "QELAnnLine2D.h"
#include "QELCatalog.h"
#include "QELDftBRepToolBox.h"
#include "QELDocument.h"
#include "QELDrwTestDrawItemOps.h"
#include "QELDrwConnectorFactory.h"
#include "QELDrwInstanciate.h"
#include "QELDrwRealReference.h"
#include "QELDrwSampleDrawing.h"
#include "QELGeoFactory.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELICutAndPastable.h"
#include "QELIDrawEdge.h"
#include "QELIDrwAxisLine.h"
#include "QELIDrwCenterLine.h"
#include "QELIDrwConnector.h"
#include "QELIDrwDressUp.h"
#include "QELIDrwElement.h"
#include "QELIDrwEltInView.h"
#include "QELIDrwFactory.h"
#include "QELIGenerSpec.h"
#include "QELIMechanicalCCP.h"
#include "QELISheet.h"
#include "QELISketch.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIUnknownList.h"
#include "QELIUnknownListImpl.h"
#include "QELListPtr.h"
#include "QELMathBox2D.h"
#include "QELMathTransformation.h"
#include "QELPathObject.h"
#include "QELProductDocument.h"
#include "QELSpecObject.h"
#include "QELSurface.h"
#include "QELTie.h"
#include "QELTopologyHandles.h"
#include "TIE_QELIDrawEdge.h"
#include "TIE_QELIDrwAxisLine.h"
#include "TIE_QELIDrwCenterLine.h"
#include "TIE_QELIDrwEltInView.h"

namespace {

// A shorthand for the spec-object implementation behind an object; every helper below reads
// features through it.
QELSpecObject* F(QELBaseUnknown* object) { return QELSpecObject::FromObject(object); }

// The key is adopted, so the var releases it; the helpers treat an empty key as a missing
// attribute.
QELISpecAttrKey_var Key(QELBaseUnknown* feature, const char* name) {
  return QELISpecAttrKey_var(F(feature)->GetAttrKey(name), QELAdopt);
}

// Returns the members of a list attribute from index 1 to its size, or an empty vector when the
// key is empty. The pointers are for identity checks only: the var holding each reference releases
// it at the end of its statement.
std::vector<QELBaseUnknown*> FeatureList(QELBaseUnknown* feature, const char* name) {
  std::vector<QELBaseUnknown*> items;
  QELISpecAttrKey_var key = Key(feature, name);
  for (int i = 1; key && i <= F(feature)->GetListSize(key); ++i)
    items.push_back(QELISpecObject_var(F(feature)->GetSpecObject(key, i), QELAdopt)->GetImpl());
  return items;
}

// Returns the feature held at index 0, or nullptr when the attribute is missing or unset. As with
// FeatureList, the pointer carries no reference.
QELBaseUnknown* SingleFeature(QELBaseUnknown* feature, const char* name) {
  QELISpecAttrKey_var key = Key(feature, name);
  if (!key || !F(feature)->HasValue(key, 0)) return nullptr;
  return QELISpecObject_var(F(feature)->GetSpecObject(key, 0), QELAdopt)->GetImpl();
}

// A null-safe GetImpl, so that possibly empty references can be compared with implementation
// pointers.
QELBaseUnknown* Impl(const QELBaseUnknown_var& object) {
  return object ? object->GetImpl() : nullptr;
}

// What a generated edge of the tests comes from, and the view it lies in.
struct DUCEdgeData {
  // The faces are returned as provenance in this order, duplicates included; body, product and
  // view answer GetBody, GetProduct and GetParentView.
  std::vector<QELFace*> faces;
  QELBody_var body;
  QELIProduct_var product;
  QELIView_var view;
};
// Records are keyed by an edge's implementation pointer and live in a function-local static.
// TearDown and the assembly's deleter clear them, so no record keeps a body, product or view
// beyond its test.
std::map<const QELBaseUnknown*, DUCEdgeData>& EdgeData() {
  static std::map<const QELBaseUnknown*, DUCEdgeData> data;
  return data;
}

}  // namespace

// A generated edge: its provenance faces, body and product come from EdgeData.
class DUCTestEdge : public QELBaseUnknown, public DrwTestDrawItemOps {
  // Bound as the data extension "DUCTestEdge" and tied to QELIDrawEdge and QELIDrwEltInView.
  QEL_DECLARE_CLASS
 public:
  // operator[] creates an empty record for an edge never registered through Edge, so such an edge
  // has no faces and an empty body, product and view.
  DUCEdgeData& Data() { return EdgeData()[GetImpl()]; }
  // Faces are listed in their recorded order with duplicates kept, which
  // ChooseFaceKeepsFacesSeenExactlyAsAsked relies on.
  QELListPtr<QELFace> GetProvFaces() {
    QELListPtr<QELFace> faces;
    for (QELFace* face : Data().faces) faces.Append(face);
    return faces;
  }
  QELIProduct_var GetProduct() { return Data().product; }
  QELBody_var GetBody() { return Data().body; }
  QELIView_var GetParentView() { return Data().view; }
};

// Axis and centre lines keep their references in "EltList" as the dress-up lines do:
// the first reference is the one removed, and a removed connector is deleted.
class DUCTestLine : public QELBaseUnknown {
  // One code extension serves both "DUCTestAxisLine" and "DUCTestCenterLine".
  QEL_DECLARE_CLASS
 public:
  QELSpecObject* Line() { return F(GetImpl()); }
  // An empty element is ignored, and one already held is not added twice. Otherwise the element is
  // written at index 0, which the tests show adding it at the end of "EltList".
  HRESULT AddReference(QELISpecObject_var element) {
    if (!element) return S_OK;
    for (QELBaseUnknown* held : FeatureList(GetImpl(), "EltList"))
      if (held == element->GetImpl()) return S_OK;
    return Line()->SetSpecObject(Key(GetImpl(), "EltList"), element, 0);
  }
  // The argument is ignored: the first entry of "EltList" is always the one removed, and when it
  // is a connector it is deleted as well. An empty list is left as it is.
  HRESULT RemoveReference(QELISpecObject_var) {
    QELISpecAttrKey_var key = Key(GetImpl(), "EltList");
    if (Line()->GetListSize(key) == 0) return S_OK;
    QELISpecObject_var first(Line()->GetSpecObject(key, 1), QELAdopt);
    Line()->RemoveValue(key, 1);
    if (QELIDrwConnector_var(first)) LifeCycleObject_var(first)->remove(0);
    return S_OK;
  }
  // Empties the out list, then copies "EltList" into it in order.
  HRESULT GetReferences(QELListVal<QELISpecObject_var>& references) {
    references.RemoveAll();
    for (QELBaseUnknown* held : FeatureList(GetImpl(), "EltList"))
      references.Append(QELISpecObject_var(held));
    return S_OK;
  }
  // These interface entries are not used by the tests and answer E_NOTIMPL.
  HRESULT Slot03() { return E_NOTIMPL; }
  HRESULT GetAxisLineInfo() { return E_NOTIMPL; }
  HRESULT Slot04() { return E_NOTIMPL; }
  HRESULT Slot05() { return E_NOTIMPL; }
  HRESULT Slot06() { return E_NOTIMPL; }
  HRESULT Slot07() { return E_NOTIMPL; }
  HRESULT Slot08() { return E_NOTIMPL; }
  HRESULT Slot09() { return E_NOTIMPL; }
  HRESULT Slot10() { return E_NOTIMPL; }
  HRESULT Slot11() { return E_NOTIMPL; }
  HRESULT Slot12() { return E_NOTIMPL; }
  HRESULT Slot13() { return E_NOTIMPL; }
  HRESULT SetDirectionReference(QELISpecObject_var) { return E_NOTIMPL; }
  HRESULT GetDirectionReference(QELISpecObject_var&) { return E_NOTIMPL; }
  HRESULT GetBuildStatus() { return E_NOTIMPL; }
};

QEL_IMPLEMENT_CLASS(DUCTestEdge, QELBaseUnknown, DataExtension, "DraftingFeatureTests",
                    "DUCTestEdge")
QEL_TIE(QELIDrawEdge, DUCTestEdge, 6);
QEL_TIE(QELIDrwEltInView, DUCTestEdge, 6);
// The code extension is registered for both line types and tied to both line interfaces.
QEL_IMPLEMENT_CLASS(DUCTestLine, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DUCTestAxisLine", "DUCTestCenterLine")
QEL_TIE(QELIDrwAxisLine, DUCTestLine, 5);
QEL_TIE(QELIDrwCenterLine, DUCTestLine, 5);

namespace {

using K = QELAttrKind;

// What the drawing has no feature of yet: generated edges, axis and centre lines that
// keep their references and embedded objects; and a plain feature to point at.
void DefineCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("DUCTestEdge", "DrawingFeature");
  // "EltList" is a list of spec objects, the only state the line extension keeps.
  catalog.AddStartUp("DUCTestAxisLine", "DrwAxisLine")
      .AddAttribute("EltList", K::List, K::SpecObject);
  catalog.AddStartUp("DUCTestCenterLine", "DrwCenterLine")
      .AddAttribute("EltList", K::List, K::SpecObject);
  // "DUCTestPlain" has no extension here. It serves as a product, profile or reference that is
  // neither a connector nor an edge.
  catalog.AddStartUp("DUCTestPlain", "DrawingFeature");
  catalog.AddStartUp("DUCTestOleSite", "QELOleSite");
}
// The comma expression registers the catalog during static initialisation and yields true, which
// SetUp asserts.
const bool registered = (QELCatalogRegistry::Register("DUCTestCatalog.feat", &DefineCatalog), true);

// FrontPlane is spanned by x and y, SidePlane by x and z, and ObliquePlane by x and (0, 1, 1),
// halfway between them. The cylinder's axis along z is normal to FrontPlane, lies in SidePlane,
// and meets ObliquePlane at 45 degrees.
const QELMathPlane FrontPlane(QELMathPoint(0, 0, 0), QELMathDirection(1, 0, 0),
                              QELMathDirection(0, 1, 0));
const QELMathPlane SidePlane(QELMathPoint(0, 0, 0), QELMathDirection(1, 0, 0),
                             QELMathDirection(0, 0, 1));
const QELMathPlane ObliquePlane(QELMathPoint(0, 0, 0), QELMathDirection(1, 0, 0),
                                QELMathDirection(0, 1, 1));

class DrwDressUpCCPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(registered);
    // "DRW_PATH" changes how path objects resolve, so it is unset before and after each test.
    unsetenv("DRW_PATH");
    _container = _sample.Container();
    ASSERT_TRUE(_container);
    void* catalog = nullptr;
    ASSERT_EQ(QELICatalogManager_var(_container)
                  ->LoadCatalog("DUCTestCatalog.feat", "QELIContainer", &catalog),
              S_OK);
    static_cast<QELIContainer*>(catalog)->Release();
    _geometry = VexoCreateRootContainer();
    // A cylinder standing on the front plane: its axis runs along the front view's direction.
    _body = QELBody_var(_geometry->CreateCylinderBody(FrontPlane, 10, 20));
    std::vector<QELCell*> cells;
    // Cells of dimension 2 are the faces. The one on a cylindrical surface is the lateral face,
    // and the first other face found becomes the disc.
    _body->GetAllCells(cells, 2);
    for (QELCell* cell : cells) {
      auto* face = dynamic_cast<QELFace*>(cell);
      if (dynamic_cast<QELCylinder*>(face->GetSurface()))
        _cylinder = QELFace_var(face);
      else if (!_disc)
        _disc = QELFace_var(face);
    }
    ASSERT_TRUE(_cylinder && _disc);
  }
  void TearDown() override {
    unsetenv("DRW_PATH");
    // The records hold the body, so they are cleared before the body and its factory are released.
    EdgeData().clear();
    _cylinder = QELFace_var();
    _disc = QELFace_var();
    _body = QELBody_var();
    _geometry->Release();
    _container = QELIContainer_var();
  }

  // A feature of the container's catalogs, the test catalog's included (the session
  // searches the draft catalog only).
  QELISpecObject_var Make(const char* type) {
    void* found = nullptr;
    if (FAILED(QELFindStartUp("QELISpecObject", type, type, _container, &found)) || !found) return {};
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
  }
  // A view of the sample sheet projecting on the plane.
  QELIView_var View(const QELMathPlane& plane) {
    const int front = 0;
    // Each call adds a new front view at (0, 0) on the sample sheet and then sets its projection
    // plane through QELIGenerSpec.
    QELIView_var view = _sample.AddView(front, 0, 0);
    EXPECT_TRUE(view);
    if (view) QELIGenerSpec_var(view)->SetPlanProj(plane);
    return view;
  }
  QELISpecObject_var Edge(const QELIView_var& view, std::vector<QELFace*> faces,
                          QELIProduct_var product = {}) {
    QELISpecObject_var edge = Make("DUCTestEdge");
    // The record is stored under the new edge's implementation, where DUCTestEdge::Data finds it;
    // the product defaults to empty.
    EdgeData()[edge->GetImpl()] = {std::move(faces), _body, product, view};
    return edge;
  }
  // A circle drawn in the view's sketch.
  static QELISpecObject_var Circle(const QELIView_var& view) {
    QELISpecObject_var circle;
    // Draws a circle of radius 5 at the sketch origin; a failed creation fails the expectation and
    // returns an empty value.
    EXPECT_EQ(QELISketch_var(view)->CreateCircle(0, 0, 5, circle), S_OK);
    return circle;
  }
  QELISpecObject_var Connector(QELFace* face, const QELIView_var& view = {}) {
    // Makes a cell connector on a face of _body, with no product or profile, and with the given
    // view or none.
    return QELISpecObject_var(
        CreateDrwConnector(_container, {}, QELCell_var(face), _body, {}, view, 0, nullptr));
  }
  static QELBaseUnknown* CellOf(const QELBaseUnknown_var& connector) {
    QELCell_var cell;
    QELIDrwConnector_var itf(connector);
    // Returns nullptr when the object is not a connector or GetCell fails; the cell pointer is
    // used for identity only.
    return itf && SUCCEEDED(itf->GetCell(cell)) ? static_cast<QELCell*>(cell) : nullptr;
  }

  QELDrwSampleDrawing _sample;
  QELIContainer_var _container;
  QELGeoFactory* _geometry = nullptr;
  QELBody_var _body;
  QELFace_var _cylinder, _disc;
};

// ---------------------------------------------------------------------------------
// Face analysis

struct OrientationCase {
  const char* name;
  bool cylinder;  // else the planar disc
  const QELMathPlane* plane;
  // viewing and kind are the requests passed in; result, kindOut and viewingOut are what
  // CheckOrientation returns and writes back, and geometry is the projection type expected.
  QELAnnViewing viewing;
  int kind;
  int result, kindOut, viewingOut;
  QELAnn2DType geometry;
};

// A plane is seen end-on (0) when the view runs along it, in true shape (1) when it faces
// the view. A face not seen end-on is projected as its axis (a plane has none), one seen
// end-on as its contour.
const OrientationCase OrientationCases[] = {
    {"cylinder end-on, any revolution", true, &FrontPlane, QELAnnViewing0, 6, 0, 2, 0,
     QELAnn2DCircle},
    {"cylinder end-on, asked side-on", true, &FrontPlane, QELAnnViewing1, 2, 1, 2, 0,
     QELAnn2DCircle},
    {"cylinder side-on", true, &SidePlane, QELAnnViewing1, 6, 0, 2, 1, QELAnn2DLine},
    {"cylinder oblique", true, &ObliquePlane, QELAnnViewing1, 2, 1, 2, 2, QELAnn2DLine},
    {"plane asked as cylinder", false, &FrontPlane, QELAnnViewing0, 2, 1, 1, 1, QELAnn2DNone},
    {"plane is no revolution", false, &FrontPlane, QELAnnViewing0, 6, 1, 1, 1, QELAnn2DNone},
    {"plane edge-on, any", false, &SidePlane, QELAnnViewing0, 0, 0, 1, 0, QELAnn2DLine},
    {"plane edge-on, asked in true shape", false, &SidePlane, QELAnnViewing1, 1, 1, 1, 0,
     QELAnn2DLine},
};

TEST_F(DrwDressUpCCPTest, CheckOrientationTellsKindViewingAndProjection) {
  for (const OrientationCase& c : OrientationCases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own view. For example, "cylinder end-on, asked side-on" asks for viewing
    // 1 and kind 2 on FrontPlane and expects result 1, viewing 0 written back and a circle, so a
    // mismatch still reports how the face is seen.
    QELIView_var view = View(*c.plane);
    QELAnnViewing viewing = c.viewing;
    int kind = c.kind;
    QELAnn2DGeometry* raw = nullptr;
    EXPECT_EQ(QELDftBRepToolBox::CheckOrientation(c.cylinder ? _cylinder : _disc, view, nullptr,
                                                  viewing, kind, &raw),
              c.result);
    // The returned geometry belongs to the caller and is freed through the unique_ptr.
    std::unique_ptr<QELAnn2DGeometry> geometry(raw);
    EXPECT_EQ(kind, c.kindOut);
    EXPECT_EQ(viewing, c.viewingOut);
    QELAnn2DType type = QELAnn2DNone;
    ASSERT_TRUE(geometry);
    geometry->GetGeometryType(type);
    EXPECT_EQ(type, c.geometry);
  }
}

TEST_F(DrwDressUpCCPTest, ProjectionsLieInTheViewPlane) {
  // Each call builds a new view on the plane and hands back the projection, ignoring the return
  // value and the written-back outputs.
  auto seen = [&](QELFace* face, const QELMathPlane& plane) {
    QELAnnViewing viewing = QELAnnViewing3;
    int kind = 0;
    QELAnn2DGeometry* raw = nullptr;
    QELDftBRepToolBox::CheckOrientation(face, View(plane), nullptr, viewing, kind, &raw);
    return std::unique_ptr<QELAnn2DGeometry>(raw);
  };
  std::unique_ptr<QELAnnCircle2D> endOn(seen(_cylinder, FrontPlane)->AsCircle());
  ASSERT_TRUE(endOn);
  // Seen end-on, the cylinder projects as a circle of its radius, 10, centred on the origin.
  EXPECT_NEAR(endOn->GetRadius(), 10, 1e-9);
  EXPECT_NEAR(endOn->GetCenter().DistanceTo(QELAnnPoint2D(0, 0)), 0, 1e-9);

  // Side-on and obliquely the cylinder shows its axis, which runs up the view through
  // the origin; the disc edge-on shows its trace, across the view.
  for (const QELMathPlane* plane : {&SidePlane, &ObliquePlane}) {
    std::unique_ptr<QELAnnLine2D> axis(seen(_cylinder, *plane)->AsLine());
    ASSERT_TRUE(axis);
    EXPECT_NEAR(axis->GetStartPoint().AsPoint().GetX(), 0, 1e-9);
    EXPECT_NEAR(axis->GetEndPoint().AsPoint().GetX(), 0, 1e-9);
    EXPECT_GT(axis->GetStartPoint().DistanceTo(axis->GetEndPoint()), 1e-6);
  }
  std::unique_ptr<QELAnnLine2D> trace(seen(_disc, SidePlane)->AsLine());
  ASSERT_TRUE(trace);
  // Both ends of the disc's trace share the same y, so the trace runs across the view, and it has
  // non-zero length.
  EXPECT_NEAR(trace->GetStartPoint().AsPoint().GetY(), trace->GetEndPoint().AsPoint().GetY(), 1e-9);
  EXPECT_GT(trace->GetStartPoint().DistanceTo(trace->GetEndPoint()), 1e-6);
}

TEST_F(DrwDressUpCCPTest, AssemblyTransformationTurnsTheViewIntoThePartFrame) {
  // The part is turned a quarter about x in its assembly: the front view sees it side-on.
  QELMathTransformation turn = QELMathTransformation::RotationInDegrees(
      QELMathPoint(0, 0, 0), QELMathDirection(1, 0, 0), 90);
  QELAnnViewing viewing = QELAnnViewing1;
  int kind = 6;
  // No projection is asked for here; only the written-back viewing is checked.
  EXPECT_EQ(QELDftBRepToolBox::CheckOrientation(_cylinder, View(FrontPlane), &turn, viewing, kind),
            0);
  EXPECT_EQ(viewing, QELAnnViewing1);
}

TEST_F(DrwDressUpCCPTest, NothingToAnalyseFailsAndLeavesTheRequest) {
  QELAnnViewing viewing = QELAnnViewing1;
  int kind = 6;
  // raw starts non-null so that the final expectation shows the failing calls clear it.
  QELAnn2DGeometry* raw = reinterpret_cast<QELAnn2DGeometry*>(1);
  // With no view, or with no face, the analysis fails with E_FAIL and leaves the requested viewing
  // and kind as they were.
  EXPECT_EQ(QELDftBRepToolBox::CheckOrientation(_cylinder, nullptr, nullptr, viewing, kind, &raw),
            E_FAIL);
  EXPECT_EQ(
      QELDftBRepToolBox::CheckOrientation(nullptr, View(FrontPlane), nullptr, viewing, kind, &raw),
      E_FAIL);
  EXPECT_EQ(raw, nullptr);
  EXPECT_EQ(viewing, QELAnnViewing1);
  EXPECT_EQ(kind, 6);
}

TEST_F(DrwDressUpCCPTest, ChooseFaceKeepsFacesSeenExactlyAsAsked) {
  QELIView_var front = View(FrontPlane);
  // The edge's faces are disc, cylinder, disc. Asking for viewing 0 with kind 6 in the front view
  // keeps only the cylinder, once, while the disc, seen face-on, is dropped both times.
  QELIDrawEdge_var edge(Edge(front, {_disc, _cylinder, _disc}));
  const int kind = 6;
  QELAnnViewing viewing = QELAnnViewing0;
  QELIUnknownList* faces = nullptr;
  EXPECT_EQ(QELDftBRepToolBox::ChooseFace(edge, front, &viewing, &kind, &faces), 0);
  ASSERT_TRUE(faces);
  unsigned int count = 0;
  faces->Count(&count);
  ASSERT_EQ(count, 1u);
  QELBaseUnknown* first = nullptr;
  faces->Item(0, &first);
  EXPECT_EQ(first, static_cast<QELFace*>(_cylinder));
  if (first) first->Release();
  faces->Release();

  viewing = QELAnnViewing1;  // nothing is seen side-on in the front view
  faces = reinterpret_cast<QELIUnknownList*>(1);
  EXPECT_EQ(QELDftBRepToolBox::ChooseFace(edge, front, &viewing, &kind, &faces), E_FAIL);
  // A failing call sets the list to null rather than leaving the value passed in.
  EXPECT_EQ(faces, nullptr);
  // An edge with no recorded faces also fails.
  QELIDrawEdge_var bare(Edge(front, {}));
  viewing = QELAnnViewing0;
  EXPECT_EQ(QELDftBRepToolBox::ChooseFace(bare, front, &viewing, &kind, &faces), E_FAIL);
  EXPECT_EQ(faces, nullptr);
}

// ---------------------------------------------------------------------------------
// Connectors

TEST_F(DrwDressUpCCPTest, CellConnectorKeepsCellProductViewAndProfile) {
  QELIView_var view = View(FrontPlane);
  QELISpecObject_var product = Make("DUCTestPlain"), profile = Make("DUCTestPlain");
  QELIConnector_var made = CreateDrwConnector(_container, product, QELCell_var(_cylinder), _body,
                                              profile, view, 0, nullptr);
  ASSERT_TRUE(made);
  EXPECT_EQ(QELISpecObject_var(made)->GetType(), QELUnicodeString("DrwConnector"));
  EXPECT_EQ(CellOf(made), static_cast<QELFace*>(_cylinder));
  // The product is stored under "_ConnectorToProduct", the view under "View" and the profile under
  // "SectionDataSketch".
  EXPECT_EQ(SingleFeature(made, "_ConnectorToProduct"), product->GetImpl());
  EXPECT_EQ(SingleFeature(made, "View"), view->GetImpl());
  EXPECT_EQ(SingleFeature(made, "SectionDataSketch"), profile->GetImpl());
  int geometry = -1;
  QELIDrwConnector_var(made)->IsGeometryConnector(geometry);
  // A connector made on a cell reports itself as a geometry connector, with the context kind
  // "context".
  EXPECT_EQ(geometry, 1);
  QELUnicodeString context;
  EXPECT_EQ(QELIDrwConnector_var(made)->GetContextKind(context), S_OK);
  EXPECT_EQ(context, QELUnicodeString("context"));

  QELIUnknownList* products = nullptr;
  QELIDrwConnector_var(made)->GetConnectedProduct(IID_QELISpecObject, &products);
  unsigned int count = 0;
  products->Count(&count);
  // Exactly one connected product is listed, the one passed at creation.
  EXPECT_EQ(count, 1u);
  products->Release();
}

TEST_F(DrwDressUpCCPTest, NoConnectorWithoutACellOfTheBody) {
  // A second factory supplies faces that belong to another body.
  QELGeoFactory* other = VexoCreateRootContainer();
  QELBody_var box(other->CreateBox(QELMathPoint(0, 0, 0), 1, 1, 1));
  std::vector<QELCell*> faces;
  box->GetAllCells(faces, 2);
  // Each call lacks one thing: a cell, a cell of _body, or a container; the last passes 1 where
  // the other calls pass 0. None of them makes a connector.
  EXPECT_FALSE(CreateDrwConnector(_container, {}, QELCell_var(), _body, {}, {}, 0, nullptr));
  EXPECT_FALSE(
      CreateDrwConnector(_container, {}, QELCell_var(faces[0]), _body, {}, {}, 0, nullptr));
  EXPECT_FALSE(CreateDrwConnector({}, {}, QELCell_var(_cylinder), _body, {}, {}, 0, nullptr));
  EXPECT_FALSE(
      CreateDrwConnector(_container, {}, QELCell_var(_cylinder), _body, {}, {}, 1, nullptr));
  other->Release();
}

TEST_F(DrwDressUpCCPTest, AssociativityRoundTripsButTheSector) {
  QELIDrwConnector_var connector(Connector(_cylinder));
  QELAnnAssociativity written;
  written.ElementSelector = 2;
  written.PointKind = 1;
  written.CircleSelector = 5;
  written.CellFlag = 2;
  written.Real1 = 1.5;
  written.Real3 = -3;
  written.Extremity = 0;
  written.CurveParameter = 0.25;
  written.AngleSector = 7;
  connector->SetAssociativity(written);
  connector->SetAssociativity(written);  // a second write replaces, not appends
  QELAnnAssociativity read;
  ASSERT_EQ(connector->GetAssociativity(read), S_OK);
  // The integer fields occupy five entries of "AssocData1Int" after both writes.
  EXPECT_EQ(F(connector)->GetListSize(Key(connector, "AssocData1Int")), 5);
  EXPECT_EQ(read.ElementSelector, 2);
  EXPECT_EQ(read.PointKind, 1);
  EXPECT_EQ(read.CircleSelector, 5);
  EXPECT_EQ(read.CellFlag, 2);
  EXPECT_EQ(read.Extremity, 0);
  EXPECT_DOUBLE_EQ(read.Real1, 1.5);
  EXPECT_DOUBLE_EQ(read.Real3, -3);
  EXPECT_DOUBLE_EQ(read.CurveParameter, 0.25);
  // The sector is not kept: 7 is written but -1 is read back.
  EXPECT_EQ(read.AngleSector, -1);
}

// ---------------------------------------------------------------------------------
// Resolving references

TEST_F(DrwDressUpCCPTest, ElementsThatAreNoGeneratedEdge) {
  QELISpecObject_var plain = Make("DUCTestPlain"), reference = Make("DUCTestPlain");
  QELAnnViewing viewing = QELAnnViewing2;
  EXPECT_EQ(
      GetRealReference(QELDrwAxisLineType_AxisLine, {}, _container, {}, reference, viewing, 0), 0);
  EXPECT_TRUE(reference);  // an empty element writes nothing
  GetRealReference(QELDrwAxisLineType_AxisLine, QELBaseUnknown_var(plain), _container, {},
                   reference, viewing, 0);
  // A feature that is not a generated edge resolves to itself, and the viewing is left unchanged.
  EXPECT_EQ(Impl(reference), plain->GetImpl());
  EXPECT_EQ(viewing, QELAnnViewing2);

  // A path object becomes a connector to its path while "DRW_PATH" is set.
  QELIView_var view = View(FrontPlane);
  QELISpecObject_var circle = Circle(view);
  auto* list = new QELIUnknownListImpl();
  // The path lists the circle at position 0 and its view at position 1.
  list->Add(0, circle);
  list->Add(1, view);
  QELIUnknownList_var path(static_cast<QELBaseUnknown*>(list));
  // The list var holds its own reference, so the reference from new is released here.
  list->Release();
  QELBaseUnknown_var pathObject(new QELPathObject(path), QELAdopt);
  GetRealReference(QELDrwAxisLineType_CenterLine, pathObject, _container, view, reference, viewing,
                   0);
  // Without "DRW_PATH", the path object resolves to nothing and the reference is emptied.
  EXPECT_FALSE(reference);
  setenv("DRW_PATH", "1", 1);
  GetRealReference(QELDrwAxisLineType_CenterLine, pathObject, _container, view, reference, viewing,
                   0);
  ASSERT_TRUE(QELIDrwConnector_var(reference));
  // With it set, the result is a connector whose "_LinkStack" holds the path in order, circle then
  // view, and which is not a geometry connector.
  EXPECT_EQ(FeatureList(reference, "_LinkStack"),
            (std::vector<QELBaseUnknown*>{circle->GetImpl(), view->GetImpl()}));
  int geometry = -1;
  QELIDrwConnector_var(reference)->IsGeometryConnector(geometry);
  EXPECT_EQ(geometry, 0);
}

struct EdgeCase {
  const char* name;
  QELDrwAxisLineType type;
  const QELMathPlane* plane;
  int mode;
  // mode is passed through to GetRealReference; cylinderFound tells whether a connector on the
  // cylinder is expected.
  bool cylinderFound;
};

// For example, an axis line finds the side-on cylinder on SidePlane but nothing on FrontPlane,
// where the cylinder is seen end-on. A centre line or thread takes the end-on cylinder, and mode 1
// takes the first face seen as a circle.
const EdgeCase EdgeCases[] = {
    {"axis line on a side-on face", QELDrwAxisLineType_AxisLine, &SidePlane, 0, true},
    {"axis line finds no side-on face", QELDrwAxisLineType_AxisLine, &FrontPlane, 0, false},
    {"centre line on an end-on face", QELDrwAxisLineType_CenterLine, &FrontPlane, 0, true},
    {"thread on an end-on face", QELDrwAxisLineType_Thread, &FrontPlane, 0, true},
    {"type 4 chooses nothing", static_cast<QELDrwAxisLineType>(4), &FrontPlane, 0, false},
    {"mode 1: first face seen as a circle", QELDrwAxisLineType_AxisLine, &FrontPlane, 1, true},
    {"mode 2 chooses nothing", QELDrwAxisLineType_AxisLine, &FrontPlane, 2, false},
};

TEST_F(DrwDressUpCCPTest, GeneratedEdgesResolveToAConnectorOnTheirFace) {
  // The edges come from a product of an assembly; the edges' records let it go first.
  std::unique_ptr<QELDocument, void (*)(QELDocument*)> assembly(QELProductDocument::Create(), [](QELDocument* d) {
    EdgeData().clear();
    d->Release();
  });
  QELIProduct_var product(QELProductDocument::AddProduct(assembly.get(), "Instance", QELILinkableObject_var()));
  ASSERT_TRUE(product);
  // Each case uses a fresh view and edge, and every call returns 0 whether or not a face is found.
  for (const EdgeCase& c : EdgeCases) {
    SCOPED_TRACE(c.name);
    QELIView_var view = View(*c.plane);
    // The disc comes first: seen face-on it is neither a line nor a circle.
    QELISpecObject_var edge = Edge(view, {_disc, _cylinder}, product);
    QELISpecObject_var reference = Make("DUCTestPlain");
    QELAnnViewing viewing = QELAnnViewing0;
    EXPECT_EQ(GetRealReference(c.type, QELBaseUnknown_var(edge), _container, view, reference,
                               viewing, c.mode),
              0);
    if (!c.cylinderFound) {
      EXPECT_FALSE(reference);
      continue;
    }
    // The connector sits on the cylinder and carries the edge's product and view.
    EXPECT_EQ(CellOf(reference), static_cast<QELFace*>(_cylinder));
    EXPECT_EQ(SingleFeature(reference, "_ConnectorToProduct"), product->GetImpl());
    EXPECT_EQ(SingleFeature(reference, "View"), view->GetImpl());
  }
}

// ---------------------------------------------------------------------------------
// Axis and centre lines

TEST_F(DrwDressUpCCPTest, AxisLinePastedOnAnEdgeStandsOnItsFaceInTheDressUp) {
  QELIView_var side = View(SidePlane);
  QELISpecObject_var line = Make("DUCTestAxisLine");
  QELISpecObject_var old = Connector(_disc);
  // The line starts with a single reference, a connector on the disc.
  QELIDrwAxisLine_var(line)->AddReference(old);
  QELISpecObject_var edge = Edge(side, {_disc, _cylinder});
  // The target is an edge of the side view whose faces are the disc and the cylinder.
  QELIDrwElement_var(line)->AdjustForPaste(edge);

  std::vector<QELBaseUnknown*> references = FeatureList(line, "EltList");
  ASSERT_EQ(references.size(), 1u);
  // The old connector was the first reference, so it is dropped and deleted. The new connector
  // sits on the cylinder, the face seen side-on.
  EXPECT_EQ(CellOf(references[0]), static_cast<QELFace*>(_cylinder));
  EXPECT_TRUE(F(old)->IsRemoved());
  // The line is moved under the view's dress-up, which then lists one centre line.
  QELIDrwDressUp_var dressUp = side->GetDressUp();
  EXPECT_EQ(F(line)->Father(), F(dressUp));
  EXPECT_EQ(dressUp->GetCenterLineList().Size(), 1);

  // Pasted again, with a father, it stays where it is.
  QELISpecObject_var again = Edge(side, {_cylinder});
  QELIDrwElement_var(line)->AdjustForPaste(again);
  EXPECT_EQ(dressUp->GetCenterLineList().Size(), 1);
  EXPECT_EQ(FeatureList(line, "EltList").size(), 1u);
}

TEST_F(DrwDressUpCCPTest, AxisLineOnAnythingElseStaysAsCopied) {
  QELIView_var front = View(FrontPlane);
  QELISpecObject_var line = Make("DUCTestAxisLine");
  QELISpecObject_var old = Connector(_disc);
  QELIDrwAxisLine_var(line)->AddReference(old);
  std::vector<QELBaseUnknown*> before = FeatureList(line, "EltList");
  QELISpecObject_var noFace = Edge(front, {_disc, _cylinder}), empty;
  QELISpecObject_var circle = Circle(front);
  // For an edge seen end-on, a circle, or an empty target, the references and the missing father
  // stay as they were.
  for (QELISpecObject_var* target : {&noFace, &circle, &empty}) {
    QELIDrwElement_var(line)->AdjustForPaste(*target);
    EXPECT_EQ(FeatureList(line, "EltList"), before);
    EXPECT_FALSE(F(line)->Father());
  }
}

TEST_F(DrwDressUpCCPTest, CentreLineOnACircleReplacesOnlyItsFirstReference) {
  QELIView_var front = View(FrontPlane);
  QELISpecObject_var line = Make("DUCTestCenterLine");
  QELISpecObject_var first = Make("DUCTestPlain"), second = Make("DUCTestPlain");
  QELIDrwCenterLine_var(line)->AddReference(first);
  QELIDrwCenterLine_var(line)->AddReference(second);
  QELISpecObject_var circle = Circle(front);
  // On a circle, the first reference is dropped and the circle appended; `first` is no connector,
  // so it is not deleted.
  QELIDrwElement_var(line)->AdjustForPaste(circle);
  EXPECT_EQ(FeatureList(line, "EltList"),
            (std::vector<QELBaseUnknown*>{second->GetImpl(), circle->GetImpl()}));
  // The line now belongs to the front view's dress-up.
  EXPECT_EQ(F(line)->Father(), F(front->GetDressUp()));

  // A generated edge is no circle for a centre line.
  QELISpecObject_var edge = Edge(front, {_cylinder});
  QELIDrwElement_var(line)->AdjustForPaste(edge);
  EXPECT_EQ(FeatureList(line, "EltList"),
            (std::vector<QELBaseUnknown*>{second->GetImpl(), circle->GetImpl()}));
}

TEST_F(DrwDressUpCCPTest, PointedElementsAreTheConnectorReferences) {
  QELISpecObject_var line = Make("DUCTestAxisLine");
  // The references are c1, plain, c2, in that order.
  QELISpecObject_var c1 = Connector(_cylinder), plain = Make("DUCTestPlain"), c2 = Connector(_disc);
  for (const QELISpecObject_var& r : {c1, plain, c2}) QELIDrwAxisLine_var(line)->AddReference(r);
  QELIDrwElement_var element(line);
  QELListValQELBaseUnknown_var first, second;
  second.Append(plain);
  // Only connectors are reported, in reference order, in the first list; the second list is
  // emptied even though it held `plain`.
  EXPECT_EQ(element->GetPointedElements(first, second), 0);
  ASSERT_EQ(first.Size(), 2);
  EXPECT_EQ(Impl(first[1]), c1->GetImpl());
  EXPECT_EQ(Impl(first[2]), c2->GetImpl());
  EXPECT_EQ(second.Size(), 0);
}

TEST_F(DrwDressUpCCPTest, SetPointedElementsReplacesConnectorsAndKeepsThoseAlreadyRepointed) {
  QELISpecObject_var line = Make("DUCTestAxisLine");
  QELISpecObject_var kept = Connector(_cylinder);
  QELIDrwAxisLine_var(line)->AddReference(kept);
  QELListValQELBaseUnknown_var first, second;
  first.Append(kept);
  // Removing a reference deletes its connector: a line the paste already re-pointed to
  // its copied connector is left alone.
  EXPECT_EQ(QELIDrwElement_var(line)->SetPointedElements(first, second), 0);
  EXPECT_FALSE(F(kept)->IsRemoved());
  EXPECT_EQ(FeatureList(line, "EltList"), (std::vector<QELBaseUnknown*>{kept->GetImpl()}));

  QELISpecObject_var copy = Connector(_disc);
  first.RemoveAll();
  first.Append(copy);
  // The copied connector replaces `kept`, which is deleted because it is a connector.
  QELIDrwElement_var(line)->SetPointedElements(first, second);
  EXPECT_TRUE(F(kept)->IsRemoved());
  EXPECT_EQ(FeatureList(line, "EltList"), (std::vector<QELBaseUnknown*>{copy->GetImpl()}));

  // An emptied entry (its connector was not copied) leaves the place empty.
  QELListValQELBaseUnknown_var emptied;
  // An empty entry removes the reference without putting anything in its place.
  emptied.Append(QELBaseUnknown_var());
  QELIDrwElement_var(line)->SetPointedElements(emptied, second);
  EXPECT_TRUE(FeatureList(line, "EltList").empty());
}

// ---------------------------------------------------------------------------------
// Constraints and embedded objects

TEST_F(DrwDressUpCCPTest, DrawingConstraintCopiedInDrawingsCarriesNoElements) {
  // The draft catalog's drawing constraint on a circle of a view's sketch.
  QELISpecObject_var constraint = Make("ConstraintDRW"), element = Circle(View(FrontPlane));
  ASSERT_TRUE(constraint && element);
  ASSERT_EQ(F(constraint)->SetSpecObject(Key(constraint, "elts"), element, 0), S_OK);
  QELICutAndPastable_var ccp(constraint);
  ASSERT_TRUE(ccp);
  QELListValQELBaseUnknown_var boundary;
  // With the registered drawing format, the constraint's boundary extraction returns 1 and lists
  // nothing, not even its element.
  EXPECT_EQ(ccp->BoundaryExtract(boundary, nullptr, QELFormat::RegisterFormat("QELDrwCont")), 1);
  EXPECT_EQ(boundary.Size(), 0);

  // Another format, or a format of the same name that is not the registered one, is the
  // platform's constraint copy, elements included.
  QELFormat sameName("QELDrwCont");
  // The format is matched by identity: the same-name format built here is not the registered
  // object.
  for (const QELFormat* format :
       {static_cast<const QELFormat*>(QELFormat::RegisterFormat("QELPrtCont")),
        static_cast<const QELFormat*>(&sameName)}) {
    boundary.RemoveAll();
    ccp->BoundaryExtract(boundary, nullptr, format);
    EXPECT_GT(boundary.Locate(QELBaseUnknown_var(element)), 0);
  }
  QELListValQELBaseUnknown_var favourites;
  ASSERT_TRUE(QELIMechanicalCCP_var(constraint));
  QELIMechanicalCCP_var(constraint)->GiveMeYourFavoriteSpecifications(favourites);
  // The constraint gives exactly one favourite specification.
  EXPECT_EQ(favourites.Size(), 1);
}

TEST_F(DrwDressUpCCPTest, EmbeddedObjectJoinsTheCurrentViewOfASheetOnly) {
  QELISpecObject_var sheet(_sample.Sheet());
  // The sheet's main view is made current, so the sheet has a current view for the site to join.
  QELISheet_var(sheet)->SetCurrentView(QELISheet_var(sheet)->GetMainView());
  QELIView_var view = QELISheet_var(sheet)->GetCurrentView();
  ASSERT_TRUE(view);
  // The test adds "OLESiteList" to the view, so its size can be read before any site joins.
  QELISpecAttrKey_var sites(F(view)->AddAttribute("OLESiteList", K::List, K::SpecObject), QELAdopt);
  QELISpecObject_var site = Make("DUCTestOleSite");
  QELIDrwElement_var element(site);
  ASSERT_TRUE(element);

  QELISpecObject_var asView(view), empty;
  // Pasting on a view or on nothing leaves the list empty; only a sheet as target adds the site to
  // that sheet's current view.
  element->AdjustForPaste(asView);
  element->AdjustForPaste(empty);
  EXPECT_EQ(F(view)->GetListSize(sites), 0);
  element->AdjustForPaste(sheet);
  EXPECT_EQ(FeatureList(view, "OLESiteList"), (std::vector<QELBaseUnknown*>{site->GetImpl()}));

  QELListValQELBaseUnknown_var first, second;
  first.Append(site);
  // The site points at nothing: both lists come back empty, even though the first one held the
  // site.
  EXPECT_EQ(element->GetPointedElements(first, second), 0);
  EXPECT_EQ(first.Size() + second.Size(), 0);
}

}  // namespace
