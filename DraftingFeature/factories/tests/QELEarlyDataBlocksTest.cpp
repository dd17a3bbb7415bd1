// The ready-made data blocks: default content, copy by mode, memory cost, persistence
// and re-creation through the factory registered for a persistent block's name.
#include <gtest/gtest.h>

#include <memory>

#include "QELEarlyDataBlocks.h"
#include "QELEarlyDataFactories.h"
#include "QELEarlySpecAttr.h"
#include "QELICreateInstance.h"

namespace {

using Block = std::unique_ptr<QELEarlyData>;

// A light-weight feature to refer to from feature and component lists.
class DrwTestEarlyFeature : public QELEarlySpecAttr {
 public:
  // Copy builds a new instance through the copy constructor and passes the mode on, so copies made
  // by the blocks keep this type and can be compared with the original through IsEqual.
  DrwTestEarlyFeature() : QELEarlySpecAttr("DrwTestEarlyFeature", nullptr) {}
  DrwTestEarlyFeature(const DrwTestEarlyFeature& source, int mode) : QELEarlySpecAttr(source, mode) {}
  QELEarlySpecAttr* Copy(int mode) override { return new DrwTestEarlyFeature(*this, mode); }
};

// A bare reference-counted object that serves as an external entry, so a test can watch its
// reference count while blocks take and drop it.
class DrwCounted : public QELBaseUnknown {};

// One row per block kind: the function that creates it, the name GetName must return, the one
// category it stores, its list size right after creation, and what IsList reports for that
// category.
struct Kind {
  QELEarlyData* (*create)();
  const char* name;
  QELEarlyCategory category;
  int defaultSize;  // 0: no storage after construction
  // 1 only for the object-list and component kinds; the external-list kinds still report 0 here.
  int asList;
};

// K is pasted into the class name and also turned into a string, so the name always matches the
// class suffix; KIND(PInteger, Integer, 1, 0) yields QELEarlyDataPInteger::Create and "PInteger".
#define KIND(K, category, size, list) \
  Kind { &QELEarlyData##K::Create, #K, QELEarlyCategory::category, size, list }
// Each category appears as a P and V pair; the tests treat a leading 'P' as persistent and 'V' as
// volatile.
const Kind kinds[] = {
    KIND(PInteger, Integer, 1, 0),        KIND(VInteger, Integer, 1, 0),
    KIND(PDouble, Double, 1, 0),          KIND(VDouble, Double, 1, 0),
    KIND(POctet, Octet, 1, 0),            KIND(VOctet, Octet, 1, 0),
    KIND(PBoolean, Boolean, 1, 0),        KIND(VBoolean, Boolean, 1, 0),
    KIND(PString, String, 1, 0),          KIND(VString, String, 1, 0),
    KIND(PSpecObject, SpecObject, 1, 0),  KIND(VSpecObject, SpecObject, 1, 0),
    KIND(PSpecObjectList, SpecObject, 0, 1), KIND(VSpecObjectList, SpecObject, 0, 1),
    KIND(PComponent, Component, 0, 1),    KIND(VComponent, Component, 0, 1),
    KIND(PExternal, External, 1, 0),      KIND(VExternal, External, 1, 0),
    KIND(PExternalList, External, 0, 0),  KIND(VExternalList, External, 0, 0),
};
#undef KIND

// All eight categories, so a block can be checked against the seven it must not answer for.
constexpr QELEarlyCategory allCategories[] = {
    QELEarlyCategory::Integer, QELEarlyCategory::Double,     QELEarlyCategory::String,
    QELEarlyCategory::Octet,   QELEarlyCategory::Boolean,    QELEarlyCategory::External,
    QELEarlyCategory::SpecObject, QELEarlyCategory::Component};

// Every block these tests create is used as a QELEasyEarlyData, which carries the typed getters
// and setters.
QELEasyEarlyData& Easy(const Block& block) { return *dynamic_cast<QELEasyEarlyData*>(block.get()); }

// Whether the single default value reads as the category's empty value.
bool DefaultIsEmpty(QELEasyEarlyData& data, QELEarlyCategory category) {
  // The locals start from non-empty values (-1, 9, "x") so that a getter returning S_OK without
  // writing anything is not taken for an empty default.
  int i = -1;
  double d = -1;
  unsigned char o = 9;
  QELUnicodeString s("x");
  QELISpecObject_var f;
  QELBaseUnknown_var e;
  // Position 1 is the first slot; Boolean values are read through the same unsigned char as
  // octets.
  switch (category) {
    case QELEarlyCategory::Integer: return data.GetInteger(i, 1) == S_OK && i == 0;
    case QELEarlyCategory::Double: return data.GetDouble(d, 1) == S_OK && d == 0.0;
    case QELEarlyCategory::Octet: return data.GetOctet(o, 1) == S_OK && o == 0;
    case QELEarlyCategory::Boolean: return data.GetBoolean(o, 1) == S_OK && o == 0;
    case QELEarlyCategory::String: return data.GetString(s, 1) == S_OK && s.IsNull();
    case QELEarlyCategory::SpecObject: return data.GetSpecObject(f, 1) == S_OK && !f;
    case QELEarlyCategory::Component: return data.GetComponent(f, 1) == S_OK && !f;
    case QELEarlyCategory::External: return data.GetExternalObject(e, 1) == S_OK && !e;
  }
  // Reached only for a category outside the cases above.
  return false;
}

}  // namespace

TEST(QELEarlyDataBlocksTest, EachKindStartsWithItsDefaultContentInItsOwnCategoryOnly) {
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    Block block(k.create());
    ASSERT_TRUE(block);
    QELEasyEarlyData& data = Easy(block);
    EXPECT_STREQ(block->GetName(), k.name);
    // Persistence is checked against the name's first letter, e.g. "PString" persistent and
    // "VString" not.
    EXPECT_EQ(block->IsPersistent() != 0, k.name[0] == 'P');
    for (QELEarlyCategory c : allCategories) {
      bool own = c == k.category;
      EXPECT_EQ(data.Keeps(c), own ? 1 : 0);  // the hook answers 1 even on null storage
      // For the own category the size is the row's defaultSize (PInteger 1, PSpecObjectList 0);
      // every other category reports 0.
      EXPECT_EQ(data.GetListSize(c), own ? k.defaultSize : 0);
      EXPECT_EQ(data.IsList(c), own ? k.asList : 0);
    }
    // List kinds start without storage, so they have no default value to read.
    if (k.defaultSize) {
      EXPECT_TRUE(DefaultIsEmpty(data, k.category));
    }
    // The object's own size counts, and so does what it stores.
    EXPECT_GE(block->GetSizeInBytes(), RealMemCost(sizeof(QELEasyEarlyData)));
  }
  // A one-slot integer block written at position 100 has to grow its storage, so the reported byte
  // size must rise.
  Block integer(QELEarlyDataPInteger::Create());
  int before = integer->GetSizeInBytes();
  Easy(integer).SetInteger(1, 100);
  EXPECT_GT(integer->GetSizeInBytes(), before);
  QELEarlyDataPInteger::Erase(nullptr);  // nothing happens
  // release hands the pointer to Erase, so the unique_ptr does not delete it a second time.
  QELEarlyDataPInteger::Erase(integer.release());
}

