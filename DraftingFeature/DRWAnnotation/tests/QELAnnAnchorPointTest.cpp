// How a dimension attaches to 2D geometry: the anchor points each kind lists for a
// dimension type, the point a pick or a stored record chooses, characteristic and
// reference points, and the data that positions a dimension inside or beyond an element.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "QEL2DGeometry.h"
#include "QELAnn2DGeometry.h"
#include "QELAnnAssociativity.h"
#include "QELAnnCircle2D.h"
#include "QELAnnEllipse2D.h"
#include "QELAnnExtLine2D.h"
#include "QELMathConstants.h"

namespace {

// Quarter turn in radians; it sets the quarter arc's sweep and the sketched curve's parameter at
// (0, 1).
const double kHalfPi = QELPI / 2.0;

// One anchor flattened for comparison: its coordinates plus the PointKind and Extremity that its
// record carries.
struct Anchor {
  double x, y;
  int pointKind, extremity;
};

// An anchor list as a caller receives it, freed with the test.
struct Listed {
  // Starts at -1, so a call that never sets the count fails against every expected list, even an
  // empty one.
  int count = -1;
  double* points = nullptr;
  QELAnnAssociativity* records = nullptr;
  // Both arrays are released with delete[], so the lists under test must come from new[]. A list
  // left null is fine, because delete[] on null does nothing.
  ~Listed() {
    delete[] points;
    delete[] records;
  }
  // Points are interleaved x, y pairs, so anchor i reads points[2i] and points[2i+1] beside
  // records[i].
  std::vector<Anchor> Anchors() const {
    std::vector<Anchor> anchors;
    for (int i = 0; i < count; ++i)
      anchors.push_back(
          {points[2 * i], points[2 * i + 1], records[i].PointKind, records[i].Extremity});
    return anchors;
  }
};

void ExpectAnchors(const Listed& listed, const std::vector<Anchor>& expected) {
  // ASSERT stops this helper on a count mismatch, before Anchors can read past the end of a
  // shorter list.
  ASSERT_EQ(listed.count, static_cast<int>(expected.size()));
  const std::vector<Anchor> anchors = listed.Anchors();
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "anchor " << i);
    EXPECT_NEAR(anchors[i].x, expected[i].x, 1e-9);
    EXPECT_NEAR(anchors[i].y, expected[i].y, 1e-9);
    EXPECT_EQ(anchors[i].pointKind, expected[i].pointKind);
    EXPECT_EQ(anchors[i].extremity, expected[i].extremity);
  }
}

// Full circle of radius 1 about the origin, starting at (1, 0) and sweeping 2π. The quarter arc
// sweeps π/2 from (1, 0) to (0, 1). The ellipse has semi-axes 2 along x and 1 along y, so its
// extreme points are (±2, 0) and (0, ±1).
QELAnnCircle2D UnitCircle() { return QELAnnCircle2D(QELAnnPoint2D(0, 0), {1, 0}, 2 * QELPI); }
QELAnnCircle2D QuarterArc() { return QELAnnCircle2D(QELAnnPoint2D(0, 0), {1, 0}, kHalfPi); }
QELAnnEllipse2D Ellipse() {
  return QELAnnEllipse2D(QELAnnPoint2D(0, 0), 2, 1, QELMathDirection2D(1, 0));
}

// Unit directions passed as raw two-element arrays, the form the anchor calls take.
const double kAlongX[2] = {1, 0};
const double kAlongY[2] = {0, 1};

}  // namespace

// Tangent points are where the circle's tangent runs along the direction, so they sit on the
// perpendicular diameter: at (0, ±1) along x and at (±1, 0) along y. The cases pin which of the
// two kind 0 and kind 1 name.
TEST(AnnAnchorPoint, TangentPointsOfACircleFaceAcrossTheDirection) {
  struct Case {
    const double* direction;
    int kind;
    double x, y;
  };
  const Case cases[] = {
      {kAlongX, 0, 0, -1}, {kAlongX, 1, 0, 1}, {kAlongY, 0, -1, 0}, {kAlongY, 1, 1, 0}};
  const QELAnnCircle2D circle = UnitCircle();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "T" << c.kind << " along (" << c.direction[0] << ", " << c.direction[1] << ")");
    // Only PointKind is set, so the stored record alone picks the point, with no pick involved.
    QELAnnAssociativity record;
    record.PointKind = c.kind;
    double point[2] = {};
    EXPECT_EQ(circle.GetAnchorPoint(QELDrwDimTypeDistance, record, c.direction, point), S_OK);
    EXPECT_NEAR(point[0], c.x, 1e-12);
    EXPECT_NEAR(point[1], c.y, 1e-12);
  }
}

