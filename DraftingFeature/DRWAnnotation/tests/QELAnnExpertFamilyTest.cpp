// The dimension experts of each family: which type each one makes, what it refuses,
// and angles, radii, diameters and chamfers measured on segments of a view and on
// bodies made in code.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "QELAnnCircle2D.h"
#include "QELAnnEllipse2D.h"
#include "QELAnnExpDimCylinder.h"
#include "QELAnnExpert.h"
#include "QELAnnLine2D.h"
#include "QELAnnPoint2D.h"
#include "QELAnnSelection.h"
#include "QELCell.h"
#include "QELEnv.h"
#include "QELException.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELMathBox.h"
#include "QELMathTransformation.h"
#include "QELSurface.h"

namespace {

const QELMathDirection X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
// π for the angle checks and the full sweep of the circle.
constexpr double pi = std::numbers::pi;

// Looking along +y: x to the right, z up.
QELMathPlane Front() { return QELMathPlane(QELMathPoint(), X, Z); }
// Looking down z.
QELMathPlane Top() { return QELMathPlane(QELMathPoint(), X, Y); }

// The message key of the drafting error the call raises; empty when it raises none.
std::string RaisedKey(const std::function<void()>& call) {
  // Only QELException is caught; any other exception leaves the test. A null message id is mapped
  // to "(no key)", so it cannot pass for the empty result that means nothing was raised.
  try {
    call();
  } catch (const QELException& e) {
    EXPECT_TRUE(e.Error()->IsAKindOf("QELDrwError"));
    const char* key = e.Error()->GetMessageId();
    return key ? key : "(no key)";
  }
  return "";
}

std::unique_ptr<QELAnnSelection> Picked(const QELAnn2DGeometry& geometry,
                                        std::optional<QELMathPoint2D> pick = {}) {
  // Without a pick the selection gets a null point; every selection made here is in the top view.
  return std::make_unique<QELAnnSelection>(Top(), geometry, pick ? &*pick : nullptr,
                                           QELAnnInfoAuto);
}

std::unique_ptr<QELAnnSelection> Segment(double x0, double y0, double x1, double y1) {
  // A straight segment from (x0, y0) to (x1, y1) in the top view, not picked.
  return Picked(QELAnn2DGeometry(QELAnnLine2D(QELAnnPoint2D(x0, y0), QELAnnPoint2D(x1, y1))));
}

// A whole circle of radius 5 about (1, 2).
std::unique_ptr<QELAnnSelection> Circle() {
  // The vector (5, 0) sets the radius to 5 and the start of the arc; the pick (6, 2) is the
  // circle's point at angle 0.
  return Picked(
      QELAnn2DGeometry(QELAnnCircle2D(QELAnnPoint2D(1, 2), QELMathVector2D(5, 0), 2 * pi)),
      QELMathPoint2D(6, 2));
}

// Sets an environment switch for one test and puts the previous state back.
class EnvSwitch {
 public:
  explicit EnvSwitch(const char* name, const char* value = "1") : _name(name) {
    // getenv's buffer may change once the variable is set again, so the old value is copied into a
    // string first.
    if (const char* old = std::getenv(name)) _old = old;
    QELSetEnvValue(name, value);
  }
  // When the switch had no value before, null is passed back rather than an empty string.
  ~EnvSwitch() { QELSetEnvValue(_name.c_str(), _old ? _old->c_str() : nullptr); }

 private:
  std::string _name;
  std::optional<std::string> _old;
};

class AnnExpertFamily : public ::testing::Test {
 protected:
  // A cell with the point where it was picked, in the view's 2D coordinates.
  struct Pick {
    QELCell_var cell;
    double u, v;  // in the view
  };

  // Bodies built in a test come from this factory and are released with it.
  ~AnnExpertFamily() override { factory->Release(); }