TEST(QELEarlyDataBlocksTest, CopiesOwnTheirStorageAndKeepTheStateBit) {
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    Block block(k.create());
    QELEasyEarlyData& data = Easy(block);
    // Both vars adopt their new objects, so each holds the only reference at the start.
    QELBaseUnknown_var external(new DrwCounted, QELAdopt);
    QELBaseUnknown_var light(new DrwTestEarlyFeature, QELAdopt);
    // The spec-object interface of the same object as light; the copied entries are compared back
    // to light with IsEqual.
    QELISpecObject_var feature(light);
    // Every setter writes at position 2 whatever the kind; only the block's own category keeps the
    // value, which gives that category a list size of 2.
    data.SetInteger(4, 2), data.SetDouble(2.5, 2), data.SetOctet(200, 2), data.SetBoolean(1, 2);
    data.SetString("two", 2), data.SetSpecObject(feature, 2), data.SetComponent(feature, 2);
    data.SetExternalObject(external, 2);
    block->SetStateBit(1);
    // Mode 1 leaves features undivided and shares components (see the mode table below), so the
    // copy's object entries still compare equal to light.
    Block copy(block->Copy(nullptr, nullptr, 1));
    ASSERT_TRUE(copy);
    EXPECT_STREQ(copy->GetName(), k.name);
    EXPECT_EQ(copy->GetStateBit(), 1);
    EXPECT_EQ(copy->IsPersistent(), block->IsPersistent());
    QELEasyEarlyData& to = Easy(copy);
    EXPECT_EQ(to.GetListSize(k.category), 2);
    // The copy's storage is its own: changing the source leaves it be.
    data.SetInteger(5, 2), data.SetDouble(3.5, 2), data.SetOctet(1, 2), data.SetBoolean(0, 2);
    data.SetString("changed", 2), data.SetSpecObject(nullptr, 2), data.SetComponent(nullptr, 2);
    data.SetExternalObject(nullptr, 2);
    int i = 0;
    double d = 0;
    unsigned char o = 0;
    QELUnicodeString s;
    QELISpecObject_var f;
    QELBaseUnknown_var e;
    switch (k.category) {
      // Each branch reads back the value written before the copy; the source was overwritten
      // since, so a match shows the copy kept its own storage.
      case QELEarlyCategory::Integer: to.GetInteger(i, 2); EXPECT_EQ(i, 4); break;
      case QELEarlyCategory::Double: to.GetDouble(d, 2); EXPECT_EQ(d, 2.5); break;
      case QELEarlyCategory::Octet: to.GetOctet(o, 2); EXPECT_EQ(o, 200); break;
      case QELEarlyCategory::Boolean: to.GetBoolean(o, 2); EXPECT_EQ(o, 1); break;
      case QELEarlyCategory::String: to.GetString(s, 2); EXPECT_EQ(s, QELUnicodeString("two")); break;
      case QELEarlyCategory::SpecObject: to.GetSpecObject(f, 2); EXPECT_TRUE(f && f->IsEqual(light)); break;
      case QELEarlyCategory::Component: to.GetComponent(f, 2); EXPECT_TRUE(f && f->IsEqual(light)); break;
      case QELEarlyCategory::External:
        to.GetExternalObject(e, 2);
        // External entries are compared by pointer: the copy refers to the same object, not to a
        // duplicate.
        EXPECT_EQ(static_cast<QELBaseUnknown*>(e), static_cast<QELBaseUnknown*>(external));
        break;
    }
  }
}

