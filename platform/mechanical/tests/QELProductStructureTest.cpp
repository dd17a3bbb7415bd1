// Products with children: their order, positions along the tree and show modes, through
// saving and reading the product document.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "QELContainer.h"
#include "QELDocument.h"
#include "QELIAsmGraphicProperties.h"
#include "QELIMovable.h"
#include "QELIProduct.h"
#include "QELMathTransformation.h"
#include "QELProductDocument.h"
#include "QELSpecObject.h"

namespace {

using Doc = QELProductDocument;

// Walks the product container's members in order and returns the first feature with that exact
// name, or an empty handle. "Wheel" is found here too although it was added under "Front", so
// nested products sit in the same container.
QELISpecObject_var FindProduct(QELDocument* assembly, const char* name) {
  for (QELBaseUnknown* member : Doc::GetProductContainer(assembly)->Members())
    if (QELSpecObject* feature = QELSpecObject::FromObject(member);
        feature && feature->GetName() == QELUnicodeString(name))
      return QELISpecObject_var(feature);
  return {};
}

QELMathTransformation Translation(double x, double y, double z) {
  return QELMathTransformation(QELMathVector(x, y, z));
}

// Coefficients are indexed from 1. The tolerance of 1e-12 lets a quarter turn's cosine, which is
// not exactly 0 in floating point, match.
void ExpectSamePosition(const QELMathTransformation& actual,
                        const QELMathTransformation& expected) {
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c)
      EXPECT_NEAR(actual.GetMatrix().GetCoef(r, c), expected.GetMatrix().GetCoef(r, c), 1e-12);
  EXPECT_NEAR(actual.GetVector().GetX(), expected.GetVector().GetX(), 1e-12);
  EXPECT_NEAR(actual.GetVector().GetY(), expected.GetVector().GetY(), 1e-12);
  EXPECT_NEAR(actual.GetVector().GetZ(), expected.GetVector().GetZ(), 1e-12);
}

// "Car" with children "Front" (turned a quarter about z, then moved along x), "Rear"
// and a hidden "Spare"; "Front" holds "Wheel".
std::string SaveAssembly(const std::string& path) {
  QELDocument* assembly = Doc::Create();
  QELISpecObject_var car = Doc::AddProduct(assembly, "Car", {});
  // The rotation on the right acts first, then the move along x, so a point (0, 50, 0) of "Front"
  // ends at (50, 0, 0) in "Car".
  QELMathTransformation front =
      Translation(100, 0, 0) * QELMathTransformation::RotationInDegrees(
                                   QELMathPoint(0, 0, 0), QELMathDirection(0, 0, 1), 90);
  QELISpecObject_var frontProduct = Doc::AddChild(car, "Front", {}, front);
  Doc::AddChild(car, "Rear", {}, Translation(-100, 0, 0));
  QELISpecObject_var spare = Doc::AddChild(car, "Spare", {}, Translation(0, 0, 30));
  Doc::AddChild(frontProduct, "Wheel", {}, Translation(0, 50, 0));
  // Show mode 0 hides "Spare"; AHiddenProductKeepsItsShowMode checks that this survives the save
  // and the read.
  QELIAsmGraphicProperties_var(spare)->SetShowMode(0);
  // Closing and releasing after the save means the fixture works only on what was written to the
  // file.
  assembly->Save(QELUnicodeString(path.c_str()));
  assembly->Close();
  assembly->Release();
  return path;
}

class QELProductStructure : public ::testing::Test {
 protected:
  QELProductStructure() {
    // The process id in the name keeps test processes running at the same time from writing the
    // same file.
    path = (std::filesystem::temp_directory_path() /
            ("qel_product_structure_" + std::to_string(getpid()) + ".qel"))
               .string();
    SaveAssembly(path);
    // Every test starts from a fresh read of the saved file, so changes made by one test never
    // reach another.
    assembly = QELDocument::Read(QELUnicodeString(path.c_str()));
  }
  // Close and Release mirror SaveAssembly; the file is removed only after the document lets go of
  // it.
  ~QELProductStructure() override {
    assembly->Close();
    assembly->Release();
    std::filesystem::remove(path);
  }
  QELIMovable_var Movable(const char* name) { return QELIMovable_var(FindProduct(assembly, name)); }
  std::string path;
  QELDocument* assembly = nullptr;
};

}  // namespace

