// Measures: the angle between two lines in each of its sectors, the radius and the
// diameter of circles and arcs, and the distance between two points, computed on
// analysed 2D geometries, with the errors they raise and their descriptions converted
// for the Elder annotation engine.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "QELAnnAngLineLine.h"
#include "QELAnnCircle2D.h"
#include "QELAnnCurvature.h"
#include "QELAnnDiameter.h"
#include "QELAnnLine2D.h"
#include "QELAnnPoint2D.h"
#include "QELAnnRadius.h"
#include "QELElderDimRecords.h"
#include "QELError.h"
#include "QELException.h"

namespace {

using Pair = QELAnnMeasure::Pair;
using Picks = std::vector<std::optional<Pair>>;
constexpr double Pi = std::numbers::pi;

QELAnn2DGeometry Line(double x1, double y1, double x2, double y2) {
  return QELAnnLine2D(QELAnnPoint2D(x1, y1), QELAnnPoint2D(x2, y2));
}

QELAnn2DGeometry Circle(double cx, double cy, double radius) {
  return QELAnnCircle2D(QELAnnPoint2D(cx, cy), QELMathVector2D(radius, 0), 2 * Pi);
}

// The quarter arc of radius 5 about the origin, from (5, 0) to (0, 5).
QELAnn2DGeometry QuarterArc() {
  return QELAnnCircle2D(QELAnnPoint2D(0, 0), QELMathVector2D(5, 0), Pi / 2);
}

QELAnn2DGeometry Point(double x, double y) { return QELAnnPoint2D(x, y); }

void ExpectAt(const double* point, double x, double y, const std::string& what) {
  EXPECT_NEAR(point[0], x, 1e-9) << what;
  EXPECT_NEAR(point[1], y, 1e-9) << what;
}

// The key and catalog of the drafting error the call raises ("" for none).
struct Raised {
  std::string key, catalog;
};

Raised RaisedBy(const std::function<void()>& call) {
  try {
    call();
  } catch (const QELException& e) {
    EXPECT_TRUE(e.Error()->IsAKindOf("QELDrwError"));
    return {e.Error()->GetMessageId(), e.Error()->GetMessageCatalog()};
  }
  return {"none", ""};
}

constexpr const char* Catalog = "DraftingFeatureErrorCatalog";

// The records of an Elder dimension made from a description, with the value the
// experts compute in its slot.
struct Elder {
  ElderDimActions actions;
  ElderDimHead head;
  ElderDimSel sel;
  ElderDimVal val;
  ElderDimGeo geo;
  ElderDimVisu visu;

  void Convert(QELAnnDescription description, double value) {
    description.SetValue(value);
    description.GetElderDescriptions(actions, head, sel, val, geo, visu);
  }
  void ExpectGeoPoint(int at, const double* point, const std::string& what) const {
    EXPECT_NEAR(geo.GetReal(at), point[0], 1e-9) << what;
    EXPECT_NEAR(geo.GetReal(at + 8), point[1], 1e-9) << what;
  }
};

double Distance(const double* p, const double* q) { return std::hypot(q[0] - p[0], q[1] - p[1]); }

// Counter-clockwise angle about the vertex from the first end to the second.
double AngleOf(const QELAnnDescription& d) {
  const double a[2] = {d.ldc1[0] - d.ldcc[0], d.ldc1[1] - d.ldcc[1]};
  const double b[2] = {d.ldc2[0] - d.ldcc[0], d.ldc2[1] - d.ldcc[1]};
  const double angle = std::atan2(a[0] * b[1] - a[1] * b[0], a[0] * b[0] + a[1] * b[1]);
  return angle < 0 ? angle + 2 * Pi : angle;
}

// An angle measure on two geometries, with their picks and records.
struct AngleCase {
  std::vector<QELAnn2DGeometry> geometries;
  Picks picks;
  std::vector<QELAnnAssociativity> records;

  AngleCase(QELAnn2DGeometry first, QELAnn2DGeometry second, Picks givenPicks = {})
      : geometries{first, second}, picks(std::move(givenPicks)), records(2) {
    picks.resize(2);
    records[0].ElementSelector = 0;
    records[1].ElementSelector = 1;
  }
  QELAnnAngLineLine Make() const {
    return QELAnnAngLineLine(static_cast<int>(geometries.size()), geometries.data(), picks.data(),
                             records.data());
  }
};

}  // namespace

