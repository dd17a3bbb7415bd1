// The pattern mapping table of a drawing and the drafting side of a material: the
// table's part, product, pattern and stamp, and whether the pattern of the part's
// material changed since the table took it.
#include <gtest/gtest.h>

#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwTestMaterialPart.h"
#include "QELICatalogManager.h"
#include "QELIContainer.h"
#include "QELIDrwHatchingPattern.h"
#include "QELIDrwMaterial.h"
#include "QELIMaterialFeature.h"
#include "QELIMaterialSupport.h"
#include "QELIPatternMappingTable.h"
#include "QELIProduct.h"
#include "QELISpecAttrKey.h"
#include "QELPartFeatureDocument.h"
#include "QELProductDocument.h"
#include "QELSpecObject.h"

namespace {

// Asks the spec object behind object for the attribute key named name. The key is released at once
// because only its presence matters; the pointer is then compared only with null.
bool HasAttribute(const QELBaseUnknown_var& object, const char* name) {
  QELISpecAttrKey* key = QELSpecObject::FromObject(object)->GetAttrKey(name);
  if (key) key->Release();
  return key != nullptr;
}

// A part whose material's drafting side proposes a hatching, seen in an assembly as a
// product; and a drawing whose factory makes the tables.
class PatternMappingTableTest : public ::testing::Test {
 protected:
  // Gives the part the material "Steel" with the comment "Cut faces". The hatching is that
  // material's pattern and drafting is its drafting side; the product "Bracket" links the part
  // into the assembly. A failed ASSERT here ends SetUp before the test body runs.
  void SetUp() override {
    _partDocument = QELPartFeatureDocument::Create();
    _assembly = QELProductDocument::Create();
    _part = QELPartFeatureDocument::GetPart(_partDocument);
    ASSERT_TRUE(_part);
    QELDrwTestMaterialPart steel = QELDrwTestGiveMaterial(_partDocument, "Steel", "Cut faces");
    _hatching = steel.hatching;
    _drafting = steel.drafting;
    ASSERT_TRUE(_hatching && _drafting);
    _product = QELIProduct_var(
        QELProductDocument::AddProduct(_assembly, "Bracket", QELILinkableObject_var(_part)));
    ASSERT_TRUE(_product);
  }
  // The handles are emptied before the two documents are released, so no handle still points into
  // a released document.
  void TearDown() override {
    _product = QELIProduct_var();
    _part = _hatching = _drafting = QELISpecObject_var();
    _assembly->Release();
    _partDocument->Release();
  }
  // Adopting takes over the reference the factory wrote into made instead of adding one. If
  // creation fails, made stays null and the handle is empty; EXPECT_EQ records the failure but
  // does not stop the test.
  QELIPatternMappingTable_var NewTable() {
    void* made = nullptr;
    EXPECT_EQ(_sample.Factory()->CreatePatternMappingTable(IID_QELIPatternMappingTable, &made),
              S_OK);
    return QELIPatternMappingTable_var(static_cast<QELIPatternMappingTable*>(made), QELAdopt);
  }
  // Gives the table the part, the product and the hatching's current stamp, the three things the
  // first test needs for CheckMaterialPattern to answer 1.
  QELIPatternMappingTable_var TableOfThePart() {
    QELIPatternMappingTable_var table = NewTable();
    table->SetPart(QELILinkableObject_var(_part));
    table->SetProduct(_product);
    table->SetMaterStamp(_hatching->GetStamp());
    return table;
  }

