// Analysed 3D geometry: how points, segments, circles, ellipses and free curves show in
// a view plane, their support planes, and the modeler objects made from them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "QELAnn2DGeometry.h"
#include "QELAnn3DGeometry.h"
#include "QELAnnCircle.h"
#include "QELAnnCircle2D.h"
#include "QELAnnCurve.h"
#include "QELAnnCurve2D.h"
#include "QELAnnEllipse.h"
#include "QELAnnEllipse2D.h"
#include "QELAnnExtLine2D.h"
#include "QELAnnLine.h"
#include "QELAnnLine2D.h"
#include "QELAnnPoint.h"
#include "QELAnnPoint2D.h"
#include "QELDocument.h"
#include "QELError.h"
#include "QELException.h"
#include "QELGeoFactory.h"
#include "QELICompoundContainer.h"
#include "QELIFactoryOfContainers.h"
#include "QELMathPlane.h"

namespace {

constexpr double kPi = std::numbers::pi;
const QELMathDirection X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

// The xy view plane seen from +z, and its reverse, seen from -z.
QELMathPlane Front() { return QELMathPlane(QELMathPoint(), X, Y); }
QELMathPlane Back() { return QELMathPlane(QELMathPoint(), Y, X); }

// Checks the result code and hands the projected object to the caller, null if the call wrote
// nothing.
std::unique_ptr<QELAnn2DGeoObject> Project(const QELAnn3DGeoObject& object,
                                           const QELMathPlane& plane, HRESULT expected = S_OK) {
  QELAnn2DGeoObject* out = nullptr;
  EXPECT_EQ(object.ProjectOnPlane(plane, out), expected);
  return std::unique_ptr<QELAnn2DGeoObject>(out);
}

template <class T>
const T& As(const std::unique_ptr<QELAnn2DGeoObject>& object) {
  EXPECT_TRUE(object && object->IsA() == std::string(T::ClassName()))
      << (object ? object->IsA() : "nothing");
  return dynamic_cast<const T&>(*object);
}

void ExpectPoint(const QELAnnPoint2D& point, double x, double y) {
  EXPECT_NEAR(point.AsPoint().GetX(), x, 1e-6);
  EXPECT_NEAR(point.AsPoint().GetY(), y, 1e-6);
}

// A circle about (cx, cy, 0) in the xy plane, starting along +x.
QELAnnCircle CircleXY(double radius, double angle, const QELMathPoint& center = QELMathPoint()) {
  return QELAnnCircle(QELAnnPoint(center), QELMathVector(radius, 0, 0), X, Y, angle);
}

}  // namespace

TEST(Ann3DGeometry, KindsAreKnownByTheirMetaclass) {
  QELAnnCircle circle;
  EXPECT_STREQ(circle.IsA(), "QELAnnCircle");
  EXPECT_TRUE(circle.IsAKindOf("QELAnnCurve"));
  EXPECT_TRUE(circle.IsAKindOf("QELAnn3DGeoObject"));
  EXPECT_TRUE(circle.IsAKindOf("QELAnnGeoObject"));
  EXPECT_FALSE(circle.IsAKindOf("QELAnn2DGeoObject"));
  EXPECT_STREQ(QELAnnEllipse().IsA(), "QELAnnEllipse");
}

TEST(Ann3DGeometry, LineProjectsToASegmentOrToAPointWhenSeenEndOn) {
  // The end-on threshold is a view length between 0.0009 and 0.0011, and the last two cases sit on
  // either side of it.
  struct Case {
    const char* name;
    QELMathPoint start, end;
    bool point;
  } cases[] = {
      {"across the view", {1, 2, 3}, {4, 6, -1}, false},
      {"along the view", {1, 2, 3}, {1, 2, 10}, true},
      {"ends 0.0009 apart", {1, 2, 0}, {1.0009, 2, 5}, true},
      {"ends 0.0011 apart", {1, 2, 0}, {1.0011, 2, 5}, false},
  };
  for (const Case& c : cases) {
    auto out = Project(QELAnnLine(QELAnnPoint(c.start), QELAnnPoint(c.end)), Front());
    if (c.point) {
      // A line seen end-on keeps its start's x and y.
      ExpectPoint(As<QELAnnPoint2D>(out), c.start.GetX(), c.start.GetY());
    } else {
      const auto& line = As<QELAnnLine2D>(out);
      ExpectPoint(line.GetStartPoint(), c.start.GetX(), c.start.GetY());
      ExpectPoint(line.GetEndPoint(), c.end.GetX(), c.end.GetY());
    }
  }
}

