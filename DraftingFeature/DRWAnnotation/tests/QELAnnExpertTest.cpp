// The dimension expert: which types it makes, what it refuses, how it guards its three
// slots, and lengths and distances measured on bodies made in code and on a STEP part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "QELAnnCircle2D.h"
#include "QELAnnExpert.h"
#include "QELAnnLine2D.h"
#include "QELAnnParent.h"
#include "QELAnnPoint2D.h"
#include "QELAnnSelection.h"
#include "QELAnnSelectionChmf.h"
#include "QELCell.h"
#include "QELElderDimRecords.h"
#include "QELException.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELMathBox.h"
#include "QELPartDocument.h"
#include "QELSurface.h"
#include "QELTrace.h"

namespace {

// Unit axes for the view planes and the cylinder placements below. In Front() the view's u is the
// model x and its v is the model z. In Top() u is x and v is y.
const QELMathDirection X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

// Looking along +y: x to the right, z up.
QELMathPlane Front() { return QELMathPlane(QELMathPoint(), X, Z); }
// Looking down z.
QELMathPlane Top() { return QELMathPlane(QELMathPoint(), X, Y); }
QELMathPlane Isometric() {
  return QELMathPlane(QELMathPoint(), QELMathDirection(-1, 1, 0), QELMathDirection(-1, -1, 2));
}

// The message key of the drafting error the call raises; empty when it raises none.
std::string RaisedKey(const std::function<void()>& call) {
  // Only a QELException is caught, and anything else propagates to gtest. A caught error must be a
  // QELDrwError from the drafting catalog, or the expectations fail before its message id is
  // returned. A call that completes returns an empty string.
  try {
    call();
  } catch (const QELException& e) {
    EXPECT_TRUE(e.Error()->IsAKindOf("QELDrwError"));
    EXPECT_STREQ(e.Error()->GetMessageCatalog(), "DraftingFeatureErrorCatalog");
    return e.Error()->GetMessageId();
  }
  return "";
}

// A selection carrying analysed 2D geometry, with no third argument and automatic info. The
// caller's unique_ptr owns it, and the experts are handed raw pointers.
std::unique_ptr<QELAnnSelection> Point2D(const QELMathPlane& plane, double x, double y) {
  return std::make_unique<QELAnnSelection>(plane, QELAnn2DGeometry(QELAnnPoint2D(x, y)), nullptr,
                                           QELAnnInfoAuto);
}

// A full circle (sweep 2π) centred at (1, 2) in the top view. Along x its rightmost point lies at
// 1 + radius, so radii 5 and 8 give x = 6 and x = 9.
std::unique_ptr<QELAnnSelection> Circle2D(double radius) {
  const QELAnnCircle2D circle(QELAnnPoint2D(1, 2), QELMathVector2D(radius, 0),
                              2 * std::numbers::pi);
  return std::make_unique<QELAnnSelection>(Top(), QELAnn2DGeometry(circle), nullptr,
                                           QELAnnInfoAuto);
}

// Experts on annotables that the test keeps.
class AnnExpert : public ::testing::Test {
 protected:
  // Create receives the count as a named int and the vector's raw storage. Every expert made here
  // uses offset 10, the outside domain and positioning by the first element. The returned pointer
  // is adopted by the unique_ptr, which deletes it.
  std::unique_ptr<QELAnnExpert> Make(QELDrwDimType type, const QELMathPlane& view,
                                     std::vector<QELAnnAnnotable*> annotables) {
    int count = static_cast<int>(annotables.size());
    return std::unique_ptr<QELAnnExpert>(QELAnnExpert::Create(type, view, count, annotables.data(),
                                                              10.0, QELDimPositioningOutside,
                                                              QELDimPositioningFirst));
  }
  // Copies the expert's current description out, so the tests can compare fields after Run or
  // after a refused Run.
  QELAnnDescription DescriptionOf(const QELAnnExpert& expert) {
    QELAnnDescription description;
    expert.GetDescription(description);
    return description;
  }
};

}  // namespace

// Even with a valid selection, each type in the list yields NullPointerError: offset, curvilinear
// length, cone diameter, slope, none, and the unlisted value 99. These calls use the overload that
// takes a positioning-point pointer, here null.
TEST_F(AnnExpert, TypesWithoutExpertAndNullAnnotablesRaiseNullPointerError) {
  auto point = Point2D(Top(), 0, 0);
  QELAnnAnnotable* one[] = {point.get()};
  for (QELDrwDimType type :
       {QELDrwDimTypeOffset, QELDrwDimTypeCurvilinearLength, QELDrwDimTypeDiameterCone,
        QELDrwDimTypeSlope, QELDrwDimTypeNone, static_cast<QELDrwDimType>(99)}) {
    int count = 1;
    EXPECT_EQ(RaisedKey([&] {
                // The delete only frees an expert that Create might unexpectedly return; deleting
                // a null pointer does nothing.
                delete QELAnnExpert::Create(type, Top(), count, one, nullptr,
                                            QELDimPositioningFirst);
              }),
              "NullPointerError")
        << QELDrwDimTypeName(type);
  }
  QELAnnAnnotable* withNull[] = {point.get(), nullptr};
  int two = 2;
  EXPECT_EQ(RaisedKey([&] {
              delete QELAnnExpert::Create(QELDrwDimTypeDistance, Top(), two, withNull, 5.0,
                                          QELDimPositioningOutside, QELDimPositioningFirst);
            }),
            "NullPointerError");
  EXPECT_EQ(RaisedKey([&] {
              delete QELAnnExpert::Create(QELDrwDimTypeDistance, Top(), two, nullptr, nullptr,
                                          QELDimPositioningFirst);
            }),
            "NullPointerError");
}