  QELDrwSampleDrawing _sample;
  QELDocument* _partDocument = nullptr;
  QELDocument* _assembly = nullptr;
  QELISpecObject_var _part, _hatching, _drafting;
  QELIProduct_var _product;
};

// A matching stamp answers 1. Changing the angle changes the hatching's stamp, so the check
// answers 0 until the table is stamped again. Once the pattern is marked as not from the material,
// a pitch change answers 2, meaning no check applies.
TEST_F(PatternMappingTableTest, TellsWhenTheMaterialPatternChanged) {
  QELIPatternMappingTable_var table = TableOfThePart();
  EXPECT_EQ(table->CheckMaterialPattern(), 1);
  QELIDrwHatchingPattern_var(_hatching)->SetAngle(30.);
  EXPECT_EQ(table->CheckMaterialPattern(), 0);
  table->SetMaterStamp(_hatching->GetStamp());
  EXPECT_EQ(table->CheckMaterialPattern(), 1);
  // A pattern the user chose is not the material's business.
  table->SetPatternNotFromMaterial(1);
  QELIDrwHatchingPattern_var(_hatching)->SetPitch(5.);
  EXPECT_EQ(table->CheckMaterialPattern(), 2);
}

// Each table below answers 2: a fresh table, one without a product, and one whose material no
// longer has a pattern.
TEST_F(PatternMappingTableTest, NoCheckAppliesWithoutPartProductStampOrMaterialPattern) {
  QELIPatternMappingTable_var fresh = NewTable();
  EXPECT_EQ(fresh->CheckMaterialPattern(), 2);
  EXPECT_EQ(fresh->GetMaterStamp(), 0);
  // Reading the stamp of a fresh table answers 0 without creating the MaterStamp attribute.
  EXPECT_FALSE(HasAttribute(fresh, "MaterStamp"));  // reading adds nothing

  QELIPatternMappingTable_var withoutProduct = NewTable();
  withoutProduct->SetPart(QELILinkableObject_var(_part));
  withoutProduct->SetMaterStamp(_hatching->GetStamp());
  EXPECT_EQ(withoutProduct->CheckMaterialPattern(), 2);

  QELIPatternMappingTable_var table = TableOfThePart();
  // An empty comment and a null pattern take the pattern off the drafting side, leaving the
  // table's material with nothing to compare.
  QELIDrwMaterial_var(_drafting)->SetMaterial("Steel", "", QELISpecObject_var());
  EXPECT_EQ(table->CheckMaterialPattern(), 2);
}

TEST_F(PatternMappingTableTest, KeepsItsPartProductAndOnePattern) {
  QELIPatternMappingTable_var table = TableOfThePart();
  EXPECT_TRUE(table->GetPart()->IsEqual(_part));
  EXPECT_TRUE(table->GetProduct()->IsEqual(_product));
  EXPECT_EQ(table->GetPatternNotFromMaterial(), 0);
  // After the setters, the flag reads 0 and is stored as a real attribute, unlike the fresh
  // table's stamp above.
  EXPECT_TRUE(HasAttribute(table, "PatternNotFromMaterial"));

  void* made = nullptr;
  _sample.Factory()->CreateHatchingPattern(IID_QELISpecObject, &made);
  QELISpecObject_var first(static_cast<QELISpecObject*>(made), QELAdopt);
  _sample.Factory()->CreateHatchingPattern(IID_QELISpecObject, &made);
  QELISpecObject_var second(static_cast<QELISpecObject*>(made), QELAdopt);
  // A table holds one pattern. Setting a second one removes the first, and the second is
  // aggregated under the table, as GetFather shows.
  table->SetPattern(first);
  table->SetPattern(second);
  EXPECT_TRUE(QELSpecObject::FromObject(first)->IsRemoved());
  EXPECT_FALSE(QELSpecObject::FromObject(second)->IsRemoved());
  EXPECT_TRUE(table->GetPattern()->IsEqual(second));
  // GetFather hands out a new reference, hence QELAdopt.
  EXPECT_TRUE(QELISpecObject_var(second->GetFather(), QELAdopt)->IsEqual(table));
}

TEST_F(PatternMappingTableTest, MaterialGivesItsNameCommentAndPattern) {
  QELUnicodeString name, comment;
  QELISpecObject_var pattern;
  QELIDrwMaterial_var material(_drafting);
  // GetMaterial fills all three outputs from the drafting side that SetUp gave the part.
  ASSERT_EQ(material->GetMaterial(name, comment, pattern), S_OK);
  EXPECT_EQ(name.ToUTF8(), "Steel");
  EXPECT_EQ(comment.ToUTF8(), "Cut faces");
  EXPECT_TRUE(pattern && pattern->IsEqual(_hatching));

  // Without a pattern the caller's handle is left as it was.
  material->SetMaterial("Bronze", "", QELISpecObject_var());
  // kept starts as the part itself, so an untouched handle can be told from one set to a pattern.
  QELISpecObject_var kept(_part);
  material->GetMaterial(name, comment, kept);
  EXPECT_EQ(name.ToUTF8(), "Bronze");
  EXPECT_EQ(comment.ToUTF8(), "");
  EXPECT_TRUE(kept->IsEqual(_part));
}

}  // namespace
