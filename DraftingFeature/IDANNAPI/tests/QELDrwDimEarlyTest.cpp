// The dimension's three compiled sub-features: their blocks and creation defaults
// (with the switches that add values), the rule every block is kept by, creation by
// type name, the reference the caller gets, removal with the constraint, the printed
// dimension types, and a dimension's sub-features saved and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "LifeCycleObject.h"
#include "QELContainer.h"
#include "QELDocument.h"
#include "QELDrwDimLinesEarly.h"
#include "QELDrwDimType.h"
#include "QELDrwDimValueEarly.h"
#include "QELDrwDimensionEarly.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwSaveReadSupport.h"
#include "QELEarlyDataBasicEasy.h"
#include "QELICreateInstance.h"
#include "QELISpecAttrKey.h"
#include "QELSpecObject.h"
#include "StyleParameterSet.h"

namespace {

// Sets a switch (to value, or unsets it for none) for the life of the object.
class DimSwitch {
 public:
  // The old value is copied into a string before setenv runs, because a later setenv or unsetenv
  // may change what getenv's pointer shows. An empty optional records that the variable did not
  // exist at all, which differs from existing with the text "".
  DimSwitch(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // Puts back exactly what was there before. A variable that existed, even as "", is set again,
  // and one that did not exist is unset, so a switch that was off stays off for later tests.
  ~DimSwitch() {
    if (_old)
      setenv(_name, _old->c_str(), 1);
    else
      unsetenv(_name);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* _name;
  std::optional<std::string> _old;
};

// Returns the early spec attribute object behind a sub-feature handle. The tests select blocks and
// read positions through this object.
QELEarlySpecAttr* Light(const QELIEarlySpec_var& spec) {
  return QELEarlySpecAttr::FromObject(spec);
}

// The value a row addresses in a block (kind and position from the style tables), as
// text; "unset" when the block has no value there.
std::string Read(QELEarlySpecAttr* feature, const char* block, const StyleParameter& row,
                 int offset = 0) {
  // Selecting the block is what makes the typed reads below look in it. A missing block answers
  // "no block" rather than "unset", so the two failures can be told apart.
  if (FAILED(feature->SetCurrentAttribute(QELUnicodeString(block)))) return "no block";
  // An offset walks along a run of values from the row's own position. With the texts starting at
  // 2, as the comment further down states, vc.Texts with offset 7 reads position 9, the eighth and
  // last text.
  const int at = row.index + offset;
  int i = 0;
  double d = 0;
  unsigned char o = 0;
  QELUnicodeString s;
  // Row kinds 1, 2, 3 and 6 are read as integer, double, string and octet. A string is wrapped in
  // quotes, so an empty one prints "''" and not "unset". A double prints with six decimals, so 45
  // reads "45.000000".
  switch (row.kind) {
    case 1:
      return SUCCEEDED(feature->GetInteger(i, at)) ? std::to_string(i) : "unset";
    case 2:
      return SUCCEEDED(feature->GetDouble(d, at)) ? std::to_string(d) : "unset";
    case 3:
      return SUCCEEDED(feature->GetString(s, at)) ? "'" + s.ToUTF8() + "'" : "unset";
    case 6:
      // std::to_string promotes the octet to int, so it prints as a number and never as a
      // character.
      return SUCCEEDED(feature->GetOctet(o, at)) ? std::to_string(o) : "unset";
  }
  // Any other kind falls through to this marker, which no expected value in the tests matches.
  return "kind?";
}

}  // namespace

// A switch is on whenever its variable exists, whatever the text: "" and "0" too.
TEST(QELDrwDimEarly, ChamferAndCumulatedSwitchesAddTheirValues) {
  const DimensionStyleParameters& style = TheDimensionStyleParameters;
  const ExtensionLineParameters& ext = TheExtensionLineParameters;
  const DimToleranceParameters& tol = TheDimToleranceParameters;
  // Each case gives a value for all three switches and the expected chamfer representation and
  // format, extension-line hide flags and tolerance NoDescr. nullptr unsets the variables, while
  // "" and "0" both leave them existing.
  const struct {
    const char* value;
    const char* chamfer;
    const char* hide;
    const char* noDescr;
  } cases[] = {{nullptr, "unset", "unset", "unset"}, {"", "2", "1", "0"}, {"0", "2", "1", "0"}};
  // One sample drawing serves every case. In each pass the switches are set before the
  // sub-features are made and are restored when the pass ends, so no case leaks into the next.
  QELDrwSampleDrawing sample;
  for (const auto& c : cases) {
    DimSwitch cham("DRW4_CHAM", c.value), cumu("DRW4_CUMU", c.value), std("DRW4_STD", c.value);
    QELIEarlySpec_var dim = QELDrwDimensionEarly::GetInstance(sample.Container());
    QELIEarlySpec_var lines = QELDrwDimLinesEarly::GetInstance(sample.Container());
    QELIEarlySpec_var value = QELDrwDimValueEarly::GetInstance(sample.Container());
    ASSERT_TRUE(dim && lines && value);
    const std::string label = c.value ? std::string("set to '") + c.value + "'" : "unset";
    EXPECT_EQ(Read(Light(dim), "DimStyle", style.ChamferRepType), c.chamfer) << label;
    EXPECT_EQ(Read(Light(dim), "DimStyle", style.ChamferValFormat), c.chamfer) << label;
    EXPECT_EQ(Read(Light(lines), "ExtensionLine", ext.LeftExtLineHide), c.hide) << label;
    EXPECT_EQ(Read(Light(lines), "ExtensionLine", ext.RightExtLineHide), c.hide) << label;
    EXPECT_EQ(Read(Light(value), "DimTolMain", tol.NoDescr), c.noDescr) << label;
    // Values beside them do not depend on the switches.
    EXPECT_EQ(Read(Light(dim), "DimStyle", style.Version), "1") << label;
    EXPECT_EQ(Read(Light(lines), "ExtensionLine", ext.HaveFunnel), "0") << label;
  }
}

TEST(QELDrwDimEarly, EachSubFeatureIsMadeWithItsBlocksAndDefaults) {
  QELDrwSampleDrawing sample;
  QELIEarlySpec_var dim = QELDrwDimensionEarly::GetInstance(sample.Container());
  QELIEarlySpec_var lines = QELDrwDimLinesEarly::GetInstance(sample.Container());
  QELIEarlySpec_var value = QELDrwDimValueEarly::GetInstance(sample.Container());
  ASSERT_TRUE(dim && lines && value);
  // Lists the blocks each sub-feature must have. They are looked up by name, so order does not
  // matter, and the count check below makes the list complete, so an extra block also fails.
  const struct {
    QELEarlySpecAttr* feature;
    const char* type;
    std::vector<const char*> blocks;
  } features[] = {{Light(dim), "QELDrwDimensionEarly", {"DimInst", "DimStyle"}},
                  {Light(lines), "QELDrwDimLinesEarly", {"DimLine", "ExtensionLine", "DimMath"}},
                  {Light(value),
                   "QELDrwDimValueEarly",
                   {"DimValInst", "DimValStyle", "DimValCompMain", "DimTolMain"}}};
  for (const auto& f : features) {
    ASSERT_NE(f.feature, nullptr) << f.type;
    EXPECT_EQ(f.feature->Type(), f.type);
    EXPECT_EQ(f.feature->GetAttributeCount(), static_cast<int>(f.blocks.size())) << f.type;
    // Size, quality and flag are folded into one number, 1024 × 100 + 1 × 10 + 1 = 102411. One
    // check, labelled with the block's name, then covers all three.
    for (const char* name : f.blocks) {
      QELEarlyAttribute* a = f.feature->GetAttribute(QELUnicodeString(name));
      ASSERT_NE(a, nullptr) << name;
      EXPECT_STREQ(a->GetData()->GetName(), "BasicEasy") << name;
      // "DimMath" is asked with quality 2 and kept with 1, as every block.
      EXPECT_EQ(a->GetSize() * 100 + a->GetQuality() * 10 + a->GetFlag(), 102411) << name;
    }
  }
  const DimensionLineParameters& l = TheDimensionLineParameters;
  const DimValueInstanceParameters& vi = TheDimValueInstanceParameters;
  const DimValueStyleParameters& vs = TheDimValueStyleParameters;
  const DimValueComponentParameters& vc = TheDimValueComponentParameters;
  const DimMathParameters& m = TheDimMathParameters;
  // Each row names the block to select, the style row, an offset along it and the text Read should
  // give. "unset" for DimType means a new dimension has no type value yet.
  const struct {
    QELEarlySpecAttr* feature;
    const char* block;
    const StyleParameter& row;
    int offset;
    const char* expected;
  } values[] = {
      {Light(dim), "DimInst", TheDimensionInstanceParameters.DimType, 0, "unset"},
      {Light(lines), "DimLine", l.Reference, 0, "2"},
      {Light(lines), "DimLine", l.OverrunSide, 0, "2"},
      {Light(lines), "DimLine", l.Angle, 0, "45.000000"},
      {Light(lines), "DimLine", l.OverrunLength, 0, "15.000000"},
      {Light(lines), "DimMath", m.DimLinePtCY, 0, "0.000000"},
      {Light(value), "DimValInst", vi.HaveDimMainValue, 0, "1"},
      {Light(value), "DimValInst", vi.FakeDualValue, 0, "'*Fake*'"},
      {Light(value), "DimValStyle", vs.ScoringDescription, 1, "2"},
      {Light(value), "DimValStyle", vs.ScoringDescription, 2, "0"},
      {Light(value), "DimValStyle", vs.Reference, 0, "2"},
      {Light(value), "DimValCompMain", vc.PoliceName, 0, "'SSS1.font'"},
      {Light(value), "DimValCompMain", vc.Texts, 0, "''"},
      {Light(value), "DimValCompMain", vc.Texts, 7, "''"},
      {Light(value), "DimValCompMain", vc.Precision, 0, "0.010000"},
      {Light(value), "DimValCompMain", vc.Type, 0, "1"},
  };
  for (const auto& v : values)
    EXPECT_EQ(Read(v.feature, v.block, v.row, v.offset), v.expected)
        << v.block << " " << v.row.name.CastToCharPtr();
  // PoliceName at 1, then the eight texts at 2 to 9: nothing after them.
  Light(value)->SetCurrentAttribute(QELUnicodeString("DimValCompMain"));
  QELUnicodeString text;
  EXPECT_EQ(Light(value)->GetString(text, 10), E_FAIL);
}

TEST(QELDrwDimEarly, EveryBlockIsKeptWithSize1024QualityAndFlag1) {
  QELDrwSampleDrawing sample;
  QELIEarlySpec_var dim = QELDrwDimensionEarly::GetInstance(sample.Container());
  QELEarlySpecAttr* feature = Light(dim);
  ASSERT_NE(feature, nullptr);
  // A and B, asked with sizes under 1024 and flags 0 and 7, are kept at size 1024. C, asked with
  // flag 1, keeps its size 7, and D keeps 2048. In every case quality and flag come out as 1.
  const struct {
    const char* name;
    int size, quality, flag;
    int keptSize;
  } cases[] = {
      {"A", 1, 5, 0, 1024}, {"B", 0, 2, 7, 1024}, {"C", 7, 0, 1, 7}, {"D", 2048, 1, 1, 2048}};
  // The blocks are added to a dimension that already holds DimInst and DimStyle; none of the new
  // names clash with those.
  for (const auto& c : cases) {
    ASSERT_EQ(feature->AddAttribute(QELEarlyDataBasicEasy::Create(), QELUnicodeString(c.name),
                                    c.size, c.quality, c.flag),
              S_OK);
    QELEarlyAttribute* a = feature->GetAttribute(QELUnicodeString(c.name));
    EXPECT_EQ(a->GetSize(), c.keptSize) << c.name;
    EXPECT_EQ(a->GetQuality(), 1) << c.name;
    EXPECT_EQ(a->GetFlag(), 1) << c.name;
  }
  // A name already used is still refused; the caller keeps its block.
  QELEarlyData* block = QELEarlyDataBasicEasy::Create();
  // When the name is refused with E_FAIL, the block stays the caller's, which is why it is erased
  // on the next line.
  EXPECT_EQ(feature->AddAttribute(block, QELUnicodeString("DimStyle"), 1, 1, 1), E_FAIL);
  QELEarlyDataBasicEasy::Erase(block);
}

TEST(QELDrwDimEarly, AnEmptySubFeatureIsMadeFromItsTypeName) {
  for (const char* type : {"QELDrwDimensionEarly", "QELDrwDimLinesEarly", "QELDrwDimValueEarly"}) {
    // A sub-feature made by type name has no blocks and no container. The created pointer is
    // adopted by held, which then owns it.
    QELBaseUnknown* made = nullptr;
    ASSERT_EQ(QELCreateInstanceOfType(type, &made), S_OK) << type;
    QELBaseUnknown_var held(made, QELAdopt);
    QELEarlySpecAttr* light = QELEarlySpecAttr::FromObject(held);
    ASSERT_NE(light, nullptr) << type;
    EXPECT_TRUE(light->GetMetaObject()->IsAKindOf(type)) << type;
    EXPECT_EQ(light->GetAttributeCount(), 0) << type;
    EXPECT_EQ(light->Container(), nullptr) << type;
    EXPECT_TRUE(QELIEarlySpec_var(held)) << type;
  }
}

// The caller's handle and the container are the only owners of a new sub-feature:
// once both let go, nothing is left holding it.
TEST(QELDrwDimEarly, GetInstanceKeepsNoReferenceOfItsOwn) {
  QELDrwSampleDrawing sample;
  using Make = QELIEarlySpec_var (*)(QELBaseUnknown*);
  // The three factories share one signature and are tried in turn through a function pointer.
  for (Make make :
       {Make(&QELDrwDimensionEarly::GetInstance), Make(&QELDrwDimLinesEarly::GetInstance),
        Make(&QELDrwDimValueEarly::GetInstance)}) {
    QELIEarlySpec_var spec = make(sample.Container());
    QELEarlySpecAttr* light = Light(spec);
    ASSERT_NE(light, nullptr);
    const std::string type = light->Type();
    // The probe holds its own reference, so the object can still be asked for its count after the
    // handle and the container let go. A count of 1 then means only the probe is left.
    QELBaseUnknown_var probe(static_cast<QELBaseUnknown*>(light));
    spec = nullptr;
    // The removal takes away the container's hold; after it, the probe's reference is the only one
    // expected.
    light->remove(0, 1);
    EXPECT_EQ(probe->GetRefCount(), 1u) << type;
    // Without a container the handle is the one owner.
    spec = make(nullptr);
    ASSERT_NE(Light(spec), nullptr) << type;
    probe = QELBaseUnknown_var(static_cast<QELBaseUnknown*>(Light(spec)));
    spec = nullptr;
    EXPECT_EQ(probe->GetRefCount(), 1u) << type;
  }
}

TEST(QELDrwDimEarly, DimensionTypesPrintTheirNames) {
  // 21 and 22 are given as bare numbers; 21 is the value QELDrwDimTypeAngleArc reads back as in
  // the save test below. Both 23 and a negative type print "UNKNOWN".
  const struct {
    int type;
    const char* name;
  } cases[] = {{QELDrwDimTypeDistance, "DISTANCE"},
               {QELDrwDimTypeCurvilinearLength, "CURVILINEAR LENGTH"},
               {QELDrwDimTypeDiameterCone, "DIAMETER CONE"},
               {QELDrwDimTypeChamfer, "CHAMFER"},
               {QELDrwDimTypeNone, "NONE"},
               {21, "ANGLE ARC"},
               {22, "CIRCULAR LENGTH"},
               {23, "UNKNOWN"},
               {-1, "UNKNOWN"}};
  for (const auto& c : cases) EXPECT_STREQ(QELDrwDimTypeName(c.type), c.name) << c.type;
}

namespace {

// A compiled dimension on a constraint with two elements, each in the container given.
struct DimRemoval : ::testing::Test {
  // Each feature is kept in owned, so the raw pointer returned here stays valid for the whole
  // test.
  QELSpecObject* Feature(const char* type, QELContainer* container) {
    owned.emplace_back(new QELSpecObject(type, type, nullptr, container), QELAdopt);
    return QELSpecObject::FromObject(owned.back());
  }
  // The constraint lists two elements: one placed in elementPlace and one always placed in the
  // document root. The dimension's DimInst block points at the constraint through its Constraint
  // row. The tests then vary where the constraint and the first element live.
  void Make(QELContainer* constraintPlace, QELContainer* elementPlace) {
    dim = QELDrwDimensionEarly::GetInstance(sample.Container());
    constraint = Feature("Constraint", constraintPlace);
    element = Feature("DimTestElement", elementPlace);
    outside = Feature("DimTestElement", sample.Document()->GetRoot());
    QELISpecAttrKey_var elts(
        constraint->AddAttribute("elts", QELAttrKind::List, QELAttrKind::SpecObject), QELAdopt);
    constraint->InsertSpecObject(elts, QELISpecObject_var(static_cast<QELBaseUnknown*>(element)),
                                 0);
    constraint->InsertSpecObject(elts, QELISpecObject_var(static_cast<QELBaseUnknown*>(outside)),
                                 0);
    // The block must be current before the row is written, as with every early spec write in these
    // tests.
    Light(dim)->SetCurrentAttribute(QELUnicodeString("DimInst"));
    Light(dim)->SetSpecObject(QELISpecObject_var(static_cast<QELBaseUnknown*>(constraint)),
                              TheDimensionInstanceParameters.Constraint.index);
  }
  // The drawing's own container, where the dimension itself is made.
  QELContainer* Drawing() { return QELContainer::FromObject(sample.Container()); }
  void Remove() { LifeCycleObject_var(dim)->remove(0); }