TEST_F(AnnExpert, AnnotablesOfAnotherClassRaiseInvalidEltTypeError) {
  QELAnnAnnotable plain(Top(), QELAnn2DGeometry(QELAnnPoint2D(1, 1)));
  EXPECT_EQ(RaisedKey([&] { Make(QELDrwDimTypeLength, Top(), {&plain}); }), "InvalidEltTypeError");
}

// Only three slots exist: a count beyond them is refused before anything is read.
TEST_F(AnnExpert, CountOutsideTheThreeSlotsRaisesInvalidEnumValueError) {
  // The four entries are the same selection. The count alone decides the outcome: 4 and 7 exceed
  // the slots, and -1 is below them.
  auto point = Point2D(Top(), 0, 0);
  QELAnnAnnotable* four[] = {point.get(), point.get(), point.get(), point.get()};
  for (int count : {4, 7, -1}) {
    EXPECT_EQ(RaisedKey([&] {
                delete QELAnnExpert::Create(QELDrwDimTypeDistance, Top(), count, four, nullptr,
                                            QELDimPositioningFirst);
              }),
              "InvalidEnumValueError")
        << count;
  }
}

// Trace output goes to a local stream, so the sink is reset and the channel disabled before any
// expectation. Otherwise the global sink would point at a destroyed stream once the test ends. The
// trace covers Create, the constructor and both GetSelection calls.
TEST_F(AnnExpert, SelectionsAreTracedAndHandedOutAsCopiesOfTheirClass) {
  std::ostringstream traced;
  QELTrace::Enable("AnnExpert", 1);
  QELTrace::SetSink(&traced);
  auto point = Point2D(Top(), 3, 4);
  QELAnnParent parent(Top(), QELAnn2DGeometry(QELAnnPoint2D(5, 6)), QELAnnAssociativity());
  auto expert = Make(QELDrwDimTypeDistance, Top(), {point.get(), &parent});
  EXPECT_EQ(expert->GetNbSelection(), 2);
  std::unique_ptr<QELAnnAnnotable> first(expert->GetSelection(1));
  std::unique_ptr<QELAnnAnnotable> second(expert->GetSelection(2));
  QELTrace::SetSink(nullptr);
  QELTrace::Enable("AnnExpert", 0);
  EXPECT_STREQ(first->IsA(), "QELAnnSelection");
  EXPECT_STREQ(second->IsA(), "QELAnnParent");
  // The selection handed out is a new object: its address differs from the one passed in, yet its
  // class name is kept. The unique_ptrs take ownership of these copies.
  EXPECT_NE(first.get(), point.get());
  // Each expected line is searched as a substring of the whole trace with the "[AnnExpert] "
  // prefix, so the order of the lines is not checked.
  for (const char* line :
       {"QELAnnExpert::Create(...). ",
        "QELAnnExpert::QELAnnExpert(...). 2 QELAnnotable objects taken in account.",
        "      QELAnnotable object nbr. 1 : is a QELAnnSelection",
        "      QELAnnotable object nbr. 2 : is a QELAnnParent",
        "QELAnnExpert::GetSelection( 1 ) => is a QELAnnSelection.",
        "QELAnnExpert::GetSelection( 2 ) => is a QELAnnParent."})
    EXPECT_NE(traced.str().find(std::string("[AnnExpert] ") + line), std::string::npos) << line;
}

TEST_F(AnnExpert, ChamferSelectionIsNotHandedOut) {
  QELAnnSelectionChmf chamfer;
  auto expert = Make(QELDrwDimTypeLength, Top(), {&chamfer});
  // Create accepts a chamfer selection for a length, but handing it out raises
  // InvalidEltTypeError, so only the construction path takes it.
  EXPECT_EQ(RaisedKey([&] { delete expert->GetSelection(1); }), "InvalidEltTypeError");
}

