#include <gtest/gtest.h>

#include <string>

#include "QELContainer.h"
#include "QELDocument.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwInstanciate.h"
#include "QELDrwServices.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwSession.h"
#include "QELCurve.h"
#include "QELFrmEditor.h"
#include "QELGeoFactory.h"
#include "QELHLRComputer.h"
#include "QELICompoundContainer.h"
#include "QELMathPoint.h"

namespace {

// Elder geometry, as the temporary containers tell it apart.
class DrwTestElderElement : public QELBaseUnknown {
 public:
  int IsAKindOf(const char* name) const override {
    return std::string_view(name) == "QELElement" || QELBaseUnknown::IsAKindOf(name);
  }
};

class DrwSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QELDrwSession::PtrSession) QELDrwSession::PtrSession->DeleteSession(nullptr);
  }
  void TearDown() override {
    QELFrmEditor::SetCurrentEditor(nullptr);
    if (QELDrwSession::PtrSession) QELDrwSession::PtrSession->DeleteSession(nullptr);
  }
};

}  // namespace

TEST_F(DrwSessionTest, WithoutACurrentDrawingTheSessionIsUnboundAndAnsi) {
  QELDrwSession* session = QELDrwSession::GetSession();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(QELDrwSession::GetSession(), session);
  EXPECT_EQ(session->GetStandard(), QELDrwSession::ANSI);
  EXPECT_FALSE(session->GetDrwContainer());
  EXPECT_FALSE(session->GetStartUpContainer());
  EXPECT_FALSE(session->GetDrw());
  EXPECT_FALSE(DRW_GET_CONTAINER(QELBaseUnknown_var()));
  EXPECT_FALSE(QELDrwInstanciate::Instanciate(DfDrwLayer, "", "x", nullptr));  // nowhere to put it
  // Without a drawing, temporary geometry goes to a root of the session's own, made once.
  QELGeoFactory* root = session->GetGeoFactory();
  ASSERT_NE(root, nullptr);
  EXPECT_DOUBLE_EQ(root->GetResolution(), 0.001);
  EXPECT_EQ(session->GetGeoFactory(), root);
  session->InClose(1);
  EXPECT_EQ(session->InClose(), 1);

  // A part document in the current editor does not bind the session either.
  QELDocument* part = QELDocument::Create("QELPart");
  {
    QELFrmEditor editor(part);
    QELFrmEditor::SetCurrentEditor(&editor);
    session->DeleteSession(nullptr);
    EXPECT_FALSE(QELDrwSession::GetSession()->GetDrwContainer());
  }
  part->Release();
}

TEST_F(DrwSessionTest, BindsTheCurrentDrawingOnceAndReadsItsStandard) {
  QELDrwSampleDrawing first("JIS");
  QELDrwSampleDrawing second("ISO");
  // The sample's sheet is not made current: the standard is read from the current one.
  first.Drawing()->SetCurrentSheet(first.Sheet());
  second.Drawing()->SetCurrentSheet(second.Sheet());
  {
    // The session binds the drawing current at its first use, with its drawing root.
    QELFrmEditor editor(first.Document());
    QELFrmEditor::SetCurrentEditor(&editor);
    QELDrwSession::PtrSession->DeleteSession(nullptr);
    QELDrwSession* session = QELDrwSession::GetSession();
    EXPECT_EQ(session->GetStandard(), QELDrwSession::JIS);
    EXPECT_TRUE(session->GetDrwContainer()->IsEqual(first.Container()->GetImpl()));
    EXPECT_TRUE(DRW_GET_CONTAINER(QELBaseUnknown_var())->IsEqual(first.Container()->GetImpl()));
    EXPECT_TRUE(session->GetDrw()->IsEqual(first.Drawing()->GetImpl()));
    EXPECT_STREQ(session->GetStartUpContainer()->GetName().ConvertToChar(), "DraftCatalog.feat");
    EXPECT_STREQ(session->GetDrwDefaultContainer()->GetName().ConvertToChar(), "QELDrwDefaultCont");
    EXPECT_STREQ(session->GetElderElementsContainer()->GetName().ConvertToChar(), "ElderAnndCont");

    // Each drawing keeps its own standard; the session's follows the last resolved.
    EXPECT_STREQ(DRW_GET_STANDARD(QELBaseUnknown_var(second.Drawing())).ConvertToChar(), "ISO");
    EXPECT_STREQ(DRW_GET_STANDARD(QELBaseUnknown_var(first.Drawing())).ConvertToChar(), "JIS");
    EXPECT_EQ(session->GetStandard(), QELDrwSession::JIS);

    // Another current editor does not rebind it; Init does.
    QELFrmEditor other(second.Document());
    QELFrmEditor::SetCurrentEditor(&other);
    EXPECT_TRUE(QELDrwSession::GetSession()->GetDrwContainer()->IsEqual(first.Container()->GetImpl()));
    session->Init(second.Document());
    EXPECT_EQ(session->GetStandard(), QELDrwSession::ISO);
    EXPECT_TRUE(session->GetDrwContainer()->IsEqual(second.Container()->GetImpl()));
    EXPECT_STREQ(DRW_GET_STANDARD(QELBaseUnknown_var(first.Drawing())).ConvertToChar(), "JIS");
    session->DeleteSession(nullptr);
    EXPECT_EQ(QELDrwSession::PtrSession, nullptr);
    EXPECT_TRUE(QELDrwSession::GetSession()->GetDrwContainer()->IsEqual(second.Container()->GetImpl()));
    QELFrmEditor::SetCurrentEditor(nullptr);
  }
}