  // Placed 10 outside the first element.
  static std::unique_ptr<QELAnnExpert> Make(QELDrwDimType type, const QELMathPlane& view,
                                            std::vector<QELAnnAnnotable*> annotables,
                                            QELDimPositioningMode mode = QELDimPositioningFirst) {
    int count = static_cast<int>(annotables.size());
    // Every expert made this way is placed 10 outside; the mode defaults to positioning on the
    // first element.
    return std::unique_ptr<QELAnnExpert>(QELAnnExpert::Create(
        type, view, count, annotables.data(), 10.0, QELDimPositioningOutside, mode));
  }
  static QELAnnDescription DescriptionOf(const QELAnnExpert& expert) {
    QELAnnDescription description;
    expert.GetDescription(description);
    return description;
  }
  // The description of the run on picks of cells, which must succeed.
  QELAnnDescription Measure(QELDrwDimType type, const QELMathPlane& view,
                            const std::vector<Pick>& picks) {
    // `kept` owns the selections that `annotables` only points to; it is declared before `expert`,
    // so it is destroyed after it.
    std::vector<std::unique_ptr<QELAnnSelection>> kept;
    std::vector<QELAnnAnnotable*> annotables;
    for (const Pick& pick : picks) {
      EXPECT_TRUE(pick.cell);
      const QELMathPoint2D at(pick.u, pick.v);
      kept.push_back(std::make_unique<QELAnnSelection>(view, QELBaseUnknown_var(pick.cell), &at,
                                                       QELAnnInfoAuto));
      annotables.push_back(kept.back().get());
    }
    auto expert = Make(type, view, annotables);
    // Run returns 1 when the dimension was computed; the name of the type labels the failure.
    EXPECT_EQ(expert->Run(), 1) << QELDrwDimTypeName(type);
    return DescriptionOf(*expert);
  }

  // The first cell of the dimension whose geometry and bounding box the predicate accepts.
  template <class Accept>
  static QELCell_var CellWhere(QELBody* body, int dimension, Accept accept) {
    std::vector<QELCell*> cells;
    if (body) body->GetAllCells(cells, dimension);
    for (QELCell* cell : cells) {
      QELMathBox box;
      // Cells whose bounding box cannot be computed are skipped.
      if (SUCCEEDED(cell->GetBoundingBox(box)) && accept(cell, box.GetLow(), box.GetHigh()))
        return QELCell_var(cell);
    }
    return QELCell_var();
  }
  static QELCell_var FaceOn(QELBody* body, const char* surface) {
    return CellWhere(body, 2, [surface](QELCell* cell, const QELMathPoint&, const QELMathPoint&) {
      // Uses IsAKindOf, so a subclass of the named surface also matches.
      return cell->GetGeometry()->IsAKindOf(surface);
    });
  }
  // The straight edge from low to high.
  static QELCell_var EdgeFrom(QELBody* body, const QELMathPoint& from, const QELMathPoint& to) {
    return CellWhere(body, 1, [&](QELCell*, const QELMathPoint& low, const QELMathPoint& high) {
      // Matches the box corners, so `from` must be the low corner: the chamfer edge from (40, 26)
      // to (32, 30) is found as (32, 26, 10) to (40, 30, 10).
      return low.DistanceTo(from) < 1e-6 && high.DistanceTo(to) < 1e-6;
    });
  }
  // Radius 15, height 50, along z from the origin.
  QELCell_var CylinderFace() {
    return FaceOn(factory->CreateCylinderBody(QELMathPlane(QELMathPoint(), X, Y), 15, 50),
                  "QELCylinder");
  }
  // A plate 40 x 30, 10 thick, whose corner (40, 30) is chamfered from (40, 26) to
  // (32, 30).
  QELBody* ChamferedPlate() {
    QELPlane* plane = factory->CreatePlane(Top());
    // Going round the points, (40, 26) to (32, 30) is the chamfer: 4 off the side at x = 40 and 8
    // off the top at y = 30.
    const QELMathPoint2D p[] = {{0, 0}, {40, 0}, {40, 26}, {32, 30}, {0, 30}};
    std::vector<QELGeometry*> profile;
    for (int i = 0; i < 5; ++i)
      profile.push_back(factory->CreatePLine(p[i], p[(i + 1) % 5], plane));
    QELDynCreatePrism prism(factory, Z, profile, plane, nullptr);
    // Extrudes the profile 10 along z, so the edges on the top face lie at z = 10.
    prism.SetLimit(1, 10.0);
    prism.Run();
    return prism.GetResult();
  }

