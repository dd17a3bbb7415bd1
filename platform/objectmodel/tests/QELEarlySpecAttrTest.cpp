// Light-weight features and compiled data blocks: typed access through the hooks,
// copies by mode, the saved form re-created through the factory of a block's name.
#include <gtest/gtest.h>

#include "QELEarlySpecAttr.h"
#include "QELICreateInstance.h"
#include "QELObjectModelTestObjects.h"
#include "TIE_QELICreateInstance.h"

namespace {

// A block keeping integers, strings, externals, features and components, as blocks of
// other libraries keep several categories.
class OMEarlyMixed : public QELEasyEarlyData {
 public:
  // Persistent by default. A block made with 0 is volatile: saving it fails and its name has no
  // factory (589, 592).
  static QELEarlyData* Create(int persistent = 1) { return new OMEarlyMixed(persistent); }
  ~OMEarlyMixed() override { FreeAll(); }
  QELEarlyData* Copy(QELEarlySpecAttr* feature, QELEarlyAttribute* attribute, int mode) override {
    // allocate = 0 so the copy starts empty and takes only what CopyContentTo and TakeStateBitOf
    // give it. The state bit is checked at 518.
    auto* copy = new OMEarlyMixed(_persistent, 0);
    copy->TakeStateBitOf(*this);
    CopyContentTo(*copy, feature, attribute, mode);
    return copy;
  }
  int IsPersistent() override { return _persistent; }
  // The name selects the factory used on restore. "OMMixed" is registered below as
  // "QELEarlyDataFactoryOMMixed", while "OMVolatileMixed" has no factory.
  const char* GetName() override { return _persistent ? "OMMixed" : "OMVolatileMixed"; }

 protected:
  // Starts the integer list as one value, 7. This is what position 1 of a new block reads (442)
  // and what a restored block starts from before saved values arrive.
  int AllocateInteger() override { return SetIntegerListRef(new int[1]{7}, 1); }
  int GetIntegerListRef(int*& v, int& n) override { v = _ints, n = _nInts; return 1; }
  int SetIntegerListRef(int* v, int n) override { _ints = v, _nInts = n; return 1; }
  // Marks integers as a list, so IsList(Integer) answers 1 while strings answer 0 (461–462).
  int IntegerAsList() override { return 1; }
  int GetStringListRef(QELListValQELUnicodeString*& l) override { l = _strings; return 1; }
  int SetStringListRef(QELListValQELUnicodeString* l) override { _strings = l; return 1; }
  int GetExternalListRef(QELListPtrQELBaseUnknown*& l) override { l = _externals; return 1; }
  int SetExternalListRef(QELListPtrQELBaseUnknown* l) override { _externals = l; return 1; }
  int GetSpecObjectListRef(QELListValQELISpecObject_var*& l) override { l = _features; return 1; }
  int SetSpecObjectListRef(QELListValQELISpecObject_var* l) override { _features = l; return 1; }
  int GetComponentListRef(QELListValQELISpecObject_var*& l) override { l = _components; return 1; }
  int SetComponentListRef(QELListValQELISpecObject_var* l) override { _components = l; return 1; }

 private:
  // Private, so blocks are made only through Create and Copy. Copy passes allocate = 0 to skip the
  // defaults.
  explicit OMEarlyMixed(int persistent, int allocate = 1) : _persistent(persistent) {
    if (allocate) AllocateAll();
  }
  int _persistent;
  int* _ints = nullptr;
  int _nInts = 0;
  QELListValQELUnicodeString* _strings = nullptr;
  QELListPtrQELBaseUnknown* _externals = nullptr;
  QELListValQELISpecObject_var* _features = nullptr;
  QELListValQELISpecObject_var* _components = nullptr;
};

}  // namespace

// A light-weight feature with one persistent mixed block, "Main", made current so the feature's
// typed calls go to it.
class OMEarlyFeature : public QELEarlySpecAttr {
  QEL_DECLARE_CLASS
 public:
  explicit OMEarlyFeature(QELEarlyFeatContainer* container = nullptr)
      : QELEarlySpecAttr("OMEarlyFeature", container) {
    AddAttribute(OMEarlyMixed::Create(), "Main", 1, 1, 0);
    SetCurrentAttribute("Main");
  }
  OMEarlyFeature(const OMEarlyFeature& source, int mode) : QELEarlySpecAttr(source, mode) {}
  QELEarlySpecAttr* Copy(int mode) override { return new OMEarlyFeature(*this, mode); }
};
QEL_IMPLEMENT_CLASS(OMEarlyFeature, QELEarlySpecAttr, Implementation, "ObjectModelTests", "OMEarlyFeature")

