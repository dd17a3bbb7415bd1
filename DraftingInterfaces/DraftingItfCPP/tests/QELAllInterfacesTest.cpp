/*
 * Checks that every drafting interface is registered as its table row says. Four macros turn the
 * included row files into a table of 152 rows, and each row is matched against the included
 * operation table and the dictionary's metaclass. A second test pins the order of selected
 * operation lists, and a third checks that an object with no registered implementation answers no
 * drafting interface.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "QELOperationTable.h"
#include "QELDictionary.h"
#include "QELDraftingInterfaces_All.h"

namespace {

const QELOperationEntry kOperations[] = {
#include "QELDraftingInterfaces_Operations.inc"
};

// The first test asserts a non-null result before reading it.
const QELOperationEntry* Operations(const char* name) { return QELFindOperations(kOperations, name); }

// One row per interface: what the libraries that link the interfaces rely on.
struct Row {
  const char* name;
  const IID& iid;
  const char* text;
  const char* base;  // null for light interfaces
  size_t operations;  // after the head, inherited ones included
  const char* alias;
  // Only QEL_ITF rows compute this, from whether the interface's _var type derives from the base
  // handle.
  bool handle;
  QELMetaClass* (*meta)();  // null for the one interface without a metaclass
};

template <class Handle>
constexpr bool IsHandle() {
  return std::is_base_of_v<QELBaseUnknown_var, Handle>;
}

// The light forms leave base and alias null, and the last form also leaves the metaclass getter
// null.
#define QEL_ITF(Itf, Text, Base, Count, Alias) \
  Row { #Itf, IID_##Itf, Text, Base, Count, Alias, IsHandle<Itf##_var>(), &Itf::MetaObject }
#define QEL_ITF_NO_HANDLE(Itf, Text, Base, Count, Alias) \
  Row { #Itf, IID_##Itf, Text, Base, Count, Alias, false, &Itf::MetaObject }
#define QEL_ITF_LIGHT(Itf, Text, Count) \
  Row { #Itf, IID_##Itf, Text, nullptr, Count, nullptr, false, &Itf::MetaObject }
#define QEL_ITF_LIGHT_NO_META(Itf, Text, Count) \
  Row { #Itf, IID_##Itf, Text, nullptr, Count, nullptr, false, nullptr }

// The first test expects 152 rows in all from these includes.
const Row kRows[] = {
#include "rows/QELDocumentRows.inc"
#include "rows/QELGeometryRows.inc"
#include "rows/QELAssociativityRows.inc"
#include "rows/QELPatternRows.inc"
#include "rows/QELAutomationRows.inc"
#include "rows/QELElderRows.inc"
#include "rows/QELCalloutRows.inc"
#include "rows/QELGenerationRows.inc"
#include "rows/QELElementRows.inc"
#include "rows/QELStyleRows.inc"
#include "rows/QELDimensionRows.inc"
#include "rows/QELAnnotationRows.inc"
#include "rows/QELTextRows.inc"
#include "rows/QELDressUpRows.inc"
};

}  // namespace

TEST(DraftingInterfaces, EachInterfaceHasItsIdentifierMetaclassHandleAndOperations) {
  EXPECT_EQ(std::size(kRows), 152u);
  std::set<IID> seen;
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    // The identifier must parse back from its text form, and no two rows may share one.
    EXPECT_EQ(r.iid, IID::FromString(r.text));
    EXPECT_TRUE(seen.insert(r.iid).second) << "identifier used twice";
    const QELOperationEntry* ops = Operations(r.name);
    ASSERT_NE(ops, nullptr);
    EXPECT_EQ(ops->operations.size(), r.operations);
    // An interface is light in the operation table exactly when its row gives no base.
    EXPECT_EQ(ops->light, r.base == nullptr);
    if (!r.meta) {
      // An interface without a metaclass must also be absent from the dictionary.
      EXPECT_EQ(QELDictionary::FindInterface(r.iid), nullptr);
      continue;
    }
    QELMetaClass* meta = r.meta();
    // The dictionary must return the same metaclass when looked up by identifier and by name.
    EXPECT_EQ(meta, QELDictionary::FindInterface(r.iid));
    EXPECT_EQ(meta, QELDictionary::FindInterface(r.name));
    EXPECT_STREQ(meta->IsA(), r.name);
    EXPECT_EQ(meta->GetClassId(), r.iid);
    EXPECT_EQ(meta->GetKind(), QELClassKind::Interface);
    EXPECT_STREQ(meta->GetFrameworkName(), "DraftingInterfaces");
    if (r.base) {
      ASSERT_NE(meta->GetBase(), nullptr);
      EXPECT_STREQ(meta->GetBase()->IsA(), r.base);
      // The operation table must record the same base as the metaclass.
      EXPECT_STREQ(ops->base, r.base);
    } else {
      EXPECT_EQ(meta->GetBase(), QELnull);
    }
    if (r.alias)
      EXPECT_STREQ(meta->GetAlias(), r.alias);
    else
      EXPECT_EQ(meta->GetAlias(), nullptr);
    // Every interface with a base has a handle deriving from the base handle except
    // QELIDRWFRAMEConfiguration, and light interfaces never have one.
    EXPECT_EQ(r.handle, r.base != nullptr && std::strcmp(r.name, "QELIDRWFRAMEConfiguration") != 0);
  }
}

TEST(DraftingInterfaces, NamedOperationsKeepTheirPlaces) {
  // Lists are compared in order, so any reordering breaks these checks.
  EXPECT_EQ(Operations("QELISheetFrame")->operations,
            (std::vector<std::string>{"SetSheet", "IsShown", "GetHeight", "GetWidth"}));
  EXPECT_EQ(Operations("QELIViewWizard")->operations,
            (std::vector<std::string>{"LaunchWizardJob", "StartWizardJob"}));
  EXPECT_EQ(Operations("QELIDftDocumentServices")->operations,
            (std::vector<std::string>{"GetDocumentRoot"}));
  EXPECT_EQ(Operations("QELISheetPageManager")->operations[2], "NotifySheetModified");
  const auto& generated = Operations("QELIDrwGenDim")->operations;
  // QELIDrwGenDim lists RemoveSingularity twice, at places 6 and 7.
  EXPECT_EQ(generated[6], "RemoveSingularity");
  EXPECT_EQ(generated[7], "RemoveSingularity");
  const auto& subText = Operations("QELIDrwSubText")->operations;
  EXPECT_EQ(subText[subText.size() - 2], "GetScoring");
  EXPECT_EQ(subText.back(), "SetScoring");
  EXPECT_EQ(Operations("QELIDrwTextProperties")->operations[0], "Refresh");
  const auto& position = Operations("QELIDrwAssociativePosition")->operations;
  EXPECT_EQ(position[0], "GetReferenceElement");
  EXPECT_EQ(position[6], "GetPosition");
}

TEST(DraftingInterfaces, ObjectsWithoutARegisteredImplementationOfferNone) {
  // A feature whose late type has no registration: handles stay empty, and the two
  // handle-less interfaces fail their query.
  class Unregistered : public QELBaseUnknown {
   public:
    HRESULT QueryInterface(const IID& iid, void** out) override {
      // Every identifier, known or not, is answered through the late type alone.
      return QueryByLateType("DrwUnregistered", iid, out);
    }
    using QELBaseUnknown::QueryInterface;
  };
  QELBaseUnknown_var feature(new Unregistered, QELAdopt);
  // A handle built from an object that doesn't answer the interface stays empty and tests false.
  EXPECT_FALSE(QELIView_var(feature));
  EXPECT_FALSE(QELISheetPageManager_var(feature));
  EXPECT_FALSE(QELIDrwInsertFile_var(feature));
  void* out = nullptr;
  // Interfaces without handles are queried directly; both must refuse and leave out null.
  EXPECT_EQ(feature->QueryInterface(IID_QELIDftDocumentServices, &out), E_NOINTERFACE);
  EXPECT_EQ(feature->QueryInterface(IID_QELIDRWFRAMEConfiguration, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
}