// An index outside the selections is an empty slot: nothing is read beyond the three.
TEST_F(AnnExpert, IndicesOutsideTheSelectionsReadNothing) {
  auto point = Point2D(Top(), 0, 0);
  auto expert = Make(QELDrwDimTypeLength, Top(), {point.get()});
  const QELAnn2DGeometry marker{QELAnnPoint2D(7, 7)};
  QELAnnAssociativity record;
  record.ElementSelector = 42;
  // GetSelection raises NullPointerError for every index here. That covers 0 and the negative and
  // huge ones, and also 2 and 3, which are slots left empty by a count of 1.
  for (int index : {0, 2, 3, 4, -1, 1000}) {
    EXPECT_EQ(RaisedKey([&] { delete expert->GetSelection(index); }), "NullPointerError") << index;
    if (index >= 1 && index <= 3) continue;  // empty slots hand out empty outputs
    // The marker point and the selector 42 are preset so that any write by the expert would show.
    // For indices 0, 4, -1 and 1000 both outputs must come back unchanged.
    QELAnn2DGeometry geometry = marker;
    expert->GetDrawFromSelection(index, geometry);
    QELAnn2DType kind = QELAnn2DNone;
    geometry.GetGeometryType(kind);
    EXPECT_EQ(kind, QELAnn2DPoint) << index;
    QELAnnAssociativity read = record;
    expert->GetAssociativity(index, read);
    EXPECT_EQ(read.ElementSelector, 42) << index;
  }
}

TEST_F(AnnExpert, RefusedRepresentationsFallBackAsTheyShould) {
  auto point = Point2D(Top(), 0, 0);
  auto expert = Make(QELDrwDimTypeLength, Top(), {point.get()});
  QELDrwDimRepresentation representation = QELDrwDimReprHorizontal;
  double direction[2] = {9, 9};
  QELMathPlane plane;

  // Direction without a vector is refused. Reading back then gives Along, even though the local
  // variable held Horizontal, so Along is what the expert reports here.
  EXPECT_EQ(expert->SetLineDirection(QELDrwDimReprDirection), E_FAIL);
  EXPECT_EQ(expert->GetLineDirection(representation, direction, &plane), S_OK);
  EXPECT_EQ(representation, QELDrwDimReprAlong);

  const double along[2] = {0.6, 0.8};
  // With the vector (0.6, 0.8) the direction is accepted. It is readable both through
  // GetLineDirection and in the description's ldcDirection.
  EXPECT_EQ(expert->SetLineDirection(QELDrwDimReprDirection, along), S_OK);
  EXPECT_EQ(expert->GetLineDirection(representation, direction, &plane), S_OK);
  EXPECT_EQ(direction[1], 0.8);
  EXPECT_EQ(DescriptionOf(*expert).ldcDirection[0], 0.6);
  EXPECT_EQ(expert->GetLineDirection(representation, nullptr, &plane), E_FAIL);

  // A 2D element has no true length: refused, but the representation stays.
  EXPECT_EQ(expert->SetLineDirection(QELDrwDimReprTrueLength), E_FAIL);
  EXPECT_EQ(expert->GetLineDirection(representation, direction, &plane), S_OK);
  EXPECT_EQ(representation, QELDrwDimReprTrueLength);

  // Value 6 lies past the last representation. It is refused and the expert then reports Along,
  // unlike the refused true length just above, which stayed.
  EXPECT_EQ(expert->SetLineDirection(static_cast<QELDrwDimRepresentation>(6)), E_FAIL);
  EXPECT_EQ(expert->GetLineDirection(representation, direction, &plane), S_OK);
  EXPECT_EQ(representation, QELDrwDimReprAlong);
}

TEST_F(AnnExpert, ElementsOfTwoViewsAreNotDimensioned) {
  const QELMathPlane shifted(QELMathPoint(0.002, 0, 0), X, Y);
  auto first = Point2D(Top(), 0, 0), second = Point2D(shifted, 0, 10);
  EXPECT_EQ(Make(QELDrwDimTypeDistance, Top(), {first.get(), second.get()})->Run(), 0);
  const QELMathPlane close(QELMathPoint(0.0005, 0, 0), X, Y);
  auto near = Point2D(close, 0, 10);
  EXPECT_EQ(Make(QELDrwDimTypeDistance, Top(), {first.get(), near.get()})->Run(), 1);
}

// Two points one above the other, dimensioned horizontally: the dimension line has
// no length.
TEST_F(AnnExpert, DimensionLineOfNoLengthIsRefused) {
  auto first = Point2D(Top(), 0, 0), second = Point2D(Top(), 0, 10);
  auto expert = Make(QELDrwDimTypeDistance, Top(), {first.get(), second.get()});
  ASSERT_EQ(expert->SetLineDirection(QELDrwDimReprHorizontal), S_OK);
  EXPECT_EQ(expert->Run(), 0);
  const QELAnnDescription description = DescriptionOf(*expert);
  EXPECT_EQ(description.GetMode(), QELDrwDimTypeDistance);
  // Horizontally, both points project to x = 0, so the two ends of the dimension line coincide.
  // The value is 0 and Run reports failure.
  EXPECT_NEAR(description.ldc1[0], description.ldc2[0], 1e-12);
  EXPECT_NEAR(description.ldc1[1], description.ldc2[1], 1e-12);
  EXPECT_EQ(description.value, 0.0);
  EXPECT_EQ(expert->GetValue(), 0.0);
}