// Lines of the same direction have no crossing: the angle turns about the midpoint of
// their nearest ends (the first pair searched wins a tie), and the arc runs at half the
// first line's length from it.
TEST(AnnMeasureAngle, ParallelLinesTurnAboutTheMidpointOfTheirNearestEnds) {
  struct {
    QELAnn2DGeometry second;
    double vertexX, vertexY;
  } cases[] = {
      {Line(12, 4, 22, 4), 11, 2},  // end of the first line and start of the second
      {Line(0, 5, 10, 5), 0, 2.5},  // both pairs of ends 5 apart: the two starts
  };
  for (const auto& c : cases) {
    AngleCase angle(Line(0, 0, 10, 0), c.second, Picks{Pair{5, 0}, Pair{17, 5}});
    QELAnnAngLineLine measure = angle.Make();
    measure.SetAngleMode(QELAnnAngLineLine::AutomaticSector, QELDrwDimAngleSectorAuto);
    const QELAnnDescription d = measure.Compute(0, nullptr);
    const std::string what = "vertex " + std::to_string(c.vertexX);
    ExpectAt(d.ldcc, c.vertexX, c.vertexY, what);
    EXPECT_NEAR(Distance(d.ldcc, d.ldc1), 5, 1e-9) << what;
    EXPECT_NEAR(Distance(d.ldcc, d.ldc2), 5, 1e-9) << what;
    EXPECT_EQ(d.GetMode(), QELDrwDimTypeAngle);
  }
}

// Two axes crossing at the origin, their midpoints on it: without positioning point
// the arc goes through O + r1*A + r2*B, r the distances of the picks from O. The
// sector tells on which half of each line the picks lie; the counter-clockwise mode
// puts the lines in counter-clockwise order first.
TEST(AnnMeasureAngle, AutomaticSectorFollowsThePicks) {
  const double r = std::sqrt(50.0);
  struct {
    int mode;
    Pair pick1, pick2;
    int sector;
    double ldc1[2], ldc2[2];
  } cases[] = {
      {1, {5, 0}, {0, 5}, 0, {r, 0}, {0, r}},
      {1, {5, 0}, {0, -5}, 5, {r, 0}, {0, -r}},
      {1, {-5, 0}, {0, 5}, 7, {-r, 0}, {0, r}},
      {1, {-5, 0}, {0, -5}, 2, {-r, 0}, {0, -r}},
      // Clockwise from the first pick to the second: the lines are exchanged.
      {2, {5, 0}, {0, -5}, 7, {0, -r}, {r, 0}},
  };
  for (const auto& c : cases) {
    AngleCase angle(Line(-10, 0, 10, 0), Line(0, -10, 0, 10), Picks{c.pick1, c.pick2});
    QELAnnAngLineLine measure = angle.Make();
    measure.SetAngleMode(c.mode, QELDrwDimAngleSectorAuto);
    const QELAnnDescription d = measure.Compute(0, nullptr);
    const std::string what = "sector " + std::to_string(c.sector);
    EXPECT_EQ(measure.GetComputedSector(), c.sector) << what;
    ExpectAt(d.ldcc, 0, 0, what);
    ExpectAt(d.ldc1, c.ldc1[0], c.ldc1[1], what);
    ExpectAt(d.ldc2, c.ldc2[0], c.ldc2[1], what);
    EXPECT_EQ(d.directOrder, 1) << what;
    // The arc ends inside both segments: no extension line is needed.
    EXPECT_EQ(d.extLine1Display, 2) << what;
    EXPECT_EQ(d.extLine2Display, 2) << what;
    EXPECT_EQ(measure.GetValue(), 0) << what;
  }
}

// Each requested sector on the x axis (first line) and the y axis (second line), arc
// radius 5 from the positioning point. Sectors 1, 3, 4, 6 measure from the second line
// and leave the conversion to restore the order.
TEST(AnnMeasureAngle, RequestedSectorPlacesTheArcEnds) {
  struct {
    int sector;
    double ldc1[2], ldc2[2];
    int directOrder;
  } cases[] = {
      {0, {5, 0}, {0, 5}, 1},   {1, {0, -5}, {5, 0}, 0}, {2, {-5, 0}, {0, -5}, 1},
      {3, {0, 5}, {-5, 0}, 0},  {4, {0, 5}, {5, 0}, 0},  {5, {5, 0}, {0, -5}, 1},
      {6, {0, -5}, {-5, 0}, 0}, {7, {-5, 0}, {0, 5}, 1},
  };
  for (const auto& c : cases) {
    AngleCase angle(Line(1, 0, 11, 0), Line(0, 1, 0, 11), Picks{Pair{-3, 0}, Pair{0, -3}});
    QELAnnAngLineLine measure = angle.Make();
    measure.SetAngleMode(QELAnnAngLineLine::FixedSector,
                         static_cast<QELDrwDimAngleSector>(c.sector));
    measure.SetPositioningPoint(QELMathPoint2D(3, 4));
    const QELAnnDescription d = measure.Compute(0, nullptr);
    const std::string what = "sector " + std::to_string(c.sector);
    EXPECT_EQ(measure.GetComputedSector(), c.sector) << what;
    ExpectAt(d.ldc1, c.ldc1[0], c.ldc1[1], what);
    ExpectAt(d.ldc2, c.ldc2[0], c.ldc2[1], what);
    EXPECT_EQ(d.directOrder, c.directOrder) << what;
  }
}