TEST(AnnAnchorPoint, ListsByKindAndType) {
  Listed arc, circle, radiusTangent, diameter, line, alongLine, length, curve, point;
  // In the arc and circle lists, kind 3 marks an end with Extremity 0 or 1, kind 2 the centre, and
  // kinds 0 and 1 tangent points. Extremity 4 marks any point that is not an end.
  QuarterArc().GetListOfAnchorPoint(QELDrwDimTypeDistance, kAlongY, arc.count, arc.points,
                                    arc.records);
  // The second tangent point is the start again; the first one lies off the arc.
  ExpectAnchors(arc, {{1, 0, 3, 0}, {0, 0, 2, 4}, {0, 1, 3, 1}, {1, 0, 1, 4}});
  // A closed circle has no ends, so only the two tangent points and the centre are listed.
  UnitCircle().GetListOfAnchorPoint(QELDrwDimTypeDistance, kAlongX, circle.count, circle.points,
                                    circle.records);
  ExpectAnchors(circle, {{0, -1, 0, 4}, {0, 0, 2, 4}, {0, 1, 1, 4}});
  // For a radius-tangent dimension the quarter arc lists both tangent points and neither centre
  // nor ends. This includes (0, -1), which lies off the arc.
  QuarterArc().GetListOfAnchorPoint(QELDrwDimTypeRadiusTangent, kAlongX, radiusTangent.count,
                                    radiusTangent.points, radiusTangent.records);
  ExpectAnchors(radiusTangent, {{0, -1, 0, 4}, {0, 1, 1, 4}});
  // The call reports true although a diameter lists nothing and the point array stays null.
  EXPECT_TRUE(UnitCircle().GetListOfAnchorPoint(QELDrwDimTypeDiameter, kAlongX, diameter.count,
                                                diameter.points, diameter.records));
  ExpectAnchors(diameter, {});
  EXPECT_EQ(diameter.points, nullptr);

  const QELAnnLine2D segment(QELAnnPoint2D(0, 0), QELAnnPoint2D(10, 0));
  // Across the segment only its two ends are listed; along it, or for a length, nothing is.
  segment.GetListOfAnchorPoint(QELDrwDimTypeDistance, kAlongY, line.count, line.points,
                               line.records);
  ExpectAnchors(line, {{0, 0, 3, 0}, {10, 0, 3, 1}});
  segment.GetListOfAnchorPoint(QELDrwDimTypeDistance, kAlongX, alongLine.count, alongLine.points,
                               alongLine.records);
  ExpectAnchors(alongLine, {});
  segment.GetListOfAnchorPoint(QELDrwDimTypeLength, kAlongY, length.count, length.points,
                               length.records);
  ExpectAnchors(length, {});
  // A default curve lists two ends, both at the origin.
  QELAnnCurve2D().GetListOfAnchorPoint(QELDrwDimTypeAngle, kAlongX, curve.count, curve.points,
                                       curve.records);
  ExpectAnchors(curve, {{0, 0, 3, 0}, {0, 0, 3, 1}});
  // A point lists itself as kind 3 with Extremity 4, even with no direction.
  QELAnnPoint2D(3, 4).GetListOfAnchorPoint(QELDrwDimTypeChamfer, nullptr, point.count, point.points,
                                           point.records);
  ExpectAnchors(point, {{3, 4, 3, 4}});
}

TEST(AnnAnchorPoint, EllipseListsItsExtremePointsForDistancesOnly) {
  Listed distance, radius, arc;
  // Along y the ellipse's tangent is vertical at (±2, 0), so those two extreme points flank the
  // centre as kinds 0 and 1.
  Ellipse().GetListOfAnchorPoint(QELDrwDimTypeDistance, kAlongY, distance.count, distance.points,
                                 distance.records);
  ExpectAnchors(distance, {{-2, 0, 0, 4}, {0, 0, 2, 4}, {2, 0, 1, 4}});
  // A radius dimension gets no anchors from an ellipse.
  Ellipse().GetListOfAnchorPoint(QELDrwDimTypeRadius, kAlongY, radius.count, radius.points,
                                 radius.records);
  ExpectAnchors(radius, {});
  // Half an ellipse above its major axis: only the upper extreme point lies on it.
  const QELAnnEllipse2D upper(QELAnnPoint2D(0, 0), 2, 1, QELMathDirection2D(1, 0), 0, QELPI);
  // Along x the tangent points are (0, ±1). (0, -1) is dropped, so the ends (2, 0) and (-2, 0)
  // come in as kind 3.
  upper.GetListOfAnchorPoint(QELDrwDimTypeDistance, kAlongX, arc.count, arc.points, arc.records);
  ExpectAnchors(arc, {{2, 0, 3, 0}, {0, 0, 2, 4}, {-2, 0, 3, 1}, {0, 1, 1, 4}});
}

