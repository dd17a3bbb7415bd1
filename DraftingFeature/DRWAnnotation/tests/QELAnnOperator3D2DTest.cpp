// The projector on bodies made in code: which candidates a face lists in a view, which
// element a pick takes and how it lands in the view, faces without a wire, and the
// nearest-cell search and identity test built on it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "QELAnn2DGeometry.h"
#include "QELAnn3DGeometry.h"
#include "QELAnnCircle.h"
#include "QELAnnExpertServices.h"
#include "QELAnnLine2D.h"
#include "QELAnnOperator3D2D.h"
#include "QELAnnParent.h"
#include "QELAnnPoint2D.h"
#include "QELAnnSelection.h"
#include "QELAnnWire.h"
#include "QELGeoFactory.h"
#include "QELMath3x3Matrix.h"
#include "QELMathBox.h"
#include "QELMathPoint2D.h"
#include "QELMathTransformation.h"

namespace {

const QELMathDirection X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

// Looking along +y: x to the right, z up.
QELMathPlane Front() { return QELMathPlane(QELMathPoint(), X, Z); }
// Looking down z.
QELMathPlane Top() { return QELMathPlane(QELMathPoint(), X, Y); }
// Looking down z tilted by 45 degrees about x.
QELMathPlane Tilted() { return QELMathPlane(QELMathPoint(), X, QELMathDirection(0, 1, 1)); }

// Reports the 3D kind of a geometry; when GetGeometryType writes nothing, the result stays
// QELAnn3DNone, so an empty geometry compares as none.
QELAnn3DType TypeOf(const QELAnn3DGeometry& geometry) {
  QELAnn3DType type = QELAnn3DNone;
  geometry.GetGeometryType(type);
  return type;
}

// Fixture owning one root container from VexoCreateRootContainer; every body the helpers build
// comes from it, and the destructor releases it at the end of each test.
class AnnProjector : public ::testing::Test {
 protected:
  ~AnnProjector() override { factory->Release(); }

  // Returns the first cell of the given dimension that the predicate accepts, or an empty handle
  // when the body is null or nothing matches. The tests use 2 for faces, 1 for edges and 0 for
  // vertices, so callers check the handle before use.
  template <class Predicate>
  QELCell_var Find(QELBody* body, int dimension, Predicate accept) {
    std::vector<QELCell*> cells;
    if (body) body->GetAllCells(cells, dimension);
    for (QELCell* cell : cells)
      if (accept(cell)) return QELCell_var(cell);
    return QELCell_var();
  }
  // Compares the class name that the face geometry reports through IsA exactly, so "QELCylinder"
  // skips any face whose surface reports another class.
  QELCell_var FaceOfKind(QELBody* body, const char* kind) {
    return Find(body, 2,
                [kind](QELCell* c) { return c->GetGeometry()->IsA() == std::string(kind); });
  }
  // The top face (z = 10) of a 10 x 10 x 10 box at the origin.
  QELCell_var BoxTop() {
    // The top face is the one whose bounding box is flat at z = 10 within 1e-6. The bottom face
    // sits at z = 0 and the side faces span z from 0 to 10, so only the top face passes both
    // tests.
    return Find(Box(), 2, [](QELCell* c) {
      QELMathBox box;
      static_cast<QELFace*>(c)->GetBoundingBox(box);
      return std::abs(box.GetLow().GetZ() - 10) < 1e-6 &&
             std::abs(box.GetHigh().GetZ() - 10) < 1e-6;
    });
  }
  // Each call builds a new box, so cells found through separate calls belong to different bodies.
  QELBody* Box() { return factory->CreateBox(QELMathPoint(0, 0, 0), 10, 10, 10); }
  // Radius 5 about z, from z = 0 to 10.
  QELCell_var CylinderFace() {
    return FaceOfKind(factory->CreateCylinderBody(QELMathPlane(QELMathPoint(), X, Y), 5, 10),
                      "QELCylinder");
  }
  QELCell_var RevolvedSplineFace() {
    // The profile lies in the xz plane at radii between 2 and 4 and wavers in x. A full turn of 2π
    // about z sweeps it into a closed skin, and the predicate takes the first face listed.
    QELCurve* profile = factory->CreateSpline({{2, 0, 0}, {3, 0, 1}, {2.5, 0, 2}, {4, 0, 3}});
    QELBody* skin = factory->CreateRevolutionBody(profile, QELMathPoint(), Z, 2 * std::numbers::pi);
    return Find(skin, 2, [](QELCell*) { return true; });
  }
  // Wraps the cell in a QELBaseUnknown_var and passes the pick, given in the plane's own
  // coordinates, by address together with QELAnnInfoAuto.
  static QELAnnSelection Pick(const QELMathPlane& plane, const QELCell_var& cell, double x,
                              double y) {
    const QELMathPoint2D pick(x, y);
    return QELAnnSelection(plane, QELBaseUnknown_var(static_cast<QELCell*>(cell)), &pick,
                           QELAnnInfoAuto);
  }
  // Runs ListGeometry on a fresh projector and returns only the count. The outputs start at -1 so
  // that a call which writes nothing stays visible, and ten slots exceed any count these tests
  // expect.
  static int ListCount(const QELMathPlane& plane, QELAnnAnnotable& annotable) {
    QELAnnOperator3D2D projector(plane, &annotable);
    QELAnn3DGeometry geometries[10];
    QELAnnAssociativity records[10];
    int count = -1, index = -1;
    double distance = -1;
    projector.ListGeometry(count, geometries, records, index, distance);
    return count;
  }