TEST(QELEarlyDataBlocksTest, CountedCopiesOfEmptyAndMissingArrays) {
  // Saved forms of a "PInteger" block whose array holds no value, and whose array is
  // missing: the name, then per category a presence byte (and the count and values).
  auto form = [](bool array) {
    std::string bytes("\x08\0\0\0PInteger", 12);
    if (array) bytes += std::string("\x01\0\0\0\0", 5);
    else bytes += '\0';
    bytes += std::string(7, '\0');
    return bytes;
  };
  // true restores a block with an empty array, false one with no array at all.
  for (bool array : {true, false}) {
    SCOPED_TRACE(array);
    Block block(QELEarlyRestoreData(QELEarlyDataArchive{form(array), {}}));
    ASSERT_TRUE(block);
    // Mode 0 is used; the save that follows must reproduce the exact input bytes in both cases.
    Block copy(block->Copy(nullptr, nullptr, 0));
    EXPECT_EQ(Easy(copy).GetListSize(QELEarlyCategory::Integer), 0);
    QELEarlyDataArchive saved;
    ASSERT_EQ(QELEarlySaveData(copy.get(), saved), S_OK);
    EXPECT_EQ(saved.bytes, form(array));  // a new empty array, or still none
    int value = 0;
    // Position 1 does not exist in an empty or missing array, so the read fails.
    EXPECT_EQ(Easy(copy).GetInteger(value, 1), E_FAIL);
    EXPECT_EQ(Easy(copy).SetInteger(6, 1), S_OK);  // and it grows from there
  }
}

