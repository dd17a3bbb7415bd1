/*
 * Tests of the Elder model document helpers. Each test builds a document with Doc::Create and adds
 * three factory-made boxes as solids, with the middle one's show argument set to 0. The tests then
 * check several things: the model container, and the model reached from the document or the
 * container; the solids and their Fr domains with their show state; the refusal of foreign or null
 * input; copies into a boolean container; the garbage collector; and closing. The fixture's
 * destructor drops its solid references, then closes and releases the document.
 */
#include <gtest/gtest.h>

#include <vector>

#include "QELCell.h"
#include "QELContainer.h"
#include "QELDocument.h"
#include "QELElderModelDocument.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELIAModel.h"
#include "QELIContainer.h"
#include "QELIFactoryOfContainers.h"
#include "QELIGraphicProperties.h"
#include "QELILinkableObject.h"
#include "QELTopologyHandles.h"

namespace {

using Doc = QELElderModelDocument;

// An Elder model with three boxes made by its factory, the second hidden.
struct ElderModel {
  // The path given to Create is the one the first test reads back through the model's GetPath.
  QELDocument* document = Doc::Create("/data/elder/bracket.model");
  QELGeoFactory* factory = Doc::GetGeometryFactory(document);
  std::vector<QELBody*> boxes;
  std::vector<QELBaseUnknown_var> solids;
  ElderModel() {
    for (int i = 0; i < 3; ++i) {
      boxes.push_back(factory->CreateBox(QELMathPoint(10.0 * i, 0, 0), 1, 2, 3));
      // The third argument is the show state: 0 for the box at index 1 and 1 for the others. The
      // returned solids are kept so that tests can compare them with what GetSolids answers.
      solids.push_back(Doc::AddSolid(document, boxes.back(), i == 1 ? 0 : 1));
    }
  }
  ~ElderModel() {
    // The fixture's hold on the solids is dropped before Close, which empties the model container.
    solids.clear();
    document->Close();
    document->Release();
  }
};

// Answers the GetShow value of the object's graphic properties, or -1 when the object has no
// QELIGraphicProperties interface. So -1 tells "no properties" apart from a hidden object's 0.
int ShowOf(const QELBaseUnknown_var& object) {
  QELIGraphicProperties_var properties(object);
  return properties ? properties->GetShow() : -1;
}

}  // namespace

TEST(QELElderModelDocument, IsAModelDocumentWithAModelContainerAndItsGeometry) {
  ElderModel m;
  ASSERT_NE(m.factory, nullptr);
  EXPECT_TRUE(m.document->IsAKindOf("model"));
  QELIContainer_var container(Doc::GetModelContainer(m.document));
  ASSERT_TRUE(container);
  EXPECT_TRUE(container->GetImpl()->IsAKindOf("QEL_1000_1"));
  QELILinkableObject_var linkable(container);
  ASSERT_TRUE(linkable);
  EXPECT_EQ(linkable->GetDocument(), m.document);
  // The model, from the document or from any interface of its container.
  QELIAModel* model = Doc::GetModel(m.document);
  ASSERT_NE(model, nullptr);
  // GetModel also accepts the container. For the geometry factory it answers null, and
  // GetModelContainer of null answers null.
  EXPECT_EQ(Doc::GetModel(container), model);
  EXPECT_EQ(model->GetPath(), QELUnicodeString("/data/elder/bracket.model"));
  EXPECT_EQ(Doc::GetModel(m.factory), nullptr);
  EXPECT_EQ(Doc::GetModelContainer(nullptr), nullptr);
}

TEST(QELElderModelDocument, SolidsAnswerTheirBodyFrDomainsAndDisplayState) {
  ElderModel m;
  std::vector<QELBaseUnknown_var> solids;
  Doc::GetSolids(Doc::GetModelContainer(m.document), solids);
  // GetSolids answers the solids in the order they were added, which lets index i match
  // m.solids[i] and m.boxes[i].
  ASSERT_EQ(solids.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(solids[i], m.solids[i]);
    EXPECT_TRUE(solids[i]->IsAKindOf("QELElderSolid"));
    QELBaseUnknown* body = nullptr;
    // The reference QueryInterface adds to the body is released right after the comparison.
    ASSERT_EQ(solids[i]->QueryInterface(IID_QELBody, reinterpret_cast<void**>(&body)), S_OK);
    EXPECT_EQ(body, m.boxes[i]);
    body->Release();
    EXPECT_EQ(Doc::IsShown(solids[i]), i == 1 ? 0 : 1);
    std::vector<QELBaseUnknown_var> domains;
    Doc::GetFrDomains(solids[i], domains);
    // Each solid has exactly one Fr domain. It is a distinct 3-dimensional body of the same
    // factory, and its show state follows the solid's.
    ASSERT_EQ(domains.size(), 1u);
    QELBody_var domain(domains[0]);
    ASSERT_TRUE(domain);
    EXPECT_NE(static_cast<QELBody*>(domain), m.boxes[i]);
    EXPECT_EQ(domain->GetContainer(), m.factory);
    EXPECT_EQ(domain->GetDimension(), 3);
    EXPECT_EQ(ShowOf(domains[0]) != 0, i != 1);
  }
  // Showing again shows the domains; a solid off the visible layers is not shown.
  ASSERT_EQ(Doc::SetShown(solids[1], 1), S_OK);
  std::vector<QELBaseUnknown_var> domains;
  Doc::GetFrDomains(solids[1], domains);
  EXPECT_EQ(Doc::IsShown(solids[1]), 1);
  EXPECT_NE(ShowOf(domains[0]), 0);
  // The fourth argument of 0 leaves the new solid not shown, although its show argument is 1.
  QELBaseUnknown_var offLayer = Doc::AddSolid(m.document, m.factory->CreateBox({}, 1, 1, 1), 1, 0);
  EXPECT_EQ(Doc::IsShown(offLayer), 0);
  // SetShown on an object that is not a solid answers E_INVALIDARG.
  EXPECT_EQ(Doc::SetShown(m.factory, 1), E_INVALIDARG);
}