  QELGeoFactory* factory = VexoCreateRootContainer();
};

// An expert whose representation is forced past what SetLineDirection lets through.
class ForcedDiameterCylinder : public QELAnnExpDimDiameterCylinder {
 public:
  using QELAnnExpDimDiameterCylinder::QELAnnExpDimDiameterCylinder;
  void Force(int representation) {
    // Writes the protected representation directly, so a value SetLineDirection would refuse can
    // reach Run.
    lineRepresentation = static_cast<QELDrwDimRepresentation>(representation);
  }
};

}  // namespace

TEST_F(AnnExpertFamily, EachTypeGetsTheExpertOfItsFamily) {
  // The single annotable only has to exist: these checks come before any Run.
  auto segment = Segment(0, 0, 0, 30);
  for (QELDrwDimType type :
       {QELDrwDimTypeAngle, QELDrwDimTypeRadius, QELDrwDimTypeRadiusTangent,
        QELDrwDimTypeRadiusCylinder, QELDrwDimTypeRadiusEdge, QELDrwDimTypeDiameter,
        QELDrwDimTypeDiameterTangent, QELDrwDimTypeDiameterCylinder, QELDrwDimTypeDiameterEdge,
        QELDrwDimTypeChamfer}) {
    auto expert = Make(type, Top(), {segment.get()});
    // The description names the type the expert was made for even before Run.
    EXPECT_EQ(DescriptionOf(*expert).GetMode(), type) << QELDrwDimTypeName(type);
    // Only the chamfer expert takes chamfer options.
    const bool chamfer = type == QELDrwDimTypeChamfer;
    // The same two calls fail on every other family.
    EXPECT_EQ(SUCCEEDED(expert->SetChamferRepType(QELDrwDimChfRepCorner)), chamfer);
    EXPECT_EQ(SUCCEEDED(expert->SetReference(2)), chamfer);
  }
}

TEST_F(AnnExpertFamily, ChamferOptionsAreKeptAndAnUnknownReferenceRefused) {
  auto segment = Segment(0, 0, 0, 30);
  auto expert = Make(QELDrwDimTypeChamfer, Top(), {segment.get()});
  QELDrwDimChfRepType representation = QELDrwDimChfRepCorner;
  EXPECT_EQ(expert->GetChamferRepType(representation), S_OK);
  // A new chamfer expert starts with the length representation.
  EXPECT_EQ(representation, QELDrwDimChfRepLength);
  EXPECT_EQ(expert->SetChamferRepType(QELDrwDimChfRepCorner), S_OK);
  // After switching to the corner representation the description reports sub-form 2.
  EXPECT_EQ(DescriptionOf(*expert).subForm, 2);
  int side = 0;
  EXPECT_EQ(expert->GetReference(nullptr), E_FAIL);
  EXPECT_EQ(expert->SetReference(2), S_OK);
  // Reference 0 is refused and the reference set before, 2, is kept.
  EXPECT_EQ(expert->SetReference(0), E_FAIL);
  EXPECT_EQ(expert->GetReference(&side), S_OK);
  EXPECT_EQ(side, 2);
  double value = 7;
  QELDimPositioningDomain domain = QELDimPositioningInside;
  // Positioning data is neither given nor written: it returns 0 and the caller's value of 7 stays.
  EXPECT_EQ(expert->GetPositioningData(value, domain), 0);
  EXPECT_EQ(value, 7);
}

