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
    // In the view axes the top face's edges, the ones drawn there, also give their
    // distance along the view's horizontal.
    {"CrossingEdgesAreAnAngleInTheViewAxes",
     QELAnnTestModel::BoxWithHole,
     QELAnnTestPlane::Top,
     {{50, 0}, {0, 30}},
     false,
     QELDrwDimReprHorizontal,
     {QELDrwDimTypeDistance, QELDrwDimTypeAngle},
     2},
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

// The solution search: every reading of the picks with the types it allows, each with
// the code of the representation modes its expert computes and how each pick was read.
struct Found {
  HRESULT result = E_FAIL;
  std::vector<int> types, codes, seenAs1, seenAs2;
};

Found Search(QELAnnDecisionExpert& expert, unsigned char withDrawn) {
  Found found;
  int preferred = -1;
  QELRawCollint types, codes, seen1, seen2;
  found.result = expert.GetTypeList(preferred, types, codes, seen1, seen2, withDrawn);
  for (int i = 1; i <= types.Size(); ++i) {
    found.types.push_back(types[i]);
    found.codes.push_back(codes[i]);
    found.seenAs1.push_back(seen1[i]);
    if (seen2.Size() >= i) found.seenAs2.push_back(seen2[i]);
  }
  return found;
}

// The box's top front edge, picked in the front view, read as its 3D edge and as the
// drawn line: the edge is a length along it or the view's horizontal (code 3: vertical
// and true length are dropped by its expert); the drawn line is also a diameter or
// radius of an edge seen edge-on, along it only (code 0).
TEST(DecisionSearch, ReadsAPickAsItsCellAndAsDrawn) {
  DecisionOnView on(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Front);
  ASSERT_TRUE(on.view.IsGenerated());
  on.Pick({{50, 40}});
  std::vector<QELAnn3D2DSelection*> raw = on.Raw();
  QELAnnDecisionExpert expert(on.view.View(), 1, raw.data());
  const Found all = Search(expert, 1);
  ASSERT_EQ(all.result, S_OK);
  EXPECT_EQ(all.types, (std::vector<int>{QELDrwDimTypeLength, QELDrwDimTypeLength,
                                         QELDrwDimTypeDiameterEdge, QELDrwDimTypeRadiusEdge}));
  EXPECT_EQ(all.codes, (std::vector<int>{3, 3, 0, 0}));
  EXPECT_EQ(all.seenAs1, (std::vector<int>{0, 1, 1, 1}));
  EXPECT_TRUE(all.seenAs2.empty());

  QELAnnDecisionExpert cellsOnly(on.view.View(), 1, raw.data());
  const Found cells = Search(cellsOnly, 0);
  ASSERT_EQ(cells.result, S_OK);
  EXPECT_EQ(cells.types, (std::vector<int>{QELDrwDimTypeLength}));
  EXPECT_EQ(cells.seenAs1, (std::vector<int>{0}));
}

// The hole seen from above: the circle's cells are whole circles, a diameter or radius
// along them or in true length (code 9), tangent ones in the view's axes (code 1). The
// hole's face, seen down its axis as a single point, gives no reading that fails.
TEST(DecisionSearch, ReadsAHoleSeenFromAbove) {
  DecisionOnView on(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Top);
  ASSERT_TRUE(on.view.IsGenerated());
  on.Pick({{40, 30}});
  std::vector<QELAnn3D2DSelection*> raw = on.Raw();
  QELAnnDecisionExpert expert(on.view.View(), 1, raw.data());
  const Found found = Search(expert, 1);
  ASSERT_EQ(found.result, S_OK);
  ASSERT_GE(found.types.size(), 4u);
  EXPECT_EQ(std::vector<int>(found.types.begin(), found.types.begin() + 4),
            (std::vector<int>{QELDrwDimTypeDiameter, QELDrwDimTypeRadius,
                              QELDrwDimTypeDiameterTangent, QELDrwDimTypeRadiusTangent}));
  EXPECT_EQ(std::vector<int>(found.codes.begin(), found.codes.begin() + 4),
            (std::vector<int>{9, 9, 1, 1}));
}

// Two silhouettes of the hole: both read as cells or both as drawn, never mixed; only
// the drawn pair may be a cylinder's silhouettes.
TEST(DecisionSearch, PairsReadingsOfTheSameKind) {
  DecisionOnView on(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Front);
  ASSERT_TRUE(on.view.IsGenerated());
  on.Pick({{20, 20}, {40, 20}});
  std::vector<QELAnn3D2DSelection*> raw = on.Raw();
  QELAnnDecisionExpert expert(on.view.View(), 2, raw.data());
  const Found found = Search(expert, 1);
  ASSERT_EQ(found.result, S_OK);
  EXPECT_EQ(found.types,
            (std::vector<int>{QELDrwDimTypeDistance, QELDrwDimTypeDistance,
                              QELDrwDimTypeDiameterCylinder, QELDrwDimTypeRadiusCylinder}));
  EXPECT_EQ(found.seenAs1, (std::vector<int>{0, 1, 1, 1}));
  EXPECT_EQ(found.seenAs2, found.seenAs1);
}

