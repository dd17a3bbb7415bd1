// The faces behind a drawing connector or a cell: a face gives itself, an edge the faces
// on either side; anything else gives nothing, with no array to free.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GetFacesFromElem.h"
#include "QELCell.h"
#include "QELDrwConnectorFactory.h"
#include "QELDrwSampleDrawing.h"
#include "QELGeoFactory.h"
#include "QELMathBox.h"
#include "QELTopologyHandles.h"

namespace {

// The fixture builds a 10 x 20 x 30 box body in a fresh root container, and keeps its faces and
// one of its edges for the tests.
class GetFacesFromElemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _geometry = VexoCreateRootContainer();
    _body = QELBody_var(_geometry->CreateBox(QELMathPoint(0, 0, 0), 10, 20, 30));
    std::vector<QELCell*> cells;
    // The cells of dimension 2 are taken as faces and those of dimension 1 as edges, by cast
    // alone.
    _body->GetAllCells(cells, 2);
    for (QELCell* cell : cells) _faces.push_back(static_cast<QELFace*>(cell));
    // Without this clear the edge list would start with the faces, and cells.at(0) would then be a
    // face.
    cells.clear();
    _body->GetAllCells(cells, 1);
    _edge = static_cast<QELEdge*>(cells.at(0));
  }
  void TearDown() override {
    // The body handle is dropped before its container is released, so it holds no object past its
    // container.
    _body = QELBody_var();
    _geometry->Release();
  }
  QELBaseUnknown_var Connector(QELCell* cell) {
    return QELBaseUnknown_var(
        CreateDrwConnector(_sample.Container(), {}, QELCell_var(cell), _body, {}, {}, 0, nullptr));
  }
  struct Found {
    // This stays -1 unless GetFacesFromElem writes it, so a call that sets no count fails every
    // count check.
    int count = -1;
    // The arrays are adopted by unique_ptr<[]> and freed with delete[]. A null pointer means no
    // array was returned.
    std::unique_ptr<QELListValQELBaseUnknown_var[]> first, second;
  };
  static Found Faces(QELBaseUnknown_var element) {
    Found found;
    QELListValQELBaseUnknown_var *first = nullptr, *second = nullptr;
    // Both pointers start null, so a null one after the call means the call gave no array.
    GetFacesFromElem(element, first, found.count, second, {});
    found.first.reset(first);
    found.second.reset(second);
    return found;
  }

  QELDrwSampleDrawing _sample;
  QELGeoFactory* _geometry = nullptr;
  QELBody_var _body;
  std::vector<QELFace*> _faces;
  QELEdge* _edge = nullptr;
};

TEST_F(GetFacesFromElemTest, FaceConnectorGivesItsFaceInTheFirstList) {
  Found found = Faces(Connector(_faces[2]));
  ASSERT_EQ(found.count, 1);
  ASSERT_EQ(found.first[0].Size(), 1);
  EXPECT_EQ(static_cast<QELBaseUnknown*>(found.first[0][1]), _faces[2]);
  // A face has no second side, so the second list comes back empty rather than null.
  EXPECT_EQ(found.second[0].Size(), 0);
}

TEST_F(GetFacesFromElemTest, EdgeGivesTheFaceOfEachSide) {
  std::vector<QELFace*> sides;
  _edge->GetFaces(sides);
  ASSERT_EQ(sides.size(), 2u);
  // An edge wrapped in a connector and the bare edge must both give the two side faces, in the
  // order of the edge's own GetFaces.
  for (QELBaseUnknown_var element : {Connector(_edge), QELBaseUnknown_var(_edge)}) {
    Found found = Faces(element);
    ASSERT_EQ(found.count, 1);
    ASSERT_EQ(found.first[0].Size(), 1);
    ASSERT_EQ(found.second[0].Size(), 1);
    EXPECT_EQ(static_cast<QELBaseUnknown*>(found.first[0][1]), sides[0]);
    EXPECT_EQ(static_cast<QELBaseUnknown*>(found.second[0][1]), sides[1]);
  }
}

TEST_F(GetFacesFromElemTest, NothingFromAnEmptyElementOrOneThatIsNoCell) {
  // An empty handle and a body both give a count of 0 and leave both arrays null.
  for (QELBaseUnknown_var element : {QELBaseUnknown_var(), QELBaseUnknown_var(_body)}) {
    Found found = Faces(element);
    EXPECT_EQ(found.count, 0);
    EXPECT_FALSE(found.first);
    EXPECT_FALSE(found.second);
  }
}

}  // namespace