// Sector 3 exchanges the lines and reflects both sides through the vertex: the arc runs
// from the second line's upper half to the first line's left half. Its extension lines
// start at the nearer end of each line, and only where the arc ends off the segment.
// The conversion exchanges the ends back.
TEST(AnnMeasureAngle, SectorThreeExchangesTheLinesAndConvertsReversed) {
  AngleCase angle(Line(1, 0, 11, 0), Line(0, 1, 0, 11));
  QELAnnAngLineLine measure = angle.Make();
  measure.SetAngleMode(QELAnnAngLineLine::FixedSector, QELDrwDimAngleSector3);
  measure.SetPositioningPoint(QELMathPoint2D(3, 4));
  const QELAnnDescription d = measure.Compute(0, nullptr);
  ExpectAt(d.ldr1, 0, 1, "ldr1 on the second line");
  EXPECT_EQ(d.extLine1Display, 2) << "the arc ends on the second segment";
  ExpectAt(d.ldr2, 1, 0, "ldr2 on the first line");
  EXPECT_EQ(d.extLine2Display, 1) << "the arc ends beyond the first segment";
  EXPECT_EQ(d.directOrder, 0);

  Elder elder;
  elder.Convert(d, AngleOf(d));
  EXPECT_NEAR(elder.val.GetReal(16), Pi / 2, 1e-9);
  EXPECT_EQ(elder.head.GetInt(0), 3);
  EXPECT_EQ(elder.sel.GetInt(0), 2) << "reversed";
  EXPECT_EQ(elder.sel.GetInt(4), 1);
  elder.ExpectGeoPoint(0, d.ldc1, "ldc1");
  elder.ExpectGeoPoint(16, d.ldc2, "ldc2");
  elder.ExpectGeoPoint(32, d.ldcc, "ldcc");
  elder.ExpectGeoPoint(64, d.ldr1, "ldr1");
  EXPECT_EQ(elder.visu.GetInt(0), 2);
  EXPECT_EQ(elder.visu.GetInt(4), 1);
}

// An arc end that falls on a line's nearer end takes the other end and draws no
// extension line; one short of the segment draws it from the nearer end.
TEST(AnnMeasureAngle, ExtensionLinesRunFromTheNearerEnd) {
  struct {
    double radius;
    double ldr1[2];
    int display;
  } cases[] = {{5, {15, 0}, 2}, {3, {5, 0}, 1}, {10, {5, 0}, 2}};
  for (const auto& c : cases) {
    AngleCase angle(Line(5, 0, 15, 0), Line(0, 5, 0, 15), Picks{Pair{10, 0}, Pair{0, 10}});
    QELAnnAngLineLine measure = angle.Make();
    measure.SetPositioningPoint(QELMathPoint2D(c.radius, 0));
    const QELAnnDescription d = measure.Compute(0, nullptr);
    const std::string what = "radius " + std::to_string(c.radius);
    ExpectAt(d.ldc1, c.radius, 0, what);
    ExpectAt(d.ldr1, c.ldr1[0], c.ldr1[1], what);
    EXPECT_EQ(d.extLine1Display, c.display) << what;
    EXPECT_EQ(d.extLine2Display, c.display) << what;
    Elder elder;
    elder.Convert(d, AngleOf(d));
    EXPECT_EQ(elder.visu.GetInt(0), c.display) << what;
  }
}