// The full list along (0, 1) is (-1, 0), the centre and (1, 0). The right of a line along (0, 1)
// is larger x, and points on the line are dropped. Reference (0, 0) keeps only (1, 0); reference
// (2, 0) keeps nothing, and the call then fails with E_FAIL.
TEST(AnnAnchorPoint, ReferenceKeepsThePointsOnTheRightOfItsLine) {
  struct Case {
    double qx, qy;
    HRESULT result;
    std::vector<Anchor> kept;
  };
  // The reference (-1, 0) is the first tangent point itself: dropped, not kept.
  const Case cases[] = {{0, 0, S_OK, {{1, 0, 1, 4}}},
                        {2, 0, E_FAIL, {}},
                        {-1, 0, S_OK, {{0, 0, 2, 4}, {1, 0, 1, 4}}}};
  // The reference form is called through the QELAnn2DGeometry wrapper around the circle.
  const QELAnn2DGeometry circle(UnitCircle());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "reference (" << c.qx << ", " << c.qy << ")");
    const double reference[2] = {c.qx, c.qy};
    Listed kept;
    EXPECT_EQ(circle.GetListOfAnchorPoint(QELDrwDimTypeDistance, kAlongY, reference, kept.count,
                                          kept.points, kept.records),
              c.result);
    ExpectAnchors(kept, c.kept);
  }
  // Without a reference the variant answers after the whole list.
  Listed all;
  EXPECT_EQ(circle.GetListOfAnchorPoint(QELDrwDimTypeDistance, kAlongY, nullptr, all.count,
                                        all.points, all.records),
            S_OK);
  EXPECT_EQ(all.count, 3);
}

TEST(AnnAnchorPoint, PickOnAnArcAnchorsToATangentPointOrAnEnd) {
  struct Case {
    QELDrwDimType type;
    double px, py;
    const double* direction;
    std::vector<double> points;
    int pointKind, extremity;
  };
  // (0.7, 0.7) takes T1 at (0, 1), while (0.0005, 1), near the same spot, takes the end there as
  // kind 3, Extremity 1. (0.6, -0.5) takes the start rather than T0, and (0.0002, 0.0003) takes
  // the centre.
  const Case cases[] = {
      {QELDrwDimTypeDistance, 0.7, 0.7, kAlongX, {0, 1}, 1, 4},
      {QELDrwDimTypeDistance, 0.0005, 1, kAlongX, {0, 1}, 3, 1},
      {QELDrwDimTypeDistance, 0.6, -0.5, kAlongX, {1, 0}, 3, 0},  // T0 off the arc
      {QELDrwDimTypeDistance, 0.0002, 0.0003, kAlongX, {0, 0}, 2, 4},
      {QELDrwDimTypeRadiusTangent, 0.1, 0.9, kAlongX, {0, 0, 0, 1}, 1, 4},
      {QELDrwDimTypeDiameterTangent, 0.1, 0.9, kAlongX, {0, -1, 0, 1}, 3, 4},
  };
  const QELAnnCircle2D arc = QuarterArc();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << QELDrwDimTypeName(c.type) << " pick (" << c.px << ", " << c.py << ")");
    const double pick[2] = {c.px, c.py};
    // Four values, because radius-tangent and diameter-tangent picks return two points. A radius
    // tangent gives the centre then T1; a diameter tangent gives both tangent points, recorded as
    // kind 3 with Extremity 4.
    double out[4] = {};
    QELAnnAssociativity record;
    EXPECT_EQ(arc.GetAnchorPoint(c.type, pick, c.direction, out, record), S_OK);
    for (size_t i = 0; i < c.points.size(); ++i) EXPECT_NEAR(out[i], c.points[i], 1e-12);
    EXPECT_EQ(record.PointKind, c.pointKind);
    EXPECT_EQ(record.Extremity, c.extremity);
  }
  double out[2];
  QELAnnAssociativity record;
  // With neither pick nor direction there is nothing to choose from, and the call fails.
  EXPECT_EQ(arc.GetAnchorPoint(QELDrwDimTypeDistance, nullptr, nullptr, out, record), E_FAIL);
}