TEST_F(AnnExpertFamily, RadiusOfAnEllipseIsRefusedAndOfASegmentGivesNothing) {
  auto ellipse =
      Picked(QELAnn2DGeometry(QELAnnEllipse2D(QELAnnPoint2D(0, 0), 8, 4, QELMathDirection2D(1, 0))),
             QELMathPoint2D(8, 0));
  auto onEllipse = Make(QELDrwDimTypeRadius, Top(), {ellipse.get()});
  // An ellipse is not refused quietly: the run raises the drafting error for an element of the
  // wrong type.
  EXPECT_EQ(RaisedKey([&] { onEllipse->Run(); }), "InvalidEltTypeError");

  // No description: the dimension line has no length and the run is refused.
  auto segment = Segment(0, 0, 0, 30);
  auto onSegment = Make(QELDrwDimTypeRadius, Top(), {segment.get()});
  EXPECT_EQ(onSegment->Run(), 0);
  const QELAnnDescription description = DescriptionOf(*onSegment);
  EXPECT_EQ(description.GetMode(), QELDrwDimTypeRadius);
  // The refused run still leaves a description of its own type, with value 0.
  EXPECT_EQ(description.value, 0.0);

  auto circle = Circle();
  EXPECT_EQ(Make(QELDrwDimTypeDiameter, Top(), {segment.get()})->Run(), 0);
  // A radius takes one element; the same circle picked twice is refused.
  EXPECT_EQ(Make(QELDrwDimTypeRadius, Top(), {circle.get(), circle.get()})->Run(), 0);
}

TEST_F(AnnExpertFamily, TangentDimensionsSpanTheCircleAcrossTheirExtensionLines) {
  auto circle = Circle();
  struct Case {
    QELDrwDimType type;
    QELDrwDimRepresentation representation;
    double value;
    double ldr1[2], ldr2[2];
  };
  // The circle about (1, 2) with radius 5 spans x from -4 to 6 across its horizontal diameter and
  // y from -3 to 7 across its vertical one; the radius runs from the centre to the pick (6, 2).
  const Case cases[] = {
      {QELDrwDimTypeDiameterTangent, QELDrwDimReprHorizontal, 10, {-4, 2}, {6, 2}},
      {QELDrwDimTypeDiameterTangent, QELDrwDimReprVertical, 10, {1, -3}, {1, 7}},
      {QELDrwDimTypeRadiusTangent, QELDrwDimReprAlong, 5, {1, 2}, {6, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QELDrwDimTypeName(c.type));
    auto expert = Make(c.type, Top(), {circle.get()});
    ASSERT_EQ(expert->SetLineDirection(c.representation), S_OK);
    ASSERT_EQ(expert->Run(), 1);
    const QELAnnDescription description = DescriptionOf(*expert);
    EXPECT_NEAR(description.value, c.value, 1e-9);
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(description.ldr1[k], c.ldr1[k], 1e-9);
      EXPECT_NEAR(description.ldr2[k], c.ldr2[k], 1e-9);
    }
  }
  // A true length has no tangents to measure between.
  auto segment = Segment(0, 0, 0, 30);
  EXPECT_EQ(Make(QELDrwDimTypeDiameterTangent, Top(), {segment.get()})->Run(), 0);
}

TEST_F(AnnExpertFamily, EdgeDimensionsReadTheSegmentAsADiameter) {
  auto segment = Segment(0, 0, 0, 30);
  const QELMathPoint2D beside(20, 10);
  int count = 1;
  QELAnnAnnotable* one[] = {segment.get()};
  // This overload places the dimension at a point instead of an offset.
  std::unique_ptr<QELAnnExpert> diameter(QELAnnExpert::Create(
      QELDrwDimTypeDiameterEdge, Top(), count, one, &beside, QELDimPositioningFirst));
  ASSERT_EQ(diameter->Run(), 1);
  QELAnnDescription description = DescriptionOf(*diameter);
  // The segment of length 30 is taken as the diameter; the line is placed at x = 20 and reaches
  // the segment's far end at y = 30.
  EXPECT_NEAR(description.value, 30, 1e-9);
  EXPECT_NEAR(description.ldc1[0], 20, 1e-9);
  EXPECT_NEAR(description.ldc2[1], 30, 1e-9);

  auto radius = Make(QELDrwDimTypeRadiusEdge, Top(), {segment.get()});
  ASSERT_EQ(radius->Run(), 1);
  // The radius of that reading is half of 30.
  EXPECT_NEAR(DescriptionOf(*radius).value, 15, 1e-9);

  auto inTrueLength = Make(QELDrwDimTypeDiameterEdge, Top(), {segment.get()});
  EXPECT_EQ(inTrueLength->SetLineDirection(QELDrwDimReprTrueLength), E_FAIL);
  // After the true-length representation is refused, the run fails too.
  EXPECT_EQ(inTrueLength->Run(), 0);
  // Neither the second positioning mode nor two elements are accepted for an edge diameter.
  EXPECT_EQ(Make(QELDrwDimTypeDiameterEdge, Top(), {segment.get()}, QELDimPositioningSecond)->Run(),
            0);
  EXPECT_EQ(Make(QELDrwDimTypeDiameterEdge, Top(), {segment.get(), segment.get()})->Run(), 0);
}