TEST_F(AnnExpert, ConcentricCirclesAreMeasuredAlongARadius) {
  auto inner = Circle2D(5), outer = Circle2D(8);
  auto expert = Make(QELDrwDimTypeDistance, Top(), {inner.get(), outer.get()});
  ASSERT_EQ(expert->Run(), 1);
  const QELAnnDescription description = DescriptionOf(*expert);
  EXPECT_NEAR(description.value, 3, 1e-9);
  // Measured along x from the common centre (1, 2): the inner circle is reached at 1 + 5 = 6 and
  // the outer at 1 + 8 = 9. That makes 3 apart, at y = 2.
  EXPECT_NEAR(description.ldc1[0], 6, 1e-9);
  EXPECT_NEAR(description.ldc2[0], 9, 1e-9);
  EXPECT_NEAR(description.ldc1[1], 2, 1e-9);
  EXPECT_NEAR(description.ldc2[1], 2, 1e-9);

  auto inTrueLength = Make(QELDrwDimTypeDistance, Top(), {inner.get(), outer.get()});
  EXPECT_EQ(inTrueLength->SetLineDirection(QELDrwDimReprTrueLength), E_FAIL);
  EXPECT_EQ(inTrueLength->Run(), 0);
}

TEST_F(AnnExpert, RepresentationsLayTheDimensionLine) {
  struct Case {
    const char* what;
    QELDrwDimRepresentation representation;
    std::vector<double> direction;  // of the dimension line, for representation 4
    std::vector<double> extension;  // imposed on the extension lines
    double expected;
  };
  // Between the points (0, 0) and (10, 5): horizontally 10 and vertically 5; along them √(10² +
  // 5²). Along (1, 1) it is (10 + 5)/√2. With horizontal line but extension lines along (1, 1),
  // the lines y = x and y = x - 5 are 5 apart horizontally.
  const Case cases[] = {
      {"horizontal", QELDrwDimReprHorizontal, {}, {}, 10},
      {"vertical", QELDrwDimReprVertical, {}, {}, 5},
      {"along the points", QELDrwDimReprAlong, {}, {}, std::hypot(10.0, 5.0)},
      {"along a direction", QELDrwDimReprDirection, {1, 1}, {}, 15 / std::sqrt(2.0)},
      {"horizontal with slanted extension lines", QELDrwDimReprHorizontal, {}, {1, 1}, 5},
  };
  auto first = Point2D(Top(), 0, 0), second = Point2D(Top(), 10, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto expert = Make(QELDrwDimTypeDistance, Top(), {first.get(), second.get()});
    // A case without a direction passes a null pointer, as the representations other than
    // Direction use.
    EXPECT_EQ(expert->SetLineDirection(c.representation,
                                       c.direction.empty() ? nullptr : c.direction.data()),
              S_OK);
    if (!c.extension.empty()) {
      EXPECT_EQ(expert->SetExtLineDirection(c.extension.data()), S_OK);
    }
    ASSERT_EQ(expert->Run(), 1);
    const QELAnnDescription description = DescriptionOf(*expert);
    EXPECT_NEAR(description.value, c.expected, 1e-9);
    // In every case the extension lines start at the picked points: x = 0 for the first and y = 5
    // for the second.
    EXPECT_NEAR(description.ldr1[0], 0, 1e-12);
    EXPECT_NEAR(description.ldr2[1], 5, 1e-12);
  }
}

