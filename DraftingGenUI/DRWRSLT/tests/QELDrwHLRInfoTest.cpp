/*
 * Tests the hidden-line info record's two accessors. With nothing stored, they return 1 and null
 * the out pointer. Otherwise they return 0 and hand out the stored object with one added
 * reference. The record itself holds one reference on each object from construction until it is
 * released.
 */
#include <gtest/gtest.h>

#include "QELCurve.h"
#include "QELDrwHLRInfo.h"
#include "QELGeoFactory.h"
#include "QELGeometry.h"

TEST(DrwHLRInfo, AccessorsAnswerOneWithoutValueElseAddAReference) {
  QELGeoFactory* factory = VexoCreateRootContainer();
  QELGeometry* line = factory->CreateLine(QELMathPoint(0, 0, 0), QELMathPoint(1, 0, 0));
  auto* feature = new QELGeoFactory();  // any platform object stands for the feature

  auto* empty = new QELDrwHLRInfo(nullptr, nullptr);
  QELGeometry* geometry = line;
  QELBaseUnknown* source = feature;
  // Each out pointer starts non-null, so the null afterwards shows that the accessor overwrote it.
  EXPECT_EQ(empty->GetGeometry(&geometry), 1);
  EXPECT_EQ(empty->GetFeature(&source), 1);
  EXPECT_EQ(geometry, nullptr);
  EXPECT_EQ(source, nullptr);
  empty->Release();

  const ULONG lineCount = line->GetRefCount(), featureCount = feature->GetRefCount();
  auto* info = new QELDrwHLRInfo(line, feature);
  EXPECT_EQ(line->GetRefCount(), lineCount + 1);
  ASSERT_EQ(info->GetGeometry(&geometry), 0);
  ASSERT_EQ(info->GetFeature(&source), 0);
  EXPECT_EQ(geometry, line);
  EXPECT_EQ(source, feature);
  // The record's reference plus the one handed out makes 2 above the start.
  EXPECT_EQ(line->GetRefCount(), lineCount + 2);
  EXPECT_EQ(feature->GetRefCount(), featureCount + 2);
  // What the accessors gave outlives the record.
  info->Release();
  // Only the record's own reference goes, leaving the handed-out one for the caller to release.
  EXPECT_EQ(line->GetRefCount(), lineCount + 1);
  EXPECT_EQ(feature->GetRefCount(), featureCount + 1);
  geometry->Release();
  source->Release();
  feature->Release();
  factory->Release();
}