TEST_F(AnnExpertFamily, CylinderExpertsMeasureBetweenTwoParallelSegments) {
  // Two parallel segments 30 apart in x, both from y = 0 to 10.
  auto left = Segment(0, 0, 0, 10), right = Segment(30, 0, 30, 10);
  auto diameter = Make(QELDrwDimTypeDiameterCylinder, Top(), {left.get(), right.get()});
  ASSERT_EQ(diameter->Run(), 1);
  QELAnnDescription description = DescriptionOf(*diameter);
  EXPECT_NEAR(description.value, 30, 1e-9);
  EXPECT_NEAR(description.ldc1[1], 20, 1e-9);  // 10 beyond the segments' ends
  // With the default offset the first extension line is shown with value 1; placed between the
  // ends below, the second shows 2.
  EXPECT_EQ(description.extLine1Display, 1);

  // Placed between the segments' ends, the extension lines would run along them.
  const QELMathPoint2D between(15, 5);
  int count = 2;
  QELAnnAnnotable* both[] = {left.get(), right.get()};
  std::unique_ptr<QELAnnExpert> radius(QELAnnExpert::Create(
      QELDrwDimTypeRadiusCylinder, Top(), count, both, &between, QELDimPositioningFirst));
  ASSERT_EQ(radius->Run(), 1);
  description = DescriptionOf(*radius);
  // The radius is half the 30 between the segments, measured from the axis midway at x = 15 and
  // placed at the pick's height, y = 5.
  EXPECT_NEAR(description.value, 15, 1e-9);
  EXPECT_NEAR(description.ldr1[0], 15, 1e-9);  // the axis
  EXPECT_NEAR(description.ldc1[1], 5, 1e-9);
  EXPECT_EQ(description.extLine2Display, 2);

  auto across = Segment(30, 0, 40, 10);
  // A segment at 45° is not parallel to the left one, so there is no cylinder to measure.
  EXPECT_EQ(Make(QELDrwDimTypeDiameterCylinder, Top(), {left.get(), across.get()})->Run(), 0);
}

TEST_F(AnnExpertFamily, CylinderExpertsRaiseOnModesAndRepresentationsTheyDoNotKnow) {
  auto left = Segment(0, 0, 0, 10), right = Segment(30, 0, 30, 10);
  struct Case {
    QELDimPositioningMode mode;
    int representation;
    const char* key;
  };
  // Both positioning sides raise "not yet implemented"; mode 7 and representations 0 and 6 are out
  // of their enums.
  const Case cases[] = {
      {QELDimPositioningBoth, QELDrwDimReprAlong, "NotYetImplemented"},
      {static_cast<QELDimPositioningMode>(7), QELDrwDimReprAlong, "InvalidEnumValueError"},
      {QELDimPositioningFirst, 0, "InvalidEnumValueError"},
      {QELDimPositioningFirst, 6, "InvalidEnumValueError"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.representation);
    int count = 2;
    QELAnnAnnotable* both[] = {left.get(), right.get()};
    // Built directly instead of through Create, so that Force can be called before Run.
    ForcedDiameterCylinder expert(Top(), count, both, 10.0, QELDimPositioningOutside, c.mode);
    expert.Force(c.representation);
    EXPECT_EQ(RaisedKey([&] { expert.Run(); }), c.key);
  }
}

