// The all-kinds block of the dimension sub-features: every kind a list that starts
// absent, copies by mode, its value descriptions, and its re-creation by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QELDrwDimLinesEarly.h"
#include "QELDrwSampleDrawing.h"
#include "QELEarlyDataBasicEasy.h"
#include "QELEarlySpecAttr.h"
#include "QELSpecObject.h"

namespace {

// Blocks are freed through Erase rather than delete, so every Block here, including copies and
// restored blocks, goes back that way.
struct BlockDeleter {
  void operator()(QELEarlyData* block) const { QELEarlyDataBasicEasy::Erase(block); }
};
using Block = std::unique_ptr<QELEarlyData, BlockDeleter>;

// Casts to the concrete block to reach its typed getters and setters; a block of another type
// throws std::bad_cast.
QELEarlyDataBasicEasy& Basic(const Block& block) {
  return dynamic_cast<QELEarlyDataBasicEasy&>(*block);
}

// The eight kinds the block keeps, each checked one by one.
const QELEarlyCategory allKinds[] = {QELEarlyCategory::Integer,    QELEarlyCategory::Double,
                                     QELEarlyCategory::String,     QELEarlyCategory::Octet,
                                     QELEarlyCategory::Boolean,    QELEarlyCategory::External,
                                     QELEarlyCategory::SpecObject, QELEarlyCategory::Component};

}  // namespace

TEST(QELEarlyDataBasicEasy, ANewBlockKeepsEveryKindAsAnAbsentList) {
  Block block(QELEarlyDataBasicEasy::Create());
  ASSERT_TRUE(block);
  QELEarlyDataBasicEasy& b = Basic(block);
  EXPECT_STREQ(b.GetName(), "BasicEasy");
  for (QELEarlyCategory kind : allKinds) {
    EXPECT_EQ(b.Keeps(kind), 1) << static_cast<int>(kind);
    EXPECT_EQ(b.IsList(kind), 1) << static_cast<int>(kind);
    EXPECT_EQ(b.GetListSize(kind), 0) << static_cast<int>(kind);
  }
  // The sentinels show how an absent list is reported: the outputs are overwritten with null and
  // 0, and the call returns 1.
  int sentinel = 0;
  int* integers = &sentinel;
  int count = -1;
  EXPECT_EQ(b.GetIntegerListRef(integers, count), 1);
  EXPECT_EQ(integers, nullptr);
  EXPECT_EQ(count, 0);
  QELListValQELUnicodeString sentinelList;
  QELListValQELUnicodeString* strings = &sentinelList;
  EXPECT_EQ(b.GetStringListRef(strings), 1);
  EXPECT_EQ(strings, nullptr);
  // Reading an absent value fails; writing makes the list, placed by position.
  int value = 0;
  // Reading position 1 of an absent list fails.
  EXPECT_EQ(b.GetInteger(value, 1), E_FAIL);
  // Writing at position 3 creates the string list with three entries.
  EXPECT_EQ(b.SetString(QELUnicodeString("x"), 3), S_OK);
  EXPECT_EQ(b.GetListSize(QELEarlyCategory::String), 3);
}

// Features of mode 0 and 3 are duplicated when they are light-weight; components are
// copied in mode 0, shared in mode 1 and dropped otherwise. Values are always copied.
TEST(QELEarlyDataBasicEasy, CopyFollowsTheModeForFeaturesAndComponents) {
  QELDrwSampleDrawing sample;
  QELIEarlySpec_var light = QELDrwDimLinesEarly::GetInstance(sample.Container());
  ASSERT_TRUE(light);
  QELISpecObject_var feature(light);
  // The same light-weight feature serves as both the feature value and the component value.
  QELISpecObject_var component(light);
  // For each mode: whether the copy holds the same feature object, and whether components are
  // shared, dropped or copied.
  struct Case {
    int mode;
    bool featureShared;
    int components;  // -1 shared, 0 dropped, 1 copied
  } cases[] = {{0, false, 1}, {1, true, -1}, {2, true, 0}, {3, false, 0}};
  for (const Case& c : cases) {
    Block block(QELEarlyDataBasicEasy::Create());
    QELEarlyDataBasicEasy& b = Basic(block);
    b.SetInteger(7, 2), b.SetDouble(2.5, 1), b.SetOctet(9, 1), b.SetBoolean(1, 1);
    b.SetString(QELUnicodeString("text"), 1);
    b.SetSpecObject(feature, 1), b.SetComponent(component, 1);
    Block copy(b.Copy(nullptr, nullptr, c.mode));
    ASSERT_TRUE(copy) << c.mode;
    QELEarlyDataBasicEasy& k = Basic(copy);
    // The original is changed after copying, so the checks below show that the copy holds its own
    // values.
    b.SetInteger(8, 2), b.SetString(QELUnicodeString("changed"), 1);
    int i = 0;
    double d = 0;
    unsigned char o = 0, f = 0;
    QELUnicodeString s;
    EXPECT_TRUE(SUCCEEDED(k.GetInteger(i, 2)) && i == 7) << c.mode;
    EXPECT_TRUE(SUCCEEDED(k.GetDouble(d, 1)) && d == 2.5) << c.mode;
    EXPECT_TRUE(SUCCEEDED(k.GetOctet(o, 1)) && o == 9) << c.mode;
    EXPECT_TRUE(SUCCEEDED(k.GetBoolean(f, 1)) && f == 1) << c.mode;
    EXPECT_TRUE(SUCCEEDED(k.GetString(s, 1)) && s == QELUnicodeString("text")) << c.mode;
    QELISpecObject_var copiedFeature;
    ASSERT_EQ(k.GetSpecObject(copiedFeature, 1), S_OK) << c.mode;
    ASSERT_TRUE(copiedFeature) << c.mode;
    // IsEqual tells identity. In modes 0 and 3 the copy holds a new feature, and in modes 1 and 2
    // the original one, yet the type is the same in every mode.
    EXPECT_EQ(copiedFeature->IsEqual(feature) != 0, c.featureShared) << c.mode;
    EXPECT_EQ(QELSpecObject::FromObject(copiedFeature)->Type(), "QELDrwDimLinesEarly") << c.mode;
    QELISpecObject_var copiedComponent;
    // A dropped component leaves the component list empty, so there is nothing to fetch.
    if (c.components == 0) {
      EXPECT_EQ(k.GetListSize(QELEarlyCategory::Component), 0) << c.mode;
      continue;
    }
    ASSERT_EQ(k.GetComponent(copiedComponent, 1), S_OK) << c.mode;
    // Mode 1 shares the component; mode 0 holds a different one.
    EXPECT_EQ(copiedComponent->IsEqual(component) != 0, c.components < 0) << c.mode;
  }
}

