// The path modeler as an application meets it: the program links the feature library
// alone and names nothing of the path modeler; the path objects, their adapters and
// the extensions of details and features are found through the elements themselves.
#include <gtest/gtest.h>

#include <array>

#include "IDMCircle2D.h"
#include "IDMPoint2D.h"
#include "QELDrwInstanciate.h"
#include "QELDrwSampleDrawing.h"
#include "QELI2DDitto.h"
#include "QELIInPlace2D.h"
#include "QELIMove.h"
#include "QELIPathObject.h"
#include "QELIPathObjectFactory.h"
#include "QELISketch.h"
#include "QELITechnoLink.h"
#include "QELMathTransformation.h"
#include "QELPathTestList.h"

namespace {

class FeatureLinkTest : public ::testing::Test {
 protected:
  QELDrwSampleDrawing drawing;
  QELIView_var view = drawing.AddView(1, 200, 150);
};

}  // namespace

TEST_F(FeatureLinkTest, CircleInAViewMakesAPathObjectThatMovesNothingButItself) {
  ASSERT_TRUE(view);
  QELISpecObject_var circle;
  ASSERT_EQ(QELISketch_var(view)->CreateCircle(3, 4, 5, circle), S_OK);
  QELIUnknownList_var path = QELPathTestList({circle, view, drawing.Sheet()});
  QELBaseUnknown_var pathObject = QELPathTestObject(circle, path);
  ASSERT_TRUE(pathObject) << "no path-object factory on a 2D circle";
  EXPECT_TRUE(pathObject->IsAKindOf("QELPath2DCircle"));

  IDMCircle2D_var query(pathObject);
  ASSERT_TRUE(query);
  double centre[2], radius = 0;
  EXPECT_EQ(query->GetCircleData(centre, &radius), S_OK);
  EXPECT_DOUBLE_EQ(centre[0], 3);
  EXPECT_DOUBLE_EQ(centre[1], 4);
  EXPECT_DOUBLE_EQ(radius, 5);

  // A move of the picked circle moves the path object alone, never the element.
  QELIMove_var move(pathObject);
  ASSERT_TRUE(move);
  QELListValQELBaseUnknown_var moved = move->ListMovedObjects();
  ASSERT_EQ(moved.Size(), 1);
  EXPECT_TRUE(moved[1]->IsEqual(pathObject));
  move->Move(QELMathTransformation(QELMathVector(10, 0, 0)));
  EXPECT_EQ(query->GetCircleData(centre, &radius), S_OK);
  EXPECT_DOUBLE_EQ(centre[0], 3);
  EXPECT_FALSE(QELIMove_var(circle)) << "the element itself takes no part in moves";

  // Features name no sub-element through the neutral techno link.
  QELITechnoLink* link = QELPathTestAsk<QELITechnoLink>(circle, IID_QELITechnoLink);
  ASSERT_TRUE(link);
  char16_t before[] = u"before";
  char16_t* name = before;
  EXPECT_EQ(link->GetName(view, &name), S_OK);
  EXPECT_EQ(name, nullptr);
  link->Release();
}

TEST_F(FeatureLinkTest, PointInNestedDetailInstancesAnswersAtTheView) {
  QELISpecObject_var detail = QELDrwInstanciate::Instanciate(
      QELUnicodeString("DrwDetail"), nullptr, QELUnicodeString(), drawing.Container());
  ASSERT_TRUE(detail);
  auto instance = [&](std::array<double, 6> placement) {
    QELISpecObject_var made(detail->Instanciate(QELUnicodeString(), drawing.Container(), 0),
                            QELAdopt);
    QELI2DDitto* ditto = QELPathTestAsk<QELI2DDitto>(made, IID_QELI2DDitto);
    EXPECT_TRUE(ditto);
    if (ditto) {
      EXPECT_EQ(ditto->SetTransformation(placement.data()), S_OK);
      ditto->Release();
    }
    return made;
  };
  // The inner instance turns a quarter turn, the outer one moves by (10, 0).
  QELISpecObject_var inner = instance({0, 1, -1, 0, 0, 0});
  QELISpecObject_var outer = instance({1, 0, 0, 1, 10, 0});
  QELIInPlace2D* inPlace = QELPathTestAsk<QELIInPlace2D>(outer, IID_QELIInPlace2D);
  ASSERT_TRUE(inPlace) << "no placement on a detail instance";
  double c[6] = {};
  EXPECT_EQ(inPlace->GetPlacement(c), S_OK);
  EXPECT_EQ(c[4], 10);
  inPlace->Release();

  QELISpecObject_var point;
  ASSERT_EQ(QELISketch_var(detail)->CreatePoint(1, 0, point), S_OK);
  IDMPoint2D_var query(QELPathTestObject(point, QELPathTestList({point, inner, outer, view})));
  ASSERT_TRUE(query);
  double p[2];
  EXPECT_EQ(query->GetPointData(p), S_OK);
  EXPECT_NEAR(p[0], 10, 1e-12);
  EXPECT_NEAR(p[1], 1, 1e-12);
}
