// The decision expert on picks of real generated views: the dimension types proposed
// for one or two picks, the preferred one, and the picks handed back resolved.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "QELAnnDecisionExpert.h"
#include "QELAnnTestViews.h"

namespace {

struct Decision {
  int preferred = -1;
  std::vector<int> types;
};

class DecisionOnView {
 public:
  DecisionOnView(QELAnnTestModel model, QELAnnTestPlane plane) : view(model, plane) {}

  // Picks at the points, on the items nearest them, as a command makes them.
  void Pick(std::initializer_list<QELMathPoint2D> points) {
    for (const QELMathPoint2D& point : points) {
      QELIDrawItem_var item = view.ItemNearest(point);
      ASSERT_TRUE(item);
      picks.push_back(std::make_unique<QELAnn3D2DSelection>(view.Plane(), QELBaseUnknown_var(item),
                                                            &point, QELAnnInfoAuto));
    }
  }
  // The list form, as the quick-dimension command calls it.
  Decision Decide(QELDrwDimRepresentation representation) {
    QELRawCollPV list;
    for (auto& pick : picks) list.Append(pick.get());
    QELAnnDecisionExpert expert(view.View());
    Decision decision;
    QELRawCollint types;
    expert.GetTypeList(list, 0, representation, decision.preferred, types, 0);
    for (int i = 1; i <= types.Size(); ++i) decision.types.push_back(types[i]);
    return decision;
  }
  std::vector<QELAnn3D2DSelection*> Raw() {
    std::vector<QELAnn3D2DSelection*> raw;
    for (auto& pick : picks) raw.push_back(pick.get());
    return raw;
  }

  QELAnnTestView view;
  std::vector<std::unique_ptr<QELAnn3D2DSelection>> picks;
};

struct Case {
  const char* name;
  QELAnnTestModel model;
  QELAnnTestPlane plane;
  std::vector<QELMathPoint2D> points;
  bool drawn;  // the picks are first taken as drawn 2D elements
  QELDrwDimRepresentation representation;
  std::vector<int> types;  // in order
  int preferred;
};

// Box: front view x right, z up; top view x right, y up. The hole (r 10 at (30, 30))
// shows as two hidden silhouettes u = 20 and u = 40 from the front, a circle from above.
// The distance between crossing edges is no dimension any expert computes: it is
// dropped, and the angle becomes the one proposed whatever its place in the rules.
const Case cases[] = {
    {"TopFrontEdgeIsALength",
     QELAnnTestModel::BoxWithHole,
     QELAnnTestPlane::Front,
     {{50, 40}},
     false,
     QELDrwDimReprAlong,
     {QELDrwDimTypeLength},
     1},
    {"HoleSilhouettesAreADistance",
     QELAnnTestModel::BoxWithHole,
     QELAnnTestPlane::Front,
     {{20, 20}, {40, 20}},
     false,
     QELDrwDimReprAlong,
     {QELDrwDimTypeDistance},
     1},
    {"HoleCircleIsADiameterOrRadius",
     QELAnnTestModel::BoxWithHole,
     QELAnnTestPlane::Top,
     {{40, 30}},
     false,
     QELDrwDimReprAlong,
     {QELDrwDimTypeDiameter, QELDrwDimTypeRadius},
     1},
    {"CrossingEdgesAreAnAngleAlongThem",
     QELAnnTestModel::BoxWithHole,
     QELAnnTestPlane::Top,
     {{50, 0}, {0, 30}},
     false,
     QELDrwDimReprAlong,
     {QELDrwDimTypeAngle},
     1},
    {"CrossingEdgesAreAnAngleInTheViewAxes",
     QELAnnTestModel::BoxWithHole,
     QELAnnTestPlane::Top,
     {{50, 0}, {0, 30}},
     false,
     QELDrwDimReprHorizontal,
     {QELDrwDimTypeAngle},
     1},
    {"CylinderSilhouettesAreADistance",
     QELAnnTestModel::Cylinder,
     QELAnnTestPlane::Front,
     {{-15, 25}, {15, 25}},
     false,
     QELDrwDimReprAlong,
     {QELDrwDimTypeDistance},
     1},
    {"EdgeOnCircleIsADiameterEdge",
     QELAnnTestModel::Cylinder,
     QELAnnTestPlane::Front,
     {{0, 50}},
     false,
     QELDrwDimReprAlong,
     {QELDrwDimTypeDiameterEdge, QELDrwDimTypeRadiusEdge},
     1},
    // Two drawn parallel lines may be a cylinder's silhouettes, but only along them.
    {"DrawnSilhouettesMayBeACylinder",
     QELAnnTestModel::Cylinder,
     QELAnnTestPlane::Front,
     {{-15, 25}, {15, 25}},
     true,
     QELDrwDimReprAlong,
     {QELDrwDimTypeDistance, QELDrwDimTypeDiameterCylinder, QELDrwDimTypeRadiusCylinder},
     1},
    {"DrawnSilhouettesAreADistanceInTheViewAxes",
     QELAnnTestModel::Cylinder,
     QELAnnTestPlane::Front,
     {{-15, 25}, {15, 25}},
     true,
     QELDrwDimReprHorizontal,
     {QELDrwDimTypeDistance},
     1},
};

TEST(DecisionExpert, ProposesTheTypesThatFitThePicks) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecisionOnView on(c.model, c.plane);
    ASSERT_TRUE(on.view.IsGenerated());
    for (const QELMathPoint2D& point : c.points) on.Pick({point});
    for (auto& pick : on.picks) {
      if (c.drawn) {
        ASSERT_EQ(pick->FormatReliantData(on.view.View(), c.representation, 1, QELAnn3DNone), S_OK);
      }
    }
    const Decision decision = on.Decide(c.representation);
    EXPECT_EQ(decision.types, c.types);
    EXPECT_EQ(decision.preferred, c.preferred);
  }
}

