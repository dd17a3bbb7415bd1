// The analysed 2D geometry of a view: the kinds and their metaclasses, the shape
// queries of arcs and segments, the variant that holds one kind, its normals and the
// bounding box its anchor points span.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "QELAnn2DGeometry.h"
#include "QELAnnAssociativity.h"
#include "QELAnnCircle2D.h"
#include "QELAnnEllipse2D.h"
#include "QELAnnExtLine2D.h"
#include "QELAnnPoint.h"
#include "QELMathCircleArc2D.h"
#include "QELMathConstants.h"
#include "QELMathLine2D.h"
#include "QELMathPlane.h"
#include "QELMetaClass.h"

namespace {

const double kHalfPi = QELPI / 2.0;
// Both coordinates of the unit arc's point at 45 degrees, about 0.7071.
const double kRoot = std::sqrt(0.5);

// The quarter arc about the origin from (1, 0) to (0, 1).
QELAnnCircle2D QuarterArc() { return QELAnnCircle2D(QELAnnPoint2D(0, 0), {1, 0}, kHalfPi); }

// Starts at (x + radius, y) and sweeps a full turn.
QELAnnCircle2D FullCircle(double x, double y, double radius) {
  return QELAnnCircle2D(QELAnnPoint2D(x, y), {radius, 0}, 2 * QELPI);
}

QELAnnLine2D Segment(double x0, double y0, double x1, double y1) {
  return QELAnnLine2D(QELAnnPoint2D(x0, y0), QELAnnPoint2D(x1, y1));
}

void ExpectPoint(const QELAnnPoint2D& point, double x, double y) {
  EXPECT_NEAR(point.AsPoint().GetX(), x, 1e-9);
  EXPECT_NEAR(point.AsPoint().GetY(), y, 1e-9);
}

}  // namespace

