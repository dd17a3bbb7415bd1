// Metaclasses of plain values that carry no reference count: a root declares the class
// queries itself, and classes derived from it answer them through the usual helpers.
#include <gtest/gtest.h>

#include "QELMetaClass.h"

namespace {

class KernelTestShape {
  QEL_DECLARE_VALUE_ROOT_CLASS
 public:
  virtual ~KernelTestShape() = default;
};

class KernelTestDisc : public KernelTestShape {
  QEL_DECLARE_CLASS
};

}  // namespace

QEL_IMPLEMENT_VALUE_ROOT_CLASS(KernelTestShape, "KernelTests")
QEL_IMPLEMENT_CLASS(KernelTestDisc, KernelTestShape, Implementation, "KernelTests", "QELNull")

TEST(ValueClass, AnswersItsNameAndBasesWithoutLateTypeOrCount) {
  const KernelTestDisc disc;
  const KernelTestShape& shape = disc;
  EXPECT_STREQ(shape.IsA(), KernelTestDisc::ClassName());
  EXPECT_STREQ(KernelTestShape::ClassName(), "KernelTestShape");
  EXPECT_EQ(shape.IsAKindOf("KernelTestShape"), 1);
  EXPECT_EQ(shape.IsAKindOf("QELBaseUnknown"), 0);
  EXPECT_EQ(shape.IsAKindOf(nullptr), 0);
  EXPECT_STREQ(KernelTestShape().IsA(), "KernelTestShape");
  EXPECT_STREQ(KernelTestDisc::ClassName(), "KernelTestDisc");
  EXPECT_EQ(KernelTestShape().IsAKindOf("KernelTestDisc"), 0);

  const QELMetaClass* meta = shape.GetMetaObject();
  EXPECT_EQ(meta->GetBase(), KernelTestShape::MetaObject());
  EXPECT_EQ(KernelTestShape::MetaObject()->GetBase(), nullptr);
  EXPECT_STREQ(meta->GetLateType(), "");
  EXPECT_TRUE(KernelTestShape::MetaObject()->GetLateTypes().empty());
  EXPECT_STREQ(meta->GetFrameworkName(), "KernelTests");
  EXPECT_EQ(meta->GetKind(), QELClassKind::Implementation);
}