// The records take the sector computed before: -1 on the first call, the computed one
// on the next, which reuses the first preparation whatever mode was set since.
TEST(AnnMeasureAngle, RecordsCarryTheEarlierSectorAndThePreparationIsKept) {
  AngleCase angle(Line(-10, 0, 10, 0), Line(0, -10, 0, 10), Picks{Pair{5, 0}, Pair{0, -5}});
  QELAnnAngLineLine measure = angle.Make();
  measure.SetAngleMode(QELAnnAngLineLine::AutomaticSector, QELDrwDimAngleSectorAuto);
  QELAnnAssociativity records[2];
  const QELAnnDescription first = measure.Compute(2, records);
  EXPECT_EQ(records[0].AngleSector, -1);
  EXPECT_EQ(records[1].AngleSector, -1);
  EXPECT_EQ(records[0].ElementSelector, 0);
  EXPECT_EQ(records[1].ElementSelector, 1);

  measure.SetAngleMode(QELAnnAngLineLine::FixedSector, QELDrwDimAngleSector2);
  const QELAnnDescription second = measure.Compute(2, records);
  EXPECT_EQ(records[0].AngleSector, 5);
  EXPECT_EQ(records[1].AngleSector, 5);
  EXPECT_EQ(measure.GetComputedSector(), 5);
  EXPECT_TRUE(first == second);
}

TEST(AnnMeasureAngle, RaisesOnOtherKindsAndOnAnArcOfNoLength) {
  const Raised circle = RaisedBy([] {
    AngleCase angle(Line(0, 0, 10, 0), Circle(0, 0, 3));
    angle.Make().Compute(0, nullptr);
  });
  EXPECT_EQ(circle.key, "InvalidEltTypeError");
  EXPECT_EQ(circle.catalog, Catalog);

  // One line alone has no second side to measure to.
  const Raised single = RaisedBy([] {
    const QELAnn2DGeometry line = Line(0, 0, 10, 0);
    QELAnnAngLineLine(1, &line, nullptr, nullptr).Compute(0, nullptr);
  });
  EXPECT_EQ(single.key, "InvalidEltTypeError");

  // Both midpoints on the vertex and no pick: the arc has no radius.
  const Raised flat = RaisedBy([] {
    AngleCase angle(Line(-10, 0, 10, 0), Line(0, -10, 0, 10));
    QELAnnAngLineLine measure = angle.Make();
    measure.SetAngleMode(QELAnnAngLineLine::AutomaticSector, QELDrwDimAngleSectorAuto);
    measure.Compute(0, nullptr);
  });
  EXPECT_EQ(flat.key, "NullValueError");
  EXPECT_EQ(flat.catalog, Catalog);
}

// The radius of the circle about (1, 2), 4 long, in each representation. The direction
// along the elements goes towards the positioning point, else the pick, else to the
// left; it snaps onto the view's axes, to their positive side, when it nearly runs
// along one.
TEST(AnnMeasureRadius, DimensionLineRunsFromTheCentreInTheRepresentationsDirection) {
  struct {
    QELDrwDimRepresentation representation;
    std::optional<Pair> direction, pick, position;
    double ldc2[2];
  } cases[] = {
      {QELDrwDimReprHorizontal, {}, {}, {}, {5, 2}},
      {QELDrwDimReprVertical, {}, {}, {}, {1, 6}},
      {QELDrwDimReprAlong, {}, {}, {}, {5, 2}},
      {QELDrwDimReprAlong, {}, Pair{4, 6}, {}, {3.4, 5.2}},
      {QELDrwDimReprAlong, {}, Pair{4, 6}, Pair{4, -2}, {3.4, -1.2}},
      {QELDrwDimReprAlong, {}, Pair{1, -10}, {}, {1, 6}},
      {QELDrwDimReprDirection, Pair{0, -2}, {}, {}, {1, 6}},
      {QELDrwDimReprDirection, Pair{-3, -4}, {}, {}, {-1.4, -1.2}},
  };
  for (const auto& c : cases) {
    const QELAnn2DGeometry circle = Circle(1, 2, 4);
    const std::optional<Pair> pick = c.pick;
    QELAnnAssociativity stored;
    stored.PointKind = 2;
    QELAnnRadius measure(1, &circle, &pick, &stored);
    measure.SetLineDirection(c.representation, c.direction ? c.direction->data() : nullptr);
    if (c.position) measure.SetPositioningPoint(QELMathPoint2D((*c.position)[0], (*c.position)[1]));
    QELAnnAssociativity out;
    const QELAnnDescription d = measure.Compute(1, &out);
    const std::string what = "ldc2 " + std::to_string(c.ldc2[0]) + " " + std::to_string(c.ldc2[1]);
    EXPECT_EQ(d.GetMode(), QELDrwDimTypeRadius);
    ExpectAt(d.ldc1, 1, 2, what);
    ExpectAt(d.lrc1, 1, 2, what);
    ExpectAt(d.lrc2, 1, 2, what);
    ExpectAt(d.ldc2, c.ldc2[0], c.ldc2[1], what);
    ExpectAt(d.ldr2, c.ldc2[0], c.ldc2[1], what);
    EXPECT_EQ(d.extLine2Display, 1) << what;
    EXPECT_EQ(out.PointKind, 2) << what;
  }
}

