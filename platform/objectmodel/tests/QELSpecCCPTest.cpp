// Copy and paste through feature containers: the container extension and its late type
// precedence, pastes made by each source's own Create, component mapping, the
// framework's copy, paste, delete and cut sequences, OLE insertion formats, path search
// and the restoring of formulas.
#include <gtest/gtest.h>

#include "ImplementationCCP_SPEC.h"
#include "ObjectCCP_SPEC.h"
#include "QELCCP_Actor.h"
#include "QELClipboard.h"
#include "QELFormula.h"
#include "QELICutAndPastable.h"
#include "QELIParmRestore.h"
#include "QELISearchObject.h"
#include "QELIWskRelation.h"
#include "QELObjectModelTestObjects.h"
#include "QELParmDictionary.h"
#include "QELPathElement.h"
#include "QELSpecMapComponents.h"
#include "QELTie.h"
#include "QELWskParm.h"
#include "QELWskParmFactory.h"
#include "TIE_QELICutAndPastable.h"

// A container kind with its own copy and paste: a format of its own, and a removal it
// refuses while told to.
class CCPTestContainerExt : public ImplementationCCP_SPEC {
  QEL_DECLARE_CLASS
 public:
  QELListOfQELFormat ListExtractFormats() override { return {QELFormat::RegisterFormat("CCPTestFormat")}; }
  int BoundaryRemove(QELListValQELBaseUnknown_var& boundary, const QELListValQELBaseUnknown_var* optional,
                     const QELFormat* format) override {
    return refuseRemoval ? 0 : ImplementationCCP_SPEC::BoundaryRemove(boundary, optional, format);
  }
  static inline bool refuseRemoval = false;
};

// A "view" that a paste turns into a "sketch" of the destination, taking its components
// and giving up its "Link" target; its own boundary rule brings that target along.
class CCPTestViewExt : public ObjectCCP_SPEC {
  QEL_DECLARE_CLASS
 public:
  int BoundaryExtract(QELListValQELBaseUnknown_var& boundary, const QELListValQELBaseUnknown_var* optional,
                      const QELFormat* format) override {
    int result = ObjectCCP_SPEC::BoundaryExtract(boundary, optional, format);
    QELISpecAttrAccess_var access{QELBaseUnknown_var(Feature())};
    QELISpecAttrKey_var link(access->GetAttrKey("Link"), QELAdopt);
    if (QELISpecObject_var target(access->GetSpecObject(link, 0), QELAdopt); target && !boundary.Locate(target))
      boundary.Append(target);
    return result;
  }
  int Create(QELBaseUnknown_Associations& table, const QELFormat*) override {
    QELSpecObject* view = Feature();
    QELBaseUnknown_var destination = table.IsAssociatedTo(view->Container());
    QELISpecObject_var startUp = OMStartUp(destination, "CCPTestSketch");
    if (!startUp) return 0;
    QELISpecObject_var sketch(startUp->Instanciate(QELUnicodeString("Sketch"), destination, 0), QELAdopt);
    table.AddAssociation(view, sketch);
    QELISpecAttrAccess_var access{QELBaseUnknown_var(view)};
    QELISpecAttrKey_var link(access->GetAttrKey("Link"), QELAdopt);
    if (QELISpecObject_var dropped(access->GetSpecObject(link, 0), QELAdopt); dropped)
      table.AddAssociation(dropped, nullptr);
    return QELSpecMapComponents(view, sketch, table) + 1;
  }
};

// Counts the updates its sketches receive.
class CCPTestSketchExt : public ObjectCCP_SPEC {
  QEL_DECLARE_CLASS
 public:
  int Update(QELBaseUnknown_Associations&, const QELFormat*, QELListValQELBaseUnknown_var&) override {
    ++updates;
    return 1;
  }
  static inline int updates = 0;
};