class OMEarlyFactory : public QELEarlyDataFactory {
  QEL_DECLARE_CLASS
 public:
  // Each restored block starts as a fresh persistent block, with the allocated defaults.
  QELEarlyData* CreateData() override { return OMEarlyMixed::Create(); }
};
QEL_IMPLEMENT_CLASS(OMEarlyFactory, QELEarlyDataFactory, Implementation, "ObjectModelTests", "QELNull")

class OMEarlyFactoryExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Each call makes a new factory, so two Find calls answer distinct objects, each released by its
  // caller (675–677).
  HRESULT CreateInstance(void** out) {
    *out = static_cast<QELBaseUnknown*>(new OMEarlyFactory);
    return S_OK;
  }
};
QEL_IMPLEMENT_CLASS(OMEarlyFactoryExt, QELBaseUnknown, CodeExtension, "ObjectModelTests",
                    "QELEarlyDataFactoryOMMixed")
QEL_TIE(QELICreateInstance, OMEarlyFactoryExt, 5);

namespace {

// Counts what it is still referenced by.
class OMCounted : public QELBaseUnknown {};

// Null when the block is not a QELEasyEarlyData; the tests dereference it directly.
QELEasyEarlyData* Easy(QELEarlyData* block) { return dynamic_cast<QELEasyEarlyData*>(block); }
QELISpecObject_var AsFeature(QELBaseUnknown* object) { return QELISpecObject_var(object); }

}  // namespace

// The integer list starts with one value, so position 2 fails and position 0 is invalid. Setting
// position 4 grows the list from 1 to 4 entries, keeps 7 at 1 and zero-fills 2 and 3.
TEST(QELEarlyDataTest, TypedAccessGrowsOnWriteAndRefusesBadPositions) {
  std::unique_ptr<QELEarlyData> block(OMEarlyMixed::Create());
  QELEasyEarlyData& data = *Easy(block.get());
  int i = -1;
  ASSERT_EQ(data.GetInteger(i, 1), S_OK);
  EXPECT_EQ(i, 7);  // the allocation hook's default
  EXPECT_EQ(data.GetInteger(i, 2), E_FAIL);
  EXPECT_EQ(data.GetInteger(i, 0), E_INVALIDARG);
  EXPECT_EQ(data.SetInteger(5, -1), E_INVALIDARG);
  EXPECT_EQ(data.SetInteger(9, 4), S_OK);
  EXPECT_EQ(data.GetListSize(QELEarlyCategory::Integer), 4);
  data.GetInteger(i, 3);
  EXPECT_EQ(i, 0);  // filled by the growth
  data.GetInteger(i, 1);
  EXPECT_EQ(i, 7);

  // Categories the block does not keep answer so, whatever the position.
  double d = 0;
  // Categories the block does not keep answer E_NOTIMPL, and their list size is 0.
  unsigned char o = 0;
  EXPECT_EQ(data.SetDouble(1.5, 1), E_NOTIMPL);
  EXPECT_EQ(data.GetDouble(d, 1), E_NOTIMPL);
  EXPECT_EQ(data.SetOctet(1, 1), E_NOTIMPL);
  EXPECT_EQ(data.GetBoolean(o, 1), E_NOTIMPL);
  EXPECT_EQ(data.GetListSize(QELEarlyCategory::Double), 0);
  EXPECT_EQ(data.IsList(QELEarlyCategory::Integer), 1);
  EXPECT_EQ(data.IsList(QELEarlyCategory::String), 0);

  // The string list does not exist until written. Setting position 2 creates two entries, with a
  // null string at 1.
  QELUnicodeString s;
  EXPECT_EQ(data.GetString(s, 1), E_FAIL);  // kept, but no list yet
  EXPECT_EQ(data.SetString("b", 2), S_OK);
  EXPECT_EQ(data.GetString(s, 1), S_OK);
  EXPECT_TRUE(s.IsNull());
  data.GetString(s, 2);
  EXPECT_EQ(s, QELUnicodeString("b"));
}

