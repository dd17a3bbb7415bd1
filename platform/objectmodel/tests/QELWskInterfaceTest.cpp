#include <gtest/gtest.h>

#include "QELIParmAsStored.h"
#include "QELIWskParmFactory.h"
#include "QELObjectModelTestObjects.h"
#include "QELParmDictionary.h"

namespace {
// Stands for a feature container: answers through its late type.
class WskTestContainer : public QELBaseUnknown {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override { return QueryByLateType("QELFeatCont", iid, out); }
  using QELBaseUnknown::QueryInterface;
};

TEST(QELWskInterfaceTest, ContainerFactoryParametersAndFormula) {
  auto* container = new WskTestContainer;
  {
    QELIWskParmFactory_var factory(container);
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->Init(), S_OK);
    QELIWskParm_var x = factory->CreateReal("dimensionedX", 12.5);
    QELIWskParm_var gap = factory->CreateLength("Gap", 10.0);
    QELIWskParm_var sub = factory->CreateString("LittSubText", "SubText");
    ASSERT_TRUE(x && gap && sub);
    EXPECT_EQ(x->Value()->AsReal(), 12.5);
    EXPECT_EQ(sub->Show().ToUTF8(), "SubText");
    EXPECT_FALSE(factory->CreateFromText("Length", "bad", "2 deg"));

    QELIParmAsStored_var stored(gap);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->SetValueAsStored(25.4), S_OK);
    EXPECT_EQ(gap->Show().ToUTF8(), "25.4mm");
    EXPECT_EQ(gap->Valuate(QELUnicodeString("1 foot")), S_OK);
    EXPECT_EQ(stored->ValueAsStored(), 304.8);

    QELListValQELBaseUnknown_var listed;
    factory->ListParameters(listed);
    EXPECT_EQ(listed.Size(), 3);

    QELListValQELBaseUnknown_var inputs;
    inputs.Append(QELBaseUnknown_var(gap));
    QELIWskParm_var out = factory->CreateLength("out", 0.0);
    QELIWskRelation_var formula = factory->CreateFormula("LittFormula", "", "", out, inputs, "a1 / 2", nullptr, 0);
    ASSERT_TRUE(formula);
    EXPECT_EQ(formula->Show().ToUTF8(), "a1 / 2");
    EXPECT_EQ(out->AsReal(), 152.4);
    gap->Valuate(100.0);
    EXPECT_EQ(out->AsReal(), 50.0);
    EXPECT_EQ(formula->InParameters().Size(), 1);
    formula->ActivityFacet()->Valuate(0.0);
    EXPECT_EQ(formula->IsActivated(), 0);
  }
  container->Release();
}