// On the quarter arc from (5, 0) to (0, 5) the second extension line goes to the arc end
// nearer the dimension line's end and is suppressed when that end lies on the arc, or
// in true length.
TEST(AnnMeasureRadius, ArcSuppressesTheExtensionLineWhereTheDimensionReachesIt) {
  const double u = 5 / std::sqrt(5.0);
  struct {
    QELDrwDimRepresentation representation;
    Pair direction;
    double ldc2[2], ldr2[2];
    int display;
  } cases[] = {
      {QELDrwDimReprDirection, {1, 2}, {u, 2 * u}, {0, 5}, 2},
      {QELDrwDimReprHorizontal, {}, {5, 0}, {5, 0}, 2},
      {QELDrwDimReprDirection, {-1, -2}, {-u, -2 * u}, {5, 0}, 1},
      {QELDrwDimReprDirection, {-2, -1}, {-2 * u, -u}, {0, 5}, 1},
  };
  for (const auto& c : cases) {
    const QELAnn2DGeometry arc = QuarterArc();
    QELAnnRadius measure(1, &arc, nullptr, nullptr);
    measure.SetLineDirection(c.representation, c.direction.data());
    const QELAnnDescription d = measure.Compute(0, nullptr);
    const std::string what =
        "towards " + std::to_string(c.ldc2[0]) + " " + std::to_string(c.ldc2[1]);
    ExpectAt(d.ldc2, c.ldc2[0], c.ldc2[1], what);
    ExpectAt(d.ldr2, c.ldr2[0], c.ldr2[1], what);
    EXPECT_EQ(d.extLine2Display, c.display) << what;
  }
  // In true length, towards the pick, off the arc.
  const QELAnn2DGeometry arc = QuarterArc();
  const std::optional<Pair> pick = Pair{-1, -2};
  QELAnnRadius measure(1, &arc, &pick, nullptr);
  measure.SetLineDirection(QELDrwDimReprTrueLength, nullptr);
  const QELAnnDescription d = measure.Compute(0, nullptr);
  ExpectAt(d.ldc2, -u, -2 * u, "true length");
  EXPECT_EQ(d.extLine2Display, 2);
}

// A representation along a direction given without one keeps the direction set before.
TEST(AnnMeasureRadius, DirectionIsKeptWhenNoneIsGiven) {
  const QELAnn2DGeometry circle = Circle(1, 2, 4);
  QELAnnRadius measure(1, &circle, nullptr, nullptr);
  const double down[2] = {-3, -4};
  measure.SetLineDirection(QELDrwDimReprDirection, down);
  measure.SetLineDirection(QELDrwDimReprDirection, nullptr);
  ExpectAt(measure.Compute(0, nullptr).ldc2, -1.4, -1.2, "along (-3, -4)");
}

TEST(AnnMeasureRadius, ConvertsToAnElderRadius) {
  const QELAnn2DGeometry circle = Circle(1, 2, 4);
  QELAnnRadius measure(1, &circle, nullptr, nullptr);
  measure.SetLineDirection(QELDrwDimReprVertical, nullptr);
  const QELAnnDescription d = measure.Compute(0, nullptr);
  EXPECT_EQ(measure.GetValue(), 0);
  Elder elder;
  elder.Convert(d, Distance(d.ldc1, d.ldc2));
  EXPECT_EQ(elder.head.GetInt(0), 4);
  EXPECT_EQ(elder.head.GetInt(4), 2);
  EXPECT_EQ(elder.head.GetInt(8), 1) << "sub-form of a radius";
  EXPECT_EQ(elder.val.GetInt(0), 3);
  EXPECT_EQ(elder.val.GetReal(16), 4);
  EXPECT_EQ(elder.geo.GetInt(256), 1) << "one extension line";
  elder.ExpectGeoPoint(0, d.ldc1, "ldc1");
  elder.ExpectGeoPoint(16, d.ldc2, "ldc2");
  elder.ExpectGeoPoint(176, d.lrc2, "lrc2");
}

