/*
 * Tests the object model using the objects from QELKernelTestObjects.h: metaclasses for interfaces
 * and classes, the ties that hand out interfaces and their reference counts, the dictionary that
 * maps late types to implementations and extensions, and the generated operation tables. Objects
 * are mostly held in QELBaseUnknown_var with QELAdopt, which takes over the creation reference. An
 * interface is obtained by building a typed _var from the object; the _var is null when the object
 * does not offer that interface. A feature's late type decides what it answers: registrations on
 * the late type are searched first, then those on its super types. Data extensions are made per
 * object, while code extensions are shared.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "QELOperationTable.h"
#include "QELDictionary.h"
#include "QELIKernelTestEdge.h"
#include "QELIKernelTestLight.h"
#include "QELIKernelTestName.h"
#include "QELIKernelTestScript.h"
#include "QELIWorkbench.h"
#include "QELKernelTestObjects.h"

namespace {

// The generated entries of the test framework and of the kernel, each included as an initializer
// list.
const QELOperationEntry kTestOperations[] = {
#include "QELKernelTests_Operations.inc"
};
const QELOperationEntry kKernelOperations[] = {
#include "QELKernel_Operations.inc"
};

// The test framework's table is searched first; the kernel's table is searched only when the name
// is not found there.
const QELOperationEntry* FindOperations(const char* name) {
  const QELOperationEntry* entry = QELFindOperations(kTestOperations, name);
  return entry ? entry : QELFindOperations(kKernelOperations, name);
}

}  // namespace

TEST(MetaClass, InterfaceMetaclassIsMadeOnceAndRegisteredWithAliasAndFramework) {
  QELMetaClass* meta = QELIKernelTestEdge::MetaObject();
  // A second call returns the same metaclass.
  EXPECT_EQ(meta, QELIKernelTestEdge::MetaObject());
  EXPECT_EQ(meta, QELDictionary::FindInterface(IID_QELIKernelTestEdge));
  EXPECT_EQ(meta, QELDictionary::FindInterface("QELIKernelTestEdge"));
  EXPECT_EQ(meta->GetKind(), QELClassKind::Interface);
  // The numeric value is pinned as well, so any reordering of the kind enumeration shows up here.
  EXPECT_EQ(static_cast<int>(meta->GetKind()), 7);
  EXPECT_STREQ(meta->GetAlias(), "TestEdge");
  EXPECT_STREQ(meta->GetFrameworkName(), "KernelTests");
  EXPECT_EQ(meta->GetBase(), QELIKernelTestItem::MetaObject());
  // An interface has no late type: it comes back as an empty string, not null.
  EXPECT_STREQ(meta->GetLateType(), "");
  // An interface without an alias gives null, not an empty string.
  EXPECT_EQ(QELIKernelTestItem::MetaObject()->GetAlias(), nullptr);
  EXPECT_EQ(QELIKernelTestScript::MetaObject()->GetBase(), QELBaseDispatch::MetaObject());
  EXPECT_EQ(QELIKernelTestLight::MetaObject()->GetBase(), QELnull);
}

TEST(MetaClass, ClassIdAndClassNameComeFromTheMetaclass) {
  EXPECT_EQ(QELIKernelTestEdge::ClassId(), IID_QELIKernelTestEdge);
  EXPECT_STREQ(QELIKernelTestEdge::ClassName(), "QELIKernelTestEdge");
  EXPECT_EQ(QELIWorkbench::ClassId(), IID_QELIWorkbench);
  // The textual form of the identifier is pinned, including the braces and the upper-case hex
  // digits.
  EXPECT_EQ(IID_QELIKernelTestEdge.ToString(), "{A1B2C3D4-0002-0000-0280-030BF0000000}");
}

TEST(MetaClass, ClassMetaclassesKnowKindLateTypesAndBases) {
  KTDerivedPlain derived;
  // IsA gives the most derived class name. IsAKindOf also accepts every base up to QELBaseUnknown,
  // but not an unrelated class.
  EXPECT_STREQ(derived.IsA(), "KTDerivedPlain");
  EXPECT_TRUE(derived.IsAKindOf("KTPlain"));
  EXPECT_TRUE(derived.IsAKindOf("QELBaseUnknown"));
  EXPECT_FALSE(derived.IsAKindOf("KTFeature"));
  EXPECT_STREQ(KTPlain::MetaObject()->GetLateType(), "KTPlain");
  EXPECT_EQ(KTNameExt::MetaObject()->GetKind(), QELClassKind::DataExtension);
  // The late types keep the order in which they were declared.
  EXPECT_EQ(KTNameExt::MetaObject()->GetLateTypes(), (std::vector<std::string>{"KTView", "KTSheet"}));
  EXPECT_EQ(KTBaseItemExt::MetaObject()->GetKind(), QELClassKind::CodeExtension);
  EXPECT_EQ(QELBaseUnknown::MetaObject()->GetLateTypes().size(), 0u);
}

TEST(Tie, CountStartsAtOneHoldsTheObjectAndDiesAtZero) {
  auto* object = new KTPlain(3);
  void* out = nullptr;
  ASSERT_EQ(object->QueryInterface(IID_QELIKernelTestItem, &out), S_OK);
  auto* item = static_cast<QELIKernelTestItem*>(out);
  EXPECT_EQ(item->GetRefCount(), 1u);
  // One reference is the test's and the other is the tie's.
  EXPECT_EQ(object->GetRefCount(), 2u);  // the tie holds the object
  EXPECT_EQ(item->GetNumber(), 3);
  object->Release();                     // the caller's interface keeps it alive
  // The object now lives only through the tie, and calls through it still reach the object.
  EXPECT_EQ(item->SetNumber(8), S_OK);
  EXPECT_EQ(item->GetNumber(), 8);
  EXPECT_EQ(item->Release(), 0u);        // tie and object go together
}

TEST(Tie, KindFiveMakesATiePerRequestAndKindSixKeepsOne) {
  QELBaseUnknown_var object(new KTPlain(1), QELAdopt);
  void* first = nullptr;
  void* second = nullptr;
  object->QueryInterface(IID_QELIKernelTestItem, &first);
  object->QueryInterface(IID_QELIKernelTestItem, &second);
  // Each query on this interface made a tie of its own, so each one needs its own Release.
  EXPECT_NE(first, second);
  static_cast<QELIKernelTestItem*>(first)->Release();
  static_cast<QELIKernelTestItem*>(second)->Release();

  object->QueryInterface(IID_QELIKernelTestLight, &first);
  object->QueryInterface(IID_QELIKernelTestLight, &second);
  // The light interface returns the same pointer again, with a count of two after the two queries.
  // The two Releases bring it back to zero, and the object's count returns to the single reference
  // held by the var.
  EXPECT_EQ(first, second);
  auto* light = static_cast<QELIKernelTestLight*>(first);
  // GetValue is KTPlain's number times ten, so a number of 1 gives 10.
  EXPECT_EQ(light->GetValue(), 10);
  EXPECT_EQ(light->Release(), 1u);
  EXPECT_EQ(light->Release(), 0u);
  EXPECT_EQ(object->GetRefCount(), 1u);
  // A light tie answers other interfaces of its object.
  object->QueryInterface(IID_QELIKernelTestLight, &first);
  light = static_cast<QELIKernelTestLight*>(first);
  void* item = nullptr;
  ASSERT_EQ(light->QueryInterface(IID_QELIKernelTestItem, &item), S_OK);
  EXPECT_EQ(static_cast<QELIKernelTestItem*>(item)->GetNumber(), 1);
  static_cast<QELIKernelTestItem*>(item)->Release();
  light->Release();
}

TEST(Dictionary, ImplementationRegistrationsServeDerivedClasses) {
  QELBaseUnknown_var object(new KTDerivedPlain(4), QELAdopt);
  QELIKernelTestItem_var asked(object);
  ASSERT_TRUE(asked);
  // KTDerivedPlain is answered by the registration made for KTPlain.
  EXPECT_EQ(asked->GetNumber(), 4);
}

TEST(Dictionary, DataExtensionIsOnePerObjectAndDiesWithIt) {
  int before = KTNameExt::alive;
  {
    QELBaseUnknown_var view(new KTFeature("KTView"), QELAdopt);
    QELBaseUnknown_var other(new KTFeature("KTView"), QELAdopt);
    QELIKernelTestName_var name(view);
    ASSERT_TRUE(name);
    name->SetName("Front view");
    // Dropping the tie does not drop the extension, because the extension belongs to the object.
    name = NULL_var;
    QELIKernelTestName_var again(view);  // a new tie on the same extension
    EXPECT_EQ(again->GetName(), "Front view");
    QELIKernelTestName_var otherName(other);
    EXPECT_EQ(otherName->GetName(), "");
    // There is one extension for each of the two objects, made on the first query.
    EXPECT_EQ(KTNameExt::alive, before + 2);
  }
  // Leaving the scope destroys both objects, and their extensions with them.
  EXPECT_EQ(KTNameExt::alive, before);
}

TEST(Dictionary, ReleasingExtensionsBreaksACycleThroughAnExtension) {
  int before = KTSelfHoldingExt::alive;
  auto* feature = new KTFeature("KTCycle");
  QELIKernelTestItem_var item(static_cast<QELBaseUnknown*>(feature));
  ASSERT_TRUE(item);
  // KTSelfHoldingExt::SetNumber stores a handle on its own object, so the object and the extension
  // now hold each other.
  item->SetNumber(1);  // the extension now holds its own object
  // This releases the creation reference. Unless the cycle is broken, the object and the extension
  // keep each other alive.
  feature->Release();
  EXPECT_EQ(KTSelfHoldingExt::alive, before + 1);
  QELDictionary::ReleaseExtensions(feature);  // what removing an object does
  // The tie still works: it keeps the extension it calls alive.
  EXPECT_EQ(item->GetNumber(), 1);
  item = NULL_var;  // the last reference: extension and object go
  EXPECT_EQ(KTSelfHoldingExt::alive, before);
}

TEST(Dictionary, CodeExtensionIsSharedAndBoundToEachCaller) {
  QELBaseUnknown_var a(new KTFeature("KTSheet", 1), QELAdopt);
  QELBaseUnknown_var b(new KTFeature("KTSheet", 2), QELAdopt);
  QELIKernelTestItem_var itemA(a);
  int made = KTBaseItemExt::made;
  QELIKernelTestItem_var itemB(b);
  // The counter is read after itemA was made, so an unchanged count shows that itemB reused the
  // extension itemA got.
  EXPECT_EQ(KTBaseItemExt::made, made);
  ASSERT_TRUE(itemA && itemB);
  EXPECT_EQ(itemA->GetNumber(), 1);
  EXPECT_EQ(itemB->GetNumber(), 2);
  // itemA still gives 1 after itemB was made. Each tie passes its own object to the shared
  // extension, so a later caller does not rebind an earlier one.
  EXPECT_EQ(itemA->GetNumber(), 1);
  itemB->SetNumber(5);
  // SetNumber on the code extension writes into the feature's own number field.
  EXPECT_EQ(static_cast<KTFeature*>(static_cast<QELBaseUnknown*>(b))->number, 5);
}

TEST(Dictionary, LookupFollowsSuperTypesAndPrefersTheMostDerived) {
  QELBaseUnknown_var view(new KTFeature("KTView", 1), QELAdopt);
  QELBaseUnknown_var sheet(new KTFeature("KTSheet", 1), QELAdopt);
  QELIKernelTestItem_var onView(view);    // registered on "KTView" and on its super "KTBase"
  QELIKernelTestItem_var onSheet(sheet);  // only through "KTBase"
  ASSERT_TRUE(onView && onSheet);
  // KTViewItemExt adds 1000 to KTBaseItemExt's number (1000 + 1 = 1001), which shows that the
  // KTView registration won over the one on KTBase.
  EXPECT_EQ(onView->GetNumber(), 1001);
  EXPECT_EQ(onSheet->GetNumber(), 1);
  EXPECT_TRUE(QELDictionary::IsOffered("KTSheet", IID_QELIKernelTestItem));
  EXPECT_STREQ(QELDictionary::GetSuperType("KTView"), "KTBase");
}

TEST(Dictionary, FilteredRegistrationServesOnlyTheObjectsItAccepts) {
  QELBaseUnknown_var even(new KTFeature("KTFiltered", 4), QELAdopt);
  QELBaseUnknown_var odd(new KTFeature("KTFiltered", 3), QELAdopt);
  QELIKernelTestItem_var fromFilter(even), fromBase(odd);
  ASSERT_TRUE(fromFilter && fromBase);
  // KTEvenItemExt::IsEven accepted the number 4, giving 2000 + 4 = 2004.
  EXPECT_EQ(fromFilter->GetNumber(), 2004);
  EXPECT_EQ(fromBase->GetNumber(), 3);  // refused: the super type's registration serves it
}

TEST(Dictionary, AnIdentifierTakenByAnotherInterfaceIsReported) {
  const size_t before = QELDictionary::GetIdentifierClashes().size();
  QELMetaClass* item = QELIKernelTestItem::MetaObject();
  AddDictionary(IID_QELIKernelTestItem, "QELIKernelTestItem", nullptr, item);  // the same again: no clash
  // Binding the identifier to another name is a clash. Putting the original back is a second
  // clash, hence two new entries; the first names the previous holder, then the newcomer.
  AddDictionary(IID_QELIKernelTestItem, "QELIKernelTestName", nullptr, QELIKernelTestName::MetaObject());
  AddDictionary(IID_QELIKernelTestItem, "QELIKernelTestItem", nullptr, item);  // put back
  const auto& clashes = QELDictionary::GetIdentifierClashes();
  ASSERT_EQ(clashes.size(), before + 2);
  EXPECT_EQ(clashes[before], "QELIKernelTestItem / QELIKernelTestName");
  // The last registration wins, so putting the original back restores the item metaclass.
  EXPECT_EQ(QELDictionary::FindInterface(IID_QELIKernelTestItem), item);
}

TEST(Dictionary, ExtensionRegisteredForSeveralLateTypesServesThemAll) {
  for (const char* type : {"KTView", "KTSheet"}) {
    QELBaseUnknown_var feature(new KTFeature(type), QELAdopt);
    EXPECT_TRUE(QELIKernelTestName_var(feature)) << type;
  }
  QELBaseUnknown_var base(new KTFeature("KTBase"), QELAdopt);
  // The registration covers KTView and KTSheet only, and their super type KTBase does not get it.
  // Lookup goes from a type up to its super types, never down.
  EXPECT_FALSE(QELIKernelTestName_var(base));
}

TEST(Dictionary, BaseInterfaceIsAnsweredThroughADerivedRegistration) {
  QELBaseUnknown_var edge(new KTFeature("KTEdgeType"), QELAdopt);
  QELIKernelTestItem_var item(edge);
  ASSERT_TRUE(item);
  // The base interface is answered by KTEdgeExt, which is registered only for the derived edge
  // interface; its GetNumber gives 7.
  EXPECT_EQ(item->GetNumber(), 7);
  QELIKernelTestEdge_var asEdge(item);
  ASSERT_TRUE(asEdge);
  EXPECT_DOUBLE_EQ(asEdge->GetLength(), 2.5);
  // The overload that takes an offset gives 7 + 3 = 10.
  EXPECT_EQ(asEdge->GetNumber(3), 10);
}

TEST(Dictionary, UnknownLateTypeOrInterfaceGivesNothing) {
  QELBaseUnknown_var unknown(new KTFeature("NoSuchType"), QELAdopt);
  // A non-null starting value shows that a failed query clears the out pointer.
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(unknown->QueryInterface(IID_QELIKernelTestItem, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_FALSE(QELIKernelTestItem_var(unknown));
  EXPECT_EQ(unknown->QueryInterface("NoSuchInterface", &out), E_NOINTERFACE);
  // A null out pointer gives E_POINTER instead of E_NOINTERFACE.
  EXPECT_EQ(unknown->QueryInterface(IID_QELIKernelTestItem, nullptr), E_POINTER);
}

TEST(Dictionary, QueryByNameAndIdentity) {
  QELBaseUnknown_var object(new KTPlain(2), QELAdopt);
  void* out = nullptr;
  ASSERT_EQ(object->QueryInterface("QELIKernelTestItem", &out), S_OK);
  // QELAdopt takes over the reference that QueryInterface handed out, so the var does not add
  // another.
  QELIKernelTestItem_var item(static_cast<QELIKernelTestItem*>(out), QELAdopt);
  EXPECT_EQ(item->GetNumber(), 2);
  // Interfaces compare by the object behind them, not by pointer.
  QELIKernelTestItem_var other(object);
  EXPECT_NE(static_cast<QELBaseUnknown*>(item), static_cast<QELBaseUnknown*>(other));
  EXPECT_TRUE(item->IsEqual(other));
  // GetImpl gives the object behind the tie, which is what IsEqual compares.
  EXPECT_EQ(item->GetImpl(), static_cast<QELBaseUnknown*>(object));
  EXPECT_STREQ(item->IsA(), "KTPlain");
  QELBaseUnknown_var stranger(new KTPlain(2), QELAdopt);
  // A different object with the same number is still not equal.
  EXPECT_FALSE(item->IsEqual(stranger));
  // Asking any interface for the base object gives the object itself.
  ASSERT_EQ(item->QueryInterface(IID_QELBaseUnknown, &out), S_OK);
  EXPECT_EQ(out, static_cast<QELBaseUnknown*>(object));
  // The object came back with a reference for the caller, which is released here.
  static_cast<QELBaseUnknown*>(out)->Release();
}

TEST(Dictionary, AutomationInterfacesHaveNoTypeLibrary) {
  QELBaseUnknown_var object(new KTPlain(6), QELAdopt);
  QELIKernelTestScript_var script(object);
  ASSERT_TRUE(script);
  long count = 0;
  EXPECT_EQ(script->get_Count(count), S_OK);
  // get_Count reaches KTPlain::get_Count, which gives the number, 6.
  EXPECT_EQ(count, 6);
  unsigned int infos = 9;
  EXPECT_EQ(script->GetTypeInfoCount(&infos), S_OK);
  EXPECT_EQ(infos, 0u);
  // There is no type library, so Invoke has nothing to dispatch to.
  EXPECT_EQ(script->Invoke(1, IID_IUnknown, 0, 0, nullptr, nullptr, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
  // The object answers as its dispatch base too, through the automation tie.
  QELBaseDispatch_var dispatch(object);
  ASSERT_TRUE(dispatch);
  EXPECT_TRUE(dispatch->IsEqual(script));
}

TEST(BaseUnknown, CopiesStartWithTheirOwnCount) {
  auto* object = new KTPlain(1);
  object->AddRef();
  KTPlain copy(*object);
  // The copy gets its own count of one rather than the original's two. It lives on the stack and
  // is destroyed at the end of the scope without a Release.
  EXPECT_EQ(copy.GetRefCount(), 1u);
  EXPECT_EQ(copy.number, 1);
  // The original still has the two references it had before the copy.
  EXPECT_EQ(object->Release(), 1u);
  object->Release();
}

TEST(OperationTable, InheritedOperationsComeFirstAndOverloadsKeepTheirSlots) {
  const QELOperationEntry* edge = FindOperations("QELIKernelTestEdge");
  ASSERT_NE(edge, nullptr);
  // The base interface's operations come first, then the interface's own. The second GetNumber is
  // an overload with its own slot, not merged with the first.
  EXPECT_EQ(edge->operations,
            (std::vector<std::string>{"GetNumber", "SetNumber", "GetLength", "GetNumber"}));
  EXPECT_STREQ(edge->base, "QELIKernelTestItem");
  const QELOperationEntry* light = FindOperations("QELIKernelTestLight");
  ASSERT_NE(light, nullptr);
  // The light flag is generated for the light interface.
  EXPECT_TRUE(light->light);
  EXPECT_EQ(light->operations, (std::vector<std::string>{"GetValue"}));
  const QELOperationEntry* workbench = FindOperations("QELIWorkbench");
  ASSERT_NE(workbench, nullptr);
  EXPECT_EQ(workbench->operations.size(), 4u);
  EXPECT_EQ(FindOperations("QELIWorkbenchAddin")->operations.size(), 2u);
}
