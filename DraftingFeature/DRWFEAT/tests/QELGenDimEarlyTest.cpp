// The generated-dimension record through QELIDrwGenDim: root and singular elements,
// their flags, the index checks, copies and the saved form of its block.
#include <gtest/gtest.h>

#include <memory>

#include "QELContainer.h"
#include "QELDocument.h"
#include "QELGenDimEarly.h"
#include "QELICreateInstance.h"
#include "QELIFactoryOfContainers.h"
#include "QELILinkableObject.h"
#include "QELSpecObject.h"

namespace {

// A record in a container of a document, and features of that container.
struct GenDimFixture : ::testing::Test {
  // Each test gets its own document; the record is made in that document's root container, and
  // genDim is the same record seen through QELIDrwGenDim.
  GenDimFixture() {
    document = QELDocument::Create("QELGenDimTestDoc");
    container = document->GetRoot();
    record = QELBaseUnknown_var(QELGenDimEarly::GetInstance(container), QELAdopt);
    genDim = QELIDrwGenDim_var(record);
  }
  // The record and the features are released before the document is closed, so no reference to the
  // container's objects is held while it goes away.
  ~GenDimFixture() override {
    genDim = nullptr;
    record = nullptr;
    for (auto& f : features) f = nullptr;
    document->Close();
    document->Release();
  }
  QELBaseUnknown* NewFeature() {
    // features keeps the adopted reference, so the raw pointer returned stays valid until the
    // destructor clears the list.
    features.emplace_back(new QELSpecObject("GenDimTestFeature", "F", nullptr, container), QELAdopt);
    return features.back();
  }
  QELDocument* document = nullptr;
  QELContainer* container = nullptr;
  QELBaseUnknown_var record;
  QELIDrwGenDim_var genDim;
  std::vector<QELBaseUnknown_var> features;
};

// Index 0 reads a root flag, any other index a singular element's flag. The preset 9 and the 99 on
// failure keep a call that writes nothing, or that fails, apart from the real flags 0 and 1.
unsigned char Flag(QELIDrwGenDim* genDim, int index, int k) {
  unsigned char value = 9;
  HRESULT hr = index ? genDim->GetSingularityAttr(index, static_cast<GenAttt>(k), value)
                     : genDim->GetRootAttribute(static_cast<GenAttt>(k), value);
  return SUCCEEDED(hr) ? value : 99;
}

}  // namespace

TEST_F(GenDimFixture, ANewRecordIsALightWeightFeatureWithNoSingularity) {
  ASSERT_TRUE(genDim);
  auto* early = QELGenDimEarly::FromObject(record);
  ASSERT_NE(early, nullptr);
  EXPECT_EQ(early->GetType(), QELUnicodeString("QELGenDimEarly"));
  EXPECT_EQ(early->GetName(), QELUnicodeString("QELGenDimEarly"));
  EXPECT_EQ(early->IsUpToDate(), 1);
  EXPECT_EQ(early->IsVolatil(), 0);
  EXPECT_EQ(early->GetCurrentAttribute()->GetName(), QELUnicodeString("MainSpecs"));
  EXPECT_STREQ(early->GetCurrentAttribute()->GetData()->GetName(), "QELGenDimEarlyData");
  EXPECT_EQ(early->GetDescription(), early->GetDescription());
  EXPECT_EQ(early->Container(), container);
  int n = -1;
  genDim->GetNbSingularity(n);
  EXPECT_EQ(n, 0);
  // All six root flags, 0 to 5, start cleared.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Flag(genDim, 0, k), 0) << k;
  // A non-null sentinel shows that a failed GetRootSpec writes null.
  QELBaseUnknown* root = reinterpret_cast<QELBaseUnknown*>(1);
  EXPECT_EQ(genDim->GetRootSpec(root), E_FAIL);
  EXPECT_EQ(root, nullptr);
  // Each call makes another record.
  QELBaseUnknown_var other(QELGenDimEarly::GetInstance(container), QELAdopt);
  EXPECT_FALSE(other->IsEqual(record));
}