// Two parallel segments dimensioned from a point between them: the extension lines
// would run along the segments themselves and are not drawn.
TEST_F(AnnExpert, PositioningPointPlacesTheDimensionLine) {
  // A vertical segment from (x, 0) to (x, 10) in the top view. Built at x = 0 and x = 30, the pair
  // is 30 apart.
  const auto segment = [](double x) {
    return std::make_unique<QELAnnSelection>(
        Top(), QELAnn2DGeometry(QELAnnLine2D(QELAnnPoint2D(x, 0), QELAnnPoint2D(x, 10))), nullptr,
        QELAnnInfoAuto);
  };
  auto left = segment(0), right = segment(30);
  QELAnnAnnotable* both[] = {left.get(), right.get()};
  int count = 2;
  // The positioning point (15, 5) lies midway between the segments and at mid-height, which puts
  // the dimension line at y = 5.
  const QELMathPoint2D between(15, 5);
  std::unique_ptr<QELAnnExpert> expert(QELAnnExpert::Create(
      QELDrwDimTypeDistance, Top(), count, both, &between, QELDimPositioningFirst));
  ASSERT_EQ(expert->Run(), 1);
  QELAnnDescription description = DescriptionOf(*expert);
  EXPECT_NEAR(description.value, 30, 1e-9);
  EXPECT_NEAR(description.ldc1[1], 5, 1e-9);
  EXPECT_EQ(description.extLine1Display, 2);
  EXPECT_EQ(description.extLine2Display, 2);
  QELMathPoint2D placed;
  expert->GetPositioningPoint(placed);
  EXPECT_EQ(placed, between);
  double value = -1;
  QELDimPositioningDomain domain = QELDimPositioningNone;
  // The positioning data are read back from the point given to Create: offset 0 from the middles
  // and the inside domain.
  EXPECT_EQ(expert->GetPositioningData(value, domain), 1);
  EXPECT_NEAR(value, 0, 1e-12);  // level with the segments' middles
  EXPECT_EQ(domain, QELDimPositioningInside);

  // Placed 10 beyond their ends, the extension lines are drawn from the nearer ends.
  expert = Make(QELDrwDimTypeDistance, Top(), {left.get(), right.get()});
  // This expert uses the offset 10 of Make. The segments end at y = 10, so the dimension line sits
  // at y = 20, and the extension lines start at y = 10.
  ASSERT_EQ(expert->Run(), 1);
  description = DescriptionOf(*expert);
  EXPECT_NEAR(description.ldc1[1], 20, 1e-9);
  EXPECT_NEAR(description.ldr1[1], 10, 1e-9);
  EXPECT_NEAR(description.ldr2[1], 10, 1e-9);
  EXPECT_EQ(description.extLine1Display, 1);
  EXPECT_EQ(description.extLine2Display, 1);

  // Placing by both elements at once is refused.
  expert.reset(QELAnnExpert::Create(QELDrwDimTypeDistance, Top(), count, both, 10.0,
                                    QELDimPositioningOutside, QELDimPositioningBoth));
  EXPECT_EQ(expert->Run(), 0);
}

namespace {

// The angle between fixed ends, as an angle expert would place them: the common value
// computation reads it counter-clockwise from the first end to the second.
class FixedAngleExpert : public QELAnnExpert {
 public:
  // Built through the protected constructor with no positioning point. The description is replaced
  // by an angle description holding only the two given ends, and ComputeDimension does nothing.
  // Run therefore exercises just the common steps around it.
  FixedAngleExpert(const QELMathPlane& view, int& count, QELAnnAnnotable** annotables,
                   const double* first, const double* second)
      : QELAnnExpert(view, count, annotables, nullptr, QELDimPositioningFirst) {
    description = QELAnnDescription(QELDrwDimTypeAngle);
    std::copy(first, first + 2, description.ldc1);
    std::copy(second, second + 2, description.ldc2);
  }

 protected:
  HRESULT ComputeDimension() override { return S_OK; }
};

}  // namespace

TEST_F(AnnExpert, AngleIsReadCounterClockwiseFromTheFirstEnd) {
  auto vertex = Point2D(Top(), 0, 0);
  QELAnnAnnotable* one[] = {vertex.get()};
  const double up[2] = {0, 10}, right[2] = {10, 0};
  struct Case {
    const double *first, *second;
    double expected;
  };
  // About the origin, counter-clockwise from up (0, 10) to right (10, 0) is 3π/2, and from right
  // to up is π/2. The expected values show that the order of the ends matters.
  for (const Case& c :
       {Case{up, right, 3 * std::numbers::pi / 2}, Case{right, up, std::numbers::pi / 2}}) {
    int count = 1;
    FixedAngleExpert expert(Top(), count, one, c.first, c.second);
    ASSERT_EQ(expert.Run(), 1);
    QELAnnDescription description;
    expert.GetDescription(description);
    EXPECT_NEAR(description.value, c.expected, 1e-12);
  }
}

namespace {

// Dimensions on bodies: placed 10 outside the first element.
class AnnExpertOnBodies : public AnnExpert {
 protected:
  // u and v are the pick's coordinates in the view plane. info defaults to automatic, and the
  // hole-from-above case switches it to the axis.
  struct Pick {
    QELCell_var cell;
    double u, v;  // in the view
    QELAnnInfo info = QELAnnInfoAuto;
  };

  ~AnnExpertOnBodies() override {
    if (part) part->Release();
    factory->Release();
  }