TEST(Ann3DGeometry, CircleFaceOnStartsAtTheArcEndWhenSeenFromBehind) {
  // A quarter of radius 2 about (1,1,5) running from (3,1,5) to (1,3,5).
  QELAnnCircle quarter = CircleXY(2, kPi / 2, QELMathPoint(1, 1, 5));
  ExpectPoint(As<QELAnnCircle2D>(Project(quarter, Front())).GetStartPoint(), 3, 1);
  // Seen from -z the plane's parameters swap x and y: the 3D end (1, 3) is (3, 1).
  auto behindOut = Project(quarter, Back());
  const auto& behind = As<QELAnnCircle2D>(behindOut);
  ExpectPoint(behind.GetStartPoint(), 3, 1);
  ExpectPoint(behind.GetCenter(), 1, 1);
  EXPECT_NEAR(behind.GetAngle(), kPi / 2, 1e-12);
  // The quarter runs counter-clockwise in the view too: it ends at the 3D start.
  ExpectPoint(behind.GetEndPoint(), 1, 3);
  // An axis within the length tolerance (as a sine) of the view normal still counts.
  QELMathPlane tilted(QELMathPoint(), X, QELMathDirection(0, std::cos(0.0009), std::sin(0.0009)));
  EXPECT_STREQ(Project(quarter, tilted)->IsA(), "QELAnnCircle2D");
  tilted = QELMathPlane(QELMathPoint(), X, QELMathDirection(0, std::cos(0.0011), std::sin(0.0011)));
  EXPECT_STREQ(Project(quarter, tilted)->IsA(), "QELAnnEllipse2D");
}

TEST(Ann3DGeometry, CircleSeenObliquelyIsAFullEllipse) {
  // The view normal makes 60 degrees with the circle's axis (z), turning about x.
  double c = std::cos(kPi / 3), s = std::sin(kPi / 3);
  QELMathPlane view(QELMathPoint(), X, QELMathDirection(0, c, s));
  // A cosine of 0.5 halves the radius across x, giving major 2 and minor 1. Even this quarter arc
  // comes out as a whole ellipse.
  auto ellipseOut = Project(CircleXY(2, kPi / 2), view);
  const auto& ellipse = As<QELAnnEllipse2D>(ellipseOut);
  EXPECT_NEAR(ellipse.GetMajorRadius(), 2, 1e-9);
  EXPECT_NEAR(ellipse.GetMinorRadius(), 1, 1e-9);
  EXPECT_TRUE(ellipse.IsClosed());
  EXPECT_NEAR(std::abs(ellipse.GetMajorAxis().GetX()), 1, 1e-9);
}

TEST(Ann3DGeometry, ClosedCircleEdgeOnIsItsDiameter) {
  // View plane xz: the circle of the xy plane is seen edge-on.
  QELMathPlane view(QELMathPoint(), X, Z);
  auto lineOut = Project(CircleXY(2, 2 * kPi, QELMathPoint(3, 0, 1)), view);
  const auto& line = As<QELAnnLine2D>(lineOut);
  EXPECT_NEAR(line.GetStartPoint().DistanceTo(line.GetEndPoint()), 4, 1e-9);
  QELMathPoint2D a = line.GetStartPoint().AsPoint(), b = line.GetEndPoint().AsPoint();
  EXPECT_NEAR((a.GetX() + b.GetX()) / 2, 3, 1e-9);
  EXPECT_NEAR((a.GetY() + b.GetY()) / 2, 1, 1e-9);
}