TEST(QELEarlyDataBasicEasy, DescribesItsEightListsUnderTheBlockName) {
  QELEarlySpecDescription description;
  // The given name becomes the single attribute, and each of the eight values is named after it
  // with "liste_" and the kind.
  QELEarlyDataBasicEasy::StoreValueDescriptions(QELUnicodeString("DimMath"), description);
  ASSERT_EQ(description.GetAttributeNames().size(), 1u);
  EXPECT_EQ(description.GetAttributeNames()[0], QELUnicodeString("DimMath"));
  const struct {
    int kind;
    const char* name;
  } expected[] = {{23, "DimMathliste_specobj"},  {26, "DimMathliste_comp"},
                  {28, "DimMathliste_int"},      {7, "DimMathliste_double"},
                  {10, "DimMathliste_octet"},    {18, "DimMathliste_string"},
                  {24, "DimMathliste_external"}, {8, "DimMathliste_boolean"}};
  const auto& values = description.GetValueDescriptions();
  // The eight values come in this fixed order, which is not the order of allKinds.
  ASSERT_EQ(values.size(), std::size(expected));
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(values[i].attribute, QELUnicodeString("DimMath")) << i;
    EXPECT_EQ(values[i].kind, expected[i].kind) << i;
    EXPECT_EQ(values[i].valueName, QELUnicodeString(expected[i].name)) << i;
    // Count and flag are folded into one check, which passes for a count of 1 with a flag of 1.
    EXPECT_EQ(values[i].count * 10 + values[i].flag, 11) << i;
  }
}

TEST(QELEarlyDataBasicEasy, ASavedBlockIsRecreatedByTheFactoryOfItsName) {
  // Find hands out a factory that must be released; the block it makes is owned by made.
  QELEarlyDataFactory* factory = QELEarlyDataFactory::Find("BasicEasy");
  ASSERT_NE(factory, nullptr);
  Block made(factory->CreateData());
  factory->Release();
  ASSERT_TRUE(made);
  EXPECT_STREQ(made->GetName(), "BasicEasy");

  Block block(QELEarlyDataBasicEasy::Create());
  QELEarlyDataBasicEasy& b = Basic(block);
  b.SetInteger(-3, 2), b.SetDouble(0.01, 1), b.SetOctet(2, 4);
  // Strings at positions 1 and 9 make a list of nine; no component is written.
  b.SetString(QELUnicodeString("SSS1.font"), 1), b.SetString(QELUnicodeString(""), 9);
  QELEarlyDataArchive archive;
  ASSERT_EQ(QELEarlySaveData(block.get(), archive), S_OK);
  // Restoring makes a new block from the archive, checked below value by value.
  Block restored(QELEarlyRestoreData(archive));
  ASSERT_TRUE(restored);
  QELEarlyDataBasicEasy& r = Basic(restored);
  int i = 0;
  double d = 0;
  unsigned char o = 0;
  QELUnicodeString s;
  EXPECT_TRUE(SUCCEEDED(r.GetInteger(i, 2)) && i == -3);
  EXPECT_TRUE(SUCCEEDED(r.GetDouble(d, 1)) && d == 0.01);
  EXPECT_TRUE(SUCCEEDED(r.GetOctet(o, 4)) && o == 2);
  EXPECT_TRUE(SUCCEEDED(r.GetString(s, 1)) && s == QELUnicodeString("SSS1.font"));
  // The string list keeps its length of nine, and the unwritten component list stays empty.
  EXPECT_EQ(r.GetListSize(QELEarlyCategory::String), 9);
  EXPECT_EQ(r.GetListSize(QELEarlyCategory::Component), 0);
}