TEST_F(QELProductStructure, ChildrenComeInTheOrderTheyWereAdded) {
  QELIProduct_var car(FindProduct(assembly, "Car"));
  ASSERT_TRUE(car);
  EXPECT_TRUE(car->GetImpl()->IsAKindOf("ASMPRODUCT"));
  // The caller owns the returned list, hence the unique_ptr. A null list means no children, as the
  // "Wheel" check below relies on.
  std::unique_ptr<QELListValQELBaseUnknown_var> children(car->GetChildren("QELIProduct"));
  ASSERT_TRUE(children);
  // Three, not four: "Wheel" is a grandchild, so only direct children are listed.
  ASSERT_EQ(children->Size(), 3);
  const char* names[] = {"Front", "Rear", "Spare"};
  // List positions count from 1, so names is read at i - 1.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(QELIProduct_var((*children)[i]));
    EXPECT_EQ(QELISpecObject_var((*children)[i])->GetName(), QELUnicodeString(names[i - 1]));
  }
  // A leaf has no child.
  EXPECT_EQ(QELIProduct_var(FindProduct(assembly, "Wheel"))->GetChildren("QELIProduct"), nullptr);
}

TEST_F(QELProductStructure, PositionsComposeAlongThePathToTheReference) {
  QELIMovable_var wheel = Movable("Wheel");
  QELMathTransformation position = Translation(1, 2, 3);
  // Relative to its own parent, the result is the placement given when "Wheel" was added.
  ASSERT_EQ(wheel->GetPosition(position, Movable("Front"), 1), S_OK);
  ExpectSamePosition(position, Translation(0, 50, 0));
  // Turned by the front's quarter turn, then moved: (0, 50, 0) -> (-50, 0, 0) -> (50, 0, 0).
  ASSERT_EQ(wheel->GetPosition(position, Movable("Car"), 1), S_OK);
  QELMathTransformation quarter = QELMathTransformation::RotationInDegrees(
      QELMathPoint(0, 0, 0), QELMathDirection(0, 0, 1), 90);
  ExpectSamePosition(position, QELMathTransformation(quarter.GetMatrix(), QELMathVector(50, 0, 0)));
  ASSERT_EQ(Movable("Rear")->GetPosition(position, Movable("Car"), 1), S_OK);
  ExpectSamePosition(position, Translation(-100, 0, 0));
  // A product measured against itself gives the default transformation.
  ASSERT_EQ(wheel->GetPosition(position, wheel, 1), S_OK);
  ExpectSamePosition(position, QELMathTransformation());
  // Not an ancestor, or none: the position is left as it was.
  position = Translation(7, 7, 7);
  // "Rear" is a sibling branch and "Wheel" is a descendant of "Car", not an ancestor. A null
  // reference fails the same way.
  EXPECT_EQ(wheel->GetPosition(position, Movable("Rear"), 1), E_FAIL);
  EXPECT_EQ(Movable("Car")->GetPosition(position, wheel, 1), E_FAIL);
  EXPECT_EQ(wheel->GetPosition(position, QELIMovable_var(), 1), E_FAIL);
  ExpectSamePosition(position, Translation(7, 7, 7));
}

TEST_F(QELProductStructure, AHiddenProductKeepsItsShowMode) {
  struct Case {
    const char* name;
    int shown;
  } cases[] = {{"Car", 1}, {"Front", 1}, {"Spare", 0}};
  for (const Case& c : cases) {
    // The value starts at -1 so a call that leaves it unchanged cannot pass as either expected
    // mode.
    int shown = -1;
    ASSERT_EQ(QELIAsmGraphicProperties_var(FindProduct(assembly, c.name))->GetShowMode(shown),
              S_OK);
    EXPECT_EQ(shown, c.shown) << c.name;
  }
  QELIAsmGraphicProperties_var spare(FindProduct(assembly, "Spare"));
  // The read "Spare" can be shown again; the mode is not fixed by the save.
  spare->SetShowMode(1);
  int shown = 0;
  spare->GetShowMode(shown);
  EXPECT_EQ(shown, 1);
}

TEST_F(QELProductStructure, AChildNeedsAProductAsParent) {
  // Without a parent product nothing is added, and an empty handle comes back.
  EXPECT_FALSE(Doc::AddChild(QELISpecObject_var(), "Orphan", {}, QELMathTransformation()));
  // The new child hangs under a product that came from the file, not from SaveAssembly.
  QELISpecObject_var added =
      Doc::AddChild(FindProduct(assembly, "Rear"), "Bumper", {}, Translation(0, 0, 5));
  ASSERT_TRUE(added);
  QELMathTransformation position;
  ASSERT_EQ(QELIMovable_var(added)->GetPosition(position, Movable("Car"), 1), S_OK);
  // The result is the child's own (0, 0, 5) plus the (-100, 0, 0) of "Rear".
  ExpectSamePosition(position, Translation(-100, 0, 5));
  // SetPosition places a product relative to its parent.
  QELIMovable_var(added)->SetPosition(Translation(0, 0, 9));
  // Measured against the parent, the result is exactly what SetPosition was given.
  QELIMovable_var(added)->GetPosition(position, Movable("Rear"), 1);
  ExpectSamePosition(position, Translation(0, 0, 9));
}