TEST(Ann3DGeometry, EdgeOnQuarterArcFromAnExtremeShowsItsRunWithTheWholeDiameter) {
  // Viewed along y the quarter from (2, 0) to (0, 2) runs from x = 2 to the centre.
  QELMathPlane view(QELMathPoint(), X, Z);
  // The extension covers the whole diameter from x = −2 to 2, so its two x values sum to 0.
  auto lineOut = Project(CircleXY(2, kPi / 2), view);
  const auto& line = As<QELAnnExtLine2D>(lineOut);
  ExpectPoint(line.GetStartPoint(), 0, 0);
  ExpectPoint(line.GetEndPoint(), 2, 0);
  EXPECT_NEAR(line.GetExtStartPoint().DistanceTo(line.GetExtEndPoint()), 4, 1e-9);
  EXPECT_NEAR(line.GetExtStartPoint().AsPoint().GetX() + line.GetExtEndPoint().AsPoint().GetX(), 0,
              1e-9);
}

TEST(Ann3DGeometry, CircleClosureUsesTheAngularTolerance) {
  // 2π − 5e-7 closes and 2π − 2e-6 does not, so closure here is judged by angle.
  EXPECT_TRUE(CircleXY(1, 2 * kPi - 5e-7).IsClosed());
  EXPECT_FALSE(CircleXY(1, 2 * kPi - 2e-6).IsClosed());
  QELAnnCircle circle = CircleXY(2, kPi / 2);
  EXPECT_NEAR(circle.GetRadius(), 2, 1e-12);
  // The quarter of radius 2 ends at (0,2,0), 90 degrees on from (2,0,0).
  EXPECT_TRUE(circle.GetEndPoint().AsPoint().IsEqual(QELMathPoint(0, 2, 0), 1e-12));
}

TEST(Ann3DGeometry, AnchorPointsOfACircleAlongADirection) {
  QELAnnCircle circle = CircleXY(2, 2 * kPi, QELMathPoint(1, 0, 0));
  const double alongX[3] = {1, 0, 0}, alongZ[3] = {0, 0, 1};
  int count = 0;
  double* points = nullptr;
  // Points come back as x, y, z triples, so points[1] and points[4] are the two y values.
  ASSERT_EQ(circle.GetListOfAnchorPoint(alongX, count, points), S_OK);
  // The test takes ownership of the array the call returned.
  std::unique_ptr<double[]> owned(points);
  ASSERT_EQ(count, 2);
  // The two points across x: (1, -2, 0) and (1, 2, 0) in some order.
  EXPECT_NEAR(points[0], 1, 1e-9);
  EXPECT_NEAR(std::abs(points[1]), 2, 1e-9);
  EXPECT_NEAR(points[1] + points[4], 0, 1e-9);
  // Across the circle's own axis z there is no point, so count is reset to 0 and points to null.
  EXPECT_EQ(circle.GetListOfAnchorPoint(alongZ, count, points), E_FAIL);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(points, nullptr);
  EXPECT_EQ(circle.GetListOfAnchorPoint(nullptr, count, points), E_FAIL);
}

