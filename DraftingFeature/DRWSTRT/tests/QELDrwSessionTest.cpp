#include <gtest/gtest.h>

#include "QELContainer.h"
#include "QELDocument.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwInstanciate.h"
#include "QELDrwServices.h"
#include "QELDrwSession.h"
#include "QELDrwTestDrawing.h"
#include "QELFrmEditor.h"
#include "QELICompoundContainer.h"

namespace {

QELIContainer_var DrawingContainer(QELDocument* document) {
  QELICompoundContainer_var compound(document->GetCompoundContainer());
  QELBaseUnknown* found = compound->FindContainer(QELUnicodeString("QELDrwCont"));
  QELIContainer_var container(found);
  if (found) found->Release();
  return container;
}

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
  EXPECT_EQ(session->GetGeoFactory(), nullptr);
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
  QELDocument* first = QELDocument::Create("QELDrawing");
  QELDocument* second = QELDocument::Create("QELDrawing");
  QELISpecObject_var firstRoot = MakeTestDrawingRoot(DrawingContainer(first), {true, true, "JIS"});
  QELISpecObject_var secondRoot = MakeTestDrawingRoot(DrawingContainer(second), {true, true, "ISO"});
  {
    QELFrmEditor editor(first);
    QELFrmEditor::SetCurrentEditor(&editor);
    QELDrwSession* session = QELDrwSession::GetSession();
    EXPECT_EQ(session->GetStandard(), QELDrwSession::JIS);
    EXPECT_TRUE(session->GetDrwContainer()->IsEqual(DrawingContainer(first)->GetImpl()));
    EXPECT_TRUE(DRW_GET_CONTAINER(QELBaseUnknown_var())->IsEqual(DrawingContainer(first)->GetImpl()));
    EXPECT_TRUE(session->GetDrw()->IsEqual(firstRoot->GetImpl()));
    EXPECT_STREQ(session->GetStartUpContainer()->GetName().ConvertToChar(), "DraftCatalog.feat");
    EXPECT_STREQ(session->GetDrwDefaultContainer()->GetName().ConvertToChar(), "QELDrwDefaultCont");
    EXPECT_STREQ(session->GetElderElementsContainer()->GetName().ConvertToChar(), "ElderAnndCont");

    // Each drawing keeps its own standard; the session's follows the last resolved.
    EXPECT_STREQ(DRW_GET_STANDARD(secondRoot).ConvertToChar(), "ISO");
    EXPECT_STREQ(DRW_GET_STANDARD(firstRoot).ConvertToChar(), "JIS");
    EXPECT_EQ(session->GetStandard(), QELDrwSession::JIS);

    // Another current editor does not rebind it; Init does.
    QELFrmEditor other(second);
    QELFrmEditor::SetCurrentEditor(&other);
    EXPECT_TRUE(QELDrwSession::GetSession()->GetDrwContainer()->IsEqual(DrawingContainer(first)->GetImpl()));
    session->Init(second);
    EXPECT_EQ(session->GetStandard(), QELDrwSession::ISO);
    EXPECT_TRUE(session->GetDrwContainer()->IsEqual(DrawingContainer(second)->GetImpl()));
    EXPECT_STREQ(DRW_GET_STANDARD(firstRoot).ConvertToChar(), "JIS");
    session->DeleteSession(nullptr);
    EXPECT_EQ(QELDrwSession::PtrSession, nullptr);
    EXPECT_TRUE(QELDrwSession::GetSession()->GetDrwContainer()->IsEqual(DrawingContainer(second)->GetImpl()));
    QELDrwSession::GetSession()->DeleteSession(nullptr);
  }
  firstRoot = nullptr;
  secondRoot = nullptr;
  first->Release();
  second->Release();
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
  // Other geometry and none: the temporary geometry root, which the geometry library makes.
  EXPECT_FALSE(session->GetTmpContainer(QELBaseUnknown_var(), 1));
  QELBaseUnknown_var plain(new QELBaseUnknown, QELAdopt);
  EXPECT_FALSE(session->GetTmpContainer(plain, 1));
  session->InClose(1);  // the Elder container's standard is reset; nothing to observe
  EXPECT_EQ(session->InClose(), 1);
  session->DeleteSession(nullptr);
  QELFrmEditor::SetCurrentEditor(nullptr);
  container = nullptr;
  tmp = nullptr;
}