// The block holds one reference per stored external: a's count goes from 1 to 2. Storing a again
// at the same position adds none, and replacing a with b gives a's back. Writing position 1 of a
// 3-entry list leaves 2 as a null gap. Destroying the block returns both counts to 1.
TEST(QELEarlyDataTest, ExternalEntriesHoldTheirReferenceUntilReplacedOrDestroyed) {
  auto* a = new OMCounted;
  auto* b = new OMCounted;
  std::unique_ptr<QELEarlyData> block(OMEarlyMixed::Create());
  QELEasyEarlyData& data = *Easy(block.get());
  ASSERT_EQ(data.SetExternalObject(a, 3), S_OK);
  EXPECT_EQ(a->GetRefCount(), 2u);
  data.SetExternalObject(a, 3);  // the same object again keeps one reference
  EXPECT_EQ(a->GetRefCount(), 2u);
  data.SetExternalObject(b, 3);
  EXPECT_EQ(a->GetRefCount(), 1u);
  data.SetExternalObject(a, 1);
  QELBaseUnknown_var got;
  EXPECT_EQ(data.GetExternalObject(got, 2), S_OK);
  EXPECT_FALSE(got);  // the gap left by the growth
  data.GetExternalObject(got, 3);
  EXPECT_EQ(static_cast<QELBaseUnknown*>(got), b);
  // The test's own reference from got is dropped first, so the counts after reset reflect only the
  // block.
  got = nullptr;
  block.reset();
  EXPECT_EQ(a->GetRefCount(), 1u);
  EXPECT_EQ(b->GetRefCount(), 1u);
  a->Release();
  b->Release();
}

// Mode 0 duplicates the feature and the component. Mode 1 shares both. Mode 2 shares the feature
// and drops the component. Mode 3 duplicates the feature and drops the component. componentCopied
// matters only when componentKept is true.
TEST(QELEarlyDataTest, CopyModesDecideWhetherFeaturesAndComponentsAreDuplicated) {
  QELBaseUnknown_var light(new OMEarlyFeature, QELAdopt);
  auto* external = new OMCounted;
  std::unique_ptr<QELEarlyData> block(OMEarlyMixed::Create());
  QELEasyEarlyData& data = *Easy(block.get());
  data.SetSpecObject(AsFeature(light), 1);
  data.SetComponent(AsFeature(light), 1);
  data.SetExternalObject(external, 1);
  data.SetString("text", 1);
  block->SetStateBit(1);

  struct Case {
    int mode;
    bool featureCopied, componentCopied, componentKept;
  } cases[] = {{0, true, true, true}, {1, false, false, true}, {2, false, false, false},
               {3, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    std::unique_ptr<QELEarlyData> copy(block->Copy(nullptr, nullptr, c.mode));
    QELEasyEarlyData& to = *Easy(copy.get());
    // The state bit set at 507 travels into every copy, whatever the mode.
    EXPECT_EQ(copy->GetStateBit(), 1);
    QELISpecObject_var f, comp;
    ASSERT_EQ(to.GetSpecObject(f, 1), S_OK);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->IsEqual(light), !c.featureCopied);
    // A duplicated feature is still an OMEarlyFeature.
    EXPECT_NE(OMEarlyFeature::FromObject(f), nullptr);
    EXPECT_EQ(to.GetListSize(QELEarlyCategory::Component), c.componentKept ? 1 : 0);
    if (c.componentKept) {
      to.GetComponent(comp, 1);
      EXPECT_EQ(comp->IsEqual(light), !c.componentCopied);
    }
    // Externals are shared, each with the copy's own reference; the text is a copy.
    QELBaseUnknown_var e;
    to.GetExternalObject(e, 1);
    EXPECT_EQ(static_cast<QELBaseUnknown*>(e), external);
    e = nullptr;
    // Three references: the test's, the source block's and this copy's. The copy dies at the end
    // of each iteration, so every mode sees 3.
    EXPECT_EQ(external->GetRefCount(), 3u);
    // Changing the source after the copy leaves the copy's "text", and the source is then restored
    // for the next mode.
    data.SetString("changed", 1);
    QELUnicodeString s;
    to.GetString(s, 1);
    EXPECT_EQ(s, QELUnicodeString("text"));
    data.SetString("text", 1);
  }
  block.reset();
  EXPECT_EQ(external->GetRefCount(), 1u);
  external->Release();
}