TEST(Ann3DGeometry, EllipseKeepsItsRadiiFaceOnAndIsASegmentAlongItsMinorAxis) {
  // Centre (1,1,0), major radius 3 along x, minor radius 2 along y, over a full turn.
  QELAnnEllipse ellipse(QELMathPoint(1, 1, 0), X, Y, 3, 2, 0, 2 * kPi);
  auto faceOnOut = Project(ellipse, Front());
  const auto& faceOn = As<QELAnnEllipse2D>(faceOnOut);
  EXPECT_NEAR(faceOn.GetMajorRadius(), 3, 1e-6);
  EXPECT_NEAR(faceOn.GetMinorRadius(), 2, 1e-6);
  ExpectPoint(faceOn.GetCenter(), 1, 1);
  // An arc keeps its angles face-on.
  auto arcOut = Project(QELAnnEllipse(QELMathPoint(1, 1, 0), X, Y, 3, 2, 0, kPi / 2), Front());
  const auto& arc = As<QELAnnEllipse2D>(arcOut);
  double start = -1, end = -1;
  arc.GetStartAngle(&start);
  arc.GetEndAngle(&end);
  EXPECT_NEAR(start, 0, 1e-6);
  EXPECT_NEAR(end, kPi / 2, 1e-6);
  // At angle π/2 the arc reaches the minor end, (1, 1 + 2) = (1, 3).
  ExpectPoint(arc.GetEndPoint(), 1, 3);
  // Seen along the minor axis (y): the major diameter, 6 long.
  auto edgeOnOut = Project(ellipse, QELMathPlane(QELMathPoint(), X, Z));
  const auto& edgeOn = As<QELAnnLine2D>(edgeOnOut);
  EXPECT_NEAR(edgeOn.GetStartPoint().DistanceTo(edgeOn.GetEndPoint()), 6, 1e-6);
}

TEST(Ann3DGeometry, EllipseSweepWrapsWhenTheEndIsBelowTheStart) {
  QELMathPlane plane;
  // Start 1 with end 1 − 5e-7 wraps to nearly a full turn and closes. End 1 + 5e-7 is a sweep of
  // only 5e-7 and stays open.
  EXPECT_TRUE(QELAnnEllipse(plane, 3, 2, 1, 1 - 5e-7).IsClosed());
  EXPECT_FALSE(QELAnnEllipse(plane, 3, 2, 1, 1 + 5e-7).IsClosed());
  EXPECT_TRUE(QELAnnEllipse(plane, 3, 2, 0, 2 * kPi).IsClosed());
  double radius = 0;
  QELAnnEllipse(plane, 3, 2, 0, 1).GetMinorRadius(&radius);
  EXPECT_EQ(radius, 2);
  QELAnnEllipse().GetMinorRadius(nullptr);  // ignored
}

class AnnCurveOnFactory : public ::testing::Test {
 protected:
  // Each test gets its own root container, released when the fixture is destroyed.
  ~AnnCurveOnFactory() override { factory->Release(); }
  QELCurve_var Spline(const std::vector<QELMathPoint>& points) {
    return QELCurve_var(factory->CreateSpline(points));
  }
  QELGeoFactory* factory = VexoCreateRootContainer();
};

TEST_F(AnnCurveOnFactory, SupportPlaneOfAFreeCurveNeedsAPlanarCurve) {
  QELMathPlane plane;
  // A straight line lies in many planes, so it has no support plane.
  EXPECT_EQ(
      QELAnnCurve(QELCurve_var(factory->CreateLine({0, 0, 0}, {1, 2, 3}))).GetSupportPlane(plane),
      E_FAIL);
  EXPECT_EQ(QELAnnCurve().GetSupportPlane(plane), E_FAIL);
  // The non-planar spline is created, so the failure that follows comes from its z values 0, 0, 1,
  // −1 not being planar.
  EXPECT_EQ(Spline({{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 2, -1}}) ? S_OK : E_FAIL, S_OK);
  EXPECT_EQ(
      QELAnnCurve(Spline({{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 2, -1}})).GetSupportPlane(plane),
      E_FAIL);
  // All the points are at z = 2, so the support plane's normal is ±z.
  QELAnnCurve planar(Spline({{0, 0, 2}, {1, 1, 2}, {2, 0, 2}, {3, 2, 2}}));
  ASSERT_EQ(planar.GetSupportPlane(plane), S_OK);
  EXPECT_NEAR(std::abs(plane.GetNormal().GetZ()), 1, 1e-9);
  EXPECT_TRUE(planar.IsIncluded(QELMathPlane(QELMathPoint(5, 5, 2), X, Y)));
  // A plane 0.01 away is not the curve's plane.
  EXPECT_FALSE(planar.IsIncluded(QELMathPlane(QELMathPoint(5, 5, 2.01), X, Y)));
  EXPECT_FALSE(planar.IsClosed());
}

