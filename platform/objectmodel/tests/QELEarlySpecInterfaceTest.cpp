// A light-weight feature reached through QELIEarlySpec: the block is chosen by name and
// its values are read and written by position; keyed features do not answer.
#include <gtest/gtest.h>

#include "QELDocumentTestBlocks.h"
#include "QELIEarlySpec.h"
#include "QELObjectModelTestObjects.h"

namespace {
QELISpecObject_var Held(QELBaseUnknown* made) {
  QELISpecObject_var held(made);
  made->Release();
  return held;
}
}  // namespace

TEST(QELIEarlySpecTest, SelectsABlockAndWritesItsValuesByPosition) {
  QELISpecObject_var target = Held(new OMDocLight);
  QELIEarlySpec_var light(target);
  ASSERT_TRUE(light);
  EXPECT_EQ(light->SetCurrentAttribute("Unknown"), E_FAIL);
  ASSERT_EQ(light->SetCurrentAttribute("Main"), S_OK);

  EXPECT_EQ(light->SetInteger(4, 2), S_OK);
  int value = 0;
  EXPECT_EQ(light->GetInteger(value, 2), S_OK);
  EXPECT_EQ(value, 4);
  EXPECT_EQ(light->GetInteger(value, 0), E_INVALIDARG);
  double real = 0.;
  EXPECT_EQ(light->SetDouble(1.5, 1), E_NOTIMPL);  // the block keeps no reals
  EXPECT_EQ(light->GetDouble(real, 1), E_NOTIMPL);

  QELISpecObject_var other = Held(new OMDocLight);
  ASSERT_EQ(light->SetSpecObject(other, 1), S_OK);
  QELISpecObject_var read;
  ASSERT_EQ(light->GetSpecObject(read, 1), S_OK);
  EXPECT_TRUE(read && read->IsEqual(other));
  ASSERT_EQ(light->SetSpecObject(nullptr, 1), S_OK);
  ASSERT_EQ(light->GetSpecObject(read, 1), S_OK);
  EXPECT_FALSE(read);
}

TEST(QELIEarlySpecTest, KeyedFeaturesDoNotAnswer) {
  OMTestDocument doc;
  QELISpecObject_var feature = OMInstance(doc.drawing, "OMTestItem", "item");
  ASSERT_TRUE(feature);
  EXPECT_FALSE(QELIEarlySpec_var(feature));
}