TEST(AnnMeasureRadius, RaisesOnOtherKindsAndWithoutLength) {
  const Raised line = RaisedBy([] {
    const QELAnn2DGeometry geometry = Line(0, 0, 1, 0);
    QELAnnRadius(1, &geometry, nullptr, nullptr).Compute(0, nullptr);
  });
  EXPECT_EQ(line.key, "InvalidEltTypeError");
  EXPECT_EQ(line.catalog, Catalog);
  const Raised none =
      RaisedBy([] { QELAnnRadius(0, nullptr, nullptr, nullptr).Compute(0, nullptr); });
  EXPECT_EQ(none.key, "InvalidEltTypeError");

  struct {
    double radius;
    int representation;
  } empty[] = {{0, QELDrwDimReprHorizontal}, {4, 0}, {4, 6}};
  for (const auto& c : empty) {
    const Raised raised = RaisedBy([&] {
      const QELAnn2DGeometry circle = Circle(1, 2, c.radius);
      QELAnnRadius measure(1, &circle, nullptr, nullptr);
      measure.SetLineDirection(static_cast<QELDrwDimRepresentation>(c.representation), nullptr);
      measure.Compute(0, nullptr);
    });
    EXPECT_EQ(raised.key, "NullValueError") << c.representation;
    EXPECT_EQ(raised.catalog, "") << c.representation;
  }
}

// Across the circle about (1, 2), 4 long: a closed circle needs no extension line.
TEST(AnnMeasureDiameter, ClosedCircleIsMeasuredAcrossItsCentre) {
  struct {
    QELDrwDimRepresentation representation;
    std::optional<Pair> direction, pick;
    double ldc1[2], ldc2[2];
  } cases[] = {
      {QELDrwDimReprHorizontal, {}, {}, {5, 2}, {-3, 2}},
      {QELDrwDimReprVertical, {}, {}, {1, 6}, {1, -2}},
      {QELDrwDimReprAlong, {}, {}, {-3, 2}, {5, 2}},
      {QELDrwDimReprAlong, {}, Pair{4, 6}, {3.4, 5.2}, {-1.4, -1.2}},
      {QELDrwDimReprDirection, Pair{0, -2}, {}, {1, -2}, {1, 6}},
  };
  for (const auto& c : cases) {
    const QELAnn2DGeometry circle = Circle(1, 2, 4);
    const std::optional<Pair> pick = c.pick;
    QELAnnDiameter measure(1, &circle, &pick, nullptr);
    measure.SetLineDirection(c.representation, c.direction ? c.direction->data() : nullptr);
    const QELAnnDescription d = measure.Compute(0, nullptr);
    const std::string what = "ldc1 " + std::to_string(c.ldc1[0]) + " " + std::to_string(c.ldc1[1]);
    EXPECT_EQ(d.GetMode(), QELDrwDimTypeDiameter);
    ExpectAt(d.ldc1, c.ldc1[0], c.ldc1[1], what);
    ExpectAt(d.ldc2, c.ldc2[0], c.ldc2[1], what);
    ExpectAt(d.ldr1, c.ldc1[0], c.ldc1[1], what);
    ExpectAt(d.ldr2, c.ldc2[0], c.ldc2[1], what);
    ExpectAt(d.lrc1, 1, 2, what);
    ExpectAt(d.lrc2, 1, 2, what);
    EXPECT_EQ(d.extLine1Display, 2) << what;
    EXPECT_EQ(d.extLine2Display, 2) << what;
  }
}

// On the quarter arc from (5, 0) to (0, 5): the first extension line goes to the end
// nearer the first end of the dimension line, the second to the other end; each is
// drawn only where its end is off the arc, none in true length.
TEST(AnnMeasureDiameter, ArcTakesItsEndsForTheExtensionLines) {
  const double u = 5 / std::sqrt(5.0);
  struct {
    QELDrwDimRepresentation representation;
    Pair direction;
    double ldc1[2], ldr1[2], ldr2[2];
    int display1, display2;
  } cases[] = {
      {QELDrwDimReprHorizontal, {}, {5, 0}, {5, 0}, {0, 5}, 2, 1},
      {QELDrwDimReprVertical, {}, {0, 5}, {0, 5}, {5, 0}, 2, 1},
      {QELDrwDimReprDirection, {2, 1}, {2 * u, u}, {5, 0}, {0, 5}, 2, 1},
      {QELDrwDimReprDirection, {-1, -2}, {-u, -2 * u}, {5, 0}, {0, 5}, 1, 2},
      {QELDrwDimReprTrueLength, {}, {-5, 0}, {0, 5}, {5, 0}, 2, 2},
  };
  for (const auto& c : cases) {
    const QELAnn2DGeometry arc = QuarterArc();
    QELAnnDiameter measure(1, &arc, nullptr, nullptr);
    measure.SetLineDirection(c.representation, c.direction.data());
    const QELAnnDescription d = measure.Compute(0, nullptr);
    const std::string what = "ldc1 " + std::to_string(c.ldc1[0]) + " " + std::to_string(c.ldc1[1]);
    ExpectAt(d.ldc1, c.ldc1[0], c.ldc1[1], what);
    ExpectAt(d.ldc2, -c.ldc1[0], -c.ldc1[1], what);
    ExpectAt(d.ldr1, c.ldr1[0], c.ldr1[1], what);
    ExpectAt(d.ldr2, c.ldr2[0], c.ldr2[1], what);
    EXPECT_EQ(d.extLine1Display, c.display1) << what;
    EXPECT_EQ(d.extLine2Display, c.display2) << what;
  }
}