TEST_F(AnnExpertFamily, CylinderSeenSideOnShowsItsDiameterAndRadius) {
  const QELCell_var face = CylinderFace();
  ASSERT_TRUE(face);
  QELAnnDescription description =
      Measure(QELDrwDimTypeDiameterCylinder, Front(), {{face, -14, 30}});
  EXPECT_NEAR(description.value, 30, 1e-9);
  // Taken as an absolute value: the test does not fix which silhouette the line starts from.
  EXPECT_NEAR(std::abs(description.ldc1[0]), 15, 1e-9);
  EXPECT_NEAR(description.ldc1[1], 60, 1e-9);  // 10 above the silhouettes' upper ends
  EXPECT_NEAR(description.ldr2[1], 50, 1e-9);

  description = Measure(QELDrwDimTypeRadiusCylinder, Front(), {{face, -14, 30}});
  EXPECT_NEAR(description.value, 15, 1e-9);
  EXPECT_NEAR(description.ldr1[0], 0, 1e-9);  // from the axis

  // Seen end-on there are no silhouettes.
  QELAnnSelection endOn(Top(), QELBaseUnknown_var(face), nullptr, QELAnnInfoAuto);
  // Without silhouettes there are no two lines to span, so the run fails.
  EXPECT_EQ(Make(QELDrwDimTypeDiameterCylinder, Top(), {&endOn})->Run(), 0);
}

TEST_F(AnnExpertFamily, CylinderSeenEndOnShowsItsCircle) {
  const QELCell_var face = CylinderFace();
  ASSERT_TRUE(face);
  // 15/√2 ≈ 10.61 in both u and v puts the pick on the circle of radius 15 at 45°.
  const double at = 15 / std::sqrt(2.0);
  QELAnnDescription description = Measure(QELDrwDimTypeRadius, Top(), {{face, at, at}});
  EXPECT_NEAR(description.value, 15, 1e-9);
  EXPECT_NEAR(description.ldc2[0], at, 1e-9);  // towards the pick
  description = Measure(QELDrwDimTypeDiameter, Top(), {{face, at, at}});
  EXPECT_NEAR(description.value, 30, 1e-9);
}

TEST_F(AnnExpertFamily, AngleBetweenTwoEdgesOfABox) {
  // Both edges lie on the top face at z = 40 and start at the origin's corner; the picks (50, 0)
  // and (0, 30) are their middles in the top view.
  QELBody* box = factory->CreateBox(QELMathPoint(0, 0, 0), 100, 60, 40);
  const QELCell_var alongX = EdgeFrom(box, QELMathPoint(0, 0, 40), QELMathPoint(100, 0, 40));
  const QELCell_var alongY = EdgeFrom(box, QELMathPoint(0, 0, 40), QELMathPoint(0, 60, 40));
  ASSERT_TRUE(alongX && alongY);
  const QELAnnDescription description =
      Measure(QELDrwDimTypeAngle, Top(), {{alongX, 50, 0}, {alongY, 0, 30}});
  EXPECT_NEAR(description.value, pi / 2, 1e-9);
  EXPECT_NEAR(description.ldcc[0], 0, 1e-9);
  // The angle's centre is their shared corner, (0, 0) in the view.
  EXPECT_NEAR(description.ldcc[1], 0, 1e-9);
}

TEST_F(AnnExpertFamily, AngleSectorIsRequestedAndReported) {
  auto horizontal = Segment(0, 0, 10, 0), vertical = Segment(0, 0, 0, 10);
  auto expert = Make(QELDrwDimTypeAngle, Top(), {horizontal.get(), vertical.get()});
  // Before it is set the requested sector is auto; once set to 2 it is reported the same before
  // and after the run.
  EXPECT_EQ(expert->GetComputedAngleSector(), QELDrwDimAngleSectorAuto);
  expert->SetAngleCreationMode(static_cast<QELDrwDimAngleSector>(2));
  EXPECT_EQ(expert->GetComputedAngleSector(), 2);
  ASSERT_EQ(expert->Run(), 1);
  EXPECT_EQ(expert->GetComputedAngleSector(), 2);
  EXPECT_NEAR(DescriptionOf(*expert).value, pi / 2, 1e-9);
  // A point has no direction to measure from.
  auto point = Picked(QELAnn2DGeometry(QELAnnPoint2D(3, 3)));
  EXPECT_EQ(Make(QELDrwDimTypeAngle, Top(), {horizontal.get(), point.get()})->Run(), 0);
}