  QELGeoFactory* factory = VexoCreateRootContainer();
};

}  // namespace

// A face seen in true shape or obliquely is expected to list nothing, while a face seen edge-on
// lists its trace. For example, the flat top seen from the front lists one line, the cylinder seen
// end-on lists its circle, and the cylinder seen side-on lists three entries that start with a
// line.
TEST_F(AnnProjector, FacesListOnlyWhenSeenSoThatTheyOfferElements) {
  struct Case {
    const char* name;
    QELCell_var face;
    QELMathPlane plane;
    int count;
    QELAnn3DType first;
  };
  const Case cases[] = {
      {"plane in true shape", BoxTop(), Top(), 0, QELAnn3DNone},
      {"plane edge-on", BoxTop(), Front(), 1, QELAnn3DLine},
      {"cylinder oblique", CylinderFace(), Tilted(), 0, QELAnn3DNone},
      {"cylinder end-on", CylinderFace(), Top(), 1, QELAnn3DCircle},
      {"cylinder side-on", CylinderFace(), Front(), 3, QELAnn3DLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.face);
    QELAnnSelection selection = Pick(c.plane, c.face, 1, 1);
    QELAnnOperator3D2D projector(c.plane, &selection);
    QELAnn3DGeometry geometries[10];
    QELAnnAssociativity records[10];
    int count = -1, index = -1;
    double distance = -1;
    projector.ListGeometry(count, geometries, records, index, distance);
    EXPECT_EQ(count, c.count);
    // The first slot is checked even when the count is 0, so an empty list must leave that slot as
    // none.
    EXPECT_EQ(TypeOf(geometries[0]), c.first);
    for (int i = 1; i < count; ++i) EXPECT_EQ(TypeOf(geometries[i]), QELAnn3DLine);
  }
}

// The pick (5, 0) lies on the circle of radius 5 that the cylinder shows in the top view. The test
// expects a single entry, ListGeometry reporting index 1, and a circle radius of 5.
TEST_F(AnnProjector, EndOnCylinderListsItsCircle) {
  QELAnnSelection selection = Pick(Top(), CylinderFace(), 5, 0);
  QELAnnOperator3D2D projector(Top(), &selection);
  QELAnn3DGeometry geometries[10];
  QELAnnAssociativity records[10];
  int count = 0, index = 0;
  double distance = -1;
  projector.ListGeometry(count, geometries, records, index, distance);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(index, 1);
  std::unique_ptr<QELAnnCircle> circle(geometries[0].AsCircle());
  ASSERT_TRUE(circle);
  EXPECT_NEAR(circle->GetRadius(), 5, 1e-9);
}

