/*
 * Tests the structure a new drawing document gets and the services reached through it: its
 * containers and catalogs, access to sub-containers, how the drafting standard is resolved, the
 * integer dictionary, the hidden-line computer, print parameters, feature instantiation from
 * defaults, and sketcher start-ups. The helpers turn container members and catalog lists into
 * std::string vectors so gtest can compare them, and call access getters through a member pointer.
 * Fixture tests get a fresh "QELDrawing" document and its "QELDrwCont" container in SetUp.
 * TearDown drops that container before deleting the session and releasing the document. Tests
 * outside the fixture make and release their own drawings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QELCatalog.h"
#include "QELContainer.h"
#include "QELDictionary.h"
#include "QELDocument.h"
#include "QELDrawingServices.h"
#include "QELDrwAccessContainer.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwInstanciate.h"
#include "QELDrwServices.h"
#include "QELDrwPrintParameters.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwSession.h"
#include "QELFrmEditor.h"
#include "QELHLRComputer.h"
#include "QELI2DDetailStartUp.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwCreateDraftingStructure.h"
#include "QELIDrwFactory.h"
#include "QELIFormatable.h"
#include "QELIFactoryOfContainers.h"
#include "QELISketchStartUp.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "TIE_QELIContainer.h"
#include "TIE_QELIFactoryOfContainers.h"

namespace {

// Names of the members found directly in the container as QELIContainer, in the order the list
// gives them.
std::vector<std::string> ContainerNames(const QELIContainer_var& container) {
  std::vector<std::string> names;
  QELListValQELBaseUnknown_var members;
  container->ListMembersHere("QELIContainer", members);
  // The list is indexed from 1, so the loop runs up to Size inclusive.
  for (int i = 1; i <= members.Size(); ++i) names.push_back(QELIContainer_var(members[i])->GetName().ConvertToChar());
  return names;
}

// Names of the catalogs loaded into the container's catalog manager, in listed order.
std::vector<std::string> Catalogs(const QELIContainer_var& container) {
  QELListValQELUnicodeString names;
  QELICatalogManager_var(container)->ListLoadedCatalogs(names);
  std::vector<std::string> out;
  for (int i = 1; i <= names.Size(); ++i) out.push_back(names[i].ConvertToChar());
  return out;
}

// Looks the container up by name in the document's compound container and returns an empty var
// when none is found. The var holds its own reference, so the pointer returned by FindContainer is
// released once it is wrapped.
QELIContainer_var Find(QELDocument* document, const char* name) {
  QELICompoundContainer_var compound(document->GetCompoundContainer());
  QELBaseUnknown* found = compound->FindContainer(QELUnicodeString(name));
  QELIContainer_var container(found);
  if (found) found->Release();
  return container;
}

// Calls one QELIDrwAccessContainer getter, chosen by member pointer, and returns an empty var if
// the interface is missing or the call fails.
QELIContainer_var Access(const QELIContainer_var& drawingContainer,
                         HRESULT (QELIDrwAccessContainer::*get)(const IID&, void**)) {
  QELIDrwAccessContainer_var access(drawingContainer);
  void* out = nullptr;
  // The member-pointer call needs a raw pointer, hence the cast from the var.
  if (!access || FAILED((static_cast<QELIDrwAccessContainer*>(access)->*get)(IID_QELIContainer, &out))) return QELIContainer_var();
  // QELAdopt takes over the reference the getter handed out, so it is not counted twice.
  return QELIContainer_var(static_cast<QELIContainer*>(out), QELAdopt);
}

// A drawing root made by the container's drawing factory, without sheets.
QELIDrawing_var FactoryDrawing(const QELIContainer_var& container) {
  // Returns an empty var when there is no factory, the call fails, or nothing is made.
  QELIDrwFactory_var factory(container);
  void* made = nullptr;
  if (!factory || FAILED(factory->CreateDrawing(IID_QELIDrawing, &made)) || !made) return {};
  return QELIDrawing_var(static_cast<QELIDrawing*>(made), QELAdopt);
}

// A document of its own per test, and no session left behind.
class DrwDocumentTest : public ::testing::Test {
 protected:
  // ASSERT_TRUE ends the test here if the document has no "QELDrwCont".
  void SetUp() override {
    document = QELDocument::Create("QELDrawing");
    drawingContainer = Find(document, "QELDrwCont");
    ASSERT_TRUE(drawingContainer);
  }
  void TearDown() override {
    // The container reference is dropped first, while the document that holds it is still alive.
    drawingContainer = nullptr;
    // Any session a test opened through GetSession is deleted so none carries over into the next
    // test.
    if (QELDrwSession::PtrSession) QELDrwSession::PtrSession->DeleteSession(nullptr);
    document->Release();
  }
  QELDocument* document = nullptr;
  QELIContainer_var drawingContainer;
};

// The same five catalogs, in this order, are expected in both the drawing container and its
// default container.
const std::vector<std::string> FiveCatalogs{"DraftCatalog.feat", "Literals.feat", "MechMod.feat",
                                            "WF2D.feat", "WF3D.feat"};

}  // namespace

// The compound holds "RootCont" then "QELDrwCont", and the drawing container holds five
// sub-containers in a fixed order.
TEST_F(DrwDocumentTest, NewDrawingHasItsContainersInOrderAndTheCatalogsTwice) {
  EXPECT_EQ(ContainerNames(QELIContainer_var(document->GetCompoundContainer())),
            (std::vector<std::string>{"RootCont", "QELDrwCont"}));
  EXPECT_EQ(ContainerNames(drawingContainer),
            (std::vector<std::string>{"ElderAnndCont", "QELGEO3D", "QELDrwDefaultCont", "VexoGeom", "QELMFBRP"}));
  EXPECT_EQ(Catalogs(drawingContainer), FiveCatalogs);
  EXPECT_EQ(Catalogs(Find(document, "QELDrwDefaultCont")), FiveCatalogs);
  // "QELMFBRP" is expected to be already initialised, with an init flag of 1.
  EXPECT_EQ(QELContainer::FromObject(Find(document, "QELMFBRP"))->GetInitFlag(), 1);
  // The Elder annotation container holds the drawing's mapping table.
  QELListValQELBaseUnknown_var tables;
  Find(document, "ElderAnndCont")->ListMembersHere("QELISpecObject", tables);
  // Exactly one spec object, the mapping table, is expected.
  ASSERT_EQ(tables.Size(), 1);
  EXPECT_STREQ(QELISpecObject_var(tables[1])->GetType().ConvertToChar(), "DrwMappingTable");
}

TEST_F(DrwDocumentTest, AccessFindsTheContainersAndMakesTheImportContainerOnDemand) {
  using A = QELIDrwAccessContainer;
  // The drawing container's own getter answers the container itself, compared by implementation.
  EXPECT_TRUE(Access(drawingContainer, &A::GetDrwContainer)->IsEqual(drawingContainer->GetImpl()));
  EXPECT_STREQ(Access(drawingContainer, &A::GetGeometryContainer)->GetName().ConvertToChar(), "VexoGeom");
  EXPECT_STREQ(Access(drawingContainer, &A::Get3DGeometryContainer)->GetName().ConvertToChar(), "QELGEO3D");
  EXPECT_STREQ(Access(drawingContainer, &A::GetElderAnnotationContainer)->GetName().ConvertToChar(),
               "ElderAnndCont");
  QELIContainer_var defaults = Access(drawingContainer, &A::GetDefaultContainer);
  EXPECT_STREQ(defaults->GetName().ConvertToChar(), "QELDrwDefaultCont");
  // A fresh drawing has no auxiliary container.
  EXPECT_FALSE(Access(drawingContainer, &A::GetAuxiliaryContainer));
  // The default container reaches the same containers.
  EXPECT_TRUE(Access(defaults, &A::GetDrwContainer)->IsEqual(drawingContainer->GetImpl()));

  QELIDrwAccessContainer_var access(drawingContainer);
  // Preset to a non-null value so the test can see that the call writes null.
  QELBaseUnknown* out = reinterpret_cast<QELBaseUnknown*>(1);
  // No Elder entity can be read yet: nothing is created.
  EXPECT_EQ(access->GetImportAnnotationContainer(static_cast<QELIAEntity*>(nullptr), &out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  // The failed call must not create the import container.
  EXPECT_FALSE(Find(document, "ElderImportAnndCont"));

  // Once a project element is read: one Elder annotation container per element.
  QELDrwAccessContainer lookup;
  lookup.SetImpl(drawingContainer->GetImpl());
  // The two elements differ only in their second part (3.0 against 4.0).
  const QELDrwProjectElement first{{1.0, 2.0}, {3.0}}, second{{1.0, 2.0}, {4.0}};
  QELBaseUnknown *a = nullptr, *b = nullptr, *c = nullptr;
  ASSERT_EQ(lookup.GetImportAnnotationContainer(first, &a), S_OK);
  QELIContainer_var imports = Find(document, "ElderImportAnndCont");
  ASSERT_TRUE(imports);
  // Asking again for the same element must return the same container as the first call.
  EXPECT_EQ(lookup.GetImportAnnotationContainer(first, &b), S_OK);
  EXPECT_EQ(lookup.GetImportAnnotationContainer(second, &c), S_OK);
  EXPECT_TRUE(a->IsEqual(b));
  EXPECT_FALSE(a->IsEqual(c));
  // Three requests for two distinct elements leave two annotation containers in the import
  // container.
  EXPECT_EQ(ContainerNames(imports), (std::vector<std::string>{"ElderAnndCont", "ElderAnndCont"}));
  // Each successful call handed out a reference that is released here.
  for (QELBaseUnknown* p : {a, b, c}) p->Release();
  lookup.SetImpl(nullptr);
}

TEST_F(DrwDocumentTest, StructureCreationFailsOnACompoundThatMakesNoContainers) {
  // A compound container that cannot make containers, so no catalog and no
  // "DrwMappingTable" start-up: E_FAIL and nothing handed out.
  struct Bare : QELBaseUnknown {
    HRESULT QueryInterface(const IID& iid, void** out) override { return QueryByLateType("DrwTestBareCont", iid, out); }
    using QELBaseUnknown::QueryInterface;
  };
  QELDictionary::SetSuperType("DrwTestBareCont", "QELCompoundCont");
  QELBaseUnknown_var bare(new Bare, QELAdopt);
  QELIDrwCreateDraftingStructure_var structure(bare);
  ASSERT_TRUE(structure);
  // A non-null sentinel, to check that the failing call resets it to null.
  QELIContainer* made = reinterpret_cast<QELIContainer*>(1);
  EXPECT_EQ(structure->CreateDraftingStructure(&made), E_FAIL);
  EXPECT_EQ(made, nullptr);
  // A null output pointer is rejected before any work is done.
  EXPECT_EQ(structure->CreateDraftingStructure(nullptr), E_INVALIDARG);
}

TEST_F(DrwDocumentTest, StandardComesFromTheCurrentSheetsFormat) {
  // A drawing made by the factory whose current sheet has the format named (none: a
  // sheet without format; null: no sheet at all).
  struct Case {
    // Format name to pick from the root's format list; an empty string matches none, and null
    // means no sheet is made.
    const char* format;
    const char* standard;
    QELDrwSession::Standard session;
  } cases[] = {
      {"A3 ISO", "ISO", QELDrwSession::ISO},   {"B ANSI", "ANSI", QELDrwSession::ANSI},
      {"A3 JIS", "JIS", QELDrwSession::JIS},   {"", "ANSI", QELDrwSession::ANSI},
      {nullptr, "ANSI", QELDrwSession::ANSI},
  };
  for (const Case& c : cases) {
    // Each case uses its own document, so sheets and standards from earlier cases cannot leak in.
    QELDocument* other = QELDocument::Create("QELDrawing");
    QELIContainer_var container = Find(other, "QELDrwCont");
    QELIDrawing_var root = FactoryDrawing(container);
    ASSERT_TRUE(root);
    QELISheet_var sheet;
    if (c.format) {
      void* made = nullptr;
      ASSERT_EQ(QELIDrwFactory_var(container)->CreateSheet(IID_QELISheet, &made), S_OK);
      sheet = QELISheet_var(static_cast<QELISheet*>(made), QELAdopt);
      root->AddSheet(sheet);
      root->SetCurrentSheet(sheet);
      // The format whose name matches the case is put on the sheet. An empty name matches nothing,
      // so the sheet keeps no format.
      for (const QELISpecObject_var& format : root->GetFormatList())
        if (QELIFormatable_var(format)->GetFormatName() == QELUnicodeString(c.format)) sheet->SetFormat(format);
      // For "" both sides are true (no format), and for "A3 ISO" both are false.
      EXPECT_EQ(!sheet->GetFormat(), !*c.format) << c.format;
    }
    QELDrwSession::GetSession()->SetStandard(c.session == QELDrwSession::JIS ? QELDrwSession::ISO : QELDrwSession::JIS);
    EXPECT_STREQ(DRW_GET_STANDARD(QELBaseUnknown_var(root)).ConvertToChar(), c.standard) << c.standard;
    EXPECT_EQ(QELDrwSession::GetSession()->GetStandard(), c.session) << c.standard;
    // A standard of another name is kept, and leaves the session's as it was.
    DRW_SET_STANDARD(QELBaseUnknown_var(root), "DIN");
    EXPECT_STREQ(DRW_GET_STANDARD(QELBaseUnknown_var(root)).ConvertToChar(), "DIN");
    EXPECT_EQ(QELDrwSession::GetSession()->GetStandard(), c.session) << c.standard;
    // References into the document are dropped before it is closed and released.
    sheet = nullptr;
    root = nullptr;
    container = nullptr;
    other->Close();
    other->Release();
  }
  // The sample drawing, whose standard is set when it is made, keeps it.
  QELDrwSampleDrawing sample("JIS");
  EXPECT_STREQ(DRW_GET_STANDARD(QELBaseUnknown_var(sample.Drawing())).ConvertToChar(), "JIS");
}

TEST_F(DrwDocumentTest, DrawingServicesFromTheRootAndFromAContainer) {
  // Without a drawing root the document answers no services at all.
  EXPECT_FALSE(DRW_GET_DRAWING_SERVICES(drawingContainer));
  EXPECT_STREQ(DRW_GET_STANDARD(drawingContainer).ConvertToChar(), "ANSI");
  QELISpecObject_var root(FactoryDrawing(drawingContainer));
  QELIDrawingServices_var fromRoot = DRW_GET_DRAWING_SERVICES(root);
  QELIDrawingServices_var fromContainer = DRW_GET_DRAWING_SERVICES(drawingContainer);
  ASSERT_TRUE(fromRoot);
  // Services reached from the root and from the container are the same object.
  EXPECT_TRUE(fromRoot->IsEqual(fromContainer));
  // A standard set through the container is read back through the root.
  DRW_SET_STANDARD(drawingContainer, "ISO");
  EXPECT_STREQ(DRW_GET_STANDARD(root).ConvertToChar(), "ISO");
  EXPECT_EQ(DRW_GET_CONVERTER(root), nullptr);
  EXPECT_FALSE(DRW_GET_DRAWING_SERVICES(QELBaseUnknown_var()));
  // An empty object also reads as "ANSI".
  EXPECT_STREQ(DRW_GET_STANDARD(QELBaseUnknown_var()).ConvertToChar(), "ANSI");

  // A document that is no drawing: the feature container's services keep the
  // standard in its "DrwStandard" feature.
  QELDocument* part = QELDocument::Create("QELPart");
  QELIFactoryOfContainers_var factory(document->GetCompoundContainer());
  QELIFactoryOfContainers_var partFactory(part->GetCompoundContainer());
  void* made = nullptr;
  // Gives the part document a "QELDrwCont" container of type "QELFeatCont", so drafting features
  // can be made there.
  ASSERT_EQ(partFactory->CreateContainer("QELDrwCont", "QELIContainer", "QELFeatCont", &made), S_OK);
  QELIContainer_var container(static_cast<QELIContainer*>(made), QELAdopt);
  QELICatalogManager_var(container)->LoadCatalog("DraftCatalog.feat", "QELIContainer", &made);
  // The catalog pointer written by LoadCatalog is released, since only the loading is needed.
  static_cast<QELBaseUnknown*>(made)->Release();
  QELISpecObject_var feature = QELDrwInstanciate::Instanciate(DfDrwLayer, "", "layer", container);
  ASSERT_TRUE(feature);
  QELIDrawingServices_var services = DRW_GET_DRAWING_SERVICES(feature);
  ASSERT_TRUE(services);
  EXPECT_STREQ(services->GetStandard().ConvertToChar(), "ANSI");
  services->SetStandard("JIS");
  int value = 3;
  // These services have no integer dictionary, so both reading and writing fail.
  EXPECT_EQ(services->GetIntegerValue("a", value), E_FAIL);
  EXPECT_EQ(services->SetIntegerValue("a", value), E_FAIL);
  QELListValQELBaseUnknown_var standards;
  QELListValQELBaseUnknown_var members;
  container->ListMembersHere("QELISpecObject", members);
  for (int i = 1; i <= members.Size(); ++i)
    if (QELISpecObject_var(members[i])->GetType().Compare(DfDrwStandard) == 2) standards.Append(members[i]);
  // SetStandard("JIS") must have made exactly one standard feature in the container.
  ASSERT_EQ(standards.Size(), 1);
  QELISpecAttrAccess_var access(standards[1]);
  QELISpecAttrKey* key = access->GetAttrKey("StandardName");
  EXPECT_STREQ(access->GetString(key, 0).ConvertToChar(), "JIS");
  key->Release();
  // Every reference into the part is dropped before the part document is released.
  feature = nullptr;
  container = nullptr;
  services = nullptr;
  standards.RemoveAll();
  members.RemoveAll();
  access = nullptr;
  part->Release();
}

TEST(DrwDrawingServices, IntegerDictionary) {
  QELDrwSampleDrawing drawing("ISO");
  QELIDrawingServices_var services = DRW_GET_DRAWING_SERVICES(QELBaseUnknown_var(drawing.Drawing()));
  ASSERT_TRUE(services);
  int value = 0;
  // Before any value is set, reading fails with E_FAIL.
  EXPECT_EQ(services->GetIntegerValue("a", value), E_FAIL);  // no dictionary yet
  int five = 5, six = 6, zero = 0;
  // The first set of a key returns 0, and later sets of the same key return 1.
  EXPECT_EQ(services->SetIntegerValue("a", five), 0);
  EXPECT_EQ(services->GetIntegerValue("a", value), S_OK);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(services->SetIntegerValue("a", six), 1);
  EXPECT_EQ(services->GetIntegerValue("a", value), S_OK);
  EXPECT_EQ(value, 6);
  // Setting zero makes the key read as S_FALSE with the output left untouched (42 stays 42), the
  // same as for the never-set key "b".
  EXPECT_EQ(services->SetIntegerValue("a", zero), 1);
  value = 42;
  EXPECT_EQ(services->GetIntegerValue("a", value), S_FALSE);
  EXPECT_EQ(value, 42);
  EXPECT_EQ(services->GetIntegerValue("b", value), S_FALSE);
}

TEST_F(DrwDocumentTest, InstanciateAndDefaults) {
  QELFrmEditor editor(document);
  QELFrmEditor::SetCurrentEditor(&editor);
  QELDrwSession* session = QELDrwSession::GetSession();
  ASSERT_TRUE(session->GetDrwContainer());

  // A null container: the session's drawing container.
  QELISpecObject_var layer = QELDrwInstanciate::Instanciate(DfDrwLayer, "", "L1", nullptr);
  ASSERT_TRUE(layer);
  // GetFeatContainer hands out a reference, which is adopted.
  QELIContainer_var where(layer->GetFeatContainer(), QELAdopt);
  EXPECT_TRUE(where->IsEqual(drawingContainer->GetImpl()));
  EXPECT_STREQ(layer->GetName().ConvertToChar(), "L1");
  // An unknown feature type gives a null result.
  EXPECT_FALSE(QELDrwInstanciate::Instanciate("NoSuchFeature", "", "x", nullptr));

  // With a default feature of the kind, new features start from its values.
  QELIContainer_var defaults = session->GetDrwDefaultContainer();
  // A feature made in the default container acts as the model for new features of its type.
  QELISpecObject_var model = QELDrwInstanciate::Instanciate(DfPattern, "", "model", defaults);
  ASSERT_TRUE(model);
  QELISpecAttrAccess_var access(model);
  QELISpecAttrKey* key = access->GetAttrKey("Comment");
  access->SetString(key, "from the default", 0);
  // A new feature made in the drawing container copies the model's "Comment", while keeping its
  // own name and container.
  QELISpecObject_var made = QELDrwInstanciate::Instanciate(DfPattern, "", "copy", drawingContainer);
  ASSERT_TRUE(made);
  QELIContainer_var madeIn(made->GetFeatContainer(), QELAdopt);
  EXPECT_TRUE(madeIn->IsEqual(drawingContainer->GetImpl()));
  // One attribute key works for both the model and the copy.
  EXPECT_STREQ(QELISpecAttrAccess_var(made)->GetString(key, 0).ConvertToChar(), "from the default");
  EXPECT_STREQ(made->GetName().ConvertToChar(), "copy");
  key->Release();
  // The current editor is cleared before the local editor goes out of scope.
  QELFrmEditor::SetCurrentEditor(nullptr);
}

TEST(DrwDrawingServices, HiddenLineComputerIsMadeOnceOrSharedWhenGiven) {
  QELDrwSampleDrawing drawing("ISO");
  QELIDrawingServices_var services = DRW_GET_DRAWING_SERVICES(QELBaseUnknown_var(drawing.Drawing()));
  ASSERT_TRUE(services);
  // The computer is made on first request, reused on the next, and starts with no bodies.
  QELHLRComputer* made = services->GetHLRComputer();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(services->GetHLRComputer(), made);
  EXPECT_EQ(made->GetCountBodies(), 0);

  // One given is held (the caller keeps its own reference) until it is replaced.
  auto* given = new QELHLRComputer();
  services->SetHLRComputer(given);
  EXPECT_EQ(services->GetHLRComputer(), given);
  // After the caller drops its reference, the services still hold one.
  EXPECT_EQ(given->Release(), 1u);  // the services' reference remains
  auto* next = new QELHLRComputer();
  given->AddRef();  // to see the services let go of theirs
  services->SetHLRComputer(next);
  EXPECT_EQ(given->Release(), 0u);
  // Drops the caller's reference to next; the services keep theirs.
  next->Release();
  EXPECT_EQ(services->GetHLRComputer(), next);
  // The container's services keep none.
  QELIDrawingServices_var forContainer(drawing.Container());
  ASSERT_TRUE(forContainer);
  EXPECT_EQ(forContainer->GetHLRComputer(), nullptr);
}

TEST(DrwDrawingServices, PrintParametersComeFromTheCurrentFormatAndKeepACopyOfThoseGiven) {
  struct Case {
    const char* standard;
    const char* form;
    // Expected unit: 0 for the ISO case, 1 for the ANSI case.
    int unit;
  } cases[] = {{"ISO", "A3 ISO", 0}, {"ANSI", "B ANSI", 1}};
  for (const Case& c : cases) {
    QELDrwSampleDrawing drawing(c.standard);
    // Print parameters are taken from the current sheet, so one is set here.
    drawing.Drawing()->SetCurrentSheet(drawing.Sheet());
    QELIDrawingServices_var services = DRW_GET_DRAWING_SERVICES(QELBaseUnknown_var(drawing.Drawing()));
    ASSERT_TRUE(services);
    QELDrwPrintParameters* parameters = services->GetPrintParameters();
    ASSERT_NE(parameters, nullptr);
    // The parameters are built once and the same object is returned afterwards.
    EXPECT_EQ(services->GetPrintParameters(), parameters);
    QELIFormatable_var format = drawing.Sheet()->GetFormat();
    EXPECT_STREQ(parameters->GetForm().GetName().ConvertToChar(), c.form);
    EXPECT_DOUBLE_EQ(parameters->GetForm().GetWidth(), format->GetWidth());
    EXPECT_DOUBLE_EQ(parameters->GetForm().GetHeight(), format->GetHeight());
    // The format's orientation is mapped to 1 when set and to 0 when not.
    EXPECT_EQ(parameters->GetOrientation(), format->GetOrientation() ? 1 : 0);
    EXPECT_EQ(parameters->GetUnit(), c.unit);

    QELDrwPrintParameters given;
    given.SetCurrentForm(QELPrintForm("A0 ISO", 841., 1189.), 0, 0);
    services->SetPrintParameters(&given);
    given.SetCurrentForm(QELPrintForm("A4 ISO", 210., 297.), 1, 0);
    ASSERT_NE(services->GetPrintParameters(), &given);
    EXPECT_STREQ(services->GetPrintParameters()->GetForm().GetName().ConvertToChar(), "A0 ISO");
    EXPECT_DOUBLE_EQ(services->GetPrintParameters()->GetForm().GetHeight(), 1189.);
    // Passing the services their own object leaves it as it was.
    services->SetPrintParameters(services->GetPrintParameters());  // its own: kept
    EXPECT_STREQ(services->GetPrintParameters()->GetForm().GetName().ConvertToChar(), "A0 ISO");
  }
  // Without a current sheet there is nothing to print on.
  QELDocument* document = QELDocument::Create("QELDrawing");
  QELIDrawing_var bare = FactoryDrawing(Find(document, "QELDrwCont"));
  // A drawing with no sheet gives null print parameters.
  EXPECT_EQ(DRW_GET_DRAWING_SERVICES(QELBaseUnknown_var(bare))->GetPrintParameters(), nullptr);
  bare = nullptr;
  document->Close();
  document->Release();
  // No fixture runs here, so the session is deleted by hand.
  if (QELDrwSession::PtrSession) QELDrwSession::PtrSession->DeleteSession(nullptr);
}

TEST_F(DrwDocumentTest, SketcherStartUps) {
  QELISketchStartUp_var startUps(drawingContainer);
  ASSERT_TRUE(startUps);
  // Index 0 gives "View", 1 gives "BackgroundView", and 2 gives nothing.
  EXPECT_STREQ(startUps->GetStartUp(0)->GetType().ConvertToChar(), "View");
  EXPECT_STREQ(startUps->GetStartUp(1)->GetType().ConvertToChar(), "BackgroundView");
  EXPECT_FALSE(startUps->GetStartUp(2));
  void* out = nullptr;
  ASSERT_EQ(drawingContainer->QueryInterface(IID_QELI2DDetailStartUp, &out), S_OK);
  auto* details = static_cast<QELI2DDetailStartUp*>(out);
  void* detail = nullptr;
  EXPECT_EQ(details->GetDetailStartUp(IID_QELISpecObject, &detail, nullptr), S_OK);
  ASSERT_NE(detail, nullptr);
  EXPECT_STREQ(static_cast<QELISpecObject*>(detail)->GetType().ConvertToChar(), "DrwDetail");
  static_cast<QELISpecObject*>(detail)->Release();
  details->Release();
}

// Every interface of the platform and of the drafting libraries has an identifier of
// its own: two under one identifier would answer for each other.
TEST(DrwInterfaceIdentifiers, NoTwoInterfacesShareOne) {
  // An empty list means no identifier is claimed by more than one interface.
  EXPECT_EQ(QELDictionary::GetIdentifierClashes(), std::vector<std::string>{});
}
