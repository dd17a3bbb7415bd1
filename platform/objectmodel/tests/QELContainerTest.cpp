// Documents, containers, catalogs, instantiation, late types, removal and closing.
#include <gtest/gtest.h>

#include "QELIGenericFactory.h"
#include "QELObjectModelTestObjects.h"

namespace {

// FindContainer hands back a reference that the handle adopts; the container searched must offer
// the compound interface.
QELBaseUnknown_var Find(QELBaseUnknown* container, const char* name) {
  QELICompoundContainer_var compound(container);
  return QELBaseUnknown_var(compound->FindContainer(name), QELAdopt);
}

// Each item is named as a container first, then as a feature, and as "?" when it is neither.
std::vector<std::string> Names(const QELListValQELBaseUnknown_var& list) {
  std::vector<std::string> names;
  for (const QELBaseUnknown_var& item : list) {
    QELIContainer_var c(item);
    QELISpecObject_var f(item);
    names.push_back(c ? c->GetName().ToUTF8() : f ? f->GetName().ToUTF8() : "?");
  }
  return names;
}

TEST(QELDocumentTest, NewDocumentHasItsContainersInOrder) {
  OMTestDocument t;
  QELDocument* doc = t.document;
  EXPECT_TRUE(doc->IsAKindOf("OMTestDrawing"));
  EXPECT_FALSE(doc->IsAKindOf("QELPart"));
  EXPECT_EQ(doc->GetType(), QELUnicodeString("OMTestDrawing"));
  QELContainer* compound = doc->GetCompoundContainer();
  ASSERT_NE(compound, nullptr);
  EXPECT_EQ(compound->Type(), "QELCompoundCont");

  QELInit_var init(doc);
  ASSERT_TRUE(init);
  // GetRootContainer returns a raw pointer with an added reference, adopted here; an interface
  // nobody offers gives null.
  QELIContainer_var root(static_cast<QELIContainer*>(init->GetRootContainer("QELIContainer")), QELAdopt);
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetName(), QELUnicodeString("RootCont"));
  EXPECT_EQ(root->GetType(), QELUnicodeString("QELFeatCont"));
  EXPECT_EQ(init->GetRootContainer("NoSuchInterface"), nullptr);

  // Found by name anywhere under the compound container, also from any container.
  ASSERT_TRUE(t.drawing);
  // A name is found wherever it sits under the compound container, also when the search starts
  // from the drawing container.
  EXPECT_TRUE(Find(compound, "QELDrwDefaultCont"));
  EXPECT_TRUE(Find(t.drawing, "QELGEO3D"));
  EXPECT_FALSE(Find(compound, "NoSuchCont"));

  QELListValQELBaseUnknown_var subs;
  ASSERT_EQ(t.drawing->ListMembersHere("QELIContainer", subs), S_OK);
  EXPECT_EQ(Names(subs), (std::vector<std::string>{"ElderAnndCont", "QELGEO3D", "QELDrwDefaultCont"}));

  // Classification by type: the type, the base type and the base type's own base.
  QELBaseUnknown_var defaults = Find(compound, "QELDrwDefaultCont");
  QELBaseUnknown* impl = defaults->GetImpl();
  // IsAKindOf climbs the type chain from the type through QELDrwCont to QELFeatCont; a sibling
  // type answers false, and so does QELGEO3D for QELFeatCont.
  EXPECT_TRUE(impl->IsAKindOf("QELDrwDefaultCont"));
  EXPECT_TRUE(impl->IsAKindOf("QELDrwCont"));
  EXPECT_TRUE(impl->IsAKindOf("QELFeatCont"));
  EXPECT_FALSE(impl->IsAKindOf("ElderAnndCont"));
  EXPECT_FALSE(Find(compound, "QELGEO3D")->GetImpl()->IsAKindOf("QELFeatCont"));

  QELILinkableObject_var linkable(defaults);
  EXPECT_EQ(linkable->GetDocument(), doc);
  // GetContainer adds a reference, adopted here; the parent is the drawing container.
  QELBaseUnknown_var parent(linkable->GetContainer(), QELAdopt);
  EXPECT_TRUE(parent->IsEqual(t.drawing));
}

