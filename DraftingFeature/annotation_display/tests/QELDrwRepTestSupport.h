// Helpers of the representation tests: what a representation's primitives are, in a form
// a table of expected cases can state, its bound and its primitives' attribute sets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QEL2DArcCircleGP.h"
#include "QEL2DCustomRep.h"
#include "QEL2DLineGP.h"
#include "QEL2DPolygonGP.h"
#include "QEL2DPolylineGP.h"
#include "QELGraphicAttributeSet.h"
#include "QELMathBox2D.h"

// A primitive as its kind and numbers: the points (x, y in turn) of lines, polylines and
// polygons; centre, radius, start and end of circle arcs; the box (low x, low y, high x,
// high y) of any other kind.
struct RepPrimitive {
  std::string kind;
  std::vector<double> values;
};

inline std::vector<double> PointValues(const std::vector<QELMathPoint2D>& points) {
  std::vector<double> values;
  for (const QELMathPoint2D& p : points) values.insert(values.end(), {p.GetX(), p.GetY()});
  return values;
}

inline RepPrimitive DescribeGP(const QELGraphicPrimitive* gp) {
  RepPrimitive described{gp->GetClassId(), {}};
  if (auto* line = dynamic_cast<const QEL2DLineGP*>(gp)) {
    described.values = PointValues(line->GetPoints());
  } else if (auto* polyline = dynamic_cast<const QEL2DPolylineGP*>(gp)) {
    described.values = PointValues(polyline->GetPoints());
  } else if (auto* polygon = dynamic_cast<const QEL2DPolygonGP*>(gp)) {
    described.values = PointValues(polygon->GetPoints());
  } else if (auto* arc = dynamic_cast<const QEL2DArcCircleGP*>(gp)) {
    described.values = {arc->GetCentre().GetX(), arc->GetCentre().GetY(), arc->GetRadius(),
                        arc->GetStart(), arc->GetEnd()};
  } else {
    QELMathBox2D box;
    gp->GetBoundingBox(box);
    described.values = PointValues({box.GetLow(), box.GetHigh()});
  }
  return described;
}

inline std::vector<RepPrimitive> PrimitivesOf(const QEL2DCustomRep& rep) {
  std::vector<RepPrimitive> primitives;
  for (int i = 1; i <= rep.GetGPSize(); ++i) primitives.push_back(DescribeGP(rep.GetGP(i)));
  return primitives;
}

inline std::vector<QELGraphicAttributeSet> SetsOf(QEL2DCustomRep& rep) {
  std::vector<QELGraphicAttributeSet> sets;
  for (int i = 1; i <= rep.GetGPSize(); ++i) sets.push_back(*rep.GetAttribut(i));
  return sets;
}

// The bound as xmin, xmax, ymin, ymax; empty when the rep has none.
inline std::vector<double> BoundOf(const QEL2DRep& rep) {
  QELMathBox2D box;
  rep.GetBoundingElement(box);
  if (box.IsEmpty()) return {};
  return {box.GetLow().GetX(), box.GetHigh().GetX(), box.GetLow().GetY(), box.GetHigh().GetY()};
}

inline void ExpectValuesNear(const std::vector<double>& actual, const std::vector<double>& expected,
                             const std::string& label) {
  ASSERT_EQ(actual.size(), expected.size()) << label;
  for (size_t i = 0; i < actual.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-4) << label << ", value " << i;
}

inline void ExpectPrimitives(const QEL2DCustomRep& rep, const std::vector<RepPrimitive>& expected,
                             const std::string& label) {
  const std::vector<RepPrimitive> actual = PrimitivesOf(rep);
  std::string shown;
  for (const RepPrimitive& p : actual) {
    shown += p.kind + std::string(":");
    for (double v : p.values) shown += " " + std::to_string(v);
    shown += "; ";
  }
  ASSERT_EQ(actual.size(), expected.size()) << label << " got " << shown;
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].kind, expected[i].kind) << label << ", primitive " << i + 1;
    ExpectValuesNear(actual[i].values, expected[i].values,
                     label + ", primitive " + std::to_string(i + 1));
  }
}