TEST_F(AnnExpertFamily, AngleOfOneFaceIsThatOfAConeSeenSideOn) {
  const QELCell_var cylinder = CylinderFace();
  ASSERT_TRUE(cylinder);
  QELAnnSelection onCylinder(Front(), QELBaseUnknown_var(cylinder), nullptr, QELAnnInfoAuto);
  // A cylinder's silhouettes are parallel, so a single cylinder face gives no angle.
  EXPECT_EQ(Make(QELDrwDimTypeAngle, Front(), {&onCylinder})->Run(), 0);

  // Radius 20 at the base, 10 at height 30: the silhouettes open by twice atan(1/3).
  const QELCell_var cone =
      FaceOn(factory->CreateConeBody(QELMathPlane(QELMathPoint(), X, Y), 20, 10, 30), "QELCone");
  ASSERT_TRUE(cone);
  const QELAnnDescription description = Measure(QELDrwDimTypeAngle, Front(), {{cone, -15, 15}});
  EXPECT_NEAR(description.value, 2 * std::atan(1.0 / 3.0), 1e-9);
  EXPECT_NEAR(description.ldcc[0], 0, 1e-9);  // the apex, on the axis
  // The radius drops by 10 over 30 of height, so it reaches 0 at height 60: that is the apex.
  EXPECT_NEAR(description.ldcc[1], 60, 1e-9);
}

// The part is turned in its product so that the view from above shows the cone
// side-on, though its own axis runs along the view's direction.
TEST_F(AnnExpertFamily, ConeOfAPlacedPartIsSeenInThePartsFrame) {
  const QELCell_var cone =
      FaceOn(factory->CreateConeBody(QELMathPlane(QELMathPoint(), X, Y), 20, 10, 30), "QELCone");
  ASSERT_TRUE(cone);
  const QELMathPoint2D pick(-15, -15);
  QELAnnSelection placed(Top(), QELBaseUnknown_var(cone), &pick, QELAnnInfoAuto);
  // A quarter turn about x sends the cone's axis z to -y, so the top view sees it side-on and the
  // apex (0, 0, 60) lands at v = -60.
  placed.SetAssemblyTransfo(QELMathTransformation::Rotation(QELMathPoint(), X, pi / 2));
  auto expert = Make(QELDrwDimTypeAngle, Top(), {&placed});
  ASSERT_EQ(expert->Run(), 1);
  const QELAnnDescription description = DescriptionOf(*expert);
  EXPECT_NEAR(description.value, 2 * std::atan(1.0 / 3.0), 1e-9);
  EXPECT_NEAR(description.ldcc[1], -60, 1e-9);
}

TEST_F(AnnExpertFamily, ChamferIsMeasuredOnlyWithItsSwitch) {
  auto chamfer = Segment(40, 26, 32, 30), side = Segment(40, 0, 40, 26);
  // Cleared first, so the refusal does not hang on how the test process was started; the switch
  // below then finds no old value and sets none back.
  unsetenv("DRW4_CHAM");
  EXPECT_EQ(Make(QELDrwDimTypeChamfer, Top(), {chamfer.get(), side.get()})->Run(), 0);
  EnvSwitch on("DRW4_CHAM");
  EXPECT_EQ(Make(QELDrwDimTypeChamfer, Top(), {chamfer.get(), side.get()})->Run(), 1);
  auto apart = Segment(40, 0, 40, 25);
  // A side ending at y = 25 misses the chamfer's end (40, 26), so the two do not meet and the run
  // fails.
  EXPECT_EQ(Make(QELDrwDimTypeChamfer, Top(), {chamfer.get(), apart.get()})->Run(), 0);
  // A chamfer alone, without a neighbour, is refused.
  EXPECT_EQ(Make(QELDrwDimTypeChamfer, Top(), {chamfer.get()})->Run(), 0);
}

