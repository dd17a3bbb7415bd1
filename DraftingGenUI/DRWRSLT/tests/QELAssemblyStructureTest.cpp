// The assembly walk of view generation: the terminal products of a STEP assembly
// become part instances at their positions, each reference part is scanned once and
// its other occurrences copy the scan, and the box covers every placed instance.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <memory>

#include "QELAssemblyStructure.h"
#include "QELDocument.h"
#include "QELDocumentInstance.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELDrwFrRecord.h"
#include "QELElderModelDocument.h"
#include "QELGenDrwTestAssembly.h"
#include "QELGeoFactory.h"
#include "QELIProduct.h"
#include "QELIProductInSession.h"
#include "QELTrace.h"

namespace {

// The walk of a product link: one instance per terminal product, at its position
// relative to the linked product, made from the representation it shows.
void AddTerminalProducts(QELAssemblyStructure& structure, const QELILinkableObject_var& link) {
  QELDrw3DLinkAnalizer analyser(link);
  for (const QELBaseUnknown_var& object : analyser.GetAllTerminalProduct(1)) {
    QELIProduct_var product(object);
    ASSERT_TRUE(product);
    std::unique_ptr<QELMathTransformation> position = analyser.GetRelativePosition(product);
    structure.AddInstance(product->GetShapeRepresentation(), product, position.get());
  }
}

// The scan's traces, counted by what they say of each instance.
class ScanTraces {
 public:
  ScanTraces() {
    QELTrace::Enable("GEN_DRW_RSLT", 3);
    QELTrace::SetSink(&_sink);
  }
  ~ScanTraces() {
    QELTrace::SetSink(nullptr);
    QELTrace::ResetEnabling();
  }
  int Count(const std::string& text) const {
    const std::string all = _sink.str();
    int count = 0;
    for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
    return count;
  }

 private:
  std::ostringstream _sink;
};

void ExpectBox(const QELMathBox& box, const QELMathPoint& low, const QELMathPoint& high) {
  ASSERT_FALSE(box.IsEmpty());
  EXPECT_NEAR(box.GetLow().GetX(), low.GetX(), 0.1);
  EXPECT_NEAR(box.GetLow().GetY(), low.GetY(), 0.1);
  EXPECT_NEAR(box.GetLow().GetZ(), low.GetZ(), 0.1);
  EXPECT_NEAR(box.GetHigh().GetX(), high.GetX(), 0.1);
  EXPECT_NEAR(box.GetHigh().GetY(), high.GetY(), 0.1);
  EXPECT_NEAR(box.GetHigh().GetZ(), high.GetZ(), 0.1);
}

class AssemblyStructureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { assembly = new QELGenDrwTestAssembly(); }
  static void TearDownTestSuite() {
    delete assembly;
    assembly = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(assembly->Root()); }
  static QELGenDrwTestAssembly* assembly;
};
QELGenDrwTestAssembly* AssemblyStructureTest::assembly = nullptr;