TEST_F(AnnCurveOnFactory, FreeCurvesProjectToTheirKindInTheView) {
  auto free = Project(QELAnnCurve(Spline({{0, 0, 2}, {1, 1, 2}, {2, 0, 2}, {3, 2, 2}})), Front());
  const auto& curve = As<QELAnnCurve2D>(free);
  QELPCurve_var pcurve;
  curve.GetPCurve(pcurve);
  EXPECT_TRUE(pcurve);
  // A modeler arc projects as a complete circle.
  QELMathPlane at(QELMathPoint(1, 1, 0), X, Y);
  // An arc of radius 2 about (1,1,0) through a quarter turn.
  QELCurve_var arc(factory->CreateCircle(at, 2, 0, kPi / 2));
  auto circleOut = Project(QELAnnCurve(arc), Front());
  const auto& circle = As<QELAnnCircle2D>(circleOut);
  EXPECT_TRUE(circle.IsClosed());
  EXPECT_NEAR(circle.GetRadius(), 2, 1e-6);
  ExpectPoint(circle.GetCenter(), 1, 1);
  // The line's z run is dropped in the view, so the end (2,0,9) shows at (2,0).
  auto line =
      Project(QELAnnCurve(QELCurve_var(factory->CreateLine({0, 0, 0}, {2, 0, 9}))), Front());
  EXPECT_NEAR(As<QELAnnLine2D>(line).GetEndPoint().DistanceTo(QELAnnPoint2D(2, 0)), 0, 1e-6);
  // An empty curve has nothing to project and fails.
  Project(QELAnnCurve(), Front(), E_FAIL);
}

TEST_F(AnnCurveOnFactory, ModelerObjectIsMadeInTheGivenContainersFactory) {
  QELDocument* document = QELDocument::Create("AnnGeometryTest");
  QELIFactoryOfContainers_var containers(document->GetCompoundContainer());
  void* made = nullptr;
  ASSERT_EQ(containers->CreateContainer("VexoGeom", "QELIContainer", "", &made), S_OK);
  QELIContainer_var container(static_cast<QELBaseUnknown*>(made));
  static_cast<QELBaseUnknown*>(made)->Release();
  QELGeoFactory* target = nullptr;
  container->QueryInterface(IID_QELGeoFactory, reinterpret_cast<void**>(&target));
  ASSERT_TRUE(target);
  QELCurve_var spline = Spline({{0, 0, 2}, {1, 1, 2}, {2, 0, 2}, {3, 2, 2}});
  QELGeometry_var clone;
  // Copies the spline into the container's factory, giving a new object that is distinct from the
  // source but has the same end.
  QELAnn3DGeometry(QELAnnCurve(spline)).GetGeometry(container, clone);
  ASSERT_TRUE(QELCurve_var(clone));
  EXPECT_EQ(clone->GetContainer(), target);
  EXPECT_NE(static_cast<QELGeometry*>(clone), static_cast<QELGeometry*>(spline));
  EXPECT_TRUE(QELCurve_var(clone)->GetEndPoint().IsEqual(spline->GetEndPoint(), 1e-9));
  // The clone, the factory and the container are let go before the document is closed and
  // released.
  clone = QELGeometry_var();
  target->Release();
  container = QELIContainer_var();
  document->Close();
  document->Release();
}