TEST(QELElderModelDocument, RefusesBodiesOfAnotherFactory) {
  ElderModel m;
  QELGeoFactory* other = VexoCreateRootContainer();
  // Each refused call answers a null reference, and the final count of 3 shows that none of them
  // added a solid.
  EXPECT_FALSE(Doc::AddSolid(m.document, other->CreateBox({}, 1, 1, 1)));
  EXPECT_FALSE(Doc::AddSolid(m.document, nullptr));
  EXPECT_FALSE(Doc::AddSolid(nullptr, m.boxes[0]));
  other->Release();
  std::vector<QELBaseUnknown_var> solids;
  Doc::GetSolids(Doc::GetModelContainer(m.document), solids);
  EXPECT_EQ(solids.size(), 3u);
}

// The boolean copies of a section cut: a container "QELSOLCR" made in the model
// container, whose factory holds copies of the Fr domains; a hidden domain's copy is
// hidden.
TEST(QELElderModelDocument, FrDomainsCopyIntoABooleanContainerWithTheirShowState) {
  ElderModel m;
  QELIFactoryOfContainers_var containers(Doc::GetModelContainer(m.document));
  ASSERT_TRUE(containers);
  void* made = nullptr;
  // CreateContainer hands back an owned reference in made, which QELAdopt takes over without
  // adding another.
  ASSERT_EQ(containers->CreateContainer("QELSOLCR", "QELIContainer", "", &made), S_OK);
  QELBaseUnknown_var boolean(static_cast<QELBaseUnknown*>(made), QELAdopt);
  QELGeoFactory* copies = nullptr;
  // The reference added to copies here is released at the end of the test.
  ASSERT_EQ(boolean->QueryInterface(IID_QELGeoFactory, reinterpret_cast<void**>(&copies)), S_OK);
  EXPECT_NE(copies, m.factory);
  std::vector<QELBaseUnknown_var> shown, hidden;
  Doc::GetFrDomains(m.solids[0], shown);
  Doc::GetFrDomains(m.solids[1], hidden);
  // The clone manager copies each added body into copies on Run, and ReadImage answers an
  // original's copy.
  QELCloneManager clone(copies);
  clone.Add(QELBody_var(shown[0]));
  clone.Add(QELBody_var(hidden[0]));
  ASSERT_EQ(clone.Run(), S_OK);
  EXPECT_NE(ShowOf(clone.ReadImage(QELBody_var(shown[0]))), 0);
  EXPECT_EQ(ShowOf(clone.ReadImage(QELBody_var(hidden[0]))), 0);
  copies->Release();
}

TEST(QELElderModelDocument, GarbageCollectorForgetsTheDuplicationState) {
  ElderModel m;
  QELIAModel* model = Doc::GetModel(m.document);
  model->InitDuplicate();
  model->InitDuplicate();
  EXPECT_EQ(model->GetDuplicateCount(), 2);
  EXPECT_EQ(model->GetCollectorCount(), 0);
  EXPECT_EQ(model->GetLastCollectorMode(), -1);
  // Before collection, two InitDuplicate calls give a count of 2 and the last mode is -1.
  // GarbageCollector(1) resets the count to 0, counts one collection and records 1 as the mode.
  model->GarbageCollector(1);
  EXPECT_EQ(model->GetDuplicateCount(), 0);
  EXPECT_EQ(model->GetCollectorCount(), 1);
  EXPECT_EQ(model->GetLastCollectorMode(), 1);
}

TEST(QELElderModelDocument, ClosingRemovesTheSolids) {
  QELDocument* document = Doc::Create("m.model");
  QELGeoFactory* factory = Doc::GetGeometryFactory(document);
  // The extra references on the factory and the container keep them usable after Close, so the
  // test can still query the container and release them itself.
  factory->AddRef();
  QELBaseUnknown_var solid = Doc::AddSolid(document, factory->CreateBox({}, 1, 1, 1));
  ASSERT_TRUE(solid);
  QELContainer* container = Doc::GetModelContainer(document);
  container->AddRef();
  document->Close();
  EXPECT_EQ(container->GetMemberCount(), 0);
  EXPECT_EQ(Doc::GetModelContainer(document), nullptr);
  container->Release();
  // The solid's reference is dropped before the factory and the document are released.
  solid = QELBaseUnknown_var();
  factory->Release();
  document->Release();
}
