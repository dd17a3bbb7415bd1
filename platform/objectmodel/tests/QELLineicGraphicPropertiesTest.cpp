// The lineic graphic properties every feature keeps: what is stored and answered per
// feature, the values refused, the pick mode, taking another element's properties, and
// an element type with its own rules on top of the adapter.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "QELOperationTable.h"
#include "QELExtILineicGraphicProperties.h"
#include "QELILineicGraphicProperties.h"
#include "QELLineicGraphicAttribut.h"
#include "QELObjectModelTestObjects.h"
#include "QELTie.h"
#include "TIE_QELILineicGraphicProperties.h"

// An element that reports a colour of its own, whatever is stored (as a text reports
// its characters' colour), and passes every line type it is given on to a part of it
// (as a text to its frame): items whose name starts with "Framed".
class LineicTestFramedProperties : public QELExtILineicGraphicProperties {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetColor(int& red, int& green, int& blue) override {
    red = 10;
    green = 20;
    blue = 30;
    return S_OK;
  }
  HRESULT SetLineType(int lineType) override {
    passedOn.push_back(lineType);
    return QELExtILineicGraphicProperties::SetLineType(lineType);
  }
  static bool IsFramed(const QELBaseUnknown* object) {
    QELSpecObject* feature = QELSpecObject::FromObject(object);
    return feature && feature->GetName().ToUTF8().rfind("Framed", 0) == 0;
  }
  // Every framed item's line types, in the order given.
  static inline std::vector<int> passedOn;
};

QEL_IMPLEMENT_CLASS(LineicTestFramedProperties, QELExtILineicGraphicProperties, DataExtension,
                    "ObjectModelTests", "OMTestItem")
QEL_TIE_WHEN(QELILineicGraphicProperties, LineicTestFramedProperties, 6, &LineicTestFramedProperties::IsFramed);

namespace {

const QELOperationEntry kOperations[] = {
#include "QELObjectModel_Operations.inc"
};

const QELOperationEntry* Operations(const char* name) { return QELFindOperations(kOperations, name); }

// Colour, line type, thickness, show mode and pick mode, as the getters answer them.
std::vector<int> Answered(QELILineicGraphicProperties* properties) {
  std::vector<int> v(7, -1);
  properties->GetColor(v[0], v[1], v[2]);
  properties->GetLineType(v[3]);
  properties->GetThickness(v[4]);
  properties->GetShowMode(v[5]);
  properties->GetPickMode(v[6]);
  return v;
}

// Sets all five properties; the first failure, else S_OK.
HRESULT SetAll(QELILineicGraphicProperties* properties, const std::vector<int>& v) {
  HRESULT rc = properties->SetColor(v[0], v[1], v[2]);
  if (SUCCEEDED(rc)) rc = properties->SetLineType(v[3]);
  if (SUCCEEDED(rc)) rc = properties->SetThickness(v[4]);
  if (SUCCEEDED(rc)) rc = properties->SetShowMode(v[5]);
  if (SUCCEEDED(rc)) rc = properties->SetPickMode(v[6]);
  return rc;
}

class LineicGraphicPropertiesTest : public ::testing::Test {
 protected:
  QELILineicGraphicProperties_var Make(const char* name) {
    return QELILineicGraphicProperties_var(OMInstance(t.drawing, "OMTestItem", name));
  }
  OMTestDocument t;
};

}  // namespace

TEST(LineicGraphicProperties, OperationTableHasTheTwelveOperationsInOrder) {
  const QELOperationEntry* entry = Operations("QELILineicGraphicProperties");
  ASSERT_NE(entry, nullptr);
  EXPECT_STREQ(entry->base, "QELBaseUnknown");
  EXPECT_EQ(entry->operations,
            (std::vector<std::string>{"SetColor", "GetColor", "SetLineType", "GetLineType", "SetThickness",
                                      "GetThickness", "SetShowMode", "GetShowMode", "SetPickMode", "GetPickMode",
                                      "SetValue", "MigrateToVisProperties"}));
}

TEST_F(LineicGraphicPropertiesTest, EachFeatureKeepsItsOwnPropertiesFromWhiteSolidThinShownAndPickable) {
  QELILineicGraphicProperties_var a = Make("A"), b = Make("B");
  ASSERT_TRUE(a);
  ASSERT_TRUE(b);
  const std::vector<int> fresh{255, 255, 255, 1, 1, 1, 1};
  EXPECT_EQ(Answered(a), fresh);
  const std::vector<int> set{0, 102, 255, 3, 4, 0, 0};
  EXPECT_EQ(SetAll(a, set), S_OK);
  EXPECT_EQ(Answered(a), set);
  EXPECT_EQ(Answered(QELILineicGraphicProperties_var(a)), set) << "asked again, the same feature answers the same";
  EXPECT_EQ(Answered(b), fresh);
}

