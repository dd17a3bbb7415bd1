// The data blocks of view generation: fresh content, factories by name, copies, and
// the upgrade of the older generated-item block, also as a document is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "QELEarlyDataQELEarlyExternalData.h"
#include "QELEarlyDataQELEarlyGenData.h"
#include "QELEarlyDataQELEarlyGenDataEvol.h"
#include "QELEarlyDataQELEarlyShapeData.h"
#include "QELEarlyDataQELTransfoData.h"
#include "QELEarlyTransfo.h"
#include "QELGenDrwTestLight.h"
#include "QELGenDrwTestView.h"

namespace {

using Block = std::unique_ptr<QELEarlyData>;
// The cast is to a reference, so a block that is not a QELEasyEarlyData throws std::bad_cast
// instead of giving null.
QELEasyEarlyData& Easy(const Block& block) { return dynamic_cast<QELEasyEarlyData&>(*block); }

// Reads every integer of the block by its 1-based position, as many as the integer list holds.
std::vector<int> Integers(QELEasyEarlyData& block) {
  std::vector<int> values(static_cast<size_t>(block.GetListSize(QELEarlyCategory::Integer)));
  for (size_t i = 0; i < values.size(); ++i) block.GetInteger(values[i], static_cast<int>(i) + 1);
  return values;
}

// An older block holding those integers (at least the 5 of a fresh one).
Block OldBlock(const std::vector<int>& integers) {
  Block old(QELEarlyDataQELEarlyGenData::Create());
  for (size_t i = 0; i < integers.size(); ++i)
    Easy(old).SetInteger(integers[i], static_cast<int>(i) + 1);
  return old;
}

// The number of references an object holds.
int References(QELBaseUnknown* object) {
  object->AddRef();
  return static_cast<int>(object->Release());
}

// The name and creator of a kind of block, with the sizes expected for its integer, double, spec
// object and external lists.
struct Fresh {
  const char* name;
  QELEarlyData* (*create)();
  int integers, doubles, features, externals;
};
const Fresh fresh[] = {
    {"QELEarlyGenDataEvol", &QELEarlyDataQELEarlyGenDataEvol::Create, 7, 0, 3, 5},
    {"QELEarlyGenData", &QELEarlyDataQELEarlyGenData::Create, 5, 0, 2, 5},
    {"QELEarlyShapeData", &QELEarlyDataQELEarlyShapeData::Create, 2, 1, 1, 0},
    {"QELEarlyExternalData", &QELEarlyDataQELEarlyExternalData::Create, 0, 0, 0, 1},
    {"QELTransfoData", &QELEarlyDataQELTransfoData::Create, 0, 12, 0, 0},
};

}  // namespace

// For each kind, a fresh block has the expected name and list sizes, holds zero integers and
// doubles and null objects, and costs more than a bare QELEasyEarlyData. The factory found by the
// same name makes a block of that name, and the test releases the factory.
TEST(GenDrwEarlyData, FreshBlocksHoldEmptyPlacesAndAreMadeAgainByName) {
  for (const Fresh& f : fresh) {
    SCOPED_TRACE(f.name);
    Block block(f.create());
    ASSERT_TRUE(block);
    EXPECT_STREQ(block->GetName(), f.name);
    QELEasyEarlyData& easy = Easy(block);
    EXPECT_EQ(easy.GetListSize(QELEarlyCategory::Integer), f.integers);
    EXPECT_EQ(easy.GetListSize(QELEarlyCategory::Double), f.doubles);
    EXPECT_EQ(easy.GetListSize(QELEarlyCategory::SpecObject), f.features);
    EXPECT_EQ(easy.GetListSize(QELEarlyCategory::External), f.externals);
    EXPECT_EQ(easy.GetListSize(QELEarlyCategory::String), 0);
    for (int v : Integers(easy)) EXPECT_EQ(v, 0);
    for (int i = 1; i <= f.doubles; ++i) {
      double d = -1.;
      easy.GetDouble(d, i);
      EXPECT_EQ(d, 0.);
    }
    QELListValQELBaseUnknown_var objects;
    easy.ListObjects(objects);
    for (int i = 1; i <= objects.Size(); ++i) EXPECT_FALSE(objects[i]);
    EXPECT_GT(block->GetSizeInBytes(), RealMemCost(sizeof(QELEasyEarlyData)));
    QELEarlyDataFactory* factory = QELEarlyDataFactory::Find(f.name);
    ASSERT_NE(factory, nullptr);
    Block made(factory->CreateData());
    factory->Release();
    ASSERT_TRUE(made);
    EXPECT_STREQ(made->GetName(), f.name);
  }
}

