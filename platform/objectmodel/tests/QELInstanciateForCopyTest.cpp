// The copy instantiation of a feature: what the copy takes from its source, where and
// under which name it is made, and the copies it refuses without leaving anything.
#include <gtest/gtest.h>

#include <string>

#include "QELFormula.h"
#include "QELIAlias.h"
#include "QELInstanciateForCopy.h"
#include "QELObjectModelTestObjects.h"
#include "QELParmDictionary.h"
#include "QELTie.h"
#include "QELWskParm.h"
#include "QELWskParmFactory.h"
#include "TIE_QELIAlias.h"

// An alias offered only by items whose name starts with "Aliased": a copy made under
// another name does not offer it, though its source does.
class CopyTestAliasExt : public QELBaseUnknown {
  // Tied to QELIAlias only for items that IsAliased accepts, so whether an item answers the
  // interface depends on its current name.
  QEL_DECLARE_CLASS
 public:
  // Refuses renaming and always answers "alias"; only whether the interface is offered is tested.
  HRESULT SetAlias(const QELUnicodeString&) { return E_FAIL; }
  QELUnicodeString GetAlias() { return QELUnicodeString("alias"); }
  // rfind(prefix, 0) == 0 is a starts-with test: "Aliased item" and "Aliased copy" pass, "Renamed"
  // does not.
  static bool IsAliased(const QELBaseUnknown* object) {
    QELSpecObject* feature = QELSpecObject::FromObject(object);
    return feature && feature->GetName().ToUTF8().rfind("Aliased", 0) == 0;
  }
};

QEL_IMPLEMENT_CLASS(CopyTestAliasExt, QELBaseUnknown, DataExtension, "ObjectModelTests", "OMTestItem")
QEL_TIE_WHEN(QELIAlias, CopyTestAliasExt, 5, &CopyTestAliasExt::IsAliased);

namespace {

QELSpecObject* Impl(QELBaseUnknown* object) { return QELSpecObject::FromObject(object); }

// Wraps the reference the copy instantiation hands back.
QELISpecObject_var CopyOf(QELBaseUnknown* feature, const char* name, QELBaseUnknown* container = nullptr) {
  // The returned reference is adopted, then queried as QELISpecObject. A null result gives an
  // empty var.
  return QELISpecObject_var(QELBaseUnknown_var(InstanciateForCopy(feature, name, container, "QELISpecObject"), QELAdopt));
}

// S (Count 7, Ratio 2.5, Label "Hub", Numbers [1, 2]) refers to O outside, holds the
// component C and the components [D, E], and lists [C, O]. C refers back to S, D to C,
// E to O. S's parameter N is the output of a formula N = P + "!" that C holds with its
// input P.
class InstanciateForCopyTest : public ::testing::Test {
 protected:
  // Builds the graph in the fixture's comment. Every value written must succeed, or the test
  // stops.
  void SetUp() override {
    o = Item("O"), s = Item("S"), c = Item("C"), d = Item("D"), e = Item("E");
    SetInteger(s, "Count", 7, 0);
    Access(s)->SetDouble(OMKey(s, "Ratio"), 2.5, 0);
    Access(s)->SetString(OMKey(s, "Label"), QELUnicodeString("Hub"), 0);
    // Position 0 on the lists Numbers, Children and Links appends, giving [1, 2], [D, E] and [C,
    // O]. The copy's Numbers size of 2 at 847 depends on this.
    SetInteger(s, "Numbers", 1, 0);
    SetInteger(s, "Numbers", 2, 0);
    Set(s, "Link", o);
    Set(s, "Child", c);
    Set(s, "Children", d);
    Set(s, "Children", e);
    Set(s, "Links", c);
    Set(s, "Links", o);
    Set(c, "Link", s);
    Set(d, "Link", c);
    Set(e, "Link", o);
    // The fixture keeps n and p alive through held[] and uses the raw pointers for calls.
    n = new QELWskParm(QELParmDictionary::StringType(), "Name");
    p = new QELWskParm(QELParmDictionary::StringType(), "Part");
    held[0] = QELBaseUnknown_var(n, QELAdopt);
    held[1] = QELBaseUnknown_var(p, QELAdopt);
    // N belongs to S and P to C, so the copy should give each its own parameter under the copy of
    // its owner (908–909).
    n->SetOwner(s);
    p->SetOwner(c);
    p->Valuate(QELUnicodeString("Front"));
    // The formula takes n as output and p as its only input. Its result for "Front" is "Front!"
    // (906).
    naming = QELBaseUnknown_var(QELWskParmFactory::MakeFormula("r1", "c1", n, {p}, "a1+\"!\""), QELAdopt);
    ASSERT_TRUE(naming);
    // The parameters and the formula are stored as externals of S and C; the tests find their
    // copies through the same attributes.
    ASSERT_EQ(Access(s)->SetExternalObject(OMKey(s, "Outside"), n, 0), S_OK);
    ASSERT_EQ(Access(c)->SetExternalObject(OMKey(c, "Outsides"), p, 0), S_OK);
    ASSERT_EQ(Access(c)->SetExternalObject(OMKey(c, "Outsides"), naming, 0), S_OK);
  }
  // Each item is an OMTestItem created in the drawing under the given name.
  QELISpecObject_var Item(const char* name) { return OMInstance(t.drawing, "OMTestItem", name); }
  static QELISpecAttrAccess_var Access(QELBaseUnknown* feature) { return QELISpecAttrAccess_var(feature); }
  static void Set(QELBaseUnknown* feature, const char* attribute, QELBaseUnknown* value) {
    ASSERT_EQ(Access(feature)->SetSpecObject(OMKey(feature, attribute), QELISpecObject_var(value), 0), S_OK);
  }
  static void SetInteger(QELBaseUnknown* feature, const char* attribute, int value, int position) {
    ASSERT_EQ(Access(feature)->SetInteger(OMKey(feature, attribute), value, position), S_OK);
  }
  static QELSpecObject* Held(QELBaseUnknown* feature, const char* attribute, int position = 0) {
    return Impl(QELBaseUnknown_var(Access(feature)->GetSpecObject(OMKey(feature, attribute), position), QELAdopt));
  }
  static QELBaseUnknown_var External(QELBaseUnknown* feature, const char* attribute, int position = 0) {
    return QELBaseUnknown_var(Access(feature)->GetExternalObject(OMKey(feature, attribute), position), QELAdopt);
  }
  QELContainer* Drawing() const { return QELContainer::FromObject(t.drawing); }
  QELBaseUnknown_var SubContainer(const char* name) const {
    QELICompoundContainer_var compound(t.document->GetCompoundContainer());
    return QELBaseUnknown_var(compound->FindContainer(QELUnicodeString(name)), QELAdopt);
  }