TEST(AnnMeasureDiameter, ConvertsToAnElderDiameter) {
  const QELAnn2DGeometry arc = QuarterArc();
  QELAnnDiameter measure(1, &arc, nullptr, nullptr);
  measure.SetLineDirection(QELDrwDimReprHorizontal, nullptr);
  const QELAnnDescription d = measure.Compute(0, nullptr);
  Elder elder;
  elder.Convert(d, Distance(d.ldc1, d.ldc2));
  EXPECT_EQ(elder.head.GetInt(0), 5);
  EXPECT_EQ(elder.head.GetInt(4), 2);
  EXPECT_EQ(elder.val.GetReal(16), 10);
  EXPECT_EQ(elder.geo.GetInt(256), 2);
  elder.ExpectGeoPoint(0, d.ldc1, "ldc1");
  elder.ExpectGeoPoint(16, d.ldc2, "ldc2");
  elder.ExpectGeoPoint(64, d.ldr1, "ldr1");
  elder.ExpectGeoPoint(80, d.ldr2, "ldr2");
  EXPECT_EQ(elder.visu.GetInt(0), 2);
  EXPECT_EQ(elder.visu.GetInt(4), 1);
}

TEST(AnnMeasureDiameter, RaisesOnOtherKindsRepresentationsAndWithoutLength) {
  const Raised line = RaisedBy([] {
    const QELAnn2DGeometry geometry = Line(0, 0, 1, 0);
    QELAnnDiameter(1, &geometry, nullptr, nullptr).Compute(0, nullptr);
  });
  EXPECT_EQ(line.key, "InvalidEltTypeError");
  EXPECT_EQ(line.catalog, Catalog);

  const Raised representation = RaisedBy([] {
    const QELAnn2DGeometry circle = Circle(1, 2, 4);
    QELAnnDiameter measure(1, &circle, nullptr, nullptr);
    measure.SetLineDirection(static_cast<QELDrwDimRepresentation>(0), nullptr);
    measure.Compute(0, nullptr);
  });
  EXPECT_EQ(representation.key, "InvalidEnumValueError");
  EXPECT_EQ(representation.catalog, Catalog);

  // A pick on the centre gives no direction.
  const Raised centre = RaisedBy([] {
    const QELAnn2DGeometry circle = Circle(1, 2, 4);
    const std::optional<Pair> pick = Pair{1, 2};
    QELAnnDiameter(1, &circle, &pick, nullptr).Compute(0, nullptr);
  });
  EXPECT_EQ(centre.key, "NullValueError");
  EXPECT_EQ(centre.catalog, "");
}

