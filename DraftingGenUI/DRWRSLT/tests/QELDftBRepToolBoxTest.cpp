// Which faces of generated items can carry an annotation in a view: the face's kind
// against the requested kind or family, how the view sees it, its 2D geometry in the
// view, and faces of parts placed in a product judged where the product puts them.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <vector>

#include "QELAnn2DGeometry.h"
#include "QELAnnCircle2D.h"
#include "QELAnnLine2D.h"
#include "QELAnnTestViews.h"
#include "QELCell.h"
#include "QELDftBRepToolBox.h"
#include "QELGeoFactory.h"
#include "QELIUnknownList.h"
#include "QELMathTransformation.h"

namespace {

struct Request {
  QELAnnViewing viewing;
  int kind;
};

// The faces ChooseFace lists for the item (empty on failure, which must give no list).
std::vector<QELBaseUnknown*> Chosen(const QELIDrawItem_var& item, const QELIView_var& view,
                                    Request request, bool lineOrCircle = false) {
  QELIUnknownList* faces = reinterpret_cast<QELIUnknownList*>(1);
  const int result = lineOrCircle ? QELDftBRepToolBox::ChooseFace(item, view, &request.viewing,
                                                                  &request.kind, &faces, nullptr)
                                  : QELDftBRepToolBox::ChooseFace(item, view, &request.viewing,
                                                                  &request.kind, &faces);
  std::vector<QELBaseUnknown*> chosen;
  if (result != 0) {
    EXPECT_EQ(result, E_FAIL);
    EXPECT_EQ(faces, nullptr);
    return chosen;
  }
  unsigned int count = 0;
  faces->Count(&count);
  EXPECT_GT(count, 0u);
  for (unsigned int i = 0; i < count; ++i) {
    QELBaseUnknown* face = nullptr;
    faces->Item(i, &face);
    chosen.push_back(face);
    if (face) face->Release();  // the body keeps its faces
  }
  faces->Release();
  return chosen;
}

std::vector<QELBaseUnknown*> Faces(std::initializer_list<QELFace*> faces) {
  return std::vector<QELBaseUnknown*>(faces.begin(), faces.end());
}

// The generated item of the view that comes from both faces.
QELIDrawItem_var ItemOfBoth(const QELAnnTestView& view, QELFace* first, QELFace* second) {
  const QELListValQELIDrawItem_var items = view.ItemsOfFace(QELFace_var(first));
  for (int i = 1; i <= items.Size(); ++i)
    if (items[i]->GetProvFaces().Locate(second) > 0) return items[i];
  return {};
}

struct Outcome {
  int result;
  QELAnnViewing viewing;
  int kind;
};

Outcome Check(QELFace* face, const QELAnnTestView& view, Request request,
              const QELMathTransformation* placement = nullptr) {
  const int result = QELDftBRepToolBox::CheckOrientation(face, view.View(), placement,
                                                         request.viewing, request.kind);
  return {result, request.viewing, request.kind};
}

void ExpectOutcome(const Outcome& found, const Outcome& expected) {
  EXPECT_EQ(found.result, expected.result);
  EXPECT_EQ(found.viewing, expected.viewing);
  EXPECT_EQ(found.kind, expected.kind);
}

// The 2D geometry of the face in the view, as CheckOrientation gives it.
std::unique_ptr<QELAnn2DGeometry> SeenInView(QELFace* face, const QELAnnTestView& view,
                                             const QELMathTransformation* placement = nullptr) {
  QELAnnViewing viewing = QELAnnViewing3;
  int kind = 0;
  QELAnn2DGeometry* geometry = reinterpret_cast<QELAnn2DGeometry*>(1);
  QELDftBRepToolBox::CheckOrientation(face, view.View(), placement, viewing, kind, &geometry);
  return std::unique_ptr<QELAnn2DGeometry>(geometry);
}

// The cylinder turned a quarter about x (its axis then runs along -y, towards the front
// view) and moved to (10, 20, 30).
QELMathTransformation Placement() {
  return QELMathTransformation(QELMathVector(10, 20, 30)) *
         QELMathTransformation::RotationInDegrees(QELMathPoint(0, 0, 0), QELMathDirection(1, 0, 0),
                                                  90);
}

}  // namespace

