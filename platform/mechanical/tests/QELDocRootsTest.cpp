// The roots of a document: a part's part feature, an assembly's products without parent.
#include <gtest/gtest.h>

#include "QELDocument.h"
#include "QELIDocRoots.h"
#include "QELISpecObject.h"
#include "QELMathTransformation.h"
#include "QELPartFeatureDocument.h"
#include "QELProductDocument.h"

// A part answers exactly its part feature. An assembly answers its top products in creation order,
// without the wheel made under the car.
TEST(DocRoots, APartAnswersItsPartFeatureAnAssemblyItsTopProducts) {
  QELDocument* part = QELPartFeatureDocument::Create();
  QELIDocRoots_var partRoots(part);
  ASSERT_TRUE(partRoots);
  QELListValQELBaseUnknown_var roots;
  EXPECT_EQ(partRoots->GiveDocRoots(roots), S_OK);
  ASSERT_EQ(roots.Size(), 1);
  EXPECT_TRUE(roots[1]->IsEqual(QELPartFeatureDocument::GetPart(part)));

  QELDocument* assembly = QELProductDocument::Create();
  // The empty representation handles skip SetShapeRepresentation, so only the product tree is
  // built.
  QELISpecObject_var car = QELProductDocument::AddProduct(assembly, "Car", {});
  QELProductDocument::AddChild(car, "Wheel", {}, QELMathTransformation());
  QELISpecObject_var trailer = QELProductDocument::AddProduct(assembly, "Trailer", {});
  EXPECT_EQ(QELIDocRoots_var(assembly)->GiveDocRoots(roots), S_OK);
  ASSERT_EQ(roots.Size(), 2) << "the child is no root";
  EXPECT_TRUE(roots[1]->IsEqual(car));
  EXPECT_TRUE(roots[2]->IsEqual(trailer));

  // A document of any other type does not answer QELIDocRoots at all.
  QELDocument* other = QELDocument::Create("DocRootsOther");
  EXPECT_FALSE(QELIDocRoots_var(other)) << "only parts and products have roots";
  // Each document is closed and then released.
  for (QELDocument* document : {part, assembly, other}) {
    document->Close();
    document->Release();
  }
}