// In the front view the cylinder's outline is the pair of lines x = -5 and x = 5. The pick at x =
// -4.5 is 0.5 from the left line and 9.5 from the right one. View is expected to return a line
// with ElementSelector 0 and the face itself as the cell, and Project is expected to give a 2D
// line with both ends at x = -5.
TEST_F(AnnProjector, PickNearASilhouetteTakesItAndProjectsIt) {
  QELCell_var face = CylinderFace();
  QELAnnSelection selection = Pick(Front(), face, -4.5, 5);
  QELAnnOperator3D2D projector(Front(), &selection);
  QELAnn3DGeometry geometry;
  QELAnnAssociativity record;
  QELCell_var cell;
  projector.View(geometry, record, cell);
  EXPECT_EQ(TypeOf(geometry), QELAnn3DLine);
  EXPECT_EQ(record.ElementSelector, 0);
  EXPECT_EQ(static_cast<QELCell*>(cell), static_cast<QELCell*>(face));

  QELAnn2DGeometry seen;
  projector.Project(seen);
  std::unique_ptr<QELAnnLine2D> line(seen.AsLine());
  ASSERT_TRUE(line);
  EXPECT_NEAR(line->GetStartPoint().AsPoint().GetX(), -5, 1e-6);
  EXPECT_NEAR(line->GetEndPoint().AsPoint().GetX(), -5, 1e-6);
}

TEST_F(AnnProjector, GeneralFaceOfRevolutionHasNoWireButGivesItsCell) {
  QELCell_var face = RevolvedSplineFace();
  ASSERT_TRUE(face);
  QELAnnSelection selection = Pick(Front(), face, 3, 1);
  QELAnnSurfType surface = QELAnnSurfUndef;
  selection.GetSurfType(surface);
  ASSERT_EQ(surface, QELAnnSurfRevolution);
  QELAnnOperator3D2D projector(Front(), &selection);
  EXPECT_EQ(std::unique_ptr<QELAnnWire>(projector.CreateWire()), nullptr);

  // The geometry is seeded with a circle and the selector with 1. View is then expected to reset
  // the geometry to none, keep the selector at 1 and still hand back the face.
  QELAnn3DGeometry geometry{QELAnnCircle()};
  QELAnnAssociativity record;
  record.ElementSelector = 1;
  QELCell_var cell;
  projector.View(geometry, record, cell);
  EXPECT_EQ(TypeOf(geometry), QELAnn3DNone);
  EXPECT_EQ(record.ElementSelector, 1);
  EXPECT_EQ(static_cast<QELCell*>(cell), static_cast<QELCell*>(face));
  EXPECT_EQ(ListCount(Front(), selection), 0);
}

// CreateWire2D with an empty view handle is expected to return null for both a face and an edge.
// Plain CreateWire on the same edge is still expected to produce a wire.
TEST_F(AnnProjector, WireInAViewNeedsAViewAndAFace) {
  QELAnnSelection onFace = Pick(Front(), CylinderFace(), 0, 0);
  QELAnnOperator3D2D faceProjector(Front(), &onFace);
  EXPECT_EQ(std::unique_ptr<QELAnnWire>(
                faceProjector.CreateWire2D(QELIView_var(), nullptr, QELIProduct_var())),
            nullptr);

  // Any edge of a fresh box will do here, so the predicate accepts the first one.
  QELCell_var edge = Find(Box(), 1, [](QELCell*) { return true; });
  QELAnnSelection onEdge = Pick(Front(), edge, 0, 0);
  QELAnnOperator3D2D edgeProjector(Front(), &onEdge);
  EXPECT_EQ(std::unique_ptr<QELAnnWire>(
                edgeProjector.CreateWire2D(QELIView_var(), nullptr, QELIProduct_var())),
            nullptr);
  EXPECT_NE(std::unique_ptr<QELAnnWire>(edgeProjector.CreateWire()), nullptr);
}