QEL_IMPLEMENT_CLASS(CCPTestContainerExt, ImplementationCCP_SPEC, DataExtension, "ObjectModelTests", "CCPTestCont")
QEL_TIE(QELICutAndPastable, CCPTestContainerExt, 6);
QEL_IMPLEMENT_CLASS(CCPTestViewExt, ObjectCCP_SPEC, DataExtension, "ObjectModelTests", "CCPTestView")
QEL_TIE(QELICutAndPastable, CCPTestViewExt, 6);
QEL_IMPLEMENT_CLASS(CCPTestSketchExt, ObjectCCP_SPEC, DataExtension, "ObjectModelTests", "CCPTestSketch")
QEL_TIE(QELICutAndPastable, CCPTestSketchExt, 6);

namespace {

void DefineCCPCatalog(QELCatalogDefinition& catalog) {
  for (const char* type : {"CCPTestView", "CCPTestSketch"}) {
    QELStartUpDefinition& startUp = catalog.AddStartUp(type)
                                        .AddAttribute("Child", QELAttrKind::Component)
                                        .AddAttribute("Children", QELAttrKind::List, QELAttrKind::Component);
    // Same name, another kind on the sketch: not mapped.
    startUp.AddAttribute("Owned", std::string(type) == "CCPTestView" ? QELAttrKind::Component : QELAttrKind::SpecObject);
    if (std::string(type) == "CCPTestView") startUp.AddAttribute("Link", QELAttrKind::SpecObject);
  }
}
const bool registered = (QELCatalogRegistry::Register("CCPTest.feat", &DefineCCPCatalog), true);

QELSpecObject* Impl(const QELBaseUnknown_var& object) { return QELSpecObject::FromObject(object); }

QELListValQELBaseUnknown_var ListOf(std::initializer_list<QELBaseUnknown*> objects) {
  QELListValQELBaseUnknown_var list;
  for (QELBaseUnknown* object : objects) list.Append(QELBaseUnknown_var(object));
  return list;
}

// A drawing container with A (Link -> B, Child C) and B, and a view V (Child W, Children
// [X, Y], Owned Z, Link -> B).
class QELSpecCCPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(registered);
    QELICatalogManager_var(t.drawing)->LoadCatalog("CCPTest.feat", nullptr, nullptr);
    a = Item("A");
    b = Item("B");
    c = Item("C");
    Set(a, "Link", b);
    Set(a, "Child", c);
    v = OMInstance(t.drawing, "CCPTestView", "V");
    ASSERT_TRUE(v);
    w = Item("W"), x = Item("X"), y = Item("Y"), z = Item("Z");
    Set(v, "Child", w);
    Set(v, "Children", x);
    Set(v, "Children", y);
    Set(v, "Owned", z);
    Set(v, "Link", b);
    QELClipboard::Get().Clear(nullptr);
    CCPTestSketchExt::updates = 0;
    QELCCP_Actor::SetCCPType(0);
  }
  QELISpecObject_var Item(const char* name) { return OMInstance(t.drawing, "OMTestItem", name); }
  static void Set(QELBaseUnknown* feature, const char* attribute, QELBaseUnknown* value) {
    QELISpecAttrAccess_var access(feature);
    QELISpecAttrKey_var key(access->GetAttrKey(attribute), QELAdopt);
    ASSERT_EQ(access->SetSpecObject(key, QELISpecObject_var(value), 0), S_OK) << attribute;
  }
  static QELSpecObject* Held(QELBaseUnknown* feature, const char* attribute, int position = 0) {
    QELISpecAttrAccess_var access(feature);
    QELISpecAttrKey_var key(access->GetAttrKey(attribute), QELAdopt);
    return Impl(QELBaseUnknown_var(access->GetSpecObject(key, position), QELAdopt));
  }
  QELContainer* Drawing() const { return QELContainer::FromObject(t.drawing); }

  OMTestDocument t;
  QELISpecObject_var a, b, c, v, w, x, y, z;
};

QELBaseUnknown_var SubContainer(QELBaseUnknown* container, const char* name) {
  QELICompoundContainer_var compound(QELContainer::FromObject(container)->GetDocument()->GetCompoundContainer());
  return QELBaseUnknown_var(compound->FindContainer(QELUnicodeString(name)), QELAdopt);
}