// In the first case, old {9, 1, 77, 88, 0} becomes {1, 0, 0, 0, 77, 88, 0}: the first old value is
// dropped, the second comes first, three zeros follow, then 77 and 88, then the tag count and the
// tags. A negative count gives 0 and no tags.
TEST(GenDrwEarlyData, UpgradeMovesOldIntegersAndCarriesOnlyTheTagsPresent) {
  struct Case {
    std::vector<int> old, upgraded;
  } cases[] = {
      {{9, 1, 77, 88, 0}, {1, 0, 0, 0, 77, 88, 0}},
      {{9, 1, 77, 88, 1, 501}, {1, 0, 0, 0, 77, 88, 1, 501}},
      {{9, 1, 77, 88, 2, 501, 502}, {1, 0, 0, 0, 77, 88, 2, 501, 502}},
      // A count above the tags stored: only those present, and their number.
      {{9, 1, 77, 88, 4, 501, 502}, {1, 0, 0, 0, 77, 88, 2, 501, 502}},
      // More tags stored than counted: the count rules.
      {{9, 1, 77, 88, 1, 501, 502}, {1, 0, 0, 0, 77, 88, 1, 501}},
      // A damaged count.
      {{9, 1, 77, 88, -5, 501}, {1, 0, 0, 0, 77, 88, 0}},
  };
  for (const Case& c : cases) {
    Block old = OldBlock(c.old);
    // Upgrade gives a new block, and the old one stays owned here.
    Block upgraded(old->Upgrade());
    ASSERT_TRUE(upgraded);
    EXPECT_STREQ(upgraded->GetName(), "QELEarlyGenDataEvol");
    EXPECT_EQ(Integers(Easy(upgraded)), c.upgraded) << "old size " << c.old.size();
  }
}

// The old block holds a feature at position 2 and the sheet as an external at position 3. The
// upgraded block holds a single feature slot, at position 1, with that feature, so asking for
// position 3 fails and leaves null; the external stays at position 3.
TEST(GenDrwEarlyData, UpgradeKeepsTheFeaturesPresentAndTakesTheExternalLinks) {
  QELGenDrwTestView fixture;
  QELEarlyFeatContainer place(fixture.Container());
  auto* transfo = new QELEarlyTransfo(&place);
  QELISpecObject_var target(static_cast<QELBaseUnknown*>(transfo));
  transfo->Release();
  QELBaseUnknown* sheet = fixture.Sample().Sheet();
  Block old(QELEarlyDataQELEarlyGenData::Create());
  Easy(old).SetSpecObject(target, 2);
  Easy(old).SetExternalObject(sheet, 3);
  int held = References(sheet);

  Block upgraded(old->Upgrade());
  // The old block is destroyed before counting, so an unchanged count means the upgraded block
  // took over the old block's reference instead of adding one.
  old.reset();
  EXPECT_EQ(References(sheet), held);
  EXPECT_EQ(Easy(upgraded).GetListSize(QELEarlyCategory::SpecObject), 1);
  QELISpecObject_var first;
  EXPECT_EQ(Easy(upgraded).GetSpecObject(first, 1), S_OK);
  EXPECT_EQ(first->GetImpl(), target->GetImpl());
  QELISpecObject_var third;
  EXPECT_TRUE(FAILED(Easy(upgraded).GetSpecObject(third, 3)));
  EXPECT_FALSE(third);
  QELBaseUnknown_var link;
  EXPECT_EQ(Easy(upgraded).GetExternalObject(link, 3), S_OK);
  EXPECT_EQ(link->GetImpl(), sheet->GetImpl());
  // The link is dropped before the block, so the drop of one is the block's own reference.
  link = QELBaseUnknown_var();
  upgraded.reset();
  EXPECT_EQ(References(sheet), held - 1);
}