// From (0, 0) to another point: the extension lines run along N, the dimension line
// through the positioning point, else 5 along N from the first point. Outside the
// representations 1 to 4 there is no N and the dimension line joins the points.
TEST(AnnMeasureCurvature, DistanceBetweenTwoPointsAlongTheRepresentation) {
  struct {
    QELDrwDimRepresentation representation;
    double second[2];
    std::optional<Pair> direction, position;
    double ldc1[2], ldc2[2];
  } cases[] = {
      {QELDrwDimReprHorizontal, {8, 6}, {}, {}, {0, 5}, {8, 5}},
      {QELDrwDimReprVertical, {8, 6}, {}, {}, {5, 0}, {5, 6}},
      {QELDrwDimReprAlong, {8, 6}, {}, {}, {-3, 4}, {5, 10}},
      {QELDrwDimReprAlong, {0, 10}, {}, {}, {5, 0}, {5, 10}},  // vertical pair: N = (1, 0)
      {QELDrwDimReprDirection, {8, 6}, Pair{-1, 1}, Pair{0, 10}, {5, 5}, {6, 4}},
      {QELDrwDimReprTrueLength, {8, 6}, {}, {}, {0, 0}, {8, 6}},
  };
  for (const auto& c : cases) {
    const QELAnn2DGeometry points[2] = {Point(0, 0), Point(c.second[0], c.second[1])};
    QELAnnAssociativity stored[2];
    stored[0].Extremity = 0;
    stored[1].Extremity = 1;
    QELAnnCurvature measure(2, points, nullptr, stored);
    measure.SetLineDirection(c.representation, c.direction ? c.direction->data() : nullptr);
    if (c.position) measure.SetPositioningPoint(QELMathPoint2D((*c.position)[0], (*c.position)[1]));
    QELAnnAssociativity out[2];
    const QELAnnDescription d = measure.Compute(2, out);
    const std::string what = "representation " + std::to_string(c.representation) + " to " +
                             std::to_string(c.second[0]) + " " + std::to_string(c.second[1]);
    EXPECT_EQ(d.GetMode(), QELDrwDimTypeDistance);
    ExpectAt(d.ldr1, 0, 0, what);
    ExpectAt(d.ldr2, c.second[0], c.second[1], what);
    ExpectAt(d.ldc1, c.ldc1[0], c.ldc1[1], what);
    ExpectAt(d.ldc2, c.ldc2[0], c.ldc2[1], what);
    EXPECT_EQ(out[0].Extremity, 0) << what;
    EXPECT_EQ(out[1].Extremity, 1) << what;
  }
}

TEST(AnnMeasureCurvature, ConvertsToAnElderDistance) {
  const QELAnn2DGeometry points[2] = {Point(0, 0), Point(0, 10)};
  QELAnnCurvature measure(2, points, nullptr, nullptr);
  const QELAnnDescription d = measure.Compute(0, nullptr);
  Elder elder;
  elder.Convert(d, Distance(d.ldc1, d.ldc2));
  EXPECT_EQ(elder.head.GetInt(0), 1);
  EXPECT_EQ(elder.head.GetInt(4), 1);
  EXPECT_EQ(elder.val.GetReal(16), 10);
  elder.ExpectGeoPoint(64, d.ldr1, "ldr1");
  elder.ExpectGeoPoint(80, d.ldr2, "ldr2");
}

TEST(AnnMeasureCurvature, RaisesOnOtherKindsAndOnOnePoint) {
  const Raised circle = RaisedBy([] {
    const QELAnn2DGeometry geometries[2] = {Point(0, 0), Circle(0, 0, 1)};
    QELAnnCurvature(2, geometries, nullptr, nullptr).Compute(0, nullptr);
  });
  EXPECT_EQ(circle.key, "InvalidEltTypeError");
  EXPECT_EQ(circle.catalog, Catalog);
  const Raised single = RaisedBy([] {
    const QELAnn2DGeometry point = Point(0, 0);
    QELAnnCurvature(1, &point, nullptr, nullptr).Compute(0, nullptr);
  });
  EXPECT_EQ(single.key, "InvalidEltTypeError");
  const Raised same = RaisedBy([] {
    const QELAnn2DGeometry points[2] = {Point(3, 4), Point(3, 4)};
    QELAnnCurvature(2, points, nullptr, nullptr).Compute(0, nullptr);
  });
  EXPECT_EQ(same.key, "NullValueError");
  EXPECT_EQ(same.catalog, "");
}

// A measure keeps copies of what it was given; an index outside them reads nothing.
TEST(AnnMeasure, GeometriesAreReadByIndexWithinTheirCount) {
  const QELAnn2DGeometry points[2] = {Point(1, 2), Point(3, 4)};
  QELAnnCurvature measure(2, points, nullptr, nullptr);
  for (int i : {-1, 2}) {
    QELAnn2DGeometry untouched = Circle(0, 0, 1);
    measure.GetGeometry(i, untouched);
    QELAnn2DType kind = QELAnn2DNone;
    untouched.GetGeometryType(kind);
    EXPECT_EQ(kind, QELAnn2DCircle) << i;
  }
  QELAnn2DGeometry second;
  measure.GetGeometry(1, second);
  double point[2] = {};
  ASSERT_EQ(second.GetCarPoint(static_cast<const double*>(nullptr), point), S_OK);
  ExpectAt(point, 3, 4, "second point");
}