TEST(AnnAnchorPoint, StoredTangentPointThatLeftTheArcFallsBackToTheNearerEnd) {
  QELAnnAssociativity record;
  record.PointKind = 0;
  double out[2] = {};
  // Along (0, 1) the first tangent point is (-1, 0): off the quarter arc, nearer its end.
  EXPECT_EQ(QuarterArc().GetAnchorPoint(QELDrwDimTypeDistance, record, kAlongY, out), S_OK);
  EXPECT_NEAR(out[0], 0, 1e-12);
  EXPECT_NEAR(out[1], 1, 1e-12);
  // The fallback rewrites the record in place to kind 3, Extremity 1, so the next read needs no
  // tangent point.
  EXPECT_EQ(record.PointKind, 3);
  EXPECT_EQ(record.Extremity, 1);
  // Read again, the rewritten record names that end.
  EXPECT_EQ(QuarterArc().GetAnchorPoint(QELDrwDimTypeDistance, record, kAlongY, out), S_OK);
  EXPECT_NEAR(out[1], 1, 1e-12);
  // A record naming no point of a circle is refused rather than answered with nothing.
  record.PointKind = 7;
  EXPECT_EQ(QuarterArc().GetAnchorPoint(QELDrwDimTypeDistance, record, kAlongY, out), E_FAIL);
}

TEST(AnnAnchorPoint, EllipseAnchorsAPickToItsNearestListedPointOrItsCentre) {
  struct Case {
    QELDrwDimType type;
    double px, py;
    double x, y;
    int pointKind;
  };
  // (1.9, 0.1) and (-1.5, 0.3) lie nearest the extreme points (2, 0) and (-2, 0). A radius
  // dimension lists nothing, so its pick falls back to the centre, which (0.0001, 0) also takes as
  // its nearest listed point.
  const Case cases[] = {{QELDrwDimTypeDistance, 1.9, 0.1, 2, 0, 1},
                        {QELDrwDimTypeDistance, -1.5, 0.3, -2, 0, 0},
                        {QELDrwDimTypeRadius, 1.9, 0.1, 0, 0, 2},
                        {QELDrwDimTypeDistance, 0.0001, 0, 0, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << QELDrwDimTypeName(c.type) << " pick (" << c.px << ", " << c.py << ")");
    const double pick[2] = {c.px, c.py};
    // Filled with 9, so a call that leaves the output untouched cannot pass.
    double out[2] = {9, 9};
    QELAnnAssociativity record;
    EXPECT_EQ(Ellipse().GetAnchorPoint(c.type, pick, kAlongY, out, record), S_OK);
    EXPECT_NEAR(out[0], c.x, 1e-12);
    EXPECT_NEAR(out[1], c.y, 1e-12);
    EXPECT_EQ(record.PointKind, c.pointKind);
  }
  // The stored record finds the same extreme points again.
  QELAnnAssociativity record;
  // Kind 1 names (2, 0) along (0, 1), the point the pick (1.9, 0.1) chose.
  record.PointKind = 1;
  double out[2] = {};
  EXPECT_EQ(Ellipse().GetAnchorPoint(QELDrwDimTypeDistance, record, kAlongY, out), S_OK);
  EXPECT_NEAR(out[0], 2, 1e-12);
}

