// Generation transformations: stored with the drawing and rebuilt once read.
#include <gtest/gtest.h>

#include <cmath>

#include "QELEarlyTransfo.h"
#include "QELGenDrwTestView.h"
#include "QELMathTransformation.h"

namespace {

// Every coefficient of the 3x3 matrix is compared for exact equality, with 1-based row and column
// reported on a mismatch, and then the three parts of the translation.
void ExpectSame(const QELMathTransformation& actual, const QELMathTransformation& expected) {
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c)
      EXPECT_EQ(actual.GetMatrix().GetCoef(r, c), expected.GetMatrix().GetCoef(r, c))
          << r << "," << c;
  EXPECT_EQ(actual.GetVector().GetX(), expected.GetVector().GetX());
  EXPECT_EQ(actual.GetVector().GetY(), expected.GetVector().GetY());
  EXPECT_EQ(actual.GetVector().GetZ(), expected.GetVector().GetZ());
}

}  // namespace

TEST(GenDrwTransfo, ATransformationComesBackFromTheReadDrawingAndIsKept) {
  QELGenDrwTestView fixture;
  double a = 0.3;
  // A rotation about z (not symmetric: a transposed store would show) and a translation.
  QELMathTransformation placed(
      QELMath3x3Matrix(std::cos(a), -std::sin(a), 0., std::sin(a), std::cos(a), 0., 0., 0., 1.),
      QELMathVector(10., 20., 30.));
  QELEarlyFeatContainer place(fixture.Container());
  // The transformation is made in the view's container. The test releases its own reference, yet
  // the object is found again after saving and reading.
  auto* transfo = new QELEarlyTransfo(&place);
  transfo->SetTransformation(placed);
  ExpectSame(*transfo->GetTransformation(), placed);
  transfo->Release();

  QELGenDrwReadView read = fixture.SaveAndRead();
  // The read object is found by type name and cast to reach GetTransformation.
  auto* readTransfo = dynamic_cast<QELEarlyTransfo*>(read.FindLight("QELEarlyTransfo"));
  ASSERT_NE(readTransfo, nullptr);
  QELMathTransformation* first = readTransfo->GetTransformation();
  ASSERT_NE(first, nullptr);
  ExpectSame(*first, placed);
  // A second call gives back the same pointer, so the rebuilt transformation is kept rather than
  // made again.
  EXPECT_EQ(readTransfo->GetTransformation(), first);
}

// A transformation that was never set reads as all zeros in the matrix and the translation, not as
// the identity. It is not volatile, has a nonzero size, and its description names one attribute.
TEST(GenDrwTransfo, ANeverSetTransformationIsAllZeros) {
  QELGenDrwTestView fixture;
  QELEarlyFeatContainer place(fixture.Container());
  auto* transfo = new QELEarlyTransfo(&place);
  QELMathTransformation zero(QELMath3x3Matrix(0., 0., 0., 0., 0., 0., 0., 0., 0.),
                             QELMathVector(0., 0., 0.));
  ExpectSame(*transfo->GetTransformation(), zero);
  EXPECT_EQ(transfo->IsVolatil(), 0);
  EXPECT_GT(transfo->GetSizeInBytes(), 0);
  ASSERT_NE(transfo->GetDescription(), nullptr);
  EXPECT_EQ(transfo->GetDescription()->GetAttributeNames().size(), 1u);
  // A copy has its own (empty) cache and reads the copied values.
  transfo->SetTransformation(QELMathTransformation(QELMathVector(1., 2., 3.)));
  auto* copy = dynamic_cast<QELEarlyTransfo*>(transfo->Copy(1));
  ASSERT_NE(copy, nullptr);
  // The copy answers a different object holding the same values.
  EXPECT_NE(copy->GetTransformation(), transfo->GetTransformation());
  ExpectSame(*copy->GetTransformation(), *transfo->GetTransformation());
  copy->Release();
  transfo->Release();
}