// The archive holds the bytes plus an object table. The feature and the external make two entries
// (559). On restore, position 1 of the feature list, never written, reads null, and position 2 is
// the same feature.
TEST(QELEarlyDataTest, APersistentBlockComesBackThroughTheFactoryOfItsName) {
  OMTestDocument t;
  QELISpecObject_var feature = OMInstance(t.drawing, "OMTestItem", "Linked");
  auto* external = new OMCounted;
  std::unique_ptr<QELEarlyData> block(OMEarlyMixed::Create());
  QELEasyEarlyData& data = *Easy(block.get());
  data.SetInteger(-4, 2);
  // A non-ASCII string checks that the text survives the save and restore unchanged.
  data.SetString("é", 1);
  data.SetSpecObject(feature, 2);
  data.SetExternalObject(external, 1);

  QELEarlyDataArchive archive;
  ASSERT_EQ(QELEarlySaveData(block.get(), archive), S_OK);
  EXPECT_EQ(archive.objects.Size(), 2);
  std::unique_ptr<QELEarlyData> back(QELEarlyRestoreData(archive));
  ASSERT_TRUE(back);
  QELEasyEarlyData& restored = *Easy(back.get());
  EXPECT_STREQ(back->GetName(), "OMMixed");
  int i = 0;
  restored.GetInteger(i, 1);
  EXPECT_EQ(i, 7);
  restored.GetInteger(i, 2);
  EXPECT_EQ(i, -4);
  QELUnicodeString s;
  restored.GetString(s, 1);
  EXPECT_EQ(s, QELUnicodeString("é"));
  QELISpecObject_var f;
  restored.GetSpecObject(f, 1);
  EXPECT_FALSE(f);
  restored.GetSpecObject(f, 2);
  EXPECT_TRUE(f && f->IsEqual(feature));
  EXPECT_EQ(restored.GetListSize(QELEarlyCategory::Component), 0);  // saved without a list
  // The archive, the restored block and the source are all cleared before counting, leaving only
  // the test's reference.
  archive = {};
  back.reset();
  block.reset();
  EXPECT_EQ(external->GetRefCount(), 1u);  // the restored block let go of its own reference
  external->Release();
}

// Saving a volatile or null block fails, and the failed save leaves the archive's bytes as they
// were. Neither the volatile name nor an empty name finds a factory.
TEST(QELEarlyDataTest, NoFactoryNoDamagedFormNoVolatileSave) {
  std::unique_ptr<QELEarlyData> volatileBlock(OMEarlyMixed::Create(0));
  QELEarlyDataArchive archive;
  archive.bytes = "kept";
  EXPECT_EQ(QELEarlySaveData(volatileBlock.get(), archive), E_FAIL);
  EXPECT_EQ(archive.bytes, "kept");
  EXPECT_EQ(QELEarlySaveData(nullptr, archive), E_FAIL);
  EXPECT_EQ(QELEarlyDataFactory::Find("OMVolatileMixed"), nullptr);
  EXPECT_EQ(QELEarlyDataFactory::Find(""), nullptr);

  std::unique_ptr<QELEarlyData> block(OMEarlyMixed::Create());
  ASSERT_EQ(QELEarlySaveData(block.get(), archive), S_OK);
  // Every truncation, and a trailing byte, is refused.
  for (std::size_t size = 0; size < archive.bytes.size(); ++size) {
    // Each prefix of the saved bytes, from length 0 up to one byte short, keeps the full object
    // table and must restore to null.
    QELEarlyDataArchive cut{archive.bytes.substr(0, size), archive.objects};
    EXPECT_EQ(QELEarlyRestoreData(cut), nullptr) << size;
  }
  // An extra byte is refused too, so a restore must consume the bytes exactly.
  QELEarlyDataArchive longer{archive.bytes + "x", archive.objects};
  EXPECT_EQ(QELEarlyRestoreData(longer), nullptr);
  // A reference past the object table.
  QELBaseUnknown_var external(new OMCounted, QELAdopt);
  Easy(block.get())->SetExternalObject(external, 1);
  QELEarlyDataArchive withObject;
  QELEarlySaveData(block.get(), withObject);
  withObject.objects.RemoveAll();
  EXPECT_EQ(QELEarlyRestoreData(withObject), nullptr);
}