TEST(AnnAnchorPoint, SegmentAnchorsAtTheEndNearerThePickAndAtBothEndsForItsLength) {
  const QELAnnLine2D segment(QELAnnPoint2D(0, 0), QELAnnPoint2D(10, 0));
  // (8, 1) lies 2 from the end (10, 0) and 8 from (0, 0), so the far end wins with Extremity 1.
  const double pick[2] = {8, 1};
  double out[4] = {};
  QELAnnAssociativity record;
  EXPECT_EQ(segment.GetAnchorPoint(QELDrwDimTypeDistance, pick, kAlongY, out, record), S_OK);
  EXPECT_EQ(out[0], 10.0);
  EXPECT_EQ(record.Extremity, 1);
  // A radius-edge dimension fills two points: the middle (5, 0), then the nearer end (10, 0).
  EXPECT_EQ(segment.GetAnchorPoint(QELDrwDimTypeRadiusEdge, pick, kAlongY, out, record), S_OK);
  EXPECT_EQ(out[0], 5.0);
  EXPECT_EQ(out[2], 10.0);
  // A length dimension takes both ends regardless of the pick and leaves the record as given.
  // Extremity 2 then reads back as the middle in the record form.
  QELAnnAssociativity untouched;
  untouched.Extremity = 2;
  EXPECT_EQ(segment.GetAnchorPoint(QELDrwDimTypeLength, pick, kAlongY, out, untouched), S_OK);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[2], 10.0);
  EXPECT_EQ(untouched.Extremity, 2);
  // The record form reads the middle too.
  EXPECT_EQ(segment.GetAnchorPoint(QELDrwDimTypeDistance, untouched, kAlongY, out), S_OK);
  EXPECT_EQ(out[0], 5.0);
  // Without a direction the pick form fails.
  EXPECT_EQ(segment.GetAnchorPoint(QELDrwDimTypeDistance, pick, nullptr, out, record), E_FAIL);
}