TEST_F(GenDimFixture, RootSpecAndItsFlagsOnlyTheValueOneSets) {
  QELBaseUnknown* feature = NewFeature();
  ASSERT_EQ(genDim->SetRootSpec(feature), S_OK);
  QELBaseUnknown* root = nullptr;
  ASSERT_EQ(genDim->GetRootSpec(root), S_OK);
  EXPECT_TRUE(root->IsEqual(feature));
  root->Release();
  // Setting the root spec raises flag 0 by itself; the other five stay clear.
  EXPECT_EQ(Flag(genDim, 0, 0), 1);
  for (int k = 1; k < 6; ++k) EXPECT_EQ(Flag(genDim, 0, k), 0) << k;

  EXPECT_EQ(genDim->SetRootAttribute(GenAtt3, 1), S_OK);
  EXPECT_EQ(Flag(genDim, 0, 3), 1);
  EXPECT_EQ(genDim->SetRootAttribute(GenAtt3, 2), S_OK);  // not 1: clears
  EXPECT_EQ(Flag(genDim, 0, 3), 0);
  genDim->SetRootAttribute(GenAtt5, 1);
  // 255 clears as well, so any value other than 1 unsets the flag.
  genDim->SetRootAttribute(GenAtt5, 255);
  EXPECT_EQ(Flag(genDim, 0, 5), 0);
  genDim->SetRootAttribute(GenAtt2, 1);
  // Valid attributes run from 0 to 5; these values lie on both sides of that range, and a failed
  // read still writes 0.
  for (int bad : {-1, 6, 8, 31}) {
    EXPECT_EQ(genDim->SetRootAttribute(static_cast<GenAttt>(bad), 1), E_FAIL) << bad;
    unsigned char value = 7;
    EXPECT_EQ(genDim->GetRootAttribute(static_cast<GenAttt>(bad), value), E_FAIL);
    EXPECT_EQ(value, 0);
  }
  EXPECT_EQ(Flag(genDim, 0, 0), 1);  // the failures changed nothing
  EXPECT_EQ(Flag(genDim, 0, 2), 1);
  EXPECT_EQ(genDim->SetRootSpec(nullptr), E_INVALIDARG);
  ASSERT_EQ(genDim->GetRootSpec(root), S_OK);  // kept
  root->Release();
}

TEST_F(GenDimFixture, SingularElementsAreAppendedAndRemovedInPlace) {
  QELBaseUnknown* a = NewFeature();
  QELBaseUnknown* b = NewFeature();
  QELBaseUnknown* stranger = NewFeature();
  int first = 0, second = 0, n = 0;
  // Element indexes start at 1, since index 0 is the root's; a and b get 1 and 2 in the order they
  // are added.
  ASSERT_EQ(genDim->AddSingularity(a, first), S_OK);
  ASSERT_EQ(genDim->AddSingularity(b, second), S_OK);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(Flag(genDim, 1, 0), 1);
  EXPECT_EQ(Flag(genDim, 0, 0), 0);  // the root is still unset
  EXPECT_EQ(genDim->SetSingularityAttr(2, GenAtt4, 1), S_OK);
  EXPECT_EQ(Flag(genDim, 2, 4), 1);
  EXPECT_EQ(Flag(genDim, 1, 4), 0);

  // A feature that was never added, or null, is not found and nothing is removed.
  EXPECT_EQ(genDim->RemoveSingularity(stranger), E_FAIL);
  EXPECT_EQ(genDim->RemoveSingularity(static_cast<QELBaseUnknown*>(nullptr)), E_FAIL);
  genDim->GetNbSingularity(n);
  EXPECT_EQ(n, 2);
  ASSERT_EQ(genDim->RemoveSingularity(a), S_OK);
  genDim->GetNbSingularity(n);
  EXPECT_EQ(n, 2);  // the entry stays, empty
  QELBaseUnknown* got = nullptr;
  // The emptied entry keeps its index but has no spec, and its flag 0 is clear; b stays at index
  // 2.
  EXPECT_EQ(genDim->GetSingularitySpec(1, got), E_FAIL);
  EXPECT_EQ(Flag(genDim, 1, 0), 0);
  ASSERT_EQ(genDim->GetSingularitySpec(2, got), S_OK);
  EXPECT_TRUE(got->IsEqual(b));
  got->Release();
  EXPECT_EQ(genDim->RemoveSingularity(a), E_FAIL);  // already gone
  // A null element is refused and the out index is written as 0.
  EXPECT_EQ(genDim->AddSingularity(nullptr, first), E_INVALIDARG);
  EXPECT_EQ(first, 0);
}

TEST_F(GenDimFixture, SingularityIndexesOutsideTheElementsAnswerFail) {
  QELBaseUnknown* root = NewFeature();
  QELBaseUnknown* a = NewFeature();
  int index = 0;
  genDim->SetRootSpec(root);
  genDim->AddSingularity(a, index);
  // Index 0 would be the root's entry and n + 1 is past the end: neither is an element.
  for (int bad : {0, -1, 2, 100}) {
    SCOPED_TRACE(bad);
    // The sentinel shows that each failed read writes null or 0, as the flag read below does.
    QELBaseUnknown* got = reinterpret_cast<QELBaseUnknown*>(1);
    EXPECT_EQ(genDim->GetSingularitySpec(bad, got), E_FAIL);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(genDim->SetSingularityAttr(bad, GenAtt1, 1), E_FAIL);
    unsigned char value = 7;
    EXPECT_EQ(genDim->GetSingularityAttr(bad, GenAtt1, value), E_FAIL);
    EXPECT_EQ(value, 0);
    // RemoveSingularity is given an index here, not a feature.
    EXPECT_EQ(genDim->RemoveSingularity(bad), E_FAIL);
  }
  int n = 0;
  genDim->GetNbSingularity(n);
  EXPECT_EQ(n, 1);
  QELBaseUnknown* got = nullptr;
  ASSERT_EQ(genDim->GetRootSpec(got), S_OK);  // the root survived index 0
  got->Release();
  EXPECT_EQ(Flag(genDim, 0, 0), 1);
  EXPECT_EQ(Flag(genDim, 0, 1), 0);
  // An attribute past 5 fails even on a valid element, and that element's flags are left as they
  // were.
  EXPECT_EQ(genDim->SetSingularityAttr(1, static_cast<GenAttt>(6), 1), E_FAIL);
  EXPECT_EQ(Flag(genDim, 1, 0), 1);
}