  // The expert after its run, which must succeed and give a description the Elder
  // engine accepts. prepare sets the expert's options before the run.
  std::unique_ptr<QELAnnExpert> Run(QELDrwDimType type, const QELMathPlane& view,
                                    const std::vector<Pick>& picks,
                                    const std::function<void(QELAnnExpert&)>& prepare = {}) {
    // kept owns the selections while the expert is created and run, and annotables holds their raw
    // pointers in the same order as picks.
    std::vector<std::unique_ptr<QELAnnSelection>> kept;
    std::vector<QELAnnAnnotable*> annotables;
    for (const Pick& pick : picks) {
      EXPECT_TRUE(pick.cell);
      const QELMathPoint2D at(pick.u, pick.v);
      kept.push_back(
          std::make_unique<QELAnnSelection>(view, QELBaseUnknown_var(pick.cell), &at, pick.info));
      annotables.push_back(kept.back().get());
    }
    auto expert = Make(type, view, annotables);
    if (prepare) prepare(*expert);
    // The run must succeed, and converting its description to the six Elder records must not raise
    // a drafting error.
    EXPECT_EQ(expert->Run(), 1);
    QELAnnDescription description = DescriptionOf(*expert);
    ElderDimActions actions;
    ElderDimHead head;
    ElderDimSel sel;
    ElderDimVal val;
    ElderDimGeo geo;
    ElderDimVisu visu;
    EXPECT_EQ(
        RaisedKey([&] { description.GetElderDescriptions(actions, head, sel, val, geo, visu); }),
        "");
    return expert;
  }
  double Measure(QELDrwDimType type, const QELMathPlane& view, const std::vector<Pick>& picks,
                 const std::function<void(QELAnnExpert&)>& prepare = {}) {
    // Runs with the given options and returns only the measured value of the resulting
    // description.
    return DescriptionOf(*Run(type, view, picks, prepare)).value;
  }

  // The first cell of the dimension whose bounding box the predicate accepts.
  template <class Accept>
  static QELCell_var CellWhere(QELBody* body, int dimension, Accept accept) {
    // Dimension 1 gives edges and 2 gives faces. A null body yields no cells and therefore an
    // empty handle. The first cell in GetAllCells order whose bounding box is obtained and
    // accepted wins.
    std::vector<QELCell*> cells;
    if (body) body->GetAllCells(cells, dimension);
    for (QELCell* cell : cells) {
      QELMathBox box;
      if (SUCCEEDED(cell->GetBoundingBox(box)) && accept(cell, box.GetLow(), box.GetHigh()))
        return QELCell_var(cell);
    }
    return QELCell_var();
  }
  // The plane face lying in x = at.
  static QELCell_var FaceAtX(QELBody* body, double at) {
    // A planar face whose bounding box has both its low and high x within 1e-3 of at, meaning the
    // face lies in that plane.
    return CellWhere(body, 2,
                     [at](QELCell* cell, const QELMathPoint& low, const QELMathPoint& high) {
                       return cell->GetGeometry()->IsAKindOf("QELPlane") && Near(low.GetX(), at) &&
                              Near(high.GetX(), at);
                     });
  }
  static QELCell_var CylinderFace(QELBody* body) {
    return CellWhere(body, 2, [](QELCell* cell, const QELMathPoint&, const QELMathPoint&) {
      return cell->GetGeometry()->IsAKindOf("QELCylinder");
    });
  }
  // An absolute tolerance of 1e-3, used for every bounding-box and radius comparison in these
  // lookups.
  static bool Near(double a, double b) { return std::abs(a - b) < 1e-3; }

  // A box 100 x 60 x 40 at the origin with a through hole of radius 10 along z at (30, 30).
  QELBody* BoxWithHole() {
    // The pin's base plane is at z = -1 and its length 42 exceeds the box's height 40 by 2. The
    // subtraction therefore leaves no skin at the top or bottom face.
    QELBody* box = factory->CreateBox(QELMathPoint(0, 0, 0), 100, 60, 40);
    QELBody* pin =
        factory->CreateCylinderBody(QELMathPlane(QELMathPoint(30, 30, -1), X, Y), 10, 42);
    // Subtracts the pin from the box; the result is read only after Run.
    QELDynCreateBoolean cut(factory, QELBoolSubtraction, box, pin, nullptr);
    cut.Run();
    return cut.GetResult();
  }
  // Its edge from (0, 0, 40) to (100, 0, 40).
  static QELCell_var TopFrontEdge(QELBody* body) {
    // An edge whose box keeps y ≈ 0 and z ≈ 40 at both corners and spans 100 in x. Among the box's
    // edges only the top front one fits.
    return CellWhere(body, 1, [](QELCell*, const QELMathPoint& low, const QELMathPoint& high) {
      return Near(low.GetY(), 0) && Near(high.GetY(), 0) && Near(low.GetZ(), 40) &&
             Near(high.GetZ(), 40) && Near(high.GetX() - low.GetX(), 100);
    });
  }
  QELBody* SamplePart() {
    std::string error;
    // The STEP file comes from the test data directory, and its error text is printed if reading
    // fails. Only the first body is used, and null is returned when there is none.
    part = QELPartDocument::ReadSTEP(QEL_TEST_DATA_DIR "/models/face_recognition_sample_part.stp",
                                     error);
    EXPECT_TRUE(part) << error;
    return part && !part->GetBodies().empty() ? part->GetBodies()[0] : nullptr;
  }

  QELGeoFactory* factory = VexoCreateRootContainer();
  QELPartDocument* part = nullptr;
};

}  // namespace