TEST(QELEarlyDataBlocksTest, FeatureAndComponentCopyModes) {
  QELBaseUnknown_var light(new DrwTestEarlyFeature, QELAdopt);
  QELISpecObject_var feature(light);
  // A persistent feature list and a volatile component block, each holding the same feature at
  // position 1.
  Block features(QELEarlyDataPSpecObjectList::Create());
  Block components(QELEarlyDataVComponent::Create());
  Easy(features).SetSpecObject(feature, 1);
  Easy(components).SetComponent(feature, 1);
  // mode: features duplicated?, components: 1 duplicated, 0 shared, -1 none
  struct Case {
    int mode;
    bool featureDuplicated;
    int component;
  } cases[] = {{0, true, 1}, {1, false, 0}, {2, false, -1}, {3, true, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Block f(features->Copy(nullptr, nullptr, c.mode));
    Block k(components->Copy(nullptr, nullptr, c.mode));
    QELISpecObject_var got;
    ASSERT_EQ(Easy(f).GetSpecObject(got, 1), S_OK);
    // A duplicated feature is a new object, so IsEqual is false exactly when duplication is
    // expected.
    EXPECT_EQ(!got->IsEqual(light), c.featureDuplicated);
    // A dropped component leaves the copy's component list empty, so there is nothing to read
    // back.
    EXPECT_EQ(Easy(k).GetListSize(QELEarlyCategory::Component), c.component < 0 ? 0 : 1);
    if (c.component >= 0) {
      Easy(k).GetComponent(got, 1);
      EXPECT_EQ(!got->IsEqual(light), c.component == 1);
    }
  }
}

TEST(QELEarlyDataBlocksTest, DestroyingAnExternalBlockLetsGoOfEachEntryOnce) {
  // Each object starts with the single reference from its creation.
  auto* a = new DrwCounted;
  auto* b = new DrwCounted;
  Block block(QELEarlyDataPExternalList::Create());
  Easy(block).SetExternalObject(a, 1);
  Easy(block).SetExternalObject(b, 3);  // position 2 stays empty
  Block copy(block->Copy(nullptr, nullptr, 2));
  // 3 = the creation reference, the one taken by the block and the one taken by the mode 2 copy;
  // the empty position 2 holds none.
  EXPECT_EQ(a->GetRefCount(), 3u);
  block.reset();
  copy.reset();
  // Destroying both blocks releases each entry once per block, leaving only the creation
  // reference.
  EXPECT_EQ(a->GetRefCount(), 1u);
  EXPECT_EQ(b->GetRefCount(), 1u);
  // Drops the creation references, which were never handed to a var.
  a->Release();
  b->Release();
}

TEST(QELEarlyDataBlocksTest, PersistentKindsComeBackThroughTheirFactoryVolatileOnesCannot) {
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    Block block(k.create());
    QELEasyEarlyData& data = Easy(block);
    QELBaseUnknown_var light(new DrwTestEarlyFeature, QELAdopt);
    QELISpecObject_var feature(light);
    // Every category is written, but only the block's own one keeps its value; 7 is read back
    // unchanged from a Boolean, so the stored value is not reduced to 1.
    data.SetInteger(-3, 2), data.SetDouble(-0.25, 1), data.SetOctet(255, 1), data.SetBoolean(7, 1);
    data.SetString("ü", 1), data.SetSpecObject(feature, 2), data.SetComponent(feature, 1);
    data.SetExternalObject(light, 1);
    QELEarlyDataArchive archive;
    QELEarlyDataFactory* factory = QELEarlyDataFactory::Find(k.name);
    // Volatile kinds have no registered factory, and saving them fails.
    if (k.name[0] == 'V') {
      EXPECT_EQ(factory, nullptr);
      EXPECT_EQ(QELEarlySaveData(block.get(), archive), E_FAIL);
      continue;
    }
    ASSERT_TRUE(factory);
    EXPECT_TRUE(factory->GetMetaObject()->IsAKindOf("QELEarlyDataFactory"));
    // The factory's class name is "QELEarlyDataFactory" followed by the kind name, e.g.
    // "QELEarlyDataFactoryPInteger".
    EXPECT_STREQ(factory->GetMetaObject()->IsA(), (std::string("QELEarlyDataFactory") + k.name).c_str());
    // Each CreateData call gives a distinct new block holding the kind's default content.
    Block made(factory->CreateData()), other(factory->CreateData());
    ASSERT_TRUE(made && other);
    EXPECT_NE(made.get(), other.get());
    EXPECT_STREQ(made->GetName(), k.name);
    EXPECT_EQ(Easy(made).GetListSize(k.category), k.defaultSize);
    // The factory returned by Find carries a reference the caller releases.
    factory->Release();

    ASSERT_EQ(QELEarlySaveData(block.get(), archive), S_OK);
    // The block is re-created from the saved bytes alone, so its kind has to come from the saved
    // name.
    Block back(QELEarlyRestoreData(archive));
    ASSERT_TRUE(back);
    QELEasyEarlyData& restored = Easy(back);
    EXPECT_STREQ(back->GetName(), k.name);
    EXPECT_EQ(restored.GetListSize(k.category), data.GetListSize(k.category));
    int i = 0;
    double d = 0;
    unsigned char o = 0;
    QELUnicodeString s;
    QELISpecObject_var f;
    QELBaseUnknown_var e;
    switch (k.category) {
      case QELEarlyCategory::Integer: restored.GetInteger(i, 2); EXPECT_EQ(i, -3); break;
      case QELEarlyCategory::Double: restored.GetDouble(d, 1); EXPECT_EQ(d, -0.25); break;
      case QELEarlyCategory::Octet: restored.GetOctet(o, 1); EXPECT_EQ(o, 255); break;
      case QELEarlyCategory::Boolean: restored.GetBoolean(o, 1); EXPECT_EQ(o, 7); break;
      case QELEarlyCategory::String: restored.GetString(s, 1); EXPECT_EQ(s, QELUnicodeString("ü")); break;
      case QELEarlyCategory::SpecObject: restored.GetSpecObject(f, 2); EXPECT_TRUE(f && f->IsEqual(light)); break;
      case QELEarlyCategory::Component: restored.GetComponent(f, 1); EXPECT_TRUE(f && f->IsEqual(light)); break;
      case QELEarlyCategory::External:
        restored.GetExternalObject(e, 1);
        EXPECT_EQ(static_cast<QELBaseUnknown*>(e), static_cast<QELBaseUnknown*>(light));
        break;
    }
  }
}

TEST(QELEarlyDataBlocksTest, EachCreateInstanceGivesANewFactory) {
  QELBaseUnknown* first = nullptr;
  QELBaseUnknown* second = nullptr;
  // Each call by type name builds a separate factory, each holding a reference the caller
  // releases.
  ASSERT_EQ(QELCreateInstanceOfType("QELEarlyDataFactoryPString", &first), S_OK);
  ASSERT_EQ(QELCreateInstanceOfType("QELEarlyDataFactoryPString", &second), S_OK);
  EXPECT_NE(first, second);
  first->Release();
  second->Release();
  // Volatile kinds have no registered type: the call fails and the out pointer stays null.
  EXPECT_EQ(QELCreateInstanceOfType("QELEarlyDataFactoryVString", &second), E_FAIL);
  EXPECT_EQ(second, nullptr);
  QELEarlyDataFactoryExtPString extension;
  // A null out pointer is refused; a valid one receives an object whose reference the caller
  // releases.
  EXPECT_EQ(extension.CreateInstance(nullptr), E_FAIL);
  void* made = nullptr;
  ASSERT_EQ(extension.CreateInstance(&made), S_OK);
  static_cast<QELBaseUnknown*>(made)->Release();
}