TEST_F(GenDimFixture, CopyCreationByTypeNameAndTheSavedBlock) {
  QELBaseUnknown* a = NewFeature();
  int index = 0;
  genDim->AddSingularity(a, index);
  genDim->SetSingularityAttr(1, GenAtt1, 1);
  auto* early = QELGenDimEarly::FromObject(record);
  // The copy has its own lists: it keeps the element's GenAtt1 flag and, below, keeps its element
  // after the original's is removed.
  QELBaseUnknown_var copy(early->Copy(1), QELAdopt);
  QELIDrwGenDim_var copied(copy);
  ASSERT_TRUE(copied);
  EXPECT_EQ(Flag(copied, 1, 1), 1);
  genDim->RemoveSingularity(1);
  QELBaseUnknown* got = nullptr;
  ASSERT_EQ(copied->GetSingularitySpec(1, got), S_OK);  // the copy's lists are its own
  got->Release();

  QELBaseUnknown* made = nullptr;
  ASSERT_EQ(QELCreateInstanceOfType("QELGenDimEarly", &made), S_OK);
  QELBaseUnknown_var held(made, QELAdopt);
  QELIDrwGenDim_var fresh(held);
  ASSERT_TRUE(fresh);
  // Made by type name, the record belongs to no container.
  EXPECT_EQ(QELGenDimEarly::FromObject(held)->Container(), nullptr);
  QELICreateInstance_var creator(record);
  ASSERT_TRUE(creator);
  void* another = nullptr;
  // The record also serves as its own creator through QELICreateInstance.
  ASSERT_EQ(creator->CreateInstance(&another), S_OK);
  QELBaseUnknown_var anotherHeld(static_cast<QELBaseUnknown*>(another), QELAdopt);
  EXPECT_TRUE(QELIDrwGenDim_var(anotherHeld));

  // The block comes back from its name through its factory, with its lists.
  QELEarlyDataArchive archive;
  QELEarlyData* block = QELGenDimEarly::FromObject(copy)->GetCurrentAttribute()->GetData();
  ASSERT_EQ(QELEarlySaveData(block, archive), S_OK);
  std::unique_ptr<QELEarlyData> back(QELEarlyRestoreData(archive));
  ASSERT_TRUE(back);
  auto* data = dynamic_cast<QELEasyEarlyData*>(back.get());
  // There are two integers now, against one in a new block: the root's flags at 1 and the
  // element's at 2.
  EXPECT_EQ(data->GetListSize(QELEarlyCategory::Integer), 2);
  EXPECT_EQ(data->GetListSize(QELEarlyCategory::Octet), 1);
  EXPECT_EQ(data->IsList(QELEarlyCategory::External), 1);
  int flags = 0;
  // The element's flags are bits by attribute: bit 0 from its spec and bit 1 from GenAtt1 give 1 +
  // 2 = 3.
  data->GetInteger(flags, 2);
  EXPECT_EQ(flags, 3);
  QELBaseUnknown_var external;
  // External entry 2 is the element's feature, restored as the same object.
  data->GetExternalObject(external, 2);
  EXPECT_TRUE(external && external->IsEqual(a));
}

TEST(QELGenDimEarlyDataTest, DefaultContentAndFactory) {
  std::unique_ptr<QELEarlyData> block(QELEarlyDataQELGenDimEarlyData::Create());
  auto* data = dynamic_cast<QELEasyEarlyData*>(block.get());
  // A new block holds one integer, one octet and one external entry, keeps no doubles and is
  // persistent.
  EXPECT_EQ(data->GetListSize(QELEarlyCategory::Integer), 1);
  EXPECT_EQ(data->GetListSize(QELEarlyCategory::Octet), 1);
  EXPECT_EQ(data->GetListSize(QELEarlyCategory::External), 1);
  EXPECT_EQ(data->Keeps(QELEarlyCategory::Double), 0);
  EXPECT_EQ(data->IsList(QELEarlyCategory::Integer), 1);
  EXPECT_EQ(block->IsPersistent(), 1);
  // The factory is found by the block's name, as the restore above needed; Find hands back a
  // reference that is released below.
  QELEarlyDataFactory* factory = QELEarlyDataFactory::Find("QELGenDimEarlyData");
  ASSERT_TRUE(factory);
  std::unique_ptr<QELEarlyData> made(factory->CreateData());
  EXPECT_STREQ(made->GetName(), "QELGenDimEarlyData");
  factory->Release();
  // Erase is given null; the test only requires that the call returns.
  QELEarlyDataQELGenDimEarlyData::Erase(nullptr);
}