// A parameter is a literal feature of the feature or container it was made for.
TEST(QELWskInterfaceTest, ParametersAnswerAsLiteralFeatures) {
  OMTestDocument t;
  QELISpecObject_var f = OMInstance(t.drawing, "OMTestItem", "F");
  QELIWskParm_var gap = QELIWskParmFactory_var(f)->CreateLength("Gap", 10.0);
  QELISpecObject_var literal(gap);
  ASSERT_TRUE(literal);
  EXPECT_TRUE(literal->IsEqual(gap));
  EXPECT_EQ(literal->GetType().ToUTF8(), "Length");
  literal->SetName("Clearance");
  EXPECT_EQ(gap->Name().ToUTF8(), "Clearance");
  EXPECT_EQ(literal->GetName().ToUTF8(), "Clearance");
  QELISpecObject_var father(literal->GetFather(), QELAdopt);
  EXPECT_TRUE(father && father->IsEqual(f));
  QELIContainer_var container(literal->GetFeatContainer(), QELAdopt);
  EXPECT_TRUE(container && container->IsEqual(t.drawing));
  // As any feature, it belongs to a document and a container.
  QELILinkableObject_var linkable(gap);
  ASSERT_TRUE(linkable);
  EXPECT_EQ(linkable->GetDocument(), t.document);
  QELBaseUnknown_var holder(linkable->GetContainer(), QELAdopt);
  EXPECT_TRUE(holder && holder->IsEqual(t.drawing));
  // No start-up and no component; its value is its state: always up to date.
  EXPECT_EQ(literal->IsStartUp(), 0);
  EXPECT_EQ(literal->GetStartUp(), nullptr);
  EXPECT_EQ(literal->Remove(literal), E_FAIL);
  EXPECT_EQ(literal->Remove(nullptr), E_FAIL);
  literal->SetUpToDate(0);
  EXPECT_EQ(literal->IsUpToDate(), 1);
  literal->Update();
  EXPECT_EQ(gap->AsReal(), 10.0);

  // A parameter of a container has no father; its container is that container.
  QELISpecObject_var x(QELIWskParmFactory_var(t.drawing)->CreateReal("X", 2.5));
  ASSERT_TRUE(x);
  EXPECT_EQ(x->GetType().ToUTF8(), "Real");
  EXPECT_EQ(x->GetFather(), nullptr);
  container = QELIContainer_var(x->GetFeatContainer(), QELAdopt);
  EXPECT_TRUE(container && container->IsEqual(t.drawing));
  EXPECT_EQ(QELILinkableObject_var(x)->GetDocument(), t.document);

  // Instanciate: a duplicate made for the container given, renamed when a name is given.
  QELISpecObject_var copy(literal->Instanciate("", t.drawing, 0), QELAdopt);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->IsEqual(literal));
  EXPECT_EQ(copy->GetName().ToUTF8(), "Clearance");
  EXPECT_EQ(QELIWskParm_var(copy)->AsReal(), 10.0);
  EXPECT_EQ(copy->GetFather(), nullptr);
  QELListValQELBaseUnknown_var listed;
  QELIWskParmFactory_var(t.drawing)->ListParameters(listed);
  EXPECT_EQ(listed.Size(), 2);  // x and the copy
  QELISpecObject_var named(literal->Instanciate("Other", t.drawing, 0), QELAdopt);
  ASSERT_TRUE(named);
  EXPECT_EQ(named->GetName().ToUTF8(), "Other");
  EXPECT_EQ(literal->Instanciate("", nullptr, 0), nullptr);
  EXPECT_EQ(literal->Instanciate("", f, 0), nullptr);  // a feature is no container

  // The parameter outlives its feature: a removed feature is still its father; a dead
  // one leaves it without father or container.
  LifeCycleObject_var(f)->remove(0);
  father = QELISpecObject_var(literal->GetFather(), QELAdopt);
  EXPECT_TRUE(father && father->IsEqual(f));
  EXPECT_EQ(literal->GetFeatContainer(), nullptr);
  father = QELISpecObject_var();
  f = QELISpecObject_var();
  EXPECT_EQ(literal->GetFather(), nullptr);
  EXPECT_EQ(literal->GetFeatContainer(), nullptr);
  EXPECT_EQ(linkable->GetDocument(), nullptr);
}

TEST(QELWskInterfaceTest, SessionUnitNames) {
  QELIWskMagnitude_var length(QELParmDictionary::LengthType());
  QELIWskMagnitude_var angle(QELParmDictionary::AngleType());
  ASSERT_TRUE(length && angle);
  EXPECT_EQ(length->CurrentUnit()->Name().ToUTF8(), "MM");
  EXPECT_EQ(angle->CurrentUnit()->Name().ToUTF8(), "DEGREE");
  ASSERT_EQ(length->SetCurrentUnit(length->FindUnit("F_I_F16")), S_OK);
  EXPECT_EQ(length->CurrentUnit()->Name().ToUTF8(), "F_I_F16");
  EXPECT_EQ(length->SetCurrentUnit(angle->FindUnit("RADIAN")), E_FAIL);
  ASSERT_EQ(length->SetCurrentUnit(length->StorageUnit()), S_OK);
  EXPECT_EQ(length->CurrentUnit()->Name().ToUTF8(), "MM");
}
}  // namespace
