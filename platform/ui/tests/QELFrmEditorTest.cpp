#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QELCSO.h"
#include "QELCommandHarness.h"
#include "QELDialogState.h"
#include "QELDiaNoEngine.h"
#include "QELDocument.h"
#include "QELFrmEditor.h"
#include "QELIndicationAgent.h"
#include "QELStateCommand.h"

TEST(QELFrmEditor, OwnsItsUndoEngineAndSelection) {
  QELDocument* document = QELDocument::Create("UIEditorDocument");
  auto editor = std::make_unique<QELFrmEditor>(document);
  ASSERT_NE(editor->GetNoEngine(), nullptr);
  ASSERT_NE(editor->GetCSO(), nullptr);
  EXPECT_EQ(editor->GetNoEngine(), editor->GetNoEngine());
  EXPECT_TRUE(editor->GetCSO()->IsEmpty());
  // The selection may hold the document's own objects: it lets go of them before the
  // editor lets go of the document.
  editor->GetCSO()->AddElement(document->GetRoot());
  QELFrmEditor::SetCurrentEditor(editor.get());
  editor.reset();
  EXPECT_EQ(QELFrmEditor::GetCurrentEditor(), nullptr);
  document->Release();
}

TEST(QELDiaNoEngine, ManualBlocksAreJournaledAndUndoAsOneStep) {
  QELDiaNoEngine engine;
  engine.AddStep("Before");
  engine.ManualCommand(-10);
  engine.AddStep("Inside");
  engine.ManualCommand(-10);  // nested
  engine.AddStep("Deeper");
  engine.ManualCommand(10);
  EXPECT_EQ(engine.GetOpenBlockCount(), 1);
  engine.ManualCommand(10);
  engine.ManualCommand(10);  // nothing open: journaled, changes nothing
  engine.ManualCommand(3);   // not a block code
  EXPECT_EQ(engine.GetManualCommands(), (std::vector<int>{-10, -10, 10, 10, 10, 3}));
  EXPECT_EQ(engine.GetOpenBlockCount(), 0);
  EXPECT_EQ(engine.GetUndoSteps(), (std::vector<std::string>{"Before", "Manual block"}));
}

TEST(QELDiaNoEngine, EmptyForgetsTheHistoryButNotAnOpenBlock) {
  QELDiaNoEngine engine;
  engine.AddStep("A");
  engine.ManualCommand(-10);
  engine.Empty();
  EXPECT_TRUE(engine.GetUndoSteps().empty());
  EXPECT_EQ(engine.GetEmptyCount(), 1);
  engine.ManualCommand(10);  // the block still closes into a step
  EXPECT_EQ(engine.GetUndoSteps().size(), 1u);
  engine.Empty();
  EXPECT_EQ(engine.GetEmptyCount(), 2);
}

TEST(QELCSO, KeepsPickingOrderOnceEachAndHoldsTheObjects) {
  auto* a = new QELBaseUnknown();
  auto* b = new QELBaseUnknown();
  {
    QELCSO cso;
    cso.AddElement(a);
    cso.AddElement(nullptr);
    cso.AddElement(b);
    cso.AddElement(a);
    EXPECT_EQ(cso.GetSize(), 2);
    EXPECT_EQ(cso.IsEmpty(), 0);
    EXPECT_EQ(cso.GetElement(1), a);
    EXPECT_EQ(cso.GetElement(2), b);
    for (int outside : {0, -1, 3}) EXPECT_EQ(cso.GetElement(outside), nullptr) << outside;
    EXPECT_EQ(a->GetRefCount(), 2u);  // the selection keeps it alive
    EXPECT_EQ(cso.RemoveElement(a), S_OK);
    EXPECT_EQ(cso.RemoveElement(a), E_FAIL);
    EXPECT_EQ(cso.GetElement(1), b);
    cso.AddElement(a);
    cso.Empty();
    EXPECT_EQ(cso.IsEmpty(), 1);
    EXPECT_EQ(cso.GetElement(1), nullptr);
    cso.AddElement(b);
  }
  EXPECT_EQ(a->GetRefCount(), 1u);
  EXPECT_EQ(b->GetRefCount(), 1u);  // a dying selection lets go
  a->Release();
  b->Release();
}

namespace {
// Ends at the first click, leaving one step with the current editor.
class OneClickCommand : public QELStateCommand {
 public:
  OneClickCommand() : QELStateCommand("OneClick") {}
  void BuildGraph() override {
    QELDialogState* first = GetInitialState("First");
    first->AddDialogAgent(&click);
    AddTransition(first, nullptr, IsOutputSetCondition(&click));
  }
  QELIndicationAgent click{"Click"};
};
}  // namespace

TEST(QELFrmEditor, ADyingEditorForgetsTheStepsCommandsLeftWithIt) {
  QELDocument* document = QELDocument::Create("UIEditorDocument");
  auto editor = std::make_unique<QELFrmEditor>(document);
  QELFrmEditor::SetCurrentEditor(editor.get());
  const QELDiaNoEngine* engine = editor->GetNoEngine();
  {
    QELCommandHarness harness;
    auto* command = new OneClickCommand;
    harness.Start(command);
    ASSERT_EQ(harness.Indicate(&command->click, 1., 1.), 1);
  }
  ASSERT_EQ(QELStateCommand::UndoEditorStep(engine), 1);
  ASSERT_EQ(QELStateCommand::RedoEditorStep(engine), 1);
  editor.reset();
  // Another engine may be made at the same address: it starts with no step.
  EXPECT_EQ(QELStateCommand::UndoEditorStep(engine), 0);
  document->Release();
}