TEST_F(QELSpecCCPTest, FeatureContainersAnswerAndTheirOwnLateTypeWins) {
  QELIFactoryOfContainers_var factory(t.drawing);
  QELBaseUnknown* made = nullptr;
  ASSERT_EQ(factory->CreateContainer("CCPTestCont", "QELIContainer", "QELDrwCont", reinterpret_cast<void**>(&made)),
            S_OK);
  QELBaseUnknown_var own(made, QELAdopt);
  struct Case {
    QELBaseUnknown_var container;
    const char* format;  // null: no copy and paste
  } cases[] = {
      {QELBaseUnknown_var(t.drawing), "QELDrwCont"},
      {SubContainer(t.drawing, "QELDrwDefaultCont"), "QELDrwDefaultCont"},  // through "QELDrwCont"
      {SubContainer(t.drawing, "ElderAnndCont"), "ElderAnndCont"},
      {QELBaseUnknown_var(t.document->GetRoot()), "QELFeatCont"},
      {own, "CCPTestFormat"},                                          // its own extension
      {SubContainer(t.drawing, "QELGEO3D"), nullptr},                  // not a feature container
  };
  for (const Case& k : cases) {
    ASSERT_TRUE(k.container);
    QELICutAndPastable_var ccp(k.container);
    ASSERT_EQ(static_cast<bool>(ccp), k.format != nullptr) << (k.format ? k.format : "none");
    if (!k.format) continue;
    QELListOfQELFormat formats = ccp->ListExtractFormats();
    ASSERT_EQ(formats.size(), 1u);
    EXPECT_EQ(formats[0], QELFormat::GetRegisteredFormat(k.format));
    EXPECT_TRUE(ccp->ListLinkFormats().empty());
    QELListValQELBaseUnknown_var objects = ListOf({a});
    EXPECT_EQ(ccp->Link(objects, nullptr, formats[0]).Size(), 0);
  }
}

TEST_F(QELSpecCCPTest, BoundaryConvertTakesFeaturesAndPathLeavesOnce) {
  EXPECT_EQ(ImplementationCCP_SPEC::SpecBoundaryConvert(nullptr, t.drawing, "QELDrwCont").Size(), 0);
  QELBaseUnknown_var toA(new QELPathElement(c), QELAdopt);
  static_cast<QELPathElement*>(toA.operator QELBaseUnknown*())->AddFatherElement(a);
  QELBaseUnknown_var toContainer(new QELPathElement(t.drawing), QELAdopt);
  QELBaseUnknown_var empty(new QELPathElement(), QELAdopt);
  QELListValQELBaseUnknown_var objects = ListOf({b, toA, t.drawing, toContainer, empty, c, QELISpecAttrAccess_var(b)});
  objects.Append(QELBaseUnknown_var());
  QELListValQELBaseUnknown_var features = ImplementationCCP_SPEC::SpecBoundaryConvert(&objects, t.drawing, nullptr);
  ASSERT_EQ(features.Size(), 2);
  EXPECT_EQ(Impl(features[1]), Impl(b));
  EXPECT_EQ(Impl(features[2]), Impl(c));  // the leaf of the path, once
}