  QELDrwSampleDrawing sample;
  // Holds a reference to every feature made by Feature, for the fixture's whole life.
  std::vector<QELBaseUnknown_var> owned;
  QELIEarlySpec_var dim;
  // These raw pointers stay valid only while owned holds their features.
  QELSpecObject* constraint = nullptr;
  QELSpecObject* element = nullptr;
  QELSpecObject* outside = nullptr;
};

}  // namespace

// With the constraint and the element both outside the drawing's container, removing the dimension
// takes only the dimension.
TEST_F(DimRemoval, AConstraintInAnotherContainerSurvives) {
  QELContainer* other = sample.Document()->GetRoot();
  ASSERT_NE(other, Drawing());
  Make(other, other);
  Remove();
  EXPECT_TRUE(Light(dim)->IsRemoved());
  EXPECT_FALSE(constraint->IsRemoved());
  EXPECT_FALSE(element->IsRemoved());
}

TEST_F(DimRemoval, AConstraintInTheSameContainerGoesWithItsOwnElements) {
  Make(Drawing(), Drawing());
  Remove();
  EXPECT_TRUE(Light(dim)->IsRemoved());
  EXPECT_TRUE(constraint->IsRemoved());
  EXPECT_TRUE(element->IsRemoved());
  // An element elsewhere is not the dimension's to remove.
  EXPECT_FALSE(outside->IsRemoved());
}

TEST_F(DimRemoval, ACompiledDimensionHeldByAFeatureStays) {
  Make(Drawing(), Drawing());
  QELSpecObject* holder = Feature("DimTestHolder", Drawing());
  // A component attribute on the holder makes the dimension its child. With that father in place,
  // removing the dimension alone leaves both the dimension and its constraint standing.
  QELISpecAttrKey_var key(
      holder->AddAttribute("DimensionEarly", QELAttrKind::Component, QELAttrKind::None), QELAdopt);
  ASSERT_EQ(holder->SetSpecObject(key, QELISpecObject_var(dim), 1), S_OK);
  Remove();
  EXPECT_FALSE(Light(dim)->IsRemoved());
  EXPECT_FALSE(constraint->IsRemoved());
  // Its father's removal takes it, and the constraint with it.
  LifeCycleObject_var(static_cast<QELBaseUnknown*>(holder))->remove(0);
  EXPECT_TRUE(Light(dim)->IsRemoved());
  EXPECT_TRUE(constraint->IsRemoved());
}

// A dimension's sub-features assembled as the factory does come back from a saved
// drawing: each re-created by its type name, each block by the factory of its name.
TEST(QELDrwDimEarly, ADimensionsSubFeaturesAreSavedAndReadBack) {
  QELDrwSampleDrawing sample;
  QELIEarlySpec_var dim = QELDrwDimensionEarly::GetInstance(sample.Container());
  QELIEarlySpec_var lines = QELDrwDimLinesEarly::GetInstance(sample.Container());
  QELIEarlySpec_var value = QELDrwDimValueEarly::GetInstance(sample.Container());
  const DimensionInstanceParameters& inst = TheDimensionInstanceParameters;
  // Lines and value become components of DimInst. A type and a projection value are also written,
  // so the read-back can be checked against known numbers: 21 and 0.5.
  ASSERT_EQ(dim->SetCurrentAttribute(QELUnicodeString("DimInst")), S_OK);
  Light(dim)->SetComponent(QELISpecObject_var(lines), inst.DimensionLines.index);
  Light(dim)->SetComponent(QELISpecObject_var(value), inst.DimensionValue.index);
  dim->SetInteger(QELDrwDimTypeAngleArc, inst.DimType.index);
  dim->SetDouble(0.5, inst.VecDirProjY.index);

  DrwScratchFile file;
  // The document is written to the scratch file and read into a new one. DrwCompareDocuments
  // answers "" when it finds no difference between them.
  QELDocument* read = DrwSaveAndRead(sample.Document(), file.path);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(DrwCompareDocuments(sample.Document(), read), "");
  QELEarlySpecAttr* readDim = nullptr;
  // The read dimension is found by walking the compound container's members to the container named
  // QELDrwCont, then to a feature of type QELDrwDimensionEarly inside it. If several matched, the
  // last one would be kept.
  for (QELBaseUnknown* member : read->GetCompoundContainer()->Members())
    if (QELContainer* c = QELContainer::FromObject(member); c && c->Name() == "QELDrwCont")
      for (QELBaseUnknown* feature : c->Members())
        if (auto* f = QELEarlySpecAttr::FromObject(feature);
            f && f->Type() == "QELDrwDimensionEarly")
          readDim = f;
  ASSERT_NE(readDim, nullptr);
  EXPECT_EQ(Read(readDim, "DimInst", inst.DimType), "21");
  EXPECT_EQ(Read(readDim, "DimInst", inst.VecDirProjY), "0.500000");
  EXPECT_STREQ(readDim->GetAttribute(QELUnicodeString("DimStyle"))->GetData()->GetName(),
               "BasicEasy");
  readDim->SetCurrentAttribute(QELUnicodeString("DimInst"));
  QELISpecObject_var readValue;
  // The value sub-feature comes back as a component of the read DimInst block. It is re-created
  // with its defaults, as its font name shows.
  ASSERT_EQ(readDim->GetComponent(readValue, inst.DimensionValue.index), S_OK);
  QELEarlySpecAttr* v = QELEarlySpecAttr::FromObject(readValue);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Type(), "QELDrwDimValueEarly");
  EXPECT_EQ(Read(v, "DimValCompMain", TheDimValueComponentParameters.PoliceName), "'SSS1.font'");
  // The read document is dropped here, while the sample drawing goes when the test's scope ends.
  DrwDrop(read);
}