// Both copy modes keep the name, the state bit, the integers and three feature slots. Mode 1
// shares the same feature, while mode 0 holds a different one.
TEST(GenDrwEarlyData, CopiesShareOrDuplicateFeaturesAndOwnTheirValues) {
  QELGenDrwTestView fixture;
  QELEarlyFeatContainer place(fixture.Container());
  auto* transfo = new QELEarlyTransfo(&place);
  QELISpecObject_var target(static_cast<QELBaseUnknown*>(transfo));
  transfo->Release();
  Block evolved(QELEarlyDataQELEarlyGenDataEvol::Create());
  Easy(evolved).SetSpecObject(target, 2);
  Easy(evolved).SetInteger(42, 7);
  evolved->SetStateBit(1);
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Block copy(evolved->Copy(nullptr, nullptr, mode));
    ASSERT_TRUE(copy);
    EXPECT_STREQ(copy->GetName(), "QELEarlyGenDataEvol");
    EXPECT_EQ(copy->GetStateBit(), 1);
    EXPECT_EQ(Integers(Easy(copy)), Integers(Easy(evolved)));
    QELISpecObject_var second;
    Easy(copy).GetSpecObject(second, 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetImpl() == target->GetImpl(), mode == 1);
    EXPECT_EQ(Easy(copy).GetListSize(QELEarlyCategory::SpecObject), 3);
  }

  // A copied block of values has doubles of its own: changing the copy leaves the original at 2.5.
  // Its state bit is 0, as none was set on the source.
  Block values(QELEarlyDataQELTransfoData::Create());
  Easy(values).SetDouble(2.5, 4);
  Block copy(values->Copy(nullptr, nullptr, 1));
  Easy(copy).SetDouble(7., 4);
  double original = 0., copied = 0.;
  Easy(values).GetDouble(original, 4);
  Easy(copy).GetDouble(copied, 4);
  EXPECT_EQ(original, 2.5);
  EXPECT_EQ(copied, 7.);
  EXPECT_EQ(copy->GetStateBit(), 0);
}

// An old block with the view as an external at position 2 is attached to a test item as
// "EarlyGenItem". Once the drawing is read, the attribute holds the upgraded block with the
// integers of the upgrade case, and the external resolves to the read view.
TEST(GenDrwEarlyData, AnOlderBlockIsUpgradedWhenTheDrawingIsRead) {
  QELGenDrwTestView fixture;
  QELEarlyFeatContainer place(fixture.Container());
  auto* item = new QELGenDrwTestLight(&place);
  Block old = OldBlock({9, 1, 77, 88, 1, 501});
  Easy(old).SetExternalObject(fixture.View(), 2);
  ASSERT_EQ(item->AddAttribute(old.get(), QELUnicodeString("EarlyGenItem"), 1, 0, 1), S_OK);
  // The item holds the block once it is attached, so the unique_ptr lets go of it without deleting
  // it.
  old.release();
  item->Release();

  QELGenDrwReadView read = fixture.SaveAndRead();
  QELEarlySpecAttr* readItem = read.FindLight("GenDrwTestLight");
  ASSERT_NE(readItem, nullptr);
  QELEarlyAttribute* attribute = readItem->GetAttribute(QELUnicodeString("EarlyGenItem"));
  ASSERT_NE(attribute, nullptr);
  EXPECT_STREQ(attribute->GetData()->GetName(), "QELEarlyGenDataEvol");
  auto& block = dynamic_cast<QELEasyEarlyData&>(*attribute->GetData());
  EXPECT_EQ(Integers(block), (std::vector<int>{1, 0, 0, 0, 77, 88, 1, 501}));
  QELBaseUnknown_var view;
  ASSERT_EQ(block.GetExternalObject(view, 2), S_OK);
  ASSERT_TRUE(view && read.View());
  EXPECT_EQ(view->GetImpl(), read.View()->GetImpl());
}