TEST_F(QELSpecCCPTest, CopyThenPasteThroughTheContainerKeepsReferencesBetweenCopies) {
  QELListValQELBaseUnknown_var copied = QELCCP_Actor::Copy(t.drawing, ListOf({a, b}));
  ASSERT_EQ(copied.Size(), 3);  // A, its component C, B
  EXPECT_EQ(QELClipboard::Get().GetFormat()->Match("QELDrwCont"), 1);
  int before = Drawing()->GetMemberCount();

  QELListValQELBaseUnknown_var pasted = QELCCP_Actor::Paste(t.drawing, nullptr);
  ASSERT_EQ(pasted.Size(), 2);
  EXPECT_EQ(Drawing()->GetMemberCount(), before + 3);
  QELSpecObject* newA = Impl(pasted[1]);
  QELSpecObject* newB = Impl(pasted[2]);
  ASSERT_TRUE(newA && newB);
  EXPECT_NE(newA, Impl(a));
  EXPECT_EQ(newA->GetName(), QELUnicodeString("A"));
  EXPECT_EQ(newA->Container(), Drawing());
  EXPECT_EQ(Held(pasted[1], "Link"), newB);
  QELSpecObject* newC = Held(pasted[1], "Child");
  ASSERT_TRUE(newC);
  EXPECT_NE(newC, Impl(c));
  EXPECT_EQ(newC->Father(), newA);
  EXPECT_EQ(Held(a, "Link"), Impl(b));  // the originals keep theirs
  // The table: the clipboard container went to the drawing container, each object to its copy.
  QELBaseUnknown_Associations& table = ObjectCCP_SPEC::LastPasteAssociations();
  ASSERT_EQ(table.Size(), 4);
  EXPECT_EQ(QELContainer::FromObject(table.IsAssociatedTo(1)), Drawing());
  EXPECT_EQ(QELContainer::FromObject(table.WasAssociatedTo(1)), QELClipboard::Get().GetContainer());
}

TEST_F(QELSpecCCPTest, PasteLetsEachSourceMakeItsOwnCopy) {
  Set(a, "Link", v);  // A refers to the view: it follows the sketch the view becomes
  ASSERT_EQ(QELCCP_Actor::Copy(t.drawing, ListOf({a, v})).Size(), 8);  // A C, V W X Y Z, B by V's rule
  QELListValQELBaseUnknown_var pasted = QELCCP_Actor::Paste(t.drawing, nullptr);
  QELBaseUnknown_Associations& table = ObjectCCP_SPEC::LastPasteAssociations();

  // A, then the sketch made for V; B was given up by V's Create; Z has no place in a
  // sketch and is pasted on its own.
  ASSERT_EQ(pasted.Size(), 3);
  QELSpecObject* sketch = Impl(pasted[2]);
  ASSERT_TRUE(sketch);
  EXPECT_EQ(sketch->Type(), "CCPTestSketch");
  EXPECT_EQ(Held(pasted[1], "Link"), sketch);
  EXPECT_EQ(Impl(pasted[3])->GetName(), QELUnicodeString("Z"));
  QELSpecObject* newW = Held(pasted[2], "Child");
  ASSERT_TRUE(newW);
  EXPECT_EQ(newW->GetName(), QELUnicodeString("W"));
  EXPECT_EQ(newW->Father(), sketch);
  ASSERT_EQ(QELISpecAttrAccess_var(pasted[2])->GetListSize(OMKey(pasted[2], "Children")), 2);
  EXPECT_EQ(Held(pasted[2], "Children", 1)->GetName(), QELUnicodeString("X"));
  EXPECT_EQ(Held(pasted[2], "Children", 2)->Father(), sketch);
  EXPECT_EQ(Held(pasted[2], "Owned"), nullptr);

  QELClipboard& clipboard = QELClipboard::Get();
  QELSpecObject* clipB = Impl(clipboard.GetAssociations().IsAssociatedTo(b));
  ASSERT_TRUE(clipB);
  EXPECT_TRUE(table.HasSource(clipB));
  EXPECT_FALSE(table.IsAssociatedTo(clipB));
  for (const QELBaseUnknown_var& object : pasted) EXPECT_NE(Impl(object)->GetName(), QELUnicodeString("B"));
  // The sketch was updated once after the paste.
  EXPECT_EQ(CCPTestSketchExt::updates, 1);
}

