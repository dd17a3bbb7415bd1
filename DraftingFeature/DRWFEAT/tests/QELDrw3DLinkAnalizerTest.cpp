/*
 * Checks QELDrw3DLinkAnalizer and the model-service functions on each kind of 3D link: a view with
 * no link, a part, an Elder model container and product trees. Each test builds its own documents
 * and links, runs analysers on them, and compares document types, product lists, positions, boxes,
 * time stamps and built representations with what was built. Where a test opens documents, the
 * analysers and vars are destroyed before the documents are closed or released, in an inner scope
 * or through the fixture's destructor. LinkTraceSink captures the DRWBREP diagnostics an analyser
 * writes while it lives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "QEL3DViewpoint.h"
#include "QELCell.h"
#include "QELDocument.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELDrwModelServices.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwTestMaterialPart.h"
#include "QELElderModelDocument.h"
#include "QELGeoFactory.h"
#include "QELGeometry.h"
#include "QELIFactoryOfContainers.h"
#include "QELIAsmGraphicProperties.h"
#include "QELIPrtPart.h"
#include "QELMathTransformation.h"
#include "QELProductDocument.h"
#include "QELPartFeatureDocument.h"
#include "QELTrace.h"
#include "QELVexoJournalList.h"

namespace {

// Collects "DRWBREP" while it lives.
class LinkTraceSink {
 public:
  // The constructor hooks the stream and enables DRWBREP at level 9. The destructor unhooks the
  // stream and sets the level to 0, so nothing writes to the stream after it dies. Copying is
  // deleted because two copies would unhook each other.
  LinkTraceSink() {
    QELTrace::SetSink(&_sink);
    QELTrace::Enable("DRWBREP", 9);
  }
  ~LinkTraceSink() {
    QELTrace::SetSink(nullptr);
    QELTrace::Enable("DRWBREP", 0);
  }
  LinkTraceSink(const LinkTraceSink&) = delete;
  LinkTraceSink& operator=(const LinkTraceSink&) = delete;
  std::string Text() const { return _sink.str(); }

 private:
  std::ostringstream _sink;
};

TEST(QELDrw3DLinkAnalizer, AViewWithoutLinkHasNoUsableDocument) {
  QELDrwSampleDrawing sample;
  // A view added by the sample at (100, 100) has no 3D link.
  QELIView_var view = sample.AddView(0, 100., 100.);
  ASSERT_TRUE(view);
  LinkTraceSink trace;
  // The sink is alive when the analyser is built, so the message checked below is caught.
  QELDrw3DLinkAnalizer analyser(view);
  EXPECT_EQ(analyser.GetDocumentType(), 3);
  EXPECT_NE(trace.Text().find("Impossible de recuperer le lien 3D"), std::string::npos);
  EXPECT_FALSE(analyser.GetPrtPart());
  EXPECT_TRUE(analyser.Get3DEncumbrancy(1).IsEmpty());
  QELListValQELBaseUnknown_var list;
  EXPECT_EQ(analyser.GetListOfToolsAndBodies(list), S_OK);
  EXPECT_EQ(list.Size(), 0);
  // Seeded with 7 so the test shows that the call resets the stamp to 0 while returning 3.
  long stamp = 7;
  EXPECT_EQ(analyser.Get3DTimeStamp(stamp), 3);
  EXPECT_EQ(stamp, 0);
}

TEST(QELDrw3DLinkAnalizer, APartGivesItsPartThenItsBodiesAndTheirBox) {
  QELDocument* document = QELDrwTestStepPart();
  ASSERT_TRUE(document);
  QELISpecObject_var part = QELPartFeatureDocument::GetPart(document);
  QELListValQELBaseUnknown_var bodies;
  QELIPrtPart_var(part)->GetBodies(bodies);
  {
    QELDrw3DLinkAnalizer analyser{QELILinkableObject_var(part)};
    EXPECT_EQ(analyser.GetDocumentType(), 0);
    ASSERT_TRUE(analyser.GetPrtPart());
    EXPECT_TRUE(analyser.GetPrtPart()->IsEqual(part));
    QELListValQELBaseUnknown_var list;
    analyser.GetListOfToolsAndBodies(list);
    // The list holds the part first, then each body in the order GetBodies gives, so body i is
    // entry i + 1.
    ASSERT_EQ(list.Size(), bodies.Size() + 1);
    EXPECT_TRUE(list[1]->IsEqual(part));
    QELMathBox expected;
    for (int i = 1; i <= bodies.Size(); ++i) {
      EXPECT_TRUE(list[i + 1]->IsEqual(bodies[i]));
      QELMathBox one;
      dynamic_cast<QELBody*>(bodies[i]->GetImpl())->GetBoundingBox(one);
      // The expected box is the union of each body's bounding box.
      expected.AddInside(one);
    }
    QELMathBox box = analyser.Get3DEncumbrancy(1);
    ASSERT_FALSE(box.IsEmpty());
    EXPECT_NEAR(box.GetLow().DistanceTo(expected.GetLow()), 0, 1e-9);
    EXPECT_NEAR(box.GetHigh().DistanceTo(expected.GetHigh()), 0, 1e-9);
    // Seeded with -5, and expected to become the part's own stamp, with a return of 0.
    long stamp = -5;
    EXPECT_EQ(analyser.Get3DTimeStamp(stamp), 0);
    EXPECT_EQ(stamp, part->GetStamp());
  }
  // The analyser's scope has ended here, so it no longer holds the part when the document closes.
  document->Close();
  document->Release();
}

// An Elder model of two solids, the second hidden.
class ElderModelLinkTest : public ::testing::Test {
 protected:
  ElderModelLinkTest()
      : document(QELElderModelDocument::Create("/tmp/QELDrw3DLinkAnalizerTest.gim")) {
    QELGeoFactory* factory = QELElderModelDocument::GetGeometryFactory(document);
    // The shown solid is a 1 by 2 by 3 box at the origin. The hidden one is a unit box at x 5,
    // added with the last argument 0.
    shown = QELElderModelDocument::AddSolid(document,
                                            factory->CreateBox(QELMathPoint(0, 0, 0), 1, 2, 3));
    hidden = QELElderModelDocument::AddSolid(document,
                                             factory->CreateBox(QELMathPoint(5, 0, 0), 1, 1, 1), 0);
    container = QELIContainer_var(QELElderModelDocument::GetModelContainer(document));
  }
  QELListValQELBaseUnknown_var EveryDomain() const {
    // Entries alternate solid and domain, so the even positions are the domains; with four
    // entries, 2 and 4 are kept.
    QELListValQELBaseUnknown_var pairs = GetSolidAndFrFromModelContainer(container, 0);
    QELListValQELBaseUnknown_var domains;
    for (int i = 2; i <= pairs.Size(); i += 2) domains.Append(pairs[i]);
    return domains;
  }
  ~ElderModelLinkTest() override {
    // Runs before the member vars are destroyed, so they release their objects after the document
    // is closed.
    document->Close();
    document->Release();
  }

  QELDocument* document;
  QELBaseUnknown_var shown;
  QELBaseUnknown_var hidden;
  QELIContainer_var container;
};

TEST_F(ElderModelLinkTest, ScanPairsEachSolidWithItsDomains) {
  QELListValQELBaseUnknown_var all = GetSolidAndFrFromModelContainer(container, 0);
  // With flag 0, both solids come back with their domains, shown at 1 and hidden at 3. With flag
  // 1, only the shown pair comes back.
  ASSERT_EQ(all.Size(), 4);
  EXPECT_TRUE(all[1]->IsEqual(shown));
  EXPECT_TRUE(all[3]->IsEqual(hidden));
  QELListValQELBaseUnknown_var visible = GetSolidAndFrFromModelContainer(container, 1);
  ASSERT_EQ(visible.Size(), 2);
  EXPECT_TRUE(visible[1]->IsEqual(shown));
  EXPECT_TRUE(GetMasterContainerFromModel(container)->IsEqual(container));
  // A null container gives an empty list.
  EXPECT_EQ(GetSolidAndFrFromModelContainer(QELIContainer_var(), 1).Size(), 0);
}

TEST_F(ElderModelLinkTest, TheAnalyserReadsTheShownDomainsOnce) {
  QELDrw3DLinkAnalizer analyser{QELILinkableObject_var(container)};
  EXPECT_EQ(analyser.GetDocumentType(), 2);
  EXPECT_FALSE(analyser.GetPrtPart());
  QELListValQELBaseUnknown_var domains = analyser.GetFr(1);
  ASSERT_EQ(domains.Size(), 1);
  EXPECT_EQ(analyser.GetSolid(1).Size(), 1);
  EXPECT_EQ(analyser.GetFr(0).Size(), 2);
  // The filtered lists are kept: a solid shown later is not seen by this analyser.
  QELElderModelDocument::SetShown(hidden, 1);
  EXPECT_EQ(analyser.GetFr(1).Size(), 1);
  EXPECT_EQ(analyser.GetSolid(0).Size(), 2);
  QELMathBox box = analyser.Get3DEncumbrancy(1);
  ASSERT_FALSE(box.IsEmpty());
  // A high corner of x 1 and z 3 is the shown 1 by 2 by 3 solid alone. The solid shown after the
  // lists were read, which spans x 5 to 6, is left out.
  EXPECT_NEAR(box.GetHigh().GetX(), 1, 1e-6);
  EXPECT_NEAR(box.GetHigh().GetZ(), 3, 1e-6);
}

TEST_F(ElderModelLinkTest, DuplicationCopiesIntoTheContainerAndJournalsEachCopy) {
  QELIFactoryOfContainers_var containers(container);
  void* made = nullptr;
  // The target is a new container made through the model container's factory interface.
  ASSERT_EQ(containers->CreateContainer("QELSOLCR", "QELIContainer", "", &made), S_OK);
  QELIContainer_var target(static_cast<QELIContainer*>(made), QELAdopt);
  QELListValQELBaseUnknown_var domains = EveryDomain();
  QELVexoJournalList journal;
  // The journal is set only around the call, so later operations do not write into this local
  // list.
  QELVexoJournalList::SetJournal(&journal);
  QELListValQELBaseUnknown_var copies = DuplicateFrFromModel(domains, target);
  QELVexoJournalList::SetJournal(nullptr);
  ASSERT_EQ(copies.Size(), domains.Size());
  ASSERT_EQ(journal.GetEntries().size(), static_cast<size_t>(domains.Size()));
  for (int i = 1; i <= copies.Size(); ++i) {
    auto* copy = dynamic_cast<QELGeometry*>(copies[i]->GetImpl());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetContainer(), QELElderModelDocument::GetGeometryFactory(document));
    // Each copy lives outside the model's geometry factory, and the journal has one entry per
    // domain, in the same order as the copies.
    EXPECT_EQ(journal.GetEntries()[i - 1].result, copy);
  }
  // A domain that is no geometry stops the copies there.
  QELListValQELBaseUnknown_var broken;
  broken.Append(domains[1]);
  broken.Append(container);
  broken.Append(domains[1]);
  // Of the list domain, container, domain, only the first is copied; the container stops the
  // copies there.
  EXPECT_EQ(DuplicateFrFromModel(broken, target).Size(), 1);
  // No geometry where to copy: nothing.
  EXPECT_EQ(DuplicateFrFromModel(domains, QELIContainer_var()).Size(), 0);
}

// A product link: its children, those that show something, their positions relative
// to the linked product and the box of what they show where they stand.
TEST(QELDrw3DLinkAnalizer, AProductGivesItsTerminalProductsAtTheirPositions) {
  QELDocument* assembly = QELProductDocument::Create();
  QELDocument* model = QELElderModelDocument::Create("/models/block.gim");
  QELGeoFactory* geometry = QELElderModelDocument::GetGeometryFactory(model);
  ASSERT_TRUE(geometry);
  // A 10 by 10 by 10 cube at the origin, linked by both Placed and Hidden.
  QELElderModelDocument::AddSolid(model, geometry->CreateBox(QELMathPoint(), 10, 10, 10));
  const QELILinkableObject_var shown(QELElderModelDocument::GetModelContainer(model));
  {
    QELISpecObject_var root = QELProductDocument::AddProduct(assembly, "Root", QELILinkableObject_var());
    const QELMathTransformation moved(QELMathVector(0, 0, 50));
    QELISpecObject_var placed = QELProductDocument::AddChild(root, "Placed", shown, moved);
    QELISpecObject_var hidden =
        QELProductDocument::AddChild(root, "Hidden", shown, QELMathTransformation());
    QELProductDocument::AddChild(root, "Empty", QELILinkableObject_var(), QELMathTransformation());
    // Show mode 0 hides Hidden, so only Placed counts among the shown terminal products.
    ASSERT_EQ(QELIAsmGraphicProperties_var(hidden)->SetShowMode(0), S_OK);

    QELDrw3DLinkAnalizer analyser{QELILinkableObject_var(root)};
    ASSERT_EQ(analyser.GetDocumentType(), QELDrw3DLinkAnalizer::Product);
    EXPECT_EQ(analyser.IsTerminal(), 0);
    EXPECT_TRUE(analyser.GetRootProduct()->IsEqual(root));
    EXPECT_EQ(analyser.GetAllProduct().Size(), 3);
    // With flag 0, the two children that link something count, and Empty does not.
    EXPECT_EQ(analyser.GetAllTerminalProduct(0).Size(), 2);
    QELListValQELBaseUnknown_var shownProducts = analyser.GetAllTerminalProduct(1);
    ASSERT_EQ(shownProducts.Size(), 1);
    EXPECT_TRUE(shownProducts[1]->IsEqual(placed));
    EXPECT_TRUE(*analyser.GetRelativePosition(QELIProduct_var(placed)) == moved);
    // A null product gives the identity.
    EXPECT_TRUE(analyser.GetRelativePosition(QELIProduct_var())->IsIdentity());
    // Every product that shows something counts in the box, hidden or not.
    const QELMathBox box = analyser.Get3DEncumbrancy(1);
    ASSERT_FALSE(box.IsEmpty());
    EXPECT_NEAR(box.GetLow().GetZ(), 0, 1e-9);
    // Placed's cube, lifted by 50, spans z 50 to 60, and Hidden's spans 0 to 10. The box from 0 to
    // 60 shows both count.
    EXPECT_NEAR(box.GetHigh().GetZ(), 60, 1e-9);

    // A product without children is its own only product, and terminal.
    QELDrw3DLinkAnalizer leaf{QELILinkableObject_var(placed)};
    EXPECT_EQ(leaf.IsTerminal(), 1);
    ASSERT_EQ(leaf.GetAllProduct().Size(), 1);
    EXPECT_TRUE(leaf.GetAllProduct()[1]->IsEqual(placed));
    // Other kinds have no products.
    QELDrw3DLinkAnalizer other(shown);
    // An analyser of the model container lists no products and has no root product.
    EXPECT_EQ(other.GetAllProduct().Size(), 0);
    EXPECT_EQ(other.GetAllTerminalProduct(0).Size(), 0);
    EXPECT_FALSE(other.GetRootProduct());
  }
  // The inner scope has already released the analysers and products.
  model->Release();
  assembly->Release();
}

// The product mode of a product link, and the analysers of what its products show: a
// part of the shared STEP data, an Elder model, nothing.
TEST(QELDrw3DLinkAnalizer, AProductAnalysesTheRepresentationOfEachOfItsProducts) {
  QELDocument* part = QELPartFeatureDocument::Create();
  std::string error;
  // The import's error text is streamed when it fails.
  ASSERT_EQ(
      QELPartFeatureDocument::ImportSTEP(part, QEL_TEST_DATA_DIR "/models/as1-oc-214.stp", error),
      S_OK)
      << error;
  QELDocument* model = QELElderModelDocument::Create("/models/block.gim");
  QELElderModelDocument::AddSolid(
      model,
      QELElderModelDocument::GetGeometryFactory(model)->CreateBox(QELMathPoint(), 10, 10, 10));
  QELDocument* assembly = QELProductDocument::Create();
  {
    const QELILinkableObject_var partFeature(QELPartFeatureDocument::GetPart(part));
    const QELILinkableObject_var container(QELElderModelDocument::GetModelContainer(model));
    QELISpecObject_var root =
        QELProductDocument::AddProduct(assembly, "Root", QELILinkableObject_var());
    const QELMathTransformation moved(QELMathVector(0, 0, 50));
    // All three children carry the same lift of 50: one links the part, one the model, one
    // nothing.
    const QELIProduct_var children[] = {
        QELIProduct_var(QELProductDocument::AddChild(root, "Part", partFeature, moved)),
        QELIProduct_var(QELProductDocument::AddChild(root, "Model", container, moved)),
        QELIProduct_var(
            QELProductDocument::AddChild(root, "Empty", QELILinkableObject_var(), moved))};
    QELDrw3DLinkAnalizer analyser{QELILinkableObject_var(root)};
    EXPECT_EQ(analyser.ChangeProductMode(1), S_OK);
    EXPECT_EQ(analyser.ChangeProductMode(0), S_OK);
    // Only modes 0 and 1 are accepted.
    EXPECT_EQ(analyser.ChangeProductMode(2), E_INVALIDARG);

    // The caller owns the returned analyser, and it is null when the product links nothing.
    std::unique_ptr<QELDrw3DLinkAnalizer> shown = analyser.GetRepresentationAnalizer(children[0]);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetDocumentType(), QELDrw3DLinkAnalizer::Part);
    EXPECT_TRUE(shown->GetLinkable()->IsEqual(partFeature));
    // The representation is analysed where it stands in its own document.
    EXPECT_FALSE(shown->Get3DEncumbrancy(1).IsEmpty());
    std::unique_ptr<QELDrw3DLinkAnalizer> elder = analyser.GetRepresentationAnalizer(children[1]);
    ASSERT_TRUE(elder);
    EXPECT_EQ(elder->GetDocumentType(), QELDrw3DLinkAnalizer::ElderModel);
    EXPECT_FALSE(analyser.GetRepresentationAnalizer(children[2]));
    EXPECT_FALSE(analyser.GetRepresentationAnalizer(QELIProduct_var()));

    // A link that is no product has no product mode and no product representations.
    QELDrw3DLinkAnalizer other(partFeature);
    // An analyser linked to a part refuses any product mode with E_FAIL.
    EXPECT_EQ(other.ChangeProductMode(1), E_FAIL);
    EXPECT_FALSE(other.GetRepresentationAnalizer(children[0]));
  }
  assembly->Release();
  model->Release();
  part->Release();
}

// The representation of a part holds its drawable bodies; it is built once, shown in the
// analyser's viewpoint, and built afresh after a release.
TEST(QELDrw3DLinkAnalizer, APartRepresentationHoldsItsBodiesUntilReleased) {
  QELDocument* document = QELDrwTestStepPart();
  ASSERT_TRUE(document);
  QELISpecObject_var part = QELPartFeatureDocument::GetPart(document);
  {
    QELDrw3DLinkAnalizer analyser{QELILinkableObject_var(part)};
    // Nothing has been built yet, so there is nothing to release.
    EXPECT_EQ(analyser.ReleaseVisu(), E_FAIL);
    QELDrw3DBagRep* rep = analyser.GetVisu(1);
    ASSERT_TRUE(rep);
    QELListValQELBaseUnknown_var toolsAndBodies;
    analyser.GetListOfToolsAndBodies(toolsAndBodies);
    ASSERT_GT(rep->GetBodies().Size(), 0);
    // The representation holds every entry of the tools-and-bodies list except the first, the part
    // itself, so body i matches entry i + 1.
    ASSERT_EQ(rep->GetBodies().Size(), toolsAndBodies.Size() - 1);
    for (int i = 1; i <= rep->GetBodies().Size(); ++i)
      EXPECT_TRUE(rep->GetBodies()[i]->IsEqual(toolsAndBodies[i + 1]));
    // A second request returns the same representation, not a new one.
    EXPECT_EQ(analyser.GetVisu(1), rep);
    ASSERT_TRUE(analyser.GetViewpoint());
    EXPECT_EQ(analyser.GetViewpoint()->IsShown(rep), 1);

    EXPECT_EQ(analyser.ReleaseVisu(), S_OK);
    // Releasing also drops the viewpoint, and a second release fails.
    EXPECT_FALSE(analyser.GetViewpoint());
    EXPECT_EQ(analyser.ReleaseVisu(), E_FAIL);
    // After a release the representation is built again, with the same body count.
    QELDrw3DBagRep* again = analyser.GetVisu(1);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetBodies().Size(), toolsAndBodies.Size() - 1);
  }
  document->Close();
  document->Release();

  // An unlinked analyser builds nothing and has nothing to release.
  QELDrw3DLinkAnalizer unlinked{QELILinkableObject_var()};
  EXPECT_FALSE(unlinked.GetVisu(1));
  EXPECT_EQ(unlinked.ReleaseVisu(), E_FAIL);
}

// Positions in a nested assembly: relative to the analysed product, and absolute in the
// root product's space; the representation places one child per shown product.
TEST(QELDrw3DLinkAnalizer, ANestedProductIsPlacedRelativeToTheLinkAndToTheRoot) {
  QELDocument* assembly = QELProductDocument::Create();
  QELDocument* model = QELElderModelDocument::Create("/models/block.gim");
  QELElderModelDocument::AddSolid(
      model,
      QELElderModelDocument::GetGeometryFactory(model)->CreateBox(QELMathPoint(), 10, 10, 10));
  {
    const QELILinkableObject_var shown(QELElderModelDocument::GetModelContainer(model));
    QELISpecObject_var root =
        QELProductDocument::AddProduct(assembly, "Root", QELILinkableObject_var());
    const QELMathTransformation up(QELMathVector(0, 0, 50));
    const QELMathTransformation aside(QELMathVector(20, 0, 0));
    QELISpecObject_var sub =
        QELProductDocument::AddChild(root, "Sub", QELILinkableObject_var(), up);
    // Leaf, moved 20 along x, is the only shown product under Sub, which is lifted 50 and links
    // nothing.
    QELISpecObject_var leaf = QELProductDocument::AddChild(sub, "Leaf", shown, aside);
    QELISpecObject_var hidden =
        QELProductDocument::AddChild(sub, "Hidden", shown, QELMathTransformation());
    ASSERT_EQ(QELIAsmGraphicProperties_var(hidden)->SetShowMode(0), S_OK);

    QELDrw3DLinkAnalizer analyser{QELILinkableObject_var(sub)};
    EXPECT_TRUE(*analyser.GetRelativePosition(QELIProduct_var(leaf)) == aside);
    // Relative positions stop at the analysed product Sub. Absolute positions compose from the
    // root, so Leaf is at up times aside.
    EXPECT_TRUE(*analyser.GetAbsolutePosition(QELIProduct_var(leaf)) == up * aside);
    EXPECT_TRUE(*analyser.GetAbsolutePosition(QELIProduct_var(sub)) == up);
    EXPECT_TRUE(analyser.GetAbsolutePosition(QELIProduct_var(root))->IsIdentity());
    // A null product gives the identity, and so does an analyser that is not linked to a product.
    EXPECT_TRUE(analyser.GetAbsolutePosition(QELIProduct_var())->IsIdentity());
    QELDrw3DLinkAnalizer notProduct(shown);
    EXPECT_TRUE(notProduct.GetAbsolutePosition(QELIProduct_var(leaf))->IsIdentity());

    const QELDrw3DBagRep* rep = analyser.GetVisu(1);
    ASSERT_TRUE(rep);
    // The hidden product gets no child, so the representation holds only Leaf, at its relative
    // position aside.
    ASSERT_EQ(rep->GetChildCount(), 1);
    EXPECT_TRUE(rep->GetChild(0)->GetMatrix() == aside);
    EXPECT_EQ(rep->GetChild(0)->GetBodies().Size(), 1);
    // Index 1 is past the only child, so no child comes back.
    EXPECT_FALSE(rep->GetChild(1));
  }
  model->Release();
  assembly->Release();
}

}  // namespace