  OMTestDocument t;
  QELISpecObject_var o, s, c, d, e;
  QELWskParm* n = nullptr;
  QELWskParm* p = nullptr;
  QELBaseUnknown_var held[2], naming;
};

// Copying S adds four members: copies of S, C, D and E. O lies outside the tree and is not copied.
// The copy keeps S's type and start-up but has no father.
TEST_F(InstanciateForCopyTest, TheCopyIsANewUnplacedFeatureWithTheValuesAndComponentsOfItsSource) {
  const int before = Drawing()->GetMemberCount();
  QELISpecObject_var copy = CopyOf(s, "Copy");
  ASSERT_TRUE(copy);
  QELSpecObject* made = Impl(copy);
  EXPECT_NE(made, Impl(s));
  EXPECT_EQ(made->Type(), "OMTestItem");
  EXPECT_EQ(made->StartUp(), Impl(s)->StartUp());
  EXPECT_EQ(made->GetName(), QELUnicodeString("Copy"));
  EXPECT_EQ(made->Container(), Drawing());
  EXPECT_EQ(made->Father(), nullptr);
  EXPECT_EQ(Drawing()->GetMemberCount(), before + 4);  // S, C, D, E
  EXPECT_EQ(Access(copy)->GetInteger(OMKey(copy, "Count"), 0), 7);
  EXPECT_EQ(Access(copy)->GetDouble(OMKey(copy, "Ratio"), 0), 2.5);
  EXPECT_EQ(Access(copy)->GetString(OMKey(copy, "Label"), 0), QELUnicodeString("Hub"));
  ASSERT_EQ(Access(copy)->GetListSize(OMKey(copy, "Numbers")), 2);
  EXPECT_EQ(Access(copy)->GetInteger(OMKey(copy, "Numbers"), 2), 2);

  const struct {
    const char* attribute;
    int position;
    QELBaseUnknown* source;
  } components[] = {{"Child", 0, c}, {"Children", 1, d}, {"Children", 2, e}};
  for (const auto& k : components) {
    QELSpecObject* component = Held(copy, k.attribute, k.position);
    ASSERT_TRUE(component) << k.attribute << k.position;
    EXPECT_NE(component, Impl(k.source));
    EXPECT_EQ(component->GetName(), Impl(k.source)->GetName());
    EXPECT_EQ(component->Father(), made);
    EXPECT_EQ(component->Container(), Drawing());
    // The source's components keep S as father, and S still holds the original C (864).
    EXPECT_EQ(Impl(k.source)->Father(), Impl(s));  // the source keeps its own
  }
  EXPECT_EQ(Held(s, "Child"), Impl(c));
}

// References to members of the copied tree (S, C, D, E) are redirected to their copies. References
// to O, and all references of the source, stay as they were.
TEST_F(InstanciateForCopyTest, ReferencesIntoTheCopiedTreeFollowTheCopiesOthersStay) {
  QELISpecObject_var copy = CopyOf(s, "Copy");
  ASSERT_TRUE(copy);
  QELSpecObject* newC = Held(copy, "Child");
  QELSpecObject* newD = Held(copy, "Children", 1);
  QELSpecObject* newE = Held(copy, "Children", 2);
  ASSERT_TRUE(newC && newD && newE);
  const struct {
    QELBaseUnknown* feature;
    const char* attribute;
    int position;
    QELSpecObject* expected;
  } cases[] = {
      {copy, "Link", 0, Impl(o)},  // outside the tree: the original
      {copy, "Links", 1, newC},    // a component of the tree: its copy
      {copy, "Links", 2, Impl(o)},
      {newC, "Link", 0, Impl(copy)},  // back to the top: the top's copy
      {newD, "Link", 0, newC},        // between components
      {newE, "Link", 0, Impl(o)},
      {s, "Links", 1, Impl(c)},  // the source keeps its references
      {c, "Link", 0, Impl(s)},
  };
  for (const auto& k : cases)
    EXPECT_EQ(Held(k.feature, k.attribute, k.position), k.expected)
        << Impl(k.feature)->GetName().ToUTF8() << "." << k.attribute << k.position;
}

// Each parameter and the formula are duplicated, and the new formula links the copied input to the
// copied output. Valuing one side afterwards leaves the other unchanged.
TEST_F(InstanciateForCopyTest, TheCopyHasParametersOfItsOwnDrivenByCopiedFormulas) {
  QELISpecObject_var copy = CopyOf(s, "Copy");
  ASSERT_TRUE(copy);
  QELSpecObject* newC = Held(copy, "Child");
  ASSERT_TRUE(newC);
  QELWskParm* newN = QELWskParm::Find(External(copy, "Outside"));
  QELWskParm* newP = QELWskParm::Find(External(newC, "Outsides", 1));
  QELFormula* newNaming = dynamic_cast<QELFormula*>(External(newC, "Outsides", 2)->GetImpl());
  ASSERT_TRUE(newN && newP && newNaming);
  EXPECT_NE(newN, n);
  EXPECT_NE(newP, p);
  EXPECT_NE(newNaming, naming->GetImpl());
  EXPECT_EQ(newN->GetText(), QELUnicodeString("Front!"));
  EXPECT_EQ(newP->GetText(), QELUnicodeString("Front"));
  EXPECT_EQ(newN->GetOwner(), Impl(copy));
  EXPECT_EQ(newP->GetOwner(), newC);
  EXPECT_EQ(newNaming->GetOutput(), newN);
  ASSERT_EQ(newNaming->GetInputs().size(), 1u);
  EXPECT_EQ(newNaming->GetInputs()[0], newP);

  // Each follows its own input, and valuing the copy's leaves the source's.
  newP->Valuate(QELUnicodeString("Back"));
  EXPECT_EQ(newN->GetText(), QELUnicodeString("Back!"));
  EXPECT_EQ(n->GetText(), QELUnicodeString("Front!"));
  p->Valuate(QELUnicodeString("Side"));
  EXPECT_EQ(n->GetText(), QELUnicodeString("Side!"));
  EXPECT_EQ(newN->GetText(), QELUnicodeString("Back!"));
}

// An empty name takes the container's next default name, which starts with "OMTestItem.". The
// container may be given through any of its interfaces. Components go into the same container and
// keep their names.
TEST_F(InstanciateForCopyTest, TheCopyTakesTheNameAndContainerGivenOrItsSources) {
  QELBaseUnknown_var defaults = SubContainer("QELDrwDefaultCont");
  QELIContainer_var asContainer(defaults);  // any interface of the container will do
  ASSERT_TRUE(asContainer);
  const struct {
    const char* name;
    QELBaseUnknown* container;
    const char* expectedPrefix;  // the whole name unless it ends with '.'
    QELContainer* expectedContainer;
  } cases[] = {
      {"Copy", nullptr, "Copy", Drawing()},
      {"", nullptr, "OMTestItem.", Drawing()},  // the container's next default name
      {"S", asContainer, "S", QELContainer::FromObject(defaults)},
      {"", defaults, "OMTestItem.", QELContainer::FromObject(defaults)},
  };
  for (const auto& k : cases) {
    QELISpecObject_var copy = CopyOf(s, k.name, k.container);
    ASSERT_TRUE(copy) << k.name;
    const std::string name = Impl(copy)->GetName().ToUTF8(), prefix = k.expectedPrefix;
    // A prefix ending in '.' is checked only as the start of the name, since the default name adds
    // a suffix.
    if (prefix.back() == '.')
      EXPECT_EQ(name.rfind(prefix, 0), 0u) << name;
    else
      EXPECT_EQ(name, prefix);
    EXPECT_EQ(Impl(copy)->Container(), k.expectedContainer) << name;
    QELSpecObject* component = Held(copy, "Child");
    ASSERT_TRUE(component) << name;
    EXPECT_EQ(component->Container(), k.expectedContainer) << name;
    EXPECT_EQ(component->GetName(), QELUnicodeString("C")) << name;
  }
}

// Every case must answer null and leave the drawing's member count unchanged. The "Aliased item"
// copied as "Renamed" fails because the copy no longer starts with "Aliased" and so lacks
// QELIAlias.
TEST_F(InstanciateForCopyTest, ACopyThatCannotBeMadeAnswersNothingAndLeavesNothing) {
  QELISpecObject_var gone = Item("Gone"), aliased = Item("Aliased item");
  Set(aliased, "Child", Item("Inner"));
  // "Gone" is removed before the copy is attempted.
  Impl(gone)->remove(0);
  QELIFactoryOfContainers_var factory(t.drawing);
  QELBaseUnknown* made = nullptr;
  // The "Closed" container is made through the drawing's factory and then removed, for the
  // "removed container" case.
  ASSERT_EQ(factory->CreateContainer("Closed", "QELIContainer", "QELFeatCont", reinterpret_cast<void**>(&made)), S_OK);
  QELBaseUnknown_var closed(made, QELAdopt);
  QELContainer::FromObject(closed)->remove(0);
  const struct {
    const char* label;
    QELBaseUnknown* feature;
    const char* name;
    QELBaseUnknown* container;
    const char* interfaceName;
  } cases[] = {
      {"no feature", nullptr, "Copy", nullptr, "QELISpecObject"},
      {"not a feature", t.drawing, "Copy", nullptr, "QELISpecObject"},
      {"removed feature", gone, "Copy", nullptr, "QELISpecObject"},
      {"a feature as container", s, "Copy", o, "QELISpecObject"},
      {"removed container", s, "Copy", closed, "QELISpecObject"},
      {"no interface name", s, "Copy", nullptr, nullptr},
      {"unknown interface", s, "Copy", nullptr, "QELINoSuchInterface"},
      {"interface the source lacks", s, "Copy", nullptr, "QELIContainer"},
      {"interface the copy lacks", aliased, "Renamed", nullptr, "QELIAlias"},
  };
  const int before = Drawing()->GetMemberCount();
  for (const auto& k : cases) {
    EXPECT_EQ(InstanciateForCopy(k.feature, k.name, k.container, k.interfaceName), nullptr) << k.label;
    EXPECT_EQ(Drawing()->GetMemberCount(), before) << k.label;
  }
  // The same copy under a name that keeps the interface is made, and answered as it.
  QELIAlias_var alias(QELBaseUnknown_var(InstanciateForCopy(aliased, "Aliased copy", nullptr, "QELIAlias"), QELAdopt));
  ASSERT_TRUE(alias);
  EXPECT_EQ(Impl(alias)->GetName(), QELUnicodeString("Aliased copy"));
  EXPECT_EQ(Drawing()->GetMemberCount(), before + 2);
}

}  // namespace