TEST_F(QELSpecCCPTest, PastedFeaturesGetParametersAndFormulasOfTheirOwn) {
  // A holds its name N and, in "Outsides", the part P, the formula N = P + "!", a formula
  // M = P + "?" driving B's parameter M (B is not copied), and an object of no knowledge.
  auto* n = new QELWskParm(QELParmDictionary::StringType(), "Name");
  auto* p = new QELWskParm(QELParmDictionary::StringType(), "Part");
  auto* m = new QELWskParm(QELParmDictionary::StringType(), "Other");
  QELBaseUnknown_var held[] = {QELBaseUnknown_var(n, QELAdopt), QELBaseUnknown_var(p, QELAdopt),
                               QELBaseUnknown_var(m, QELAdopt)};
  n->SetOwner(a);
  p->Valuate(QELUnicodeString("Front"));
  QELBaseUnknown_var naming(QELWskParmFactory::MakeFormula("r1", "c1", n, {p}, "a1+\"!\""), QELAdopt);
  QELBaseUnknown_var driving(QELWskParmFactory::MakeFormula("r2", "c2", m, {p}, "a1+\"?\""), QELAdopt);
  QELBaseUnknown_var plain(new QELPathElement(), QELAdopt);
  QELISpecAttrAccess_var access(a);
  ASSERT_EQ(access->SetExternalObject(OMKey(a, "Outside"), n, 0), S_OK);
  for (QELBaseUnknown* value : {static_cast<QELBaseUnknown*>(p), naming.operator QELBaseUnknown*(),
                                driving.operator QELBaseUnknown*(), plain.operator QELBaseUnknown*()})
    ASSERT_EQ(access->SetExternalObject(OMKey(a, "Outsides"), value, 0), S_OK);
  ASSERT_EQ(QELISpecAttrAccess_var(b)->SetExternalObject(OMKey(b, "Outside"), m, 0), S_OK);
  ASSERT_EQ(n->GetText(), QELUnicodeString("Front!"));

  ASSERT_EQ(QELCCP_Actor::Copy(t.drawing, ListOf({a})).Size(), 2);
  QELListValQELBaseUnknown_var pasted = QELCCP_Actor::Paste(t.drawing, nullptr);
  ASSERT_EQ(pasted.Size(), 1);
  QELISpecAttrAccess_var copy(pasted[1]);
  auto external = [&copy, &pasted](const char* attribute, int position) {
    return QELBaseUnknown_var(copy->GetExternalObject(OMKey(pasted[1], attribute), position), QELAdopt);
  };
  QELWskParm* newN = QELWskParm::Find(external("Outside", 0));
  QELWskParm* newP = QELWskParm::Find(external("Outsides", 1));
  QELFormula* newNaming = dynamic_cast<QELFormula*>(external("Outsides", 2)->GetImpl());
  ASSERT_TRUE(newN && newP && newNaming);
  EXPECT_NE(newN, n);
  EXPECT_NE(newP, p);
  EXPECT_NE(newNaming, naming->GetImpl());
  EXPECT_EQ(newNaming->GetOutput(), newN);
  ASSERT_EQ(newNaming->GetInputs().size(), 1u);
  EXPECT_EQ(newNaming->GetInputs()[0], newP);
  EXPECT_EQ(newN->GetOwner(), Impl(pasted[1]));
  // The copy follows its own part, the source keeps its name.
  newP->Valuate(QELUnicodeString("Back"));
  EXPECT_EQ(newN->GetText(), QELUnicodeString("Back!"));
  EXPECT_EQ(n->GetText(), QELUnicodeString("Front!"));
  EXPECT_EQ(QELIParmRestore_var(external("Outsides", 2))->Restore(), S_OK);
  // A formula driving a parameter left behind, and other objects, stay shared.
  EXPECT_EQ(external("Outsides", 3)->GetImpl(), driving->GetImpl());
  EXPECT_EQ(external("Outsides", 4)->GetImpl(), plain->GetImpl());
}

