// Tags, naming states and the modeler's kinds of geometric objects, seen through the
// interfaces callers reach them by.
#include <gtest/gtest.h>

#include <vector>

#include "QELCell.h"
#include "QELCurve.h"
#include "QELGeoFactory.h"
#include "QELIGenericNamed.h"
#include "QELIVexoObject.h"
#include "QELPCurve.h"
#include "QELSurface.h"

namespace {

class QELGeometryNaming : public ::testing::Test {
 protected:
  ~QELGeometryNaming() override { factory->Release(); }
  QELGeoFactory* factory = VexoCreateRootContainer();
  // Members initialize in declaration order, so the factory exists before the box is made in it.
  QELBody* box = factory->CreateBox(QELMathPoint(0, 0, 0), 10, 20, 30);
  std::vector<QELCell*> Cells(int dimension) {
    std::vector<QELCell*> cells;
    box->GetAllCells(cells, dimension);
    return cells;
  }
};

TEST_F(QELGeometryNaming, EveryObjectAnswersTheTagItsFactoryFindsItBy) {
  // The index picks by GetAllCells order; at() throws rather than read past the end.
  QELFace* face = static_cast<QELFace*>(Cells(2).at(3));
  QELPlane* plane = factory->CreatePlane(QELMathPlane(QELMathPoint(0, 0, 0), QELMathDirection(1, 0, 0),
                                                      QELMathDirection(0, 1, 0)));
  std::vector<QELGeometry*> objects{box, face, Cells(1).at(0), Cells(0).at(0),
                                    factory->CreateLine(QELMathPoint(0, 0, 0), QELMathPoint(1, 0, 0)),
                                    plane,
                                    factory->CreatePLine(QELMathPoint2D(0, 0), QELMathPoint2D(1, 1), plane)};
  for (QELGeometry* object : objects) {
    // Every kind, cells and curves on planes included, must answer QELIVexoObject with the same
    // tag its factory finds it by.
    QELIVexoObject_var vexo(object);
    ASSERT_TRUE(vexo) << object->IsA();
    ULONG tag = vexo->GetPersistentTag();
    EXPECT_EQ(tag, object->GetPersistentTag());
    EXPECT_EQ(factory->FindObjectFromTag(tag), object) << object->IsA();
  }
}

TEST_F(QELGeometryNaming, TheNamingStateIsKeptPerObject) {
  QELCell* first = Cells(2).at(0);
  QELCell* second = Cells(2).at(1);
  QELCurve* curve = factory->CreateLine(QELMathPoint(0, 0, 0), QELMathPoint(0, 5, 0));
  QELIGenericNamed_var a(first), b(second), c(curve), body(box);
  ASSERT_TRUE(a && b && c && body);
  // -1 marks a state never set. Setting one face's state leaves the other face and the body still
  // at -1.
  EXPECT_EQ(a->GetNamingState(), -1) << "never set";
  EXPECT_EQ(a->SetNamingState(0), S_OK);
  EXPECT_EQ(c->SetNamingState(2), S_OK);
  EXPECT_EQ(a->GetNamingState(), 0);
  EXPECT_EQ(b->GetNamingState(), -1);
  EXPECT_EQ(body->GetNamingState(), -1) << "a face's state is not its body's";
  // A later request reaches the same state.
  EXPECT_EQ(QELIGenericNamed_var(curve)->GetNamingState(), 2);
  a->SetNamingState(1);
  EXPECT_EQ(QELIGenericNamed_var(first)->GetNamingState(), 1);
}

TEST_F(QELGeometryNaming, FacesAndBodiesAreTheModelersOwnTopology) {
  QELIVexoObject_var face(Cells(2).at(0)), edge(Cells(1).at(0)), body(box);
  // GetImpl names the modeler's own classes. A face is a QELCXFace, a QELFace and a QELCell; a
  // body is a QELCXBody; and a null name matches nothing.
  EXPECT_TRUE(face->GetImpl()->IsAKindOf("QELCXFace"));
  EXPECT_TRUE(face->GetImpl()->IsAKindOf("QELFace"));
  EXPECT_TRUE(face->GetImpl()->IsAKindOf("QELCell"));
  EXPECT_FALSE(face->GetImpl()->IsAKindOf("QELCXBody"));
  EXPECT_TRUE(body->GetImpl()->IsAKindOf("QELCXBody"));
  EXPECT_TRUE(body->GetImpl()->IsAKindOf("QELBody"));
  EXPECT_FALSE(body->GetImpl()->IsAKindOf("QELCXFace"));
  EXPECT_FALSE(edge->GetImpl()->IsAKindOf("QELCXFace"));
  EXPECT_FALSE(edge->GetImpl()->IsAKindOf(nullptr));
}

}  // namespace
