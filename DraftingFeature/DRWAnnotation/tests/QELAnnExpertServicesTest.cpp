// The analysis status of drawing elements and the drive test of dimensions, on features
// of the draft catalog.
#include <gtest/gtest.h>

#include <vector>

#include "QELAnnExpertServices.h"
#include "QELDrwFactoryTest.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"

namespace {

using namespace drw_fact_test;

class AnnExpertServicesTest : public DrwFactoryTest {
 protected:
  static std::vector<int> Codes(const QELBaseUnknown_var& element, int recompute) {
    QELRawCollint codes;
    codes.Append(99);  // emptied first
    EXPECT_EQ(GetAnalysisType(element, codes, recompute), S_OK);
    std::vector<int> list;
    for (int i = 1; i <= codes.Size(); ++i) list.push_back(codes[i]);
    return list;
  }
  static std::vector<int> Stored(const QELBaseUnknown_var& element) {
    std::vector<int> list;
    for (int i = 1; i <= CountOf(element, "StatusAttr"); ++i)
      list.push_back(IntAt(element, "StatusAttr", i));
    return list;
  }
};

// An element that is neither a dimension nor a broken annotation has no state; what is
// found is stored, count first.
TEST_F(AnnExpertServicesTest, ElementWithoutStateGivesSixAndStoresIt) {
  QELISpecObject_var annotation = Make("DrwAnnotationComponent");
  ASSERT_TRUE(annotation);
  EXPECT_EQ(Codes(annotation, 0), std::vector<int>{6});
  EXPECT_EQ(Stored(annotation), (std::vector<int>{1, 6}));
  EXPECT_EQ(Codes(QELBaseUnknown_var(), 0), std::vector<int>{6});
}

// The stored codes are read first; a recompute ignores and rewrites them.
TEST_F(AnnExpertServicesTest, StoredCodesComeFirstUnlessRecomputed) {
  QELISpecObject_var annotation = Make("DrwAnnotationComponent");
  QELISpecAttrAccess_var access(annotation);
  QELISpecAttrKey_var key(
      access->AddAttribute("StatusAttr", QELAttrKind::List, QELAttrKind::Integer), QELAdopt);
  for (int value : {2, 3, 1}) access->SetInteger(key, value, 0);
  EXPECT_EQ(Codes(annotation, 0), (std::vector<int>{3, 1}));
  // A count beyond the list is read as far as the list goes.
  access->SetInteger(key, 7, 1);
  EXPECT_EQ(Codes(annotation, 0), (std::vector<int>{3, 1}));
  EXPECT_EQ(Codes(annotation, 1), std::vector<int>{6});
  EXPECT_EQ(Stored(annotation), (std::vector<int>{1, 6}));
}

TEST_F(AnnExpertServicesTest, DimensionWithoutConstraintCannotDrive) {
  EXPECT_EQ(CanDrive(QELIDrwDimDimension_var()), 0);
}

}  // namespace