TEST(DftBRepToolBox, FaceIsJudgedByKindFamilyAndViewing) {
  QELAnnTestView top(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Top);
  QELAnnTestView front(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Front);
  QELAnnTestView iso(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Isometric);
  ASSERT_TRUE(top.IsGenerated() && front.IsGenerated() && iso.IsGenerated());
  QELFace_var hole = top.FacesOfKind("QELCylinder").front();
  QELFace_var lid = top.FaceNearest(QELMathPoint(70, 10, 40));
  const struct {
    const char* name;
    QELFace* face;
    const QELAnnTestView* view;
    Request request;
    Outcome expected;
  } cases[] = {
      {"cylinder, any revolution", hole, &top, {QELAnnViewing0, 6}, {0, QELAnnViewing0, 2}},
      {"cylinder, any face", hole, &top, {QELAnnViewing0, 0}, {0, QELAnnViewing0, 2}},
      {"cylinder side-on", hole, &front, {QELAnnViewing1, 2}, {0, QELAnnViewing1, 2}},
      {"cylinder not end-on", hole, &front, {QELAnnViewing0, 2}, {1, QELAnnViewing1, 2}},
      {"cylinder oblique", hole, &iso, {QELAnnViewing0, 6}, {1, QELAnnViewing2, 2}},
      {"cylinder as cone", hole, &top, {QELAnnViewing0, 3}, {1, QELAnnViewing0, 2}},
      {"plane as cylinder", lid, &front, {QELAnnViewing1, 2}, {1, QELAnnViewing0, 1}},
      {"plane no revolution", lid, &top, {QELAnnViewing1, 6}, {1, QELAnnViewing1, 1}},
      {"plane, any face", lid, &top, {QELAnnViewing1, 0}, {0, QELAnnViewing1, 1}},
      {"plane edge-on", lid, &front, {QELAnnViewing0, 1}, {0, QELAnnViewing0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectOutcome(Check(c.face, *c.view, c.request), c.expected);
  }
}

TEST(DftBRepToolBox, NothingToAnalyseFailsAndLeavesTheRequest) {
  QELAnnTestView top(QELAnnTestModel::Cylinder, QELAnnTestPlane::Top);
  ASSERT_TRUE(top.IsGenerated());
  // A general surface of revolution is of kind 6, which no request for any canonical face
  // (0) covers; the annotation expert makes no wire for it, so it is not judged at all.
  QELGeoFactory* factory = VexoCreateRootContainer();
  QELCurve* profile = factory->CreateSpline({{2, 0, 0}, {3, 0, 1}, {2.5, 0, 2}, {4, 0, 3}});
  QELBody* skin = factory->CreateRevolutionBody(profile, QELMathPoint(), QELMathDirection(0, 0, 1),
                                                2 * std::numbers::pi);
  std::vector<QELCell*> faces;
  skin->GetAllCells(faces, 2);
  ASSERT_FALSE(faces.empty());
  auto* revolved = static_cast<QELFace*>(faces.front());
  for (int kind : {0, 6}) {
    SCOPED_TRACE(kind);
    ExpectOutcome(Check(revolved, top, {QELAnnViewing0, kind}), {E_FAIL, QELAnnViewing0, kind});
  }
  QELFace* cylinder = top.FacesOfKind("QELCylinder").front();
  QELAnnViewing viewing = QELAnnViewing1;
  int kind = 6;
  QELAnn2DGeometry* geometry = reinterpret_cast<QELAnn2DGeometry*>(1);
  EXPECT_EQ(
      QELDftBRepToolBox::CheckOrientation(cylinder, nullptr, nullptr, viewing, kind, &geometry),
      E_FAIL);
  EXPECT_EQ(geometry, nullptr);
  EXPECT_EQ(QELDftBRepToolBox::CheckOrientation(nullptr, top.View(), nullptr, viewing, kind),
            E_FAIL);
  EXPECT_EQ(viewing, QELAnnViewing1);
  EXPECT_EQ(kind, 6);
  factory->Release();
}

TEST(DftBRepToolBox, FaceIsProjectedAsALineEdgeOnAndACircleEndOn) {
  QELAnnTestView top(QELAnnTestModel::Cylinder, QELAnnTestPlane::Top);
  QELAnnTestView front(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Front);
  ASSERT_TRUE(top.IsGenerated() && front.IsGenerated());

  std::unique_ptr<QELAnnCircle2D> circle(
      SeenInView(top.FacesOfKind("QELCylinder").front(), top)->AsCircle());
  ASSERT_TRUE(circle);
  EXPECT_NEAR(circle->GetRadius(), 15, 1e-9);
  EXPECT_NEAR(circle->GetCenter().DistanceTo(QELAnnPoint2D(0, 0)), 0, 1e-9);

  // The box's lid seen edge-on lies along its height; the hole side-on shows its axis.
  std::unique_ptr<QELAnnLine2D> trace(
      SeenInView(front.FaceNearest(QELMathPoint(70, 10, 40)), front)->AsLine());
  ASSERT_TRUE(trace);
  EXPECT_NEAR(trace->GetStartPoint().AsPoint().GetY(), 40, 1e-9);
  EXPECT_NEAR(trace->GetEndPoint().AsPoint().GetY(), 40, 1e-9);
  std::unique_ptr<QELAnnLine2D> axis(
      SeenInView(front.FacesOfKind("QELCylinder").front(), front)->AsLine());
  ASSERT_TRUE(axis);
  EXPECT_NEAR(axis->GetStartPoint().AsPoint().GetX(), 30, 1e-9);
  EXPECT_NEAR(axis->GetEndPoint().AsPoint().GetX(), 30, 1e-9);

  // The lid in true shape is no line nor circle: it has no 2D geometry.
  QELAnn2DType kind = QELAnn2DLine;
  SeenInView(front.FaceNearest(QELMathPoint(70, 0, 20)), front)->GetGeometryType(kind);
  EXPECT_EQ(kind, QELAnn2DNone);
}

TEST(DftBRepToolBox, ChooseFaceKeepsTheFacesSeenExactlyAsAsked) {
  QELAnnTestView top(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Top);
  QELAnnTestView iso(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Isometric);
  ASSERT_TRUE(top.IsGenerated() && iso.IsGenerated());
  QELFace* hole = top.FacesOfKind("QELCylinder").front();
  QELFace* lid = top.FaceNearest(QELMathPoint(70, 10, 40));
  const QELIDrawItem_var rim = ItemOfBoth(top, hole, lid);
  ASSERT_TRUE(rim);
  EXPECT_EQ(Chosen(rim, top.View(), {QELAnnViewing0, 6}), Faces({hole}));
  EXPECT_EQ(Chosen(rim, top.View(), {QELAnnViewing1, 1}), Faces({lid}));
  EXPECT_TRUE(Chosen(rim, top.View(), {QELAnnViewing1, 6}).empty());
  // Any face seen in true shape: the lid is, but it is no line nor circle in the view.
  EXPECT_EQ(Chosen(rim, top.View(), {QELAnnViewing1, 0}), Faces({lid}));
  EXPECT_TRUE(Chosen(rim, top.View(), {QELAnnViewing1, 0}, true).empty());
  EXPECT_EQ(Chosen(rim, top.View(), {QELAnnViewing0, 0}, true), Faces({hole}));

  // Seen obliquely, the hole is left out.
  const QELIDrawItem_var slanted = ItemOfBoth(iso, iso.FacesOfKind("QELCylinder").front(),
                                              iso.FaceNearest(QELMathPoint(70, 10, 40)));
  ASSERT_TRUE(slanted);
  EXPECT_TRUE(Chosen(slanted, iso.View(), {QELAnnViewing0, 6}).empty());
  EXPECT_TRUE(Chosen(slanted, iso.View(), {QELAnnViewing1, 6}).empty());
  EXPECT_TRUE(Chosen(QELIDrawItem_var(), top.View(), {QELAnnViewing0, 6}).empty());
}

TEST(DftBRepToolBox, PartPlacedByTheIdentityIsJudgedAsItIs) {
  QELAnnTestView placed(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Top,
                        QELMathTransformation());
  ASSERT_TRUE(placed.IsGenerated());
  QELFace* hole = placed.FacesOfKind("QELCylinder").front();
  const QELIDrawItem_var rim =
      ItemOfBoth(placed, hole, placed.FaceNearest(QELMathPoint(70, 10, 40)));
  ASSERT_TRUE(rim);
  ASSERT_TRUE(rim->GetProduct());
  const QELMathTransformation untouched(QELMathVector(1, 2, 3));
  QELMathTransformation transformation = untouched;
  EXPECT_EQ(QELDftBRepToolBox::GetASMTransfo(rim, transformation), E_FAIL);
  EXPECT_EQ(transformation, untouched);
  EXPECT_EQ(Chosen(rim, placed.View(), {QELAnnViewing0, 6}), Faces({hole}));
}

TEST(DftBRepToolBox, FaceOfAPlacedPartIsJudgedWhereTheProductPutsIt) {
  QELAnnTestView placed(QELAnnTestModel::Cylinder, QELAnnTestPlane::Front, Placement());
  ASSERT_TRUE(placed.IsGenerated());
  QELFace* cylinder = placed.FacesOfKind("QELCylinder").front();
  const QELIDrawItem_var rim = ItemOfBoth(placed, cylinder, placed.FacesOfKind("QELPlane").front());
  ASSERT_TRUE(rim);
  QELMathTransformation transformation;
  ASSERT_EQ(QELDftBRepToolBox::GetASMTransfo(rim, transformation), 0);
  for (const QELMathPoint& point :
       {QELMathPoint(0, 0, 0), QELMathPoint(0, 0, 50), QELMathPoint(15, 0, 0)})
    EXPECT_TRUE((transformation * point).IsEqual(Placement() * point, 1e-9));

  // In its part the cylinder stands along z, side-on to the front view; placed, the view
  // sees it end-on, its circle round the placed axis.
  ExpectOutcome(Check(cylinder, placed, {QELAnnViewing0, 6}), {1, QELAnnViewing1, 2});
  ExpectOutcome(Check(cylinder, placed, {QELAnnViewing0, 6}, &transformation),
                {0, QELAnnViewing0, 2});
  std::unique_ptr<QELAnnCircle2D> circle(SeenInView(cylinder, placed, &transformation)->AsCircle());
  ASSERT_TRUE(circle);
  EXPECT_NEAR(circle->GetCenter().DistanceTo(QELAnnPoint2D(10, 30)), 0, 1e-9);
  EXPECT_NEAR(circle->GetRadius(), 15, 1e-9);

  EXPECT_EQ(Chosen(rim, placed.View(), {QELAnnViewing0, 6}), Faces({cylinder}));
  EXPECT_TRUE(Chosen(rim, placed.View(), {QELAnnViewing1, 6}).empty());
}