// A vertex is expected to give no 3D element. Project then leaves the pre-filled point (7, 8)
// unchanged, and ListGeometry lists nothing.
TEST_F(AnnProjector, VertexGivesNothingToProject) {
  QELCell_var vertex = Find(Box(), 0, [](QELCell*) { return true; });
  QELAnnSelection selection = Pick(Front(), vertex, 0, 0);
  QELAnnOperator3D2D projector(Front(), &selection);
  QELAnn3DGeometry geometry;
  QELAnnAssociativity record;
  projector.View(geometry, record);
  EXPECT_EQ(TypeOf(geometry), QELAnn3DNone);

  QELAnn2DGeometry seen{QELAnnPoint2D(7, 8)};
  projector.Project(seen);
  std::unique_ptr<QELAnnPoint2D> point(seen.AsPoint());
  ASSERT_TRUE(point);
  EXPECT_EQ(point->AsPoint().GetX(), 7);
  EXPECT_EQ(point->AsPoint().GetY(), 8);
  EXPECT_EQ(ListCount(Front(), selection), 0);
}

// With a null annotable, every call is expected to give an empty result: no wire, the geometry
// reset from circle to none, an empty cell and a count of 0.
TEST_F(AnnProjector, WithoutAnnotableNothingIsMade) {
  QELAnnOperator3D2D projector(Front(), nullptr);
  EXPECT_EQ(std::unique_ptr<QELAnnWire>(projector.CreateWire()), nullptr);
  QELAnn3DGeometry geometry{QELAnnCircle()};
  QELAnnAssociativity record;
  QELCell_var cell;
  projector.View(geometry, record, cell);
  EXPECT_EQ(TypeOf(geometry), QELAnn3DNone);
  EXPECT_FALSE(cell);
  QELAnn3DGeometry geometries[3];
  QELAnnAssociativity records[3];
  int count = -1, index = 0;
  double distance = 0;
  projector.ListGeometry(count, geometries, records, index, distance);
  EXPECT_EQ(count, 0);
}

// Parents on the two front vertical edges of the box (x = 0 and x = 10 in the front
// view) and on a vertex, which projects to no line or circle.
class AnnNearestParent : public AnnProjector {
 protected:
  // Keeps the edge that stays at the given x, lies in the y = 0 face and spans more than 9 in z.
  // On the 10-unit box this is the vertical front edge at that x.
  QELAnnParent OnEdge(double x) {
    QELCell_var edge = Find(box, 1, [x](QELCell* c) {
      QELMathBox b;
      static_cast<QELEdge*>(c)->GetBoundingBox(b);
      return std::abs(b.GetLow().GetX() - x) < 1e-6 && std::abs(b.GetHigh().GetX() - x) < 1e-6 &&
             b.GetHigh().GetY() < 1e-6 && b.GetHigh().GetZ() - b.GetLow().GetZ() > 9;
    });
    // EXPECT is used instead of ASSERT because the helper returns a value. A missing edge still
    // fails the test, but the parent is then built from an empty handle.
    EXPECT_TRUE(edge);
    return QELAnnParent(Front(), QELBaseUnknown_var(static_cast<QELCell*>(edge)),
                        QELAnnAssociativity());
  }
  QELAnnParent OnVertex() {
    QELCell_var vertex = Find(box, 0, [](QELCell*) { return true; });
    return QELAnnParent(Front(), QELBaseUnknown_var(static_cast<QELCell*>(vertex)),
                        QELAnnAssociativity());
  }
  // The box is built once per test, so all parents made within a test share one body.
  QELBody* box = Box();
};