TEST_F(QELSpecCCPTest, LightPasteAndLightBoundaryApplyNoFeatureRule) {
  QELICutAndPastable_var ccp(t.drawing);
  QELFormat* format = ccp->ListExtractFormats()[0];
  QELListValQELBaseUnknown_var selection = ListOf({v, QELISpecAttrAccess_var(v)});
  QELListValQELBaseUnknown_var full, light;
  EXPECT_EQ(ccp->BoundaryExtract(full, &selection, format), 1);
  EXPECT_EQ(full.Size(), 6);  // V, W, X, Y, Z, and B by the view's own rule
  EXPECT_TRUE(full.Locate(b));

  // The light operations belong to the extension class, as a derived extension calls them.
  auto* extension = new ImplementationCCP_SPEC;
  QELBaseUnknown_var held(extension, QELAdopt);
  extension->SetImpl(Drawing());
  EXPECT_EQ(extension->BoundaryExtractLight(light, &selection, format), 1);
  ASSERT_EQ(light.Size(), 5);
  EXPECT_FALSE(light.Locate(b));
  EXPECT_EQ(extension->BoundaryExtractLight(light, nullptr, format), 1);
  EXPECT_EQ(light.Size(), 5);

  ASSERT_EQ(ccp->Extract(light, format).Size(), 5);
  QELListValQELBaseUnknown_var objects = QELClipboard::Get().GetObjects();
  QELListValQELBaseUnknown_var pasted = extension->PasteLight(objects, nullptr, format);
  ASSERT_EQ(pasted.Size(), 1);  // the view with its components: no sketch made
  EXPECT_EQ(Impl(pasted[1])->Type(), "CCPTestView");
  EXPECT_EQ(Held(pasted[1], "Owned")->Father(), Impl(pasted[1]));
  EXPECT_EQ(Held(pasted[1], "Link"), Impl(b));  // B was not copied
  EXPECT_EQ(ObjectCCP_SPEC::LastPasteAssociations().Size(), 6);
  // The two-argument paste is the three-argument one without targets: into this container.
  QELListValQELBaseUnknown_var again = extension->Paste(objects, format);
  ASSERT_EQ(again.Size(), 2);  // the sketch, and Z on its own
  EXPECT_EQ(Impl(again[1])->Container(), Drawing());
}

TEST_F(QELSpecCCPTest, MapComponentsTakesCopiesOfSameNamedComponentAttributes) {
  QELISpecObject_var sketch = OMInstance(t.drawing, "CCPTestSketch", "S");
  QELISpecObject_var previous = Item("P");
  Set(sketch, "Children", previous);  // replaced by the mapping
  QELBaseUnknown_Associations table;
  QELSpecObject* copyOfX = Impl(Item("X2"));
  ASSERT_EQ(table.AddAssociation(x, copyOfX), S_OK);
  ASSERT_EQ(table.AddAssociation(y, nullptr), S_OK);  // not to be copied
  QELListValQELBaseUnknown_var none;
  EXPECT_EQ(QELSpecMapComponents(v, sketch, table), 2);  // W (copied now) and X's copy
  QELSpecObject* newW = Held(sketch, "Child");
  ASSERT_TRUE(newW);
  EXPECT_NE(newW, Impl(w));
  EXPECT_EQ(newW->Father(), Impl(sketch));
  EXPECT_EQ(newW->Container(), Drawing());
  EXPECT_TRUE(table.IsAssociatedTo(w)->IsEqual(newW));
  ASSERT_EQ(QELISpecAttrAccess_var(sketch)->GetListSize(OMKey(sketch, "Children")), 1);
  EXPECT_EQ(Held(sketch, "Children", 1), copyOfX);
  EXPECT_TRUE(Impl(previous)->IsRemoved());
  EXPECT_FALSE(table.HasSource(z));  // "Owned" is a reference on the sketch
  EXPECT_EQ(Impl(w)->Father(), Impl(v));  // the source keeps its own

  QELISpecObject_var removed = Item("R");
  Impl(removed)->remove(0);
  for (auto [from, to] : {std::pair<QELBaseUnknown*, QELBaseUnknown*>{nullptr, sketch}, {v, nullptr}, {v, v},
                          {removed, sketch}, {v, t.drawing}})
    EXPECT_EQ(QELSpecMapComponents(from, to, table), 0);
}