TEST(AnnAnchorPoint, CharacteristicPointsByKind) {
  // nearEnd is within 0.0005 of the quarter arc's end (0, 1), the end that Extremity 1 names; away
  // is far from every element.
  const double nearEnd[2] = {0.0004, 1}, away[2] = {5, 5};
  QELAnnAssociativity end;
  end.Extremity = 1;
  struct Case {
    const char* name;
    HRESULT byPick, byRecord;
    double pickX, pickY, recordX, recordY;
    QELAnn2DGeometry geometry;
  };
  // Round elements and the point answer alike by pick and by record. A segment has no
  // characteristic point and leaves both outputs at 9.
  const Case cases[] = {
      {"arc", S_OK, S_OK, 0, 1, 0, 1, QuarterArc()},
      {"circle", S_OK, S_OK, 0, 0, 0, 0, UnitCircle()},
      {"ellipse", S_OK, S_OK, 0, 0, 0, 0, Ellipse()},
      {"point", S_OK, S_OK, 3, 4, 3, 4, QELAnnPoint2D(3, 4)},
      {"segment", E_FAIL, E_FAIL, 9, 9, 9, 9,
       QELAnnLine2D(QELAnnPoint2D(0, 0), QELAnnPoint2D(1, 0))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double byPick[2] = {9, 9}, byRecord[2] = {9, 9};
    EXPECT_EQ(c.geometry.GetCarPoint(nearEnd, byPick), c.byPick);
    EXPECT_EQ(c.geometry.GetCarPoint(end, byRecord), c.byRecord);
    EXPECT_NEAR(byPick[0], c.pickX, 1e-12);
    EXPECT_NEAR(byPick[1], c.pickY, 1e-12);
    EXPECT_NEAR(byRecord[0], c.recordX, 1e-12);
    EXPECT_NEAR(byRecord[1], c.recordY, 1e-12);
  }
  double out[2];
  // A pick far from the arc still gets an answer, with x 0.
  EXPECT_EQ(QELAnn2DGeometry(QuarterArc()).GetCarPoint(away, out), S_OK);
  EXPECT_NEAR(out[0], 0, 1e-12);
}

TEST(AnnAnchorPoint, PositioningDataInsideAsARatioAndBeyondAsADistance) {
  struct Case {
    const char* name;
    QELAnn2DGeometry geometry;
    QELDrwDimType type;
    double px, py;
    const double* direction;
    bool answered;
    double value;
    QELDimPositioningDomain domain;
  };
  const QELAnnLine2D segment(QELAnnPoint2D(0, 0), QELAnnPoint2D(10, 0));
  // Beyond the segment, 15 lies 5 past its end at 10. Inside it, the expected 0.4 equals (7 − 5) /
  // 5, the pick's offset from the middle over the half length, and a length dimension gives the
  // same ratio. Across it, the value is the distance 3 from its line. A slope dimension gets no
  // answer.
  const Case cases[] = {
      {"segment beyond", segment, QELDrwDimTypeDistance, 15, 3, kAlongX, true, 5,
       QELDimPositioningOutside},
      {"segment inside", segment, QELDrwDimTypeDistance, 7, 3, kAlongX, true, 0.4,
       QELDimPositioningInside},
      {"segment across", segment, QELDrwDimTypeDistance, 7, 3, kAlongY, true, 3,
       QELDimPositioningOutside},
      {"segment length", segment, QELDrwDimTypeLength, 7, 3, kAlongX, true, 0.4,
       QELDimPositioningInside},
      {"segment slope", segment, QELDrwDimTypeSlope, 7, 3, kAlongX, false, 0,
       QELDimPositioningNone},
      {"circle inside", UnitCircle(), QELDrwDimTypeDistance, 0.5, 0, kAlongX, true, 0.5,
       QELDimPositioningInside},
      {"arc keeps the distance", QuarterArc(), QELDrwDimTypeDistance, 0.5, 0, kAlongX, true, 0.5,
       QELDimPositioningOutside},
      {"circle radius tangent", QuarterArc(), QELDrwDimTypeRadiusTangent, 3, 0, kAlongX, true, 2,
       QELDimPositioningOutside},
      {"ellipse along its major axis", Ellipse(), QELDrwDimTypeAngle, 3, 0, kAlongX, true, 1,
       QELDimPositioningOutside},
      {"ellipse along its minor axis", Ellipse(), QELDrwDimTypeAngle, 0, 0.5, kAlongY, true, 0.5,
       QELDimPositioningInside},
      {"point", QELAnnPoint2D(1, 1), QELDrwDimTypeAngle, 4, 1, kAlongX, true, 3,
       QELDimPositioningOutside},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double p[2] = {c.px, c.py};
    QELAnnAssociativity record;
    record.Extremity = 0;
    double value = -9;
    QELDimPositioningDomain domain = QELDimPositioningNone;
    // A pick 0.5 from the centre reads 0.5 inside the circle but outside the arc. (3, 0) lies 2
    // past radius 1 and 1 past the ellipse's semi-major axis 2, while (0, 0.5) is half its
    // semi-minor axis 1. (4, 1) lies 3 from the point (1, 1).
    EXPECT_EQ(c.geometry.GetPositioningData(c.type, p, c.direction, record, value, domain),
              c.answered);
    // The unanswered slope case expects value 0, not the -9 set before, so the call writes value
    // even when it returns false.
    EXPECT_NEAR(value, c.value, 1e-12);
    EXPECT_EQ(domain, c.domain);
  }
}

TEST(AnnAnchorPoint, ExtentsOfRoundElementsOnly) {
  const double p[2] = {3, 0};
  const QELAnnAssociativity record;
  struct Case {
    const char* name;
    QELAnn2DGeometry geometry;
    HRESULT result;
    double first, second;
  };
  // Along x from (3, 0), the circle's far and near edges lie 3 + 1 = 4 and 3 − 1 = 2 away, and the
  // ellipse's lie 3 + 2 = 5 and 3 − 2 = 1. A segment fails and leaves the 9s.
  const Case cases[] = {
      {"circle", UnitCircle(), S_OK, 4, 2},
      {"ellipse", Ellipse(), S_OK, 5, 1},
      {"segment", QELAnnLine2D(QELAnnPoint2D(0, 0), QELAnnPoint2D(1, 0)), E_FAIL, 9, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double distances[2] = {9, 9};
    QELDimPositioningDomain domain = QELDimPositioningNone;
    // This form returns an HRESULT and fills two distances, where the value form returns a bool.
    EXPECT_EQ(c.geometry.GetPositioningData(p, kAlongX, record, domain, distances), c.result);
    EXPECT_NEAR(distances[0], c.first, 1e-12);
    EXPECT_NEAR(distances[1], c.second, 1e-12);
  }
}

TEST(AnnAnchorPoint, ReferencePointsPlacedByDomainAndByOffset) {
  const QELAnnAssociativity record;
  struct Case {
    const char* name;
    QELAnn2DGeometry geometry;
    QELDimPositioningDomain domain;
    double px, py, value;
    bool placed;
    double x, y;
  };
  const QELAnnLine2D segment(QELAnnPoint2D(0, 0), QELAnnPoint2D(10, 0));
  // Inside the segment, x = 5 + 0.5 × 5 = 7.5, the inverse of the ratio above. With no domain
  // nothing is placed, and out holds the pick. Beyond the circle, 1 past radius 1 gives x 2, and
  // the ellipse ratio 0.5 of semi-major axis 2 matches x 1. y keeps the pick's value in every
  // case.
  const Case cases[] = {
      {"segment inside", segment, QELDimPositioningInside, 2, 3, 0.5, true, 7.5, 3},
      {"segment beyond", segment, QELDimPositioningOutside, 2, 3, -1, true, -1, 3},
      {"segment nowhere", segment, QELDimPositioningNone, 2, 3, 1, false, 2, 3},
      {"circle beyond", UnitCircle(), QELDimPositioningOutside, 0, 2, 1, true, 2, 2},
      {"circle at its centre", UnitCircle(), QELDimPositioningNone, 0, 0, 1, true, 1, 0},
      {"ellipse inside", Ellipse(), QELDimPositioningInside, 1, 1, 0.5, true, 1, 1},
      {"point", QELAnnPoint2D(0, 0), QELDimPositioningOutside, 1, 1, 2, true, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double p[2] = {c.px, c.py};
    double out[2] = {9, 9};
    EXPECT_EQ(
        c.geometry.GetRefPoint(QELDrwDimTypeAngle, p, kAlongX, c.value, c.domain, record, out),
        c.placed);
    EXPECT_NEAR(out[0], c.x, 1e-12);
    EXPECT_NEAR(out[1], c.y, 1e-12);
  }
  // Offsets: beyond a circle's edge, or plainly along the direction (the x axis when
  // the direction has no length).
  const double p[2] = {0, 2}, zero[2] = {0, 0};
  double out[2] = {};
  // Offset 0.5 beyond the edge at radius 1 gives x 1.5.
  EXPECT_TRUE(QELAnn2DGeometry(UnitCircle()).GetRefPoint(p, kAlongX, out, 0.5));
  EXPECT_NEAR(out[0], 1.5, 1e-12);
  // From (0, 2), a shift of 3 along x gives (3, 2).
  EXPECT_TRUE(QELAnn2DGeometry(QELAnnPoint2D(0, 0)).GetRefPoint(p, zero, out, 3));
  EXPECT_NEAR(out[0], 3, 1e-12);
  EXPECT_NEAR(out[1], 2, 1e-12);
}

TEST(AnnAnchorPoint, SketchedCurveChoosesItsEndByParameterAndPositionsFromAParameter) {
  // A sketched full circle starts and ends at (1, 0), running through angles 0 to 2pi.
  QELBaseUnknown_var made(new QELDftFurtiveCircle(0, 0, 1), QELAdopt);
  const QELAnnCurve2D curve{IDMCurve2D_var(made)};
  EXPECT_TRUE(curve.IsClosed());
  struct Case {
    double px, py;
    int extremity;
  };
  // (0, -1) sits at parameter 3π/2, nearer the closing end at 2π, so it takes Extremity 1. (0, 1)
  // at π/2 is nearer parameter 0 and takes Extremity 0. Both ends lie at (1, 0).
  const Case cases[] = {{0, -1, 1}, {0, 1, 0}};
  for (const Case& c : cases) {
    const double pick[2] = {c.px, c.py};
    double out[2] = {};
    QELAnnAssociativity record;
    EXPECT_EQ(curve.GetAnchorPoint(QELDrwDimTypeDistance, pick, nullptr, out, record), S_OK);
    EXPECT_EQ(record.Extremity, c.extremity);
    EXPECT_NEAR(out[0], 1, 1e-12);
  }

  QELAnnAssociativity atParameter;
  // Parameter π/2 is the point (0, 1), so the pick (0, 3) along y lies 3 − 1 = 2 beyond it.
  atParameter.CurveParameter = kHalfPi;
  const double p[2] = {0, 3};
  double value = 0;
  QELDimPositioningDomain domain = QELDimPositioningNone;
  EXPECT_TRUE(
      curve.GetPositioningData(QELDrwDimTypeDistance, p, kAlongY, atParameter, value, domain));
  EXPECT_NEAR(value, 2, 1e-9);
  EXPECT_EQ(domain, QELDimPositioningOutside);
  // A default curve and an angle dimension both go unanswered and return false.
  EXPECT_FALSE(QELAnnCurve2D().GetPositioningData(QELDrwDimTypeDistance, p, kAlongY, atParameter,
                                                  value, domain));
  EXPECT_FALSE(
      curve.GetPositioningData(QELDrwDimTypeAngle, p, kAlongY, atParameter, value, domain));
}