TEST_F(AssemblyStructureTest, StepAssemblyScansEachReferencePartOnce) {
  const QELILinkableObject_var link(assembly->Root());
  QELDrw3DLinkAnalizer analyser(link);
  ASSERT_EQ(analyser.GetDocumentType(), QELDrw3DLinkAnalizer::Product);
  EXPECT_EQ(analyser.GetAllProduct().Size(), 18);
  EXPECT_EQ(analyser.IsTerminal(), 0);
  EXPECT_TRUE(analyser.GetRootProduct());

  QELAssemblyStructure structure;
  AddTerminalProducts(structure, link);
  EXPECT_TRUE(structure.GetBox().IsEmpty());
  {
    ScanTraces traces;
    ASSERT_EQ(structure.ComputeScan2(0), S_OK);
    EXPECT_EQ(traces.Count("1ere occurence de cet instance : on scanne"), 5);
    EXPECT_EQ(traces.Count("nieme occurence de cet instance"), 13);
  }

  std::unique_ptr<QELListPtrQELDocumentInstance> parts(structure.GetPartInstances());
  std::unique_ptr<QELListPtrQELDocumentInstance> models(structure.GetModelInstances());
  ASSERT_EQ(parts->Size(), 18);
  EXPECT_EQ(models->Size(), 0);
  // Occurrences per reference part, by what each instance shows.
  std::map<std::string, int> occurrences;
  for (QELDocumentInstance* instance : *parts) {
    QELDocument* shown = instance->GetLinkable()->GetDocument();
    for (size_t i = 0; i < assembly->Parts().size(); ++i)
      if (assembly->Parts()[i] == shown) ++occurrences[assembly->PartNames()[i]];
    EXPECT_GT(instance->GetFrList().Size(), 0);
    EXPECT_TRUE(instance->GetProduct());
  }
  std::multiset<int> counts;
  for (const auto& [name, count] : occurrences) counts.insert(count);
  EXPECT_EQ(counts, (std::multiset<int>{1, 1, 2, 6, 8}));
  ExpectBox(structure.GetBox(), QELMathPoint(-10, 0, -4), QELMathPoint(190, 150, 80));
  // The product's own box agrees with the walk.
  ExpectBox(analyser.Get3DEncumbrancy(1), QELMathPoint(-10, 0, -4), QELMathPoint(190, 150, 80));
}

TEST_F(AssemblyStructureTest, OnlyPartsAndModelsMakeInstances) {
  QELAssemblyStructure structure;
  // A product's document is neither a part nor an Elder model.
  EXPECT_EQ(structure.AddInstance(QELILinkableObject_var(assembly->Root()), QELIProduct_var(),
                                  nullptr),
            nullptr);
  EXPECT_EQ(structure.AddInstance(QELILinkableObject_var(), QELIProduct_var(), nullptr), nullptr);
  std::unique_ptr<QELListPtrQELDocumentInstance> parts(structure.GetPartInstances());
  EXPECT_EQ(parts->Size(), 0);
  EXPECT_EQ(structure.ComputeScan2(0), S_OK);
  EXPECT_TRUE(structure.GetBox().IsEmpty());
}

// Two placements of one Elder model, in a view with a section: the model is scanned
// once, in a container of its own for the cut, and the box covers both placements.
TEST(AssemblyStructure, ModelPlacedTwiceIsScannedOnce) {
  QELDocument* model = QELElderModelDocument::Create("/models/block.gim");
  QELGeoFactory* geometry = QELElderModelDocument::GetGeometryFactory(model);
  ASSERT_TRUE(geometry);
  QELElderModelDocument::AddSolid(model, geometry->CreateBox(QELMathPoint(), 10, 20, 30));
  {
    const QELILinkableObject_var container(QELElderModelDocument::GetModelContainer(model));
    QELAssemblyStructure structure;
    const QELMathTransformation moved(QELMathVector(100, 0, 0));
    QELDocumentInstance* first = structure.AddInstance(container, QELIProduct_var(), nullptr);
    QELDocumentInstance* second = structure.AddInstance(container, QELIProduct_var(), &moved);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetType(), "model");
    ScanTraces traces;
    ASSERT_EQ(structure.ComputeScan2(1), S_OK);
    EXPECT_EQ(traces.Count("1ere occurence"), 1);
    EXPECT_EQ(traces.Count("nieme occurence"), 1);
    std::unique_ptr<QELListPtrQELDocumentInstance> models(structure.GetModelInstances());
    ASSERT_EQ(models->Size(), 2);
    EXPECT_TRUE(first->GetBooleanContainer());
    EXPECT_TRUE(second->GetBooleanContainer() == first->GetBooleanContainer());
    EXPECT_EQ(second->GetFrList().Size(), first->GetFrList().Size());
    ExpectBox(structure.GetBox(), QELMathPoint(0, 0, 0), QELMathPoint(110, 20, 30));
  }
  model->Release();
}

}  // namespace