// Adding under an existing name fails and leaves the block with the caller, so the same block can
// be added later under "Other". A null block or an empty name is invalid.
TEST(QELEarlySpecAttrTest, AttributesCurrentAttributeCopyAndSize) {
  OMTestDocument t;
  QELEarlyFeatContainer container(t.drawing);
  QELBaseUnknown_var held(new OMEarlyFeature(&container), QELAdopt);
  auto* feature = static_cast<OMEarlyFeature*>(static_cast<QELBaseUnknown*>(held));
  EXPECT_EQ(feature->GetName(), QELUnicodeString("OMEarlyFeature"));
  EXPECT_TRUE(QELISpecObject_var(held));  // a feature of the modeler
  auto* other = OMEarlyMixed::Create();
  EXPECT_EQ(feature->AddAttribute(other, "Main", 1, 1, 0), E_FAIL);  // the caller keeps it
  EXPECT_EQ(feature->AddAttribute(nullptr, "Other", 1, 1, 0), E_INVALIDARG);
  EXPECT_EQ(feature->AddAttribute(other, "", 1, 1, 0), E_INVALIDARG);
  int before = feature->GetSizeInBytes();
  ASSERT_EQ(feature->AddAttribute(other, "Other", 1, 0, 1), S_OK);
  EXPECT_GT(feature->GetSizeInBytes(), before);
  // A missing name fails and leaves "Main" current.
  EXPECT_EQ(feature->SetCurrentAttribute("Missing"), E_FAIL);
  EXPECT_EQ(feature->GetCurrentAttribute()->GetName(), QELUnicodeString("Main"));

  // Any set after SetUpToDate(1, 1) clears the flag.
  feature->SetUpToDate(1, 1);
  ASSERT_EQ(feature->SetInteger(3, 1), S_OK);
  EXPECT_EQ(feature->IsUpToDate(), 0);  // a set leaves it to be updated
  QELBaseUnknown_var a(new OMCounted, QELAdopt);
  feature->SetExternalObject(a, 2);
  QELListValQELBaseUnknown_var objects;
  // Answers the current block's externals in position order. Writing position 2 left position 1 as
  // a null entry.
  ASSERT_EQ(feature->ListSpecObjects(objects), S_OK);
  ASSERT_EQ(objects.Size(), 2);
  EXPECT_FALSE(objects[1]);
  EXPECT_EQ(static_cast<QELBaseUnknown*>(objects[2]), static_cast<QELBaseUnknown*>(a));

  // Copy(1) keeps both blocks with distinct data, "Main" as current, the flag 1 given to "Other",
  // the value 3 and the same container.
  QELBaseUnknown_var copyHeld(feature->Copy(1), QELAdopt);
  auto* copy = static_cast<OMEarlyFeature*>(static_cast<QELBaseUnknown*>(copyHeld));
  EXPECT_EQ(copy->GetAttributeCount(), 2);
  EXPECT_EQ(copy->GetCurrentAttribute()->GetName(), QELUnicodeString("Main"));
  EXPECT_NE(copy->GetCurrentAttribute()->GetData(), feature->GetCurrentAttribute()->GetData());
  EXPECT_EQ(copy->GetAttribute("Other")->GetFlag(), 1);
  int i = 0;
  copy->GetInteger(i, 1);
  EXPECT_EQ(i, 3);
  EXPECT_EQ(copy->Container(), feature->Container());
  EXPECT_EQ(feature->IsVolatil(), 0);

  // Components that are light-weight features are marked up to date with it.
  QELBaseUnknown_var child(new OMEarlyFeature, QELAdopt);
  feature->SetComponent(AsFeature(child), 1);
  auto* light = OMEarlyFeature::FromObject(child);
  light->SetComponent(AsFeature(held), 1);  // a cycle ends the walk all the same
  feature->SetUpToDate(1, 1);
  EXPECT_EQ(light->IsUpToDate(), 1);
  // The cycle is broken before remove(0, 1). Removing drops every block, so reads then fail.
  light->SetComponent(nullptr, 1);
  feature->remove(0, 1);
  EXPECT_EQ(feature->GetAttributeCount(), 0);
  EXPECT_EQ(feature->GetInteger(i, 1), E_FAIL);
}

TEST(QELICreateInstanceTest, ATypeWithoutCreatorMakesNothing) {
  // The out pointer is preset to a non-null value to show that a failed creation sets it to null.
  QELBaseUnknown* made = reinterpret_cast<QELBaseUnknown*>(1);
  EXPECT_EQ(QELCreateInstanceOfType("OMNoSuchType", &made), E_FAIL);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(QELCreateInstanceOfType(nullptr, &made), E_FAIL);
  EXPECT_EQ(QELCreateInstanceOfType("x", nullptr), E_POINTER);
  // Each Find makes a new factory, so the two differ and each must be released.
  QELEarlyDataFactory* first = QELEarlyDataFactory::Find("OMMixed");
  QELEarlyDataFactory* second = QELEarlyDataFactory::Find("OMMixed");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  first->Release();
  second->Release();
}