TEST(Ann2DGeometry, EveryKindNamesItsClassAndItsBasesWithoutLateType) {
  const QELAnnPoint2D point;
  const QELAnnExtLine2D extLine;
  const QELAnnCircle2D circle;
  const QELAnnEllipse2D ellipse;
  const QELAnnCurve2D curve;
  struct Case {
    const QELAnnGeoObject* object;
    const char* name;
    const char* base;
  };
  const Case cases[] = {{&point, "QELAnnPoint2D", "QELAnn2DGeoObject"},
                        {&extLine, "QELAnnExtLine2D", "QELAnnLine2D"},
                        {&circle, "QELAnnCircle2D", "QELAnnCurve2D"},
                        {&ellipse, "QELAnnEllipse2D", "QELAnnCurve2D"},
                        {&curve, "QELAnnCurve2D", "QELAnn2DGeoObject"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(c.object->IsA(), c.name);
    EXPECT_TRUE(c.object->IsAKindOf(c.base));
    EXPECT_TRUE(c.object->IsAKindOf("QELAnnGeoObject"));
    // Only the circle entry may report being a kind of QELAnnCircle2D.
    EXPECT_FALSE(c.object->IsAKindOf("QELAnnCircle2D") && c.object != &circle);
    EXPECT_STREQ(c.object->GetMetaObject()->GetFrameworkName(), "DraftingFeature");
    EXPECT_STREQ(c.object->GetMetaObject()->GetLateType(), "");
  }
  // QELAnnGeoObject is the root of the hierarchy and has no base metaobject.
  EXPECT_EQ(QELAnnGeoObject::MetaObject()->GetBase(), nullptr);
}

TEST(Ann2DGeometry, QuarterArcEndsWhereItTurnsAndHoldsTheSideOfItsChord) {
  const QELAnnCircle2D arc = QuarterArc();
  ExpectPoint(arc.GetStartPoint(), 1, 0);
  ExpectPoint(arc.GetEndPoint(), 0, 1);
  EXPECT_FALSE(arc.IsClosed());
  const QELMathCircleArc2D platformArc = arc.AsCircle();
  EXPECT_TRUE(platformArc.Contains(QELMathPoint2D(kRoot, kRoot), 1e-9));
  EXPECT_NEAR(platformArc.GetSweep(), kHalfPi, 1e-9);
  // A circle of no radius has no three distinct points but still gives its arc.
  EXPECT_EQ(QELAnnCircle2D().AsCircle().GetRadius(), 0.0);

  struct Case {
    double x, y;
    bool included;
  };
  // The cases read inclusion as the arc's side of its chord line x + y = 1, chord included. (0.8,
  // 0.6) sums to 1.4, (0.5, 0.5) and (2, -1) sum to exactly 1, and the centre sums to 0 and is
  // left out.
  const Case cases[] = {{0.8, 0.6, true}, {0.5, 0.5, true}, {2, -1, true}, {0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_EQ(arc.IsIncluded(QELMathPoint2D(c.x, c.y)), c.included);
  }
}

TEST(Ann2DGeometry, ClosureToleranceIsALengthFor2DCirclesAndAnAngleForEllipses) {
  // For radius 1 the gaps are arc lengths 0.0005 and 0.002, so the closure tolerance lies between
  // them as a length.
  EXPECT_TRUE(QELAnnCircle2D(QELAnnPoint2D(0, 0), {1, 0}, 2 * QELPI - 0.0005).IsClosed());
  EXPECT_FALSE(QELAnnCircle2D(QELAnnPoint2D(0, 0), {1, 0}, 2 * QELPI - 0.002).IsClosed());
  const QELMathDirection2D x;
  EXPECT_TRUE(QELAnnEllipse2D(QELAnnPoint2D(0, 0), 2, 1, x).IsClosed());
  // For the ellipse the gap is an angle, and 2e-6 radians is already too open to close.
  EXPECT_FALSE(QELAnnEllipse2D(QELAnnPoint2D(0, 0), 2, 1, x, 0, 2 * QELPI - 2e-6).IsClosed());
  // An end of 1 − 1e-7, below the start of 1, wraps to a sweep of 2π − 1e-7, which counts as
  // closed.
  EXPECT_TRUE(QELAnnEllipse2D(QELAnnPoint2D(0, 0), 2, 1, x, 1, 1 - 1e-7).IsClosed());
  // The default ellipse runs a full turn.
  double start = -1, end = -1;
  const QELAnnEllipse2D defaulted;
  defaulted.GetStartAngle(&start);
  defaulted.GetEndAngle(&end);
  // A null output pointer is accepted and ignored.
  defaulted.GetEndAngle(nullptr);
  EXPECT_EQ(start, 0.0);
  EXPECT_DOUBLE_EQ(end, 2 * QELPI);
  EXPECT_TRUE(defaulted.IsClosed());
  // A curve known only by its sketcher handle has both ends at the origin.
  EXPECT_TRUE(QELAnnCurve2D(QELI2DCurve_var()).IsClosed());
}

TEST(Ann2DGeometry, SegmentIncludesItsPointsAndADegenerateOneStillHasADirection) {
  const QELAnnLine2D line = Segment(0, 0, 10, 0);
  const double on[2] = {4, 0.0001}, beyond[2] = {11, 0}, off[2] = {5, 1};
  // (4, 0.0001) lies 0.0001 off the segment and still counts; (11, 0) is on the line but past the
  // end.
  EXPECT_TRUE(line.IsIncluded(on));
  EXPECT_FALSE(line.IsIncluded(beyond));
  EXPECT_FALSE(line.IsIncluded(off));
  EXPECT_FALSE(line.IsIncluded(nullptr));
  EXPECT_EQ(line.AsLine().GetDirection().GetX(), 1.0);
  const QELAnnLine2D point = Segment(2, 3, 2, 3);
  // A segment with coincident ends falls back to direction (1, 0) and keeps its start as origin.
  EXPECT_EQ(point.GetDirection().GetX(), 1.0);
  EXPECT_EQ(point.AsLine().GetOrigin(), QELMathPoint2D(2, 3));
}

TEST(Ann2DGeometry, VariantKeepsTheExactKindAndHandsOutCopies) {
  const QELAnnExtLine2D ext(QELAnnPoint2D(0, 0), QELAnnPoint2D(1, 0), QELAnnPoint2D(-1, 0),
                            QELAnnPoint2D(1, 0));
  QELAnn2DGeometry geometry(ext);
  QELAnn2DGeometry copy;
  copy = geometry;
  // Self-assignment must leave the held line intact.
  copy = copy;
  QELAnn2DType type = QELAnn2DNone;
  copy.GetGeometryType(type);
  // An extended line reports the plain line kind, and AsLine copies it as a QELAnnLine2D without
  // the extension.
  EXPECT_EQ(type, QELAnn2DLine);
  std::unique_ptr<QELAnnLine2D> line(copy.AsLine());
  ASSERT_TRUE(line);
  EXPECT_STREQ(line->IsA(), "QELAnnLine2D");
  ExpectPoint(line->GetStartPoint(), 0, 0);
  ExpectPoint(line->GetEndPoint(), 1, 0);
  EXPECT_EQ(copy.AsCircle(), nullptr);

  // Radius edge dimensions see the extension: the whole diameter, middle at the centre.
  double points[4] = {};
  QELAnnAssociativity record;
  record.Extremity = 0;
  const double along[2] = {1, 0};
  // With Extremity 0 along (1, 0), the points come from the extension (-1,0)-(1,0). The first
  // point's x is its middle, 0, and the second point's x is its start, −1.
  EXPECT_TRUE(copy.GetAnchorPoint(QELDrwDimTypeRadiusEdge, record, along, points));
  EXPECT_DOUBLE_EQ(points[0], 0.0);
  EXPECT_DOUBLE_EQ(points[2], -1.0);
}

TEST(Ann2DGeometry, VariantFromAnObjectPointerRecognisesEachKind) {
  const QELAnnEllipse2D ellipse(QELAnnPoint2D(1, 2), 3, 1, QELMathDirection2D(0, 1));
  const QELAnnCurve2D curve;
  const QELAnnPoint2D point(4, 5);
  struct Case {
    const QELAnn2DGeoObject* object;
    QELAnn2DType type;
  };
  const Case cases[] = {{nullptr, QELAnn2DNone},
                        {&ellipse, QELAnn2DEllipse},
                        {&curve, QELAnn2DCurve},
                        {&point, QELAnn2DPoint}};
  for (const Case& c : cases) {
    const QELAnn2DGeometry geometry(c.object);
    // The type is preset to Point so the nullptr case proves that None is actually written.
    QELAnn2DType type = QELAnn2DPoint;
    geometry.GetGeometryType(type);
    EXPECT_EQ(type, c.type);
  }
  // AsEllipse returns a new copy that the test owns.
  std::unique_ptr<QELAnnEllipse2D> held(QELAnn2DGeometry(&ellipse).AsEllipse());
  ASSERT_TRUE(held);
  EXPECT_EQ(held->GetMajorRadius(), 3.0);
  EXPECT_EQ(held->GetMajorAxis().GetY(), 1.0);
  std::unique_ptr<QELAnnPoint2D> copied(QELAnn2DGeometry(point).AsPoint());
  ASSERT_TRUE(copied);
  ExpectPoint(*copied, 4, 5);
}

TEST(Ann2DGeometry, NormalOfASegmentTurnsForTheTypesThatMeasureAcrossIt) {
  const QELAnn2DGeometry line(Segment(0, 0, 2, 0));
  struct Case {
    QELDrwDimType type;
    double x, y;
  };
  // For the segment (0,0)-(2,0), the distance and angle types get the segment direction (1,0). The
  // length and edge types get the perpendicular (0,1).
  const Case cases[] = {{QELDrwDimTypeDistance, 1, 0},
                        {QELDrwDimTypeLength, 0, 1},
                        {QELDrwDimTypeRadiusEdge, 0, 1},
                        {QELDrwDimTypeDiameterEdge, 0, 1},
                        {QELDrwDimTypeAngle, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QELDrwDimTypeName(c.type));
    double normal[2] = {9, 9};
    EXPECT_TRUE(line.GetNormal(c.type, normal));
    EXPECT_DOUBLE_EQ(normal[0], c.x);
    EXPECT_DOUBLE_EQ(normal[1], c.y);
  }
  double normal[2] = {9, 9};
  EXPECT_FALSE(line.GetNormal(QELDrwDimTypeDistance, nullptr));
  // A full circle has no normal for a distance dimension and leaves the output at 9.
  EXPECT_FALSE(QELAnn2DGeometry(FullCircle(0, 0, 1)).GetNormal(QELDrwDimTypeDistance, normal));
  EXPECT_EQ(normal[0], 9.0);
}

TEST(Ann2DGeometry, BoundingBoxSpansTheAnchorPointsLeavingOutCentres) {
  struct Case {
    const char* name;
    QELAnn2DGeometry geometry;
    HRESULT result;
    double x0, y0, x1, y1;
  };
  // The circle about (1,1) with radius 2 spans (−1,−1)-(3,3). The quarter arc's box (0,0)-(1,1)
  // comes from its ends (1,0) and (0,1), not its centre. The failing kinds leave the 7s untouched.
  const Case cases[] = {
      {"circle", FullCircle(1, 1, 2), S_OK, -1, -1, 3, 3},
      {"quarter arc", QuarterArc(), S_OK, 0, 0, 1, 1},
      {"point", QELAnnPoint2D(4, 5), S_OK, 4, 5, 4, 5},
      {"segment", Segment(3, 1, -1, 2), S_OK, -1, 1, 3, 2},
      {"ellipse", QELAnnEllipse2D(QELAnnPoint2D(0, 0), 2, 1, QELMathDirection2D()), E_FAIL, 7, 7, 7,
       7},
      {"empty", QELAnn2DGeometry(), E_FAIL, 7, 7, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double low[2] = {7, 7}, high[2] = {7, 7};
    EXPECT_EQ(c.geometry.GetBoundingBox(low, high), c.result);
    EXPECT_NEAR(low[0], c.x0, 1e-9);
    EXPECT_NEAR(low[1], c.y0, 1e-9);
    EXPECT_NEAR(high[0], c.x1, 1e-9);
    EXPECT_NEAR(high[1], c.y1, 1e-9);
  }
}

TEST(Ann2DGeometry, EmptyVariantAndNullOutputsFailWithoutEffect) {
  const QELAnn2DGeometry empty;
  const QELAnn2DGeometry circle(FullCircle(0, 0, 1));
  const double p[2] = {0, 0}, d[2] = {1, 0};
  double out[4] = {};
  QELAnnAssociativity record;
  int count = 5;
  double* points = nullptr;
  QELAnnAssociativity* records = nullptr;
  QELDimPositioningDomain domain = QELDimPositioningNone;
  double value = 0;
  EXPECT_EQ(empty.GetCarPoint(record, out), E_FAIL);
  EXPECT_EQ(circle.GetCarPoint(record, nullptr), E_FAIL);
  EXPECT_FALSE(empty.GetAnchorPoint(QELDrwDimTypeDistance, p, d, out, record));
  EXPECT_FALSE(circle.GetAnchorPoint(QELDrwDimTypeDistance, p, d, nullptr, record));
  EXPECT_FALSE(circle.GetRefPoint(p, nullptr, out, 1));
  EXPECT_FALSE(empty.GetListOfAnchorPoint(QELDrwDimTypeDistance, d, count, points, records));
  EXPECT_EQ(empty.GetListOfAnchorPoint(QELDrwDimTypeDistance, d, p, count, points, records),
            E_FAIL);
  EXPECT_FALSE(circle.GetPositioningData(QELDrwDimTypeDistance, nullptr, d, record, value, domain));
  EXPECT_EQ(circle.GetPositioningData(p, d, record, domain, nullptr), E_FAIL);
  // None of the failing calls writes domain.
  EXPECT_EQ(domain, QELDimPositioningNone);
}

TEST(Ann2DGeometry, PointOfAViewGoesBackToItsPlane) {
  const QELMathPlane plane(QELMathPoint(0, 0, 5), QELMathDirection(0, 1, 0),
                           QELMathDirection(0, 0, 1));
  QELAnnPoint point;
  // Origin (0,0,5) with directions y and z carries (2,3) to (0,0,5) + 2·y + 3·z = (0,2,8).
  EXPECT_EQ(QELAnnPoint2D(2, 3).ConvertTo3D(plane, point), S_OK);
  double coord[3] = {};
  point.GetCoord(coord);
  EXPECT_DOUBLE_EQ(coord[0], 0);
  EXPECT_DOUBLE_EQ(coord[1], 2);
  EXPECT_DOUBLE_EQ(coord[2], 8);
}

TEST(Ann2DGeometry, CircleListsItsPointsAcrossADirectionWithoutOrientingThem) {
  struct Case {
    const char* name;
    QELAnnCircle2D circle;
    double dx, dy;
    HRESULT result;
    std::vector<double> points;
  };
  // The points are where the circle reaches furthest across the direction, with an arc's ends
  // included. The unit circle across (0,1) gives (±1,0). The quarter arc across (1,0) gives just
  // its two ends, since (0,1) is an end and (0,−1) is off the arc. Across (1,−1) the ends come
  // first, then (√0.5, √0.5). A direction of (0.0005, 0) is too short and fails with count 0.
  const Case cases[] = {
      {"closed", FullCircle(0, 0, 1), 0, 1, S_OK, {1, 0, -1, 0}},
      {"quarter arc, neither tangent point strictly on it", QuarterArc(), 1, 0, S_OK, {1, 0, 0, 1}},
      {"quarter arc", QuarterArc(), 1, -1, S_OK, {1, 0, 0, 1, kRoot, kRoot}},
      {"no direction", FullCircle(0, 0, 1), 0.0005, 0, E_FAIL, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double direction[2] = {c.dx, c.dy};
    int count = -1;
    double* points = nullptr;
    EXPECT_EQ(c.circle.GetListOfAnchorPoint(direction, count, points), c.result);
    ASSERT_EQ(count * 2, static_cast<int>(c.points.size()));
    for (int i = 0; i < 2 * count; ++i) EXPECT_NEAR(points[i], c.points[i], 1e-12);
    // The call allocates the array with new[] and the caller frees it.
    delete[] points;
  }
}