TEST_F(AnnExpertFamily, ChamferedCornerOfAPlateGivesItsLegs) {
  EnvSwitch on("DRW4_CHAM");
  QELBody* plate = ChamferedPlate();
  ASSERT_TRUE(plate);
  // Picks are at the edges' middles: the chamfer's (36, 28), the side's (40, 13) and the top's
  // (16, 30).
  const Pick chamfer{EdgeFrom(plate, QELMathPoint(32, 26, 10), QELMathPoint(40, 30, 10)), 36, 28};
  const Pick side{EdgeFrom(plate, QELMathPoint(40, 0, 10), QELMathPoint(40, 26, 10)), 40, 13};
  const Pick top{EdgeFrom(plate, QELMathPoint(0, 30, 10), QELMathPoint(32, 30, 10)), 16, 30};
  struct Case {
    const char* what;
    std::vector<Pick> picks;
    int reference;
    double leg;
  };
  // The chamfer is 4 along the side (30 - 26) and 8 along the top (40 - 32); reference 1 gives the
  // first leg and 2 the second, with or without the top edge picked.
  const Case cases[] = {
      {"along the side", {chamfer, side}, 1, 4},
      {"square to the side", {chamfer, side}, 2, 8},
      {"along the side, between both neighbours", {chamfer, side, top}, 1, 4},
      {"along the top, between both neighbours", {chamfer, side, top}, 2, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::unique_ptr<QELAnnSelection>> kept;
    std::vector<QELAnnAnnotable*> annotables;
    for (const Pick& pick : c.picks) {
      ASSERT_TRUE(pick.cell);
      const QELMathPoint2D at(pick.u, pick.v);
      kept.push_back(std::make_unique<QELAnnSelection>(Top(), QELBaseUnknown_var(pick.cell), &at,
                                                       QELAnnInfoAuto));
      annotables.push_back(kept.back().get());
    }
    auto expert = Make(QELDrwDimTypeChamfer, Top(), annotables);
    ASSERT_EQ(expert->SetReference(c.reference), S_OK);
    ASSERT_EQ(expert->Run(), 1);
    const QELAnnDescription description = DescriptionOf(*expert);
    EXPECT_EQ(description.GetMode(), QELDrwDimTypeChamfer);
    EXPECT_NEAR(description.value, c.leg, 1e-9);
  }
}

// Measured from the sharp corner the chamfer cut away, the dimension is placed and its
// value left to the caller.
TEST_F(AnnExpertFamily, ChamferFromTheSharpCornerIsPlacedWithoutValue) {
  EnvSwitch on("DRW4_CHAM");
  auto chamfer = Segment(40, 26, 32, 30), side = Segment(40, 0, 40, 26);
  auto expert = Make(QELDrwDimTypeChamfer, Top(), {chamfer.get(), side.get()});
  ASSERT_EQ(expert->SetChamferRepType(QELDrwDimChfRepCorner), S_OK);
  ASSERT_EQ(expert->Run(), 1);
  const QELAnnDescription description = DescriptionOf(*expert);
  // In the corner representation the value is 0, left to the caller.
  EXPECT_EQ(description.value, 0.0);
  // From the chamfer's middle (36, 28) to the corner (40, 30) seen across the chamfer.
  EXPECT_NEAR(description.ldc2[0], 36, 1e-9);
  EXPECT_NEAR(description.ldc2[1], 28, 1e-9);
  const double height = std::hypot(description.ldc1[0] - 36, description.ldc1[1] - 28);
  // The chamfer's length is √(8² + 4²) = √80, and the cross product of its direction (-8, 4) with
  // (0, 4), from (40, 26) to the corner (40, 30), is 32; so the corner lies 32/√80 ≈ 3.58 from the
  // chamfer's line.
  EXPECT_NEAR(height, 32 / std::sqrt(80.0), 1e-9);
  // Both extension lines are shown with value 2.
  EXPECT_EQ(description.extLine1Display, 2);
  EXPECT_EQ(description.extLine2Display, 2);
}