TEST(QELDocumentTest, StoragePathInitAndUnknownType) {
  QELDocument* doc = QELDocument::Create("OMPlainDocument");
  ASSERT_NE(doc, nullptr);
  // A plain document has an empty root, and its compound container holds only the root container.
  EXPECT_EQ(doc->GetRoot()->GetMemberCount(), 0);
  EXPECT_EQ(doc->GetCompoundContainer()->GetMemberCount(), 1);  // the root container
  doc->SetStoragePath("/tmp/a.drw");
  EXPECT_EQ(doc->GetStoragePath(), QELUnicodeString("/tmp/a.drw"));
  // Init through the document's own QELInit records the flag it is given.
  QELInit_var(doc)->Init(1);
  EXPECT_EQ(doc->GetInitFlag(), 1);
  doc->Release();
  // An empty or null type name makes no document.
  EXPECT_EQ(QELDocument::Create(""), nullptr);
  EXPECT_EQ(QELDocument::Create(nullptr), nullptr);
}

TEST(QELContainerTest, CreateContainerChecksItsArgumentsAndKeepsNothingOnError) {
  OMTestDocument t;
  QELIFactoryOfContainers_var factory(t.drawing);
  int before = t.drawing->GetMemberCount();
  // A non-null sentinel, so the test sees the failed call write null into the output.
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(factory->CreateContainer(nullptr, "QELIContainer", "", &out), E_INVALIDARG);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(factory->CreateContainer("", "QELIContainer", "", &out), E_INVALIDARG);
  // An interface name nobody knows is an argument error, unlike an existing interface that the
  // container does not offer, below.
  EXPECT_EQ(factory->CreateContainer("X", "NoSuchInterface", "", &out), E_INVALIDARG);
  EXPECT_EQ(factory->CreateContainer("X", "QELIContainer", "", nullptr), E_INVALIDARG);
  // A real interface the container does not offer.
  EXPECT_EQ(factory->CreateContainer("X", "QELISpecObject", "", &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  // None of the failed calls left a member or a container named X behind.
  EXPECT_EQ(t.drawing->GetMemberCount(), before);
  EXPECT_FALSE(Find(t.drawing, "X"));

  // Init(1) is recorded.
  ASSERT_EQ(factory->CreateContainer("QELMFBRP", "QELInit", nullptr, &out), S_OK);
  QELInit_var init(static_cast<QELInit*>(out), QELAdopt);
  EXPECT_EQ(QELContainer::FromObject(init)->GetInitFlag(), -1);
  init->Init(1);
  EXPECT_EQ(QELContainer::FromObject(init)->GetInitFlag(), 1);
  EXPECT_EQ(t.drawing->GetMemberCount(), before + 1);
}

TEST(QELContainerTest, ExtensionsOfTheBaseTypeServeTheContainer) {
  OMTestDocument t;
  QELIFactoryOfContainers_var factory(t.drawing);
  void* a = nullptr;
  void* b = nullptr;
  // Only the container made with OMTestContBase as its base gets the extension registered for that
  // base; the one based on QELFeatCont does not.
  ASSERT_EQ(factory->CreateContainer("OMTestCont", "QELIContainer", "OMTestContBase", &a), S_OK);
  ASSERT_EQ(factory->CreateContainer("OMOtherCont", "QELIContainer", "QELFeatCont", &b), S_OK);
  QELIContainer_var withBase(static_cast<QELIContainer*>(a), QELAdopt);
  QELIContainer_var without(static_cast<QELIContainer*>(b), QELAdopt);
  QELIGenericFactory_var served(withBase);
  ASSERT_TRUE(served);
  EXPECT_EQ(served->Support("yes"), 1);
  EXPECT_FALSE(QELIGenericFactory_var(without));
  // The container's own interfaces still answer.
  EXPECT_TRUE(QELICatalogManager_var(withBase));
}

TEST(QELCatalogTest, CatalogsLoadOncePerContainerAndStartUpsAreFound) {
  OMTestDocument t;
  QELICatalogManager_var catalogs(t.drawing);
  void* first = nullptr;
  void* again = nullptr;
  // Loading the same catalog twice gives the same start-up container both times.
  ASSERT_EQ(catalogs->LoadCatalog("WF3D.feat", "QELIContainer", &first), S_OK);
  ASSERT_EQ(catalogs->LoadCatalog("WF3D.feat", "QELIContainer", &again), S_OK);
  QELIContainer_var startUps(static_cast<QELIContainer*>(first), QELAdopt);
  QELIContainer_var same(static_cast<QELIContainer*>(again), QELAdopt);
  EXPECT_TRUE(startUps->IsEqual(same));
  EXPECT_EQ(startUps->GetType(), QELUnicodeString("QELStartUpCont"));
  EXPECT_EQ(startUps->GetName(), QELUnicodeString("WF3D.feat"));
  // WF3D.feat holds two start-ups.
  EXPECT_EQ(startUps->GetMemberCount(), 2);

  void* none = reinterpret_cast<void*>(1);
  // A catalog nobody registered fails and writes null; the output pointer may itself be null when
  // the container is not wanted.
  EXPECT_EQ(catalogs->LoadCatalog("Nobody.feat", "QELIContainer", &none), E_FAIL);
  EXPECT_EQ(none, nullptr);
  ASSERT_EQ(catalogs->LoadCatalog("MechMod.feat", nullptr, nullptr), S_OK);
  ASSERT_EQ(catalogs->LoadCatalog("WF2D.feat", nullptr, nullptr), S_OK);
  QELListValQELUnicodeString names;
  catalogs->ListLoadedCatalogs(names);
  // Four catalogs in load order: OMTest.feat first, loaded for the document before this test's own
  // calls, then the three loaded here, WF3D.feat counted once.
  ASSERT_EQ(names.Size(), 4);
  EXPECT_EQ(names[1], QELUnicodeString("OMTest.feat"));
  EXPECT_EQ(names[2], QELUnicodeString("WF3D.feat"));
  EXPECT_EQ(names[3], QELUnicodeString("MechMod.feat"));
  EXPECT_EQ(names[4], QELUnicodeString("WF2D.feat"));
  // Catalog containers are not members.
  QELListValQELBaseUnknown_var subs;
  t.drawing->ListMembersHere("QELIContainer", subs);
  // Still the three sub-containers, as catalog containers are kept apart from members.
  EXPECT_EQ(subs.Size(), 3);

  // The platform catalogs' start-ups, searched in the feature container and in the
  // start-up container itself.
  for (const char* type : {"Part", "Body", "Point2D", "Line2D", "Point", "Line", "OMTestItem"}) {
    // Start-ups of every catalog loaded on the drawing container are found from it, and a start-up
    // has no start-up of its own.
    QELISpecObject_var s = OMStartUp(t.drawing, type);
    ASSERT_TRUE(s) << type;
    EXPECT_EQ(s->IsStartUp(), 1);
    EXPECT_EQ(s->GetType(), QELUnicodeString(type));
    EXPECT_FALSE(QELISpecObject_var(s->GetStartUp(), QELAdopt));
    EXPECT_TRUE(s->GetImpl()->IsAKindOf("QELSpecObject")) << type;
  }
  EXPECT_TRUE(OMStartUp(startUps, "Point"));
  // Searched from the WF3D.feat start-up container, only that catalog's start-ups are found.
  EXPECT_FALSE(OMStartUp(startUps, "Part"));  // not in that catalog

  void* out = reinterpret_cast<void*>(1);
  // With "Point" and then "Other" nothing is found, and the output is still set to null.
  EXPECT_EQ(QELFindStartUp("QELISpecObject", "Point", "Other", t.drawing, &out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(QELFindStartUp("QELISpecObject", "Nothing", "Nothing", t.drawing, &out), E_FAIL);
  EXPECT_EQ(QELFindStartUp("QELISpecObject", "Point", "Point", nullptr, &out), E_INVALIDARG);
  EXPECT_EQ(QELFindStartUp("QELISpecObject", "Point", "Point", t.drawing, nullptr), E_INVALIDARG);
  // A container without catalogs has no start-ups; each container loads its own.
  QELBaseUnknown_var elder = Find(t.drawing, "ElderAnndCont");
  EXPECT_FALSE(OMStartUp(elder, "Point"));
  QELBaseUnknown_var defaults = Find(t.drawing, "QELDrwDefaultCont");
  QELICatalogManager_var(defaults)->LoadCatalog("WF3D.feat", nullptr, nullptr);
  // After loading WF3D.feat itself, the defaults container finds its own Point start-up, not the
  // drawing container's.
  EXPECT_FALSE(OMStartUp(defaults, "Point")->IsEqual(OMStartUp(t.drawing, "Point")));
}

TEST(QELCatalogTest, DefinitionsRejectInconsistentAttributes) {
  QELCatalogDefinition catalog("Check.feat");
  QELStartUpDefinition& s = catalog.AddStartUp("CheckType", "");
  // An empty super type becomes QELSpecObject.
  EXPECT_EQ(s.GetSuperType(), "QELSpecObject");
  // List and None cannot be declared as attribute kinds, and an Integer attribute given a second
  // kind is refused.
  EXPECT_THROW(s.AddAttribute("L", QELAttrKind::List), std::invalid_argument);
  EXPECT_THROW(s.AddAttribute("N", QELAttrKind::None), std::invalid_argument);
  EXPECT_THROW(s.AddAttribute("I", QELAttrKind::Integer, QELAttrKind::Real), std::invalid_argument);
  // The same name with the same kind is kept once; the same name with another kind throws.
  s.AddAttribute("A", QELAttrKind::Integer).AddAttribute("A", QELAttrKind::Integer);
  EXPECT_EQ(s.GetAttributes().size(), 1u);
  EXPECT_THROW(s.AddAttribute("A", QELAttrKind::Real), std::invalid_argument);
  // Adding a start-up under an existing name returns the existing definition, whatever super type
  // is given.
  EXPECT_EQ(&catalog.AddStartUp("CheckType", "Other"), &s);
  EXPECT_EQ(QELCatalogRegistry::Find("Nobody.feat"), nullptr);
}

TEST(QELFeatureTest, InstancesOfAStartUpCarryTheirTypeChain) {
  OMTestDocument t;
  QELISpecObject_var startUp = OMStartUp(t.drawing, "OMTestItem");
  // Instanciate returns an added reference, adopted here.
  QELISpecObject_var a(startUp->Instanciate("A", t.drawing, 0), QELAdopt);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->GetType(), QELUnicodeString("OMTestItem"));
  EXPECT_EQ(a->GetName(), QELUnicodeString("A"));
  EXPECT_EQ(a->IsStartUp(), 0);
  EXPECT_TRUE(QELISpecObject_var(a->GetStartUp(), QELAdopt)->IsEqual(startUp));
  EXPECT_TRUE(QELIContainer_var(a->GetFeatContainer(), QELAdopt)->IsEqual(t.drawing));
  // A feature made directly in a container has no father.
  EXPECT_FALSE(QELISpecObject_var(a->GetFather(), QELAdopt));
  EXPECT_EQ(QELILinkableObject_var(a)->GetDocument(), t.document);

  QELBaseUnknown* impl = a->GetImpl();
  EXPECT_TRUE(impl->IsAKindOf("OMTestItem"));
  // The chain runs OMTestItem, OMTestBase, QELSpecObject; a null type name answers false.
  EXPECT_TRUE(impl->IsAKindOf("OMTestBase"));
  EXPECT_TRUE(impl->IsAKindOf("QELSpecObject"));
  EXPECT_FALSE(impl->IsAKindOf("Point"));
  EXPECT_FALSE(impl->IsAKindOf(nullptr));

  // The extension registered on the super type serves the feature, not a point.
  QELIGenericFactory_var served(a);
  ASSERT_TRUE(served);
  EXPECT_EQ(served->Support("yes"), 1);
  // A Point does not have that super type, so it gets no such extension.
  EXPECT_FALSE(QELIGenericFactory_var(OMInstance(t.drawing, "Point", "P")));

  // A feature instantiates its own start-up's type; unnamed features are numbered.
  QELISpecObject_var b(a->Instanciate("", t.drawing, 0), QELAdopt);
  QELISpecObject_var c(startUp->Instanciate("", t.drawing, 0), QELAdopt);
  EXPECT_TRUE(QELISpecObject_var(b->GetStartUp(), QELAdopt)->IsEqual(startUp));
  EXPECT_EQ(b->GetName(), QELUnicodeString("OMTestItem.1"));
  EXPECT_EQ(c->GetName(), QELUnicodeString("OMTestItem.2"));

  // No container, or something that is not a container: nothing is made.
  int members = t.drawing->GetMemberCount();
  // A null container, or a feature in the container's place, makes nothing and adds no member.
  EXPECT_EQ(startUp->Instanciate("N", nullptr, 0), nullptr);
  EXPECT_EQ(startUp->Instanciate("N", a, 0), nullptr);
  EXPECT_EQ(t.drawing->GetMemberCount(), members);
}

TEST(QELFeatureTest, IdentityAndMemberListing) {
  OMTestDocument t;
  QELISpecObject_var a = OMInstance(t.drawing, "OMTestItem", "A");
  QELISpecObject_var b = OMInstance(t.drawing, "Point", "B");
  QELISpecAttrAccess_var access(a);
  LifeCycleObject_var life(a);
  // Two interfaces of one feature compare equal and share one implementation.
  EXPECT_TRUE(access->IsEqual(life));
  EXPECT_EQ(access->GetImpl(), a->GetImpl());
  EXPECT_FALSE(a->IsEqual(b));

  QELListValQELBaseUnknown_var features;
  ASSERT_EQ(t.drawing->ListMembersHere("QELISpecObject", features), S_OK);
  // Only the features, in creation order, each as a QELISpecObject handle.
  EXPECT_EQ(Names(features), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(QELISpecObject_var(features[1]));  // each as the interface asked
  QELListValQELBaseUnknown_var none;
  // An unknown interface fails and a null one is an argument error; neither appends anything.
  EXPECT_EQ(t.drawing->ListMembersHere("NoSuchInterface", none), E_FAIL);
  EXPECT_EQ(t.drawing->ListMembersHere(nullptr, none), E_INVALIDARG);
  EXPECT_EQ(none.Size(), 0);
  EXPECT_EQ(t.drawing->GetMemberCount(), 5);  // three containers, two features
}

TEST(QELFeatureTest, RemovalTakesComponentsAlong) {
  OMTestDocument t;
  QELISpecObject_var father = OMInstance(t.drawing, "OMTestItem", "Father");
  QELISpecObject_var child = OMInstance(t.drawing, "OMTestItem", "Child");
  QELISpecObject_var grandChild = OMInstance(t.drawing, "OMTestItem", "GrandChild");
  QELISpecObject_var listed = OMInstance(t.drawing, "OMTestItem", "Listed");
  QELISpecObject_var referenced = OMInstance(t.drawing, "OMTestItem", "Referenced");
  QELISpecAttrAccess_var f(father);
  // Child and Children make components, so the father becomes their father; Link only references.
  ASSERT_EQ(f->SetSpecObject(OMKey(father, "Child"), child, 0), S_OK);
  ASSERT_EQ(f->SetSpecObject(OMKey(father, "Children"), listed, 0), S_OK);
  ASSERT_EQ(f->SetSpecObject(OMKey(father, "Link"), referenced, 0), S_OK);
  ASSERT_EQ(QELISpecAttrAccess_var(child)->SetSpecObject(OMKey(child, "Child"), grandChild, 0), S_OK);
  EXPECT_TRUE(QELISpecObject_var(grandChild->GetFather(), QELAdopt)->IsEqual(child));
  // Three containers plus five features.
  EXPECT_EQ(t.drawing->GetMemberCount(), 8);

  // Remove on the father: only its components, and E_FAIL for a feature it does not own.
  EXPECT_EQ(father->Remove(referenced), E_FAIL);
  EXPECT_EQ(father->Remove(nullptr), E_INVALIDARG);
  // Removing child takes grandChild too and clears the father's Child value: 8 - 2 = 6 members.
  ASSERT_EQ(father->Remove(child), S_OK);
  EXPECT_TRUE(QELSpecObject::FromObject(child)->IsRemoved());
  EXPECT_TRUE(QELSpecObject::FromObject(grandChild)->IsRemoved());
  EXPECT_FALSE(QELIContainer_var(child->GetFeatContainer(), QELAdopt));
  EXPECT_EQ(f->HasValue(OMKey(father, "Child"), 0), 0);
  EXPECT_EQ(t.drawing->GetMemberCount(), 6);

  // Removing the father takes the rest of its components, not what it references.
  LifeCycleObject_var(father)->remove(0);
  EXPECT_TRUE(QELSpecObject::FromObject(listed)->IsRemoved());
  EXPECT_FALSE(QELSpecObject::FromObject(referenced)->IsRemoved());
  EXPECT_EQ(t.drawing->GetMemberCount(), 4);
  // The father let go of its reference: the container and the handle's tie remain.
  EXPECT_EQ(QELSpecObject::FromObject(referenced)->GetRefCount(), 2u);
  LifeCycleObject_var(father)->remove(0);      // a second removal changes nothing
}

TEST(QELDocumentTest, ClosingRemovesEverythingEvenWithCycles) {
  QELISpecObject_var a, b;
  QELBaseUnknown_var drawing;
  {
    OMTestDocument t;
    drawing = t.drawing;
    a = OMInstance(t.drawing, "OMTestItem", "A");
    b = OMInstance(t.drawing, "OMTestItem", "B");
    QELISpecObject_var c = OMInstance(t.drawing, "OMTestItem", "C");
    // A references B, B references A, C is A's component and references itself.
    QELISpecAttrAccess_var(a)->SetSpecObject(OMKey(a, "Link"), b, 0);
    QELISpecAttrAccess_var(b)->SetSpecObject(OMKey(b, "Links"), a, 0);
    QELISpecAttrAccess_var(a)->SetSpecObject(OMKey(a, "Child"), c, 0);
    QELISpecAttrAccess_var(c)->SetSpecObject(OMKey(c, "Link"), c, 0);
    QELISpecAttrAccess_var(c)->SetExternalObject(OMKey(c, "Outside"), drawing, 0);
    t.document->Close();
    EXPECT_EQ(t.document->IsClosed(), 1);
    EXPECT_EQ(t.document->GetCompoundContainer(), nullptr);
    t.document->Close();  // closing twice is harmless
  }
  // What callers still hold survives, out of any document.
  EXPECT_TRUE(QELSpecObject::FromObject(a)->IsRemoved());
  EXPECT_FALSE(QELIContainer_var(a->GetFeatContainer(), QELAdopt));
  // The drawing container has lost its document and all its members.
  EXPECT_EQ(QELILinkableObject_var(drawing)->GetDocument(), nullptr);
  EXPECT_EQ(QELIContainer_var(drawing)->GetMemberCount(), 0);
  // Under LeakSanitizer, nothing is left once these handles go.
}

// Leaving the scope lets go of the document without any call to Close, and Kept is still removed
// although it references itself.
TEST(QELDocumentTest, LastReleaseClosesTheDocument) {
  QELISpecObject_var kept;
  {
    OMTestDocument t;
    kept = OMInstance(t.drawing, "OMTestItem", "Kept");
    QELISpecAttrAccess_var(kept)->SetSpecObject(OMKey(kept, "Link"), kept, 0);
  }
  EXPECT_TRUE(QELSpecObject::FromObject(kept)->IsRemoved());
}

}  // namespace