TEST_F(QELSpecCCPTest, PasteChoosesTheFormatAndFailsCleanly) {
  QELListValQELBaseUnknown_var selection = ListOf({b});
  EXPECT_EQ(QELCCP_Actor::Copy(t.drawing, selection, "NoSuchFormat").Size(), 0);
  EXPECT_EQ(QELCCP_Actor::Copy(nullptr, selection).Size(), 0);
  EXPECT_EQ(QELCCP_Actor::Paste(t.drawing, nullptr).Size(), 0);  // the clipboard has no format
  ASSERT_EQ(QELCCP_Actor::Copy(t.drawing, selection, "QELDrwCont").Size(), 1);

  QELBaseUnknown_var elder = SubContainer(t.drawing, "ElderAnndCont");
  // The elder container pastes "ElderAnndCont" only: the clipboard's "QELDrwCont" does not fit.
  EXPECT_EQ(QELCCP_Actor::Paste(elder, nullptr).Size(), 0);
  EXPECT_EQ(QELCCP_Actor::Paste(elder, nullptr, "QELDrwCont").Size(), 0);
  EXPECT_EQ(QELCCP_Actor::Paste(SubContainer(t.drawing, "QELGEO3D"), nullptr).Size(), 0);
  QELListValQELBaseUnknown_var targets = ListOf({elder});  // the container's paste keeps to it
  QELListValQELBaseUnknown_var pasted = QELCCP_Actor::Paste(t.drawing, &targets, "NotOffered");
  ASSERT_EQ(pasted.Size(), 1);  // falls back on the clipboard's format
  EXPECT_EQ(Impl(pasted[1])->Container(), Drawing());

  EXPECT_EQ(QELCCP_Actor::GetCCPType(), 0);
  QELCCP_Actor::SetCCPType(2);
  EXPECT_EQ(QELCCP_Actor::GetCCPType() & 2, 2);
}

TEST_F(QELSpecCCPTest, DeleteAndCutRemoveTheBoundaryUnlessRefused) {
  QELIFactoryOfContainers_var factory(t.drawing);
  QELBaseUnknown* made = nullptr;
  ASSERT_EQ(factory->CreateContainer("CCPTestCont", "QELIContainer", "QELDrwCont", reinterpret_cast<void**>(&made)),
            S_OK);
  QELBaseUnknown_var own(made, QELAdopt);
  QELICatalogManager_var(own)->LoadCatalog("OMTest.feat", nullptr, nullptr);
  QELISpecObject_var m = OMInstance(own, "OMTestItem", "M");
  QELISpecObject_var n = OMInstance(own, "OMTestItem", "N");
  Set(m, "Child", n);
  QELListValQELBaseUnknown_var selection = ListOf({m});

  CCPTestContainerExt::refuseRemoval = true;
  EXPECT_EQ(QELCCP_Actor::Delete(own, selection), 0);
  EXPECT_EQ(QELCCP_Actor::Cut(own, selection), 0);
  EXPECT_FALSE(Impl(m)->IsRemoved());
  CCPTestContainerExt::refuseRemoval = false;
  EXPECT_EQ(QELCCP_Actor::Delete(own, selection, "NotOffered"), 0);
  EXPECT_EQ(QELCCP_Actor::Cut(own, selection, "NotOffered"), 0);
  EXPECT_FALSE(Impl(m)->IsRemoved());

  ASSERT_EQ(QELCCP_Actor::Cut(own, selection), 1);  // each step in its first format
  EXPECT_TRUE(Impl(m)->IsRemoved());
  EXPECT_TRUE(Impl(n)->IsRemoved());
  EXPECT_EQ(QELClipboard::Get().GetObjects().Size(), 2);  // the cut kept its copies

  // A selection given by path, in the drawing; a non-feature entry is skipped.
  QELBaseUnknown_var path(new QELPathElement(c), QELAdopt);
  EXPECT_EQ(QELCCP_Actor::Delete(t.drawing, ListOf({path, t.drawing})), 1);
  EXPECT_TRUE(Impl(c)->IsRemoved());
  EXPECT_FALSE(Impl(a)->IsRemoved());
}