TEST_F(DrwSessionTest, GeometryGoesToTheDrawingsGeometryContainerOrTheTemporaryRoot) {
  QELDrwSampleDrawing drawing("ISO");
  QELDrwSession* session = QELDrwSession::GetSession();
  // The factory of the drawing's "VexoGeom" container, the one the container answers.
  QELGeoFactory* factory = session->GetGeoFactory();
  ASSERT_NE(factory, nullptr);
  QELIContainer_var geometry = QELIContainer_var(QELBaseUnknown_var(
      QELICompoundContainer_var(drawing.Document()->GetCompoundContainer())->FindContainer("VexoGeom"), QELAdopt));
  ASSERT_TRUE(geometry);
  void* answered = nullptr;
  ASSERT_EQ(geometry->QueryInterface(IID_QELGeoFactory, &answered), S_OK);
  EXPECT_EQ(answered, factory);
  static_cast<QELGeoFactory*>(answered)->Release();
  QELLine* line = factory->CreateLine(QELMathPoint(0, 0, 0), QELMathPoint(10, 0, 0));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(factory->GetNbObjects(), 1);
  EXPECT_DOUBLE_EQ(factory->GetResolution(), 0.001);

  // Temporary geometry, for no geometry and for geometry of the platform: a root of
  // the session's own, made once, apart from the drawing's.
  QELBaseUnknown_var none = session->GetTmpContainer(QELBaseUnknown_var(), 1);
  ASSERT_TRUE(none);
  EXPECT_NE(static_cast<QELBaseUnknown*>(none), static_cast<QELBaseUnknown*>(factory));
  QELBaseUnknown_var forLine = session->GetTmpContainer(QELBaseUnknown_var(line), 0);
  EXPECT_EQ(static_cast<QELBaseUnknown*>(forLine), static_cast<QELBaseUnknown*>(none));
  EXPECT_EQ(QELGeoFactory::ClassName(), std::string("QELGeoFactory"));
  forLine = nullptr;
  none = nullptr;
}

TEST_F(DrwSessionTest, TheSessionOwnsTheHiddenLineComputerItIsGiven) {
  QELDrwSampleDrawing drawing("ISO");
  QELDrwSession* session = QELDrwSession::GetSession();
  auto* first = new QELHLRComputer();
  auto* second = new QELHLRComputer();
  first->AddRef();  // the test's own, to see the session let go of its one
  second->AddRef();
  session->SetHLRMotor(first);
  EXPECT_EQ(session->GetHLRMotor(), first);
  session->SetHLRMotor(second);  // the first is released
  EXPECT_EQ(session->GetHLRMotor(), second);
  EXPECT_EQ(first->Release(), 0u);
  session->DeleteSession(nullptr);  // and so is the second
  EXPECT_EQ(second->Release(), 0u);
  // Init lets go of the one it had, too.
  session = QELDrwSession::GetSession();
  auto* third = new QELHLRComputer();
  third->AddRef();
  session->SetHLRMotor(third);
  session->Init(drawing.Document());
  EXPECT_EQ(session->GetHLRMotor(), nullptr);
  EXPECT_EQ(third->Release(), 0u);
}

TEST_F(DrwSessionTest, TemporaryElderContainerIsEmptiedOnPurge) {
  QELDocument* drawing = QELDocument::Create("QELDrawing");
  QELFrmEditor editor(drawing);
  QELFrmEditor::SetCurrentEditor(&editor);
  QELDrwSession* session = QELDrwSession::GetSession();
  QELBaseUnknown_var element(new DrwTestElderElement, QELAdopt);
  QELBaseUnknown_var tmp = session->GetTmpContainer(element, 0);
  QELIContainer_var container(tmp);
  ASSERT_TRUE(container);
  EXPECT_STREQ(container->GetName().ConvertToChar(), "QELGEO3D");
  EXPECT_TRUE(QELDrwInstanciate::Instanciate(DfDrwLayer, "", "a", container));
  EXPECT_TRUE(QELDrwInstanciate::Instanciate(DfDrwLayer, "", "b", container));
  EXPECT_EQ(container->GetMemberCount(), 2);
  session->GetTmpContainer(element, 0);
  EXPECT_EQ(container->GetMemberCount(), 2);
  session->GetTmpContainer(element, 1);
  EXPECT_EQ(container->GetMemberCount(), 0);
  // Anything that is no geometry has no temporary container.
  QELBaseUnknown_var plain(new QELBaseUnknown, QELAdopt);
  EXPECT_FALSE(session->GetTmpContainer(plain, 1));
  session->InClose(1);  // the Elder container's standard is reset; nothing to observe
  EXPECT_EQ(session->InClose(), 1);
  session->DeleteSession(nullptr);
  QELFrmEditor::SetCurrentEditor(nullptr);
  container = nullptr;
  tmp = nullptr;
}