TEST(Ann3DGeometry, VariantCopiesProjectsAndHandsOutItsKind) {
  QELAnn3DGeometry empty;
  QELAnn2DGeometry target(QELAnnPoint2D(7, 7));
  // A failed projection leaves target holding the point (7,7).
  EXPECT_EQ(empty.ProjectOnPlane(Front(), target), E_FAIL);
  QELAnn2DType type2D;
  target.GetGeometryType(type2D);
  EXPECT_EQ(type2D, QELAnn2DPoint);
  EXPECT_EQ(empty.AsPoint(), nullptr);
  QELMathPlane plane;
  EXPECT_EQ(empty.GetSupportPlane(plane), E_FAIL);
  EXPECT_FALSE(empty.IsIncluded(Front()));

  QELAnn3DGeometry circle(CircleXY(2, kPi, QELMathPoint(0, 0, 4)));
  QELAnn3DGeometry copy;
  copy = circle;
  copy = copy;
  QELAnn3DType type;
  copy.GetGeometryType(type);
  EXPECT_EQ(type, QELAnn3DCircle);
  EXPECT_EQ(copy.AsLine(), nullptr);
  std::unique_ptr<QELAnnCircle> held(copy.AsCircle());
  ASSERT_TRUE(held);
  EXPECT_NEAR(held->GetAngle(), kPi, 1e-12);
  // The half circle at z = 4 has its support plane through z = 4.
  ASSERT_EQ(copy.GetSupportPlane(plane), S_OK);
  EXPECT_NEAR(plane.GetOrigin().GetZ(), 4, 1e-12);
  EXPECT_EQ(copy.ProjectOnPlane(Front(), target), S_OK);
  target.GetGeometryType(type2D);
  EXPECT_EQ(type2D, QELAnn2DCircle);
  EXPECT_EQ(QELAnn3DGeometry(QELAnnPoint()).GetSupportPlane(plane), E_FAIL);

  QELMathVector v;
  // Plane directions y and z carry (2,3) to 2·y + 3·z = (0,2,3).
  QELAnn3DGeometry::Vector2DTo3D(QELMathVector2D(2, 3), QELMathPlane(QELMathPoint(), Y, Z), v);
  EXPECT_TRUE(v.IsEqual(QELMathVector(0, 2, 3), 1e-12));
}

TEST(Ann3DGeometry, ModelerObjectOfAnArcIsItsFullCircle) {
  QELGeometry_var made;
  // A quarter arc gives a closed modeler circle of the same radius, while the half ellipse below
  // stays open.
  QELAnn3DGeometry(CircleXY(2, kPi / 2, QELMathPoint(1, 0, 0)))
      .GetGeometry(QELIContainer_var(), made);
  QELCircle_var circle(made);
  ASSERT_TRUE(circle);
  EXPECT_NEAR(circle->GetRadius(), 2, 1e-12);
  EXPECT_TRUE(circle->IsClosed());

  // A point becomes a modeler QELPoint.
  QELAnn3DGeometry(QELAnnPoint(QELMathPoint(1, 2, 3))).GetGeometry(QELIContainer_var(), made);
  ASSERT_TRUE(made);
  EXPECT_STREQ(made->IsA(), "QELPoint");
  QELAnn3DGeometry(QELAnnEllipse(QELMathPlane(), 3, 2, 0, kPi))
      .GetGeometry(QELIContainer_var(), made);
  QELEllipse_var ellipse(made);
  ASSERT_TRUE(ellipse);
  EXPECT_FALSE(ellipse->IsClosed());
}

TEST(Ann3DGeometry, ModelerObjectOfNothingRaisesNotYetImplemented) {
  QELGeometry_var made;
  try {
    // An empty variant raises a QELDrwError with message id NotYetImplemented instead of
    // returning, and made stays null.
    QELAnn3DGeometry().GetGeometry(QELIContainer_var(), made);
    FAIL() << "no error raised";
  } catch (const QELException& e) {
    EXPECT_TRUE(e.Error()->IsAKindOf("QELDrwError"));
    EXPECT_STREQ(e.Error()->GetMessageId(), "NotYetImplemented");
    EXPECT_STREQ(e.Error()->GetSourceFile(), "DraftingFeature/DRWAnnotation/QELAnn3DGeometry");
    EXPECT_EQ(e.Error()->GetSourceLine(), 275);
  }
  EXPECT_FALSE(made);
}
