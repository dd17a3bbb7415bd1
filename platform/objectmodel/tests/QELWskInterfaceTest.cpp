#include <gtest/gtest.h>

#include "QELIParmAsStored.h"
#include "QELIWskParmFactory.h"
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