// The picks come back as the matching solution read them: the top edge as drawn, or
// the hole as its 3D circular edge.
TEST(DecisionSearch, GivesThePicksAsASolutionReadThem) {
  DecisionOnView on(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Front);
  ASSERT_TRUE(on.view.IsGenerated());
  on.Pick({{50, 40}});
  std::vector<QELAnn3D2DSelection*> raw = on.Raw();
  QELAnnDecisionExpert expert(on.view.View(), 1, raw.data());
  ASSERT_EQ(Search(expert, 1).result, S_OK);
  QELAnn3D2DSelection out;
  QELAnn3D2DSelection* outs[] = {&out};
  ASSERT_EQ(expert.GetSelections(QELDrwDimTypeDiameterEdge, QELAnnReprElement, QELAnnSeenAs2D,
                                 QELAnnSeenAs3D, outs),
            S_OK);
  QELAnnType type;
  QELAnn2DType kind;
  out.GetType(type);
  out.Get2DType(kind, 0);
  EXPECT_EQ(type, QELAnnType2D);
  EXPECT_EQ(kind, QELAnn2DLine);

  DecisionOnView top(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Top);
  ASSERT_TRUE(top.view.IsGenerated());
  top.Pick({{40, 30}});
  std::vector<QELAnn3D2DSelection*> hole = top.Raw();
  QELAnnDecisionExpert onHole(top.view.View(), 1, hole.data());
  ASSERT_EQ(Search(onHole, 1).result, S_OK);
  ASSERT_EQ(onHole.GetSelections(QELDrwDimTypeDiameterTangent, QELAnnReprViewReference,
                                 QELAnnSeenAs3D, QELAnnSeenAs3D, outs),
            S_OK);
  QELAnnEdgeType edge;
  out.GetType(type);
  out.GetEdgeType(edge);
  out.Get2DType(kind, 0);
  EXPECT_EQ(type, QELAnnType3D);
  EXPECT_EQ(edge, QELAnnEdgeCircle);
  EXPECT_EQ(kind, QELAnn2DCircle);
}

// No search, no matching solution, no place to write: E_FAIL, nothing written; a search
// needs one or two picks.
TEST(DecisionSearch, RefusesWhatItCannotGive) {
  DecisionOnView on(QELAnnTestModel::BoxWithHole, QELAnnTestPlane::Front);
  ASSERT_TRUE(on.view.IsGenerated());
  on.Pick({{50, 40}, {0, 20}, {100, 20}});
  std::vector<QELAnn3D2DSelection*> raw = on.Raw();
  QELAnn3D2DSelection out;
  QELAnn3D2DSelection* outs[] = {&out};
  QELAnn3D2DSelection* nulls[] = {nullptr};

  QELAnnDecisionExpert expert(on.view.View(), 1, raw.data());
  EXPECT_EQ(expert.GetSelections(QELDrwDimTypeLength, QELAnnReprElement, QELAnnSeenAs3D,
                                 QELAnnSeenAs3D, outs),
            E_FAIL);
  ASSERT_EQ(Search(expert, 1).result, S_OK);
  const struct {
    QELDrwDimType type;
    QELAnnRepresentation representation;
    QELAnnSeenAs seenAs;
    QELAnn3D2DSelection** selections;
  } refused[] = {
      {QELDrwDimTypeLength, QELAnnReprTrue, QELAnnSeenAs3D, outs},
      {QELDrwDimTypeAngle, QELAnnReprElement, QELAnnSeenAs2D, outs},
      {QELDrwDimTypeDiameterEdge, QELAnnReprElement, QELAnnSeenAs3D, outs},
      {QELDrwDimTypeDiameterEdge, QELAnnReprElement, QELAnnSeenAs2D, nulls},
      {QELDrwDimTypeDiameterEdge, QELAnnReprElement, QELAnnSeenAs2D, nullptr},
  };
  for (const auto& r : refused)
    EXPECT_EQ(expert.GetSelections(r.type, r.representation, r.seenAs, r.seenAs, r.selections),
              E_FAIL);
  QELAnnType type;
  out.GetType(type);
  EXPECT_NE(type, QELAnnType2D);

  QELAnnDecisionExpert three(on.view.View(), 3, raw.data());
  EXPECT_EQ(Search(three, 1).result, E_FAIL);
  QELAnnDecisionExpert none(on.view.View(), 0, nullptr);
  EXPECT_EQ(Search(none, 1).result, E_FAIL);
}

}  // namespace