TEST_F(LineicGraphicPropertiesTest, ValuesOutOfRangeAreRefusedAndChangeNothing) {
  QELILineicGraphicProperties_var a = Make("A");
  const std::vector<int> kept{1, 2, 3, 4, 5, 1, 1};
  ASSERT_EQ(SetAll(a, kept), S_OK);
  const struct {
    const char* what;
    HRESULT (*set)(QELILineicGraphicProperties*);
  } rows[] = {
      {"red below 0", [](QELILineicGraphicProperties* p) { return p->SetColor(-1, 0, 0); }},
      {"green above 255", [](QELILineicGraphicProperties* p) { return p->SetColor(0, 256, 0); }},
      {"blue above 255", [](QELILineicGraphicProperties* p) { return p->SetColor(0, 0, 300); }},
      {"line type 0", [](QELILineicGraphicProperties* p) { return p->SetLineType(0); }},
      {"thickness 0", [](QELILineicGraphicProperties* p) { return p->SetThickness(0); }},
      {"thickness negative", [](QELILineicGraphicProperties* p) { return p->SetThickness(-3); }},
      {"show mode 2", [](QELILineicGraphicProperties* p) { return p->SetShowMode(2); }},
      {"show mode -1", [](QELILineicGraphicProperties* p) { return p->SetShowMode(-1); }},
      {"pick mode 2", [](QELILineicGraphicProperties* p) { return p->SetPickMode(2); }},
      {"no source", [](QELILineicGraphicProperties* p) { return p->SetValue(nullptr); }},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(row.set(a), E_INVALIDARG) << row.what;
    EXPECT_EQ(Answered(a), kept) << row.what;
  }
}

TEST_F(LineicGraphicPropertiesTest, PickModeIsStoredAndReachesTheDrawnAttribute) {
  QELILineicGraphicProperties_var a = Make("A");
  ASSERT_EQ(a->SetColor(7, 8, 9), S_OK);
  ASSERT_EQ(a->SetThickness(2), S_OK);
  for (int mode : {0, 1}) {
    ASSERT_EQ(a->SetPickMode(mode), S_OK);
    int pick = -1;
    a->GetPickMode(pick);
    EXPECT_EQ(pick, mode);
    QELLineicGraphicAttribut attribut(0, 0, 0, 9, 9, 1 - mode);
    ASSERT_EQ(a->MigrateToVisProperties(attribut), S_OK);
    int red = -1, green = -1, blue = -1;
    attribut.GetColor(red, green, blue);
    EXPECT_EQ((std::vector<int>{red, green, blue, attribut.GetLineType(), attribut.GetThickness(),
                                attribut.GetPickMode()}),
              (std::vector<int>{7, 8, 9, 1, 2, mode}));
  }
}

TEST_F(LineicGraphicPropertiesTest, SetValueTakesAllFivePropertiesOfAnotherElement) {
  QELILineicGraphicProperties_var source = Make("Source"), copy = Make("Copy");
  const std::vector<int> values{0, 0, 0, 4, 2, 0, 0};
  ASSERT_EQ(SetAll(source, values), S_OK);
  EXPECT_EQ(copy->SetValue(source), S_OK);
  EXPECT_EQ(Answered(copy), values);
  EXPECT_EQ(Answered(source), values);
}

TEST_F(LineicGraphicPropertiesTest, AnElementWithItsOwnRulesIsReadAndWrittenThroughThem) {
  QELILineicGraphicProperties_var framed = Make("Framed"), plain = Make("Plain");
  ASSERT_EQ(framed->SetThickness(3), S_OK);
  // Taken from it: the colour it reports, not the white it stores.
  ASSERT_EQ(plain->SetValue(framed), S_OK);
  EXPECT_EQ(Answered(plain), (std::vector<int>{10, 20, 30, 1, 3, 1, 1}));
  QELLineicGraphicAttribut attribut;
  ASSERT_EQ(framed->MigrateToVisProperties(attribut), S_OK);
  int red = -1, green = -1, blue = -1;
  attribut.GetColor(red, green, blue);
  EXPECT_EQ((std::vector<int>{red, green, blue}), (std::vector<int>{10, 20, 30}));
  // Given to it: the line type goes through its own setter, which passes it on.
  LineicTestFramedProperties::passedOn.clear();
  ASSERT_EQ(plain->SetLineType(6), S_OK);
  ASSERT_EQ(framed->SetValue(plain), S_OK);
  EXPECT_EQ(LineicTestFramedProperties::passedOn, (std::vector<int>{6}));
  int lineType = 0;
  framed->GetLineType(lineType);
  EXPECT_EQ(lineType, 6);
}