// Two picks on one straight edge are collinear: the only rule that fits them is an
// angle, which no expert can compute, so nothing is proposed even in 2D.
TEST(DecisionExpert, DropsTypesNoExpertComputes) {
  DecisionOnView on(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Front);
  ASSERT_TRUE(on.view.IsGenerated());
  on.Pick({{30, 40}, {70, 40}});
  const Decision decision = on.Decide(QELDrwDimReprAlong);
  EXPECT_EQ(decision.preferred, -2);
  EXPECT_TRUE(decision.types.empty());
}

// The command's picks come back with the reading the decision resolved: the pick on
// the top edge now knows its 3D element.
TEST(DecisionExpert, HandsBackResolvedPicks) {
  DecisionOnView on(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Front);
  ASSERT_TRUE(on.view.IsGenerated());
  on.Pick({{50, 40}});
  QELAnn2DType before;
  on.picks[0]->Get2DType(before, 0);
  ASSERT_EQ(before, QELAnn2DNone);
  on.Decide(QELDrwDimReprAlong);
  QELAnn2DType after;
  on.picks[0]->Get2DType(after, 0);
  EXPECT_EQ(after, QELAnn2DLine);
}

TEST(DecisionExpert, SelectionsAreGivenOnlyOnceDecided) {
  DecisionOnView on(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Front);
  ASSERT_TRUE(on.view.IsGenerated());
  on.Pick({{50, 40}});
  std::vector<QELAnn3D2DSelection*> raw = on.Raw();
  QELAnnDecisionExpert expert(on.view.View(), 1, raw.data());
  int count = 0;
  EXPECT_EQ(expert.GetNbSelection(count), S_OK);
  EXPECT_EQ(count, 1);
  QELAnn3D2DSelection out;
  QELAnn3D2DSelection* outs[] = {&out};
  EXPECT_EQ(expert.GetSelections(outs), E_FAIL);
  int preferred = 0;
  QELRawCollint types;
  ASSERT_EQ(expert.GetTypeList(preferred, types, 0), S_OK);
  EXPECT_EQ(expert.GetSelections(nullptr), E_FAIL);
  QELAnn3D2DSelection* nulls[] = {nullptr};
  EXPECT_EQ(expert.GetSelections(nulls), E_FAIL);
  ASSERT_EQ(expert.GetSelections(outs), S_OK);
  QELAnnType type;
  out.GetType(type);
  EXPECT_EQ(type, QELAnnType3D);
}

// Refusals before any rule: no view, too many picks, a true dimension on a drawn pick
// or without a plane the picks define.
TEST(DecisionExpert, RefusesWhatNoRuleCanDecide) {
  DecisionOnView on(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Front);
  ASSERT_TRUE(on.view.IsGenerated());
  on.Pick({{50, 40}, {0, 20}, {100, 20}});
  std::vector<QELAnn3D2DSelection*> raw = on.Raw();
  int preferred = 0;
  QELRawCollint types;

  QELAnnDecisionExpert noView(QELIView_var(), 1, raw.data());
  EXPECT_EQ(noView.GetTypeList(preferred, types, 0), E_FAIL);
  EXPECT_EQ(preferred, -1);

  QELAnnDecisionExpert three(on.view.View(), 3, raw.data());
  EXPECT_EQ(three.GetTypeList(preferred, types, 0), E_FAIL);

  ASSERT_EQ(raw[0]->FormatReliantData(on.view.View(), QELDrwDimReprAlong, 1, QELAnn3DNone), S_OK);
  QELAnnDecisionExpert drawn(on.view.View(), 1, raw.data());
  const QELMathPlane plane = on.view.Plane();
  ASSERT_EQ(drawn.SetRepresentation(QELDrwDimReprTrueLength, &plane), S_OK);
  EXPECT_EQ(drawn.GetTypeList(preferred, types, 0), E_FAIL);
  EXPECT_EQ(types.Size(), 0);
  EXPECT_EQ(drawn.SetRepresentation(static_cast<QELDrwDimRepresentation>(6), nullptr), E_FAIL);
}

// A command list holding a null pick gets no proposal, and nothing is written through it;
// the list form keeps no selections to give afterwards.
TEST(DecisionExpert, NullPickInTheListGivesNoProposal) {
  QELAnnTestView view(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Front);
  ASSERT_TRUE(view.IsGenerated());
  QELRawCollPV list;
  list.Append(nullptr);
  QELAnnDecisionExpert expert(view.View());
  int preferred = 0;
  QELRawCollint types;
  expert.GetTypeList(list, 0, QELDrwDimReprAlong, preferred, types, 0);
  EXPECT_EQ(preferred, -1);
  EXPECT_EQ(types.Size(), 0);
  // The decision kept no copy of the picks to give.
  QELAnn3D2DSelection out;
  QELAnn3D2DSelection* outs[] = {&out};
  EXPECT_EQ(expert.GetSelections(outs), E_FAIL);
}

}  // namespace