TEST_F(AnnExpertOnBodies, MeasuresABoxAndItsHole) {
  QELBody* body = BoxWithHole();
  const QELCell_var edge = TopFrontEdge(body), left = FaceAtX(body, 0), hole = CylinderFace(body);
  ASSERT_TRUE(edge && left && hole);
  struct Case {
    const char* what;
    QELDrwDimType type;
    QELMathPlane view;
    std::vector<Pick> picks;
    double expected;
  };
  // In the front view u is x. The left face is at x = 0 and the hole's axis at x = 30, giving 30.
  // Silhouette picks at 20.5 and 39.5 reach x = 20 and x = 40, giving 20. From above, the axis
  // pick measures to the axis again.
  const Case cases[] = {
      {"top front edge", QELDrwDimTypeLength, Front(), {{edge, 50, 40}}, 100},
      {"left face to the hole's axis",
       QELDrwDimTypeDistance,
       Front(),
       {{left, 0, 20}, {hole, 30.5, 20}},
       30},
      {"the hole's silhouettes",
       QELDrwDimTypeDistance,
       Front(),
       {{hole, 20.5, 20}, {hole, 39.5, 20}},
       20},
      {"left face to the whole hole, from above",
       QELDrwDimTypeDistance,
       Top(),
       {{left, 0, 30}, {hole, 30, 40, QELAnnInfoAxis}},
       30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(Measure(c.type, c.view, c.picks), c.expected, 1e-9);
  }
}

TEST_F(AnnExpertOnBodies, MeasuresACylindersSilhouettes) {
  // A cylinder of radius 15: picks at u = ±14.5 land near its two silhouettes, which lie 2 × 15 =
  // 30 apart.
  const QELCell_var face =
      CylinderFace(factory->CreateCylinderBody(QELMathPlane(QELMathPoint(), X, Y), 15, 50));
  ASSERT_TRUE(face);
  EXPECT_NEAR(Measure(QELDrwDimTypeDistance, Front(), {{face, -14.5, 25}, {face, 14.5, 25}}), 30,
              1e-9);
}

// Seen in an isometric view the edge is foreshortened; in true length it is not, and
// the dimension, measured in the edge's plane, is drawn back in the view.
TEST_F(AnnExpertOnBodies, TrueLengthUndoesTheForeshortening) {
  const QELCell_var edge = TopFrontEdge(BoxWithHole());
  ASSERT_TRUE(edge);
  const Pick middle{edge, -50 / std::sqrt(2.0), 30 / std::sqrt(6.0)};
  // The edge runs along (100, 0, 0), which the view shows as (-100/√2, -100/√6). Its length is
  // 100·√(1/2 + 1/6) = 81.6496580927726.
  const double seen = 81.6496580927726;
  EXPECT_NEAR(Measure(QELDrwDimTypeLength, Isometric(), {middle}), seen, 1e-9);

  // The edge lies in the horizontal plane z = 40. The first option lets the expert choose the
  // true-length plane, and the second imposes this one; both must give 100.
  const QELMathPlane edgePlane(QELMathPoint(0, 0, 40), X, Y);
  const std::function<void(QELAnnExpert&)> inTrueLength[] = {
      [](QELAnnExpert& expert) {
        EXPECT_EQ(expert.SetLineDirection(QELDrwDimReprTrueLength), S_OK);
      },
      [&](QELAnnExpert& expert) {
        EXPECT_EQ(expert.SetLineDirection(QELDrwDimReprTrueLength, nullptr, &edgePlane), S_OK);
      }};
  for (const auto& prepare : inTrueLength) {
    auto expert = Run(QELDrwDimTypeLength, Isometric(), {middle}, prepare);
    const QELAnnDescription description = DescriptionOf(*expert);
    EXPECT_NEAR(description.value, 100, 1e-9);
    // The dimension line and the edge as the view shows them.
    EXPECT_NEAR(std::hypot(description.ldc2[0] - description.ldc1[0],
                           description.ldc2[1] - description.ldc1[1]),
                seen, 1e-9);
    QELAnn2DGeometry drawn;
    expert->GetDrawFromSelection(1, drawn);
    std::unique_ptr<QELAnnLine2D> line(drawn.AsLine());
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->GetStartPoint().DistanceTo(line->GetEndPoint()), seen, 1e-9);
    QELMathPlane measured;
    QELDrwDimRepresentation representation = QELDrwDimReprAlong;
    // The representation comes back as true length. The measured plane's normal is ±z, the normal
    // of the edge's own plane.
    EXPECT_EQ(expert->GetLineDirection(representation, nullptr, &measured), S_OK);
    EXPECT_EQ(representation, QELDrwDimReprTrueLength);
    EXPECT_NEAR(std::abs(measured.GetNormal().GetZ()), 1, 1e-9);
  }
}

