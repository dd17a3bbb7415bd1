// The ready-made data blocks in a saved drawing: every persistent kind comes back with
// its content through the factory registered for its name; no volatile kind is saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QELContainer.h"
#include "QELDocument.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwSaveReadSupport.h"
#include "QELEarlyDataBlocks.h"
#include "QELEarlySpecAttr.h"
#include "QELICreateInstance.h"
#include "QELTie.h"
#include "TIE_QELICreateInstance.h"

namespace {

struct Kind {
  QELEarlyData* (*create)();
  const char* name;
  bool persistent;
};

#define KIND(K, persistent) \
  Kind { &QELEarlyData##K::Create, #K, persistent }
const Kind kinds[] = {
    KIND(PInteger, true),        KIND(VInteger, false),       KIND(PDouble, true),
    KIND(VDouble, false),        KIND(POctet, true),          KIND(VOctet, false),
    KIND(PBoolean, true),        KIND(VBoolean, false),       KIND(PString, true),
    KIND(VString, false),        KIND(PSpecObject, true),     KIND(VSpecObject, false),
    KIND(PSpecObjectList, true), KIND(VSpecObjectList, false), KIND(PComponent, true),
    KIND(VComponent, false),     KIND(PExternal, true),       KIND(VExternal, false),
    KIND(PExternalList, true),   KIND(VExternalList, false),
};
#undef KIND

}  // namespace

// A light-weight feature holding one block of each kind, each under the kind's name.
class DrwBlocksTestFeature : public QELEarlySpecAttr {
  QEL_DECLARE_CLASS
 public:
  explicit DrwBlocksTestFeature(QELEarlyFeatContainer* container = nullptr)
      : QELEarlySpecAttr("DrwBlocksTestFeature", container) {}
  DrwBlocksTestFeature(const DrwBlocksTestFeature& source, int mode) : QELEarlySpecAttr(source, mode) {}
  QELEarlySpecAttr* Copy(int mode) override { return new DrwBlocksTestFeature(*this, mode); }
  QELEarlySpecDescription* GetDescription() override {
    static QELEarlySpecDescription* description = [] {
      auto* d = new QELEarlySpecDescription;
      for (const Kind& kind : kinds) d->AddAttributeName(QELUnicodeString(kind.name));
      return d;
    }();
    return description;
  }
};
QEL_IMPLEMENT_CLASS(DrwBlocksTestFeature, QELEarlySpecAttr, Implementation, "DraftingFeatureTests",
                    "DrwBlocksTestFeature")

// Makes a new feature of the type by name, as a reader asks.
class DrwBlocksTestFeatureCreate : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT CreateInstance(void** out) {
    *out = static_cast<QELBaseUnknown*>(new DrwBlocksTestFeature);
    return S_OK;
  }
};
QEL_IMPLEMENT_CLASS(DrwBlocksTestFeatureCreate, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DrwBlocksTestFeature")
QEL_TIE(QELICreateInstance, DrwBlocksTestFeatureCreate, 5);

namespace {

// Content that differs from every kind's default, in the kind's own category (the
// others refuse it).
void Fill(QELEasyEarlyData& block, const QELDrwSampleDrawing& sample, QELEarlySpecAttr* part) {
  QELISpecObject_var sheet(sample.Sheet()), root(sample.Drawing());
  QELISpecObject_var component(static_cast<QELBaseUnknown*>(part));
  block.SetInteger(-7, 1), block.SetInteger(2147483647, 3);
  block.SetDouble(-0.0, 1), block.SetDouble(1e-310, 2);
  block.SetOctet(200, 1);
  block.SetBoolean(1, 1);
  block.SetString(QELUnicodeString("été"), 1), block.SetString(QELUnicodeString(""), 2);
  block.SetSpecObject(sheet, 1), block.SetSpecObject(root, 2);
  block.SetComponent(component, 1);
  block.SetExternalObject(sheet, 1), block.SetExternalObject(root, 2);
}

}  // namespace

namespace {

// A holder in the sample drawing's container with a filled block of each kind given.
void AddHolder(const QELDrwSampleDrawing& sample, bool persistent) {
  QELEarlyFeatContainer place(sample.Container());
  auto* holder = new DrwBlocksTestFeature(&place);
  auto* part = new DrwBlocksTestFeature(&place);
  for (const Kind& kind : kinds) {
    if (kind.persistent != persistent) continue;
    QELEarlyData* block = kind.create();
    Fill(dynamic_cast<QELEasyEarlyData&>(*block), sample, part);
    ASSERT_EQ(holder->AddAttribute(block, QELUnicodeString(kind.name), 1, 2, 3), S_OK) << kind.name;
    holder->SetCurrentAttribute(QELUnicodeString(kind.name));
  }
  part->Release();    // the holder's component
  holder->Release();  // the container holds it
}

// The read holders, in the order they were made.
std::vector<QELEarlySpecAttr*> Holders(QELDocument* document) {
  std::vector<QELEarlySpecAttr*> holders;
  for (QELBaseUnknown* member : document->GetCompoundContainer()->Members())
    if (QELContainer* c = QELContainer::FromObject(member); c && c->Name() == "QELDrwCont")
      for (QELBaseUnknown* feature : c->Members())
        if (auto* f = QELEarlySpecAttr::FromObject(feature); f && f->Type() == "DrwBlocksTestFeature")
          holders.push_back(f);
  return holders;
}

}  // namespace

TEST(QELEarlyDataBlocksSaveRead, EveryPersistentKindComesBackWithItsContent) {
  QELDrwSampleDrawing sample;
  AddHolder(sample, true);
  DrwScratchFile file;
  QELDocument* read = DrwSaveAndRead(sample.Document(), file.path);
  EXPECT_EQ(DrwCompareDocuments(sample.Document(), read), "");
  std::vector<QELEarlySpecAttr*> holders = Holders(read);
  ASSERT_EQ(holders.size(), 2u);
  EXPECT_EQ(holders[0]->GetCurrentAttribute()->GetName().ToUTF8(), "PExternalList");
  for (const Kind& kind : kinds) {
    if (!kind.persistent) continue;
    QELEarlyAttribute* a = holders[0]->GetAttribute(QELUnicodeString(kind.name));
    ASSERT_NE(a, nullptr) << kind.name;
    EXPECT_STREQ(a->GetData()->GetName(), kind.name);
    EXPECT_EQ(a->GetSize() * 100 + a->GetQuality() * 10 + a->GetFlag(), 123) << kind.name;
  }
  // The component came back as the read part, not as the part saved.
  QELISpecObject_var component;
  holders[0]->SetCurrentAttribute(QELUnicodeString("PComponent"));
  EXPECT_EQ(holders[0]->GetComponent(component, 1), S_OK);
  EXPECT_EQ(QELEarlySpecAttr::FromObject(component), holders[1]);
  DrwDrop(read);
}

TEST(QELEarlyDataBlocksSaveRead, NoVolatileKindIsSaved) {
  QELDrwSampleDrawing sample;
  AddHolder(sample, false);
  DrwScratchFile file;
  QELDocument* read = DrwSaveAndRead(sample.Document(), file.path);
  std::vector<QELEarlySpecAttr*> holders = Holders(read);
  ASSERT_EQ(holders.size(), 2u);
  for (const Kind& kind : kinds) EXPECT_EQ(holders[0]->GetAttribute(QELUnicodeString(kind.name)), nullptr) << kind.name;
  DrwDrop(read);
}