// SelectIntersection sets index to the parent whose projected cell lies nearest the pick. For
// example, (1, 5) is 1 from the x = 0 edge and 9 from the x = 10 edge, so it gives 0. The pick
// (10, 50) is far above both edges but still nearer the x = 10 edge, so it gives 1. The pick (5,
// 5) is 5 from each edge and keeps the first.
TEST_F(AnnNearestParent, PickTakesTheNearestProjectedCell) {
  QELAnnParent parents[] = {OnEdge(0), OnEdge(10)};
  struct Case {
    double x, y;
    int index;
  };
  // The middles of the two edges are (0, 5) and (10, 5); a tie keeps the first.
  for (const Case& c : {Case{1, 5, 0}, Case{9, 5, 1}, Case{10, 50, 1}, Case{5, 5, 0}}) {
    const QELMathPoint2D pick(c.x, c.y);
    int index = -1;
    EXPECT_EQ(SelectIntersection(parents, 2, &pick, index), S_OK);
    EXPECT_EQ(index, c.index) << c.x << ", " << c.y;
  }
}

// A null pick, a null array and a zero count are each expected to set index to 0. The return value
// is checked only in the null-pick case, where it is S_OK.
TEST_F(AnnNearestParent, WithoutPointOrParentsTheIndexIsZero) {
  QELAnnParent parents[] = {OnEdge(0), OnEdge(10)};
  int index = -1;
  EXPECT_EQ(SelectIntersection(parents, 2, nullptr, index), S_OK);
  EXPECT_EQ(index, 0);
  const QELMathPoint2D pick(9, 5);
  index = -1;
  SelectIntersection(nullptr, 2, &pick, index);
  EXPECT_EQ(index, 0);
  index = -1;
  SelectIntersection(parents, 0, &pick, index);
  EXPECT_EQ(index, 0);
}

// The vertex parent is listed first but has no line or circle, so the edge at x = 10, which is 10
// from the pick, is still expected to win with index 1.
TEST_F(AnnNearestParent, CellWithoutLineOrCircleNeverWins) {
  QELAnnParent parents[] = {OnVertex(), OnEdge(10)};
  const QELMathPoint2D pick(0, 0);
  int index = -1;
  SelectIntersection(parents, 2, &pick, index);
  EXPECT_EQ(index, 1);
}

// IsTransfoIdentity is expected to return S_OK only for the exact identity, and E_FAIL for a null
// pointer. Near misses also give E_FAIL: a tiny translation of 1e-300, a half turn with trace -1,
// and an identity matrix with a unit offset.
TEST(AnnTransfoIdentity, OnlyTheExactIdentityIsIdentity) {
  const double oneUp = 1.0 + 2 * std::numeric_limits<double>::epsilon();
  const QELMath3x3Matrix identity(1, 0, 0, 0, 1, 0, 0, 0, 1);
  const QELMath3x3Matrix stretched(1, 0, 0, 0, 1, 0, 0, 0, oneUp);
  // The trace is 1 + 1 + (1 + 2ε) = 3 + 2ε. Doubles between 2 and 4 are spaced 2ε apart, so this
  // is the next double above 3. The assertion confirms that the stretched case differs from the
  // identity by the smallest step possible.
  ASSERT_EQ(stretched.Trace(), std::nextafter(3.0, 4.0));
  struct Case {
    const char* name;
    QELMathTransformation transformation;
    HRESULT expected;
  };
  const Case cases[] = {
      {"identity", QELMathTransformation(), S_OK},
      {"trace off by the least amount", QELMathTransformation(stretched, QELMathVector()), E_FAIL},
      {"tiny translation", QELMathTransformation(QELMathVector(0, 0, 1e-300)), E_FAIL},
      {"half turn", QELMathTransformation::Rotation(QELMathPoint(), Z, std::numbers::pi), E_FAIL},
      {"identity matrix, moved", QELMathTransformation(identity, QELMathVector(1, 0, 0)), E_FAIL},
  };
  for (const Case& c : cases) EXPECT_EQ(IsTransfoIdentity(&c.transformation), c.expected) << c.name;
  EXPECT_EQ(IsTransfoIdentity(nullptr), E_FAIL);
}