// Seen from the front, the top front edge's true-length plane is the horizontal one: its
// extension lines would point at the viewer, and the offset that places the dimension
// line would have to be infinite.
TEST_F(AnnExpertOnBodies, TrueLengthWithExtensionLinesAlongTheViewIsRefused) {
  const QELCell_var edge = TopFrontEdge(BoxWithHole());
  ASSERT_TRUE(edge);
  const QELMathPoint2D middle(50, 40);
  QELAnnSelection selection(Front(), QELBaseUnknown_var(edge), &middle, QELAnnInfoAuto);
  auto expert = Make(QELDrwDimTypeLength, Front(), {&selection});
  ASSERT_EQ(expert->SetLineDirection(QELDrwDimReprTrueLength), S_OK);
  EXPECT_EQ(expert->Run(), 0);
  EXPECT_EQ(DescriptionOf(*expert).value, 0.0);
}

// A right angle in a plane tilted 45 degrees away from the front view: measured in its
// plane, and its ends, foreshortened unequally in the view, put back on one arc.
TEST_F(AnnExpertOnBodies, TrueAngleEndsAreDrawnOnOneArc) {
  const QELCell_var edge = TopFrontEdge(BoxWithHole());
  ASSERT_TRUE(edge);
  QELAnnSelection selection(Front(), QELBaseUnknown_var(edge), nullptr, QELAnnInfoAuto);
  QELAnnAnnotable* one[] = {&selection};
  int count = 1;
  const double first[2] = {10, 0}, second[2] = {0, 10};
  FixedAngleExpert expert(Front(), count, one, first, second);
  // The plane's second direction (0, 1, 1) lies at 45 degrees to both the view's y and z. The view
  // end (0, 10) thus lies 10√2 along it, while (10, 0) stays 10 along x. The two are still at
  // right angles in the plane.
  const QELMathPlane tilted(QELMathPoint(), X, QELMathDirection(0, 1, 1));
  ASSERT_EQ(expert.SetLineDirection(QELDrwDimReprTrueLength, nullptr, &tilted), S_OK);
  ASSERT_EQ(expert.Run(), 1);
  QELAnnDescription description;
  expert.GetDescription(description);
  EXPECT_NEAR(description.value, std::numbers::pi / 2, 1e-12);
  // The ends' middle, carried back into the plane, points at (sqrt 50, sqrt 50) on the
  // measured arc of radius 10, which the view shows at (sqrt 50, 5): radius sqrt 75.
  const double radius = std::sqrt(75.0);
  EXPECT_NEAR(description.ldc1[0], radius, 1e-9);
  EXPECT_NEAR(description.ldc1[1], 0, 1e-9);
  EXPECT_NEAR(description.ldc2[0], 0, 1e-9);
  EXPECT_NEAR(description.ldc2[1], radius, 1e-9);
}

TEST_F(AnnExpertOnBodies, MeasuresTheSamplePart) {
  QELBody* body = SamplePart();
  ASSERT_TRUE(body);
  // The hole is recognised by its cylinder radius alone. The floor is the planar face whose box
  // stays at z ≈ 0.
  const QELCell_var hole =
      CellWhere(body, 2, [](QELCell* cell, const QELMathPoint&, const QELMathPoint&) {
        auto* cylinder = dynamic_cast<QELCylinder*>(cell->GetGeometry());
        return cylinder && Near(cylinder->GetRadius(), 23.1283236048185);
      });
  const QELCell_var floor =
      CellWhere(body, 2, [](QELCell* cell, const QELMathPoint& low, const QELMathPoint& high) {
        return cell->GetGeometry()->IsAKindOf("QELPlane") && Near(low.GetZ(), 0) &&
               Near(high.GetZ(), 0);
      });
  const QELCell_var wallA = FaceAtX(body, 53), wallB = FaceAtX(body, 153);
  const QELCell_var bottom = FaceAtX(body, 194.8492), entry = FaceAtX(body, 274.8492);
  ASSERT_TRUE(hole && floor && wallA && wallB && bottom && entry);
  struct Case {
    const char* what;
    std::vector<Pick> picks;
    double expected;
  };
  // The expected values: twice the hole's radius, 2 × 23.1283236048185 = 46.256647209637. The
  // walls differ by 153 - 53 = 100, and the bottom and entry faces by 274.8492 - 194.8492 = 80.
  const Case cases[] = {
      {"the hole's silhouettes", {{hole, 230, 110.5}, {hole, 230, 65.2}}, 46.256647209637},
      {"the pocket's walls", {{wallA, 53, 100}, {wallB, 153, 100}}, 100},
      {"the hole's bottom to its entry face", {{bottom, 194.8492, 90}, {entry, 274.8492, 150}}, 80},
      {"the hole's axis to the floor", {{hole, 230, 88}, {floor, 100, 0}}, 87.8720070391476},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // These values are compared with a tolerance of 1e-6, against 1e-9 for the bodies built in
    // code.
    EXPECT_NEAR(Measure(QELDrwDimTypeDistance, Front(), c.picks), c.expected, 1e-6);
  }
}