TEST(QELOleInsertionFormatTest, BoundOnlyWhenTheApplicationBindsThem) {
  for (const char* name : {"Embed Source", "Link Source"}) {
    EXPECT_EQ(SpecBindOleInsertionFormat(name), nullptr);
    SpecSetOleInsertionFormat(name);
    QELFormat* bound = SpecBindOleInsertionFormat(name);
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound, QELFormat::GetRegisteredFormat(name));
    SpecResetOleInsertionFormat(name);
    EXPECT_EQ(SpecBindOleInsertionFormat(name), nullptr);
    EXPECT_EQ(QELFormat::GetRegisteredFormat(name), bound);
  }
  SpecSetOleInsertionFormat("QELOleOther");
  EXPECT_EQ(SpecBindOleInsertionFormat("QELOleOther"), nullptr);
  EXPECT_EQ(QELFormat::GetRegisteredFormat("QELOleOther"), nullptr);
  SpecSetOleInsertionFormat(nullptr);
  EXPECT_EQ(SpecBindOleInsertionFormat(nullptr), nullptr);
}

TEST_F(QELSpecCCPTest, PathSearchFindsTheElementNearestTheLeaf) {
  QELBaseUnknown_var path(new QELPathElement(c), QELAdopt);
  auto* elements = static_cast<QELPathElement*>(path.operator QELBaseUnknown*());
  elements->AddFatherElement(a);
  elements->AddFatherElement(t.drawing);
  QELISearchObject_var search(path);
  ASSERT_TRUE(search);
  struct Case {
    IID iid;
    QELBaseUnknown* expected;
  } cases[] = {{IID_QELISpecObject, c}, {IID_QELIContainer, t.drawing}, {IID_QELIWskRelation, nullptr}};
  for (const Case& k : cases) {
    void* out = nullptr;
    HRESULT hr = search->Search(k.iid, &out);
    QELBaseUnknown_var found(static_cast<QELBaseUnknown*>(out), QELAdopt);
    EXPECT_EQ(hr, k.expected ? S_OK : E_FAIL);
    EXPECT_EQ(found ? found->GetImpl() : nullptr, k.expected ? k.expected->GetImpl() : nullptr);
  }
  EXPECT_EQ(search->Search(IID_QELISpecObject, nullptr), E_POINTER);
  void* out = nullptr;
  QELBaseUnknown_var empty(new QELPathElement(), QELAdopt);
  EXPECT_EQ(QELISearchObject_var(empty)->Search(IID_QELISpecObject, &out), E_FAIL);
  EXPECT_EQ(out, nullptr);
}

TEST(QELParmRestoreTest, RestoringAFormulaRecomputesItsOutput) {
  QELWskParm* parts[3];
  const char* texts[] = {"Front", " ", "A"};
  for (int i = 0; i < 3; ++i) {
    parts[i] = new QELWskParm(QELParmDictionary::StringType(), "part");
    parts[i]->Valuate(QELUnicodeString(texts[i]));
  }
  auto* name = new QELWskParm(QELParmDictionary::StringType(), "Name");
  QELFormula* formula = QELWskParmFactory::MakeFormula("r1", "c1", name, {parts[0], parts[1], parts[2]}, "a1+a2+a3");
  ASSERT_NE(formula, nullptr);
  QELIParmRestore_var restore(formula);
  ASSERT_TRUE(restore);
  formula->Desactivate();
  parts[2]->Valuate(QELUnicodeString("A[2]"));
  EXPECT_EQ(name->GetText(), QELUnicodeString("Front A"));  // not followed while inactive
  EXPECT_EQ(restore->Restore(), S_OK);
  EXPECT_EQ(name->GetText(), QELUnicodeString("Front A[2]"));
  parts[2]->Valuate(QELUnicodeString("A[3]"));  // and followed again afterwards
  EXPECT_EQ(name->GetText(), QELUnicodeString("Front A[3]"));
  formula->ClearParameters();
  EXPECT_EQ(restore->Restore(), E_FAIL);  // nothing to compute
  formula->Release();
  name->Release();
  for (QELWskParm* part : parts) part->Release();
}

}  // namespace
