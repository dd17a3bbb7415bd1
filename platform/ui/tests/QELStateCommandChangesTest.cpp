// The model changes of a state command's transitions go with its undo steps: undo takes
// them back after the undo member, redo makes them again, and the editor step of an
// ended command takes back all of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QELApplication.h"
#include "QELCatalog.h"
#include "QELCatalogRegistry.h"
#include "QELCommandHarness.h"
#include "QELContainer.h"
#include "QELDiaNoEngine.h"
#include "QELDialogState.h"
#include "QELDocument.h"
#include "QELFrmEditor.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELIndicationAgent.h"
#include "QELSpecObject.h"
#include "QELStateCommand.h"

namespace {

// A static object whose constructor runs at load time. It registers the UIChanges.feat catalog,
// with one start-up UIChangesItem carrying an integer Count, before any test loads that catalog.
struct CatalogRegistration {
  CatalogRegistration() {
    QELCatalogRegistry::Register("UIChanges.feat", [](QELCatalogDefinition& catalog) {
      catalog.AddStartUp("UIChangesItem", "").AddAttribute("Count", QELAttrKind::Integer);
    });
  }
} catalogRegistration;

// Two points: the first makes an item counting its x, the second sets the count to the
// second x and ends the command.
class PlaceItemCommand : public QELStateCommand {
 public:
  // The container is not owned. The fixture's document holds it.
  explicit PlaceItemCommand(QELBaseUnknown* container)
      : QELStateCommand("PlaceItem"), _container(container) {}

  void BuildGraph() override {
    QELDialogState* place = GetInitialState("Place");
    QELDialogState* second = AddDialogState("Second");
    place->AddDialogAgent(&_first);
    second->AddDialogAgent(&_second);
    // The first transition has do, undo and redo members. The second, which ends the command, has
    // only a do member.
    AddTransition(place, second, IsOutputSetCondition(&_first),
                  Action(&PlaceItemCommand::MakeItem, &PlaceItemCommand::UnmakeItem,
                         &PlaceItemCommand::RemakeItem));
    AddTransition(second, nullptr, IsOutputSetCondition(&_second),
                  Action(&PlaceItemCommand::Recount));
  }

  QELIndicationAgent* First() { return &_first; }
  QELIndicationAgent* Second() { return &_second; }
  // Set by MakeItem, and read by the test to follow the same item through undo and redo.
  QELISpecObject_var item;
  std::vector<std::string> seenByMembers;  // whether the item stood when each member ran

 private:
  // Finds the start-up in the container and adopts the reference the search returns. Then it
  // instantiates one item and sets its count from the first point's x, so a point at x 3.0 gives
  // count 3. It answers false when the start-up is not found, which keeps the source state.
  bool MakeItem(void*) {
    QELBaseUnknown* out = nullptr;
    if (FAILED(QELFindStartUp("QELISpecObject", "UIChangesItem", "UIChangesItem", _container,
                              reinterpret_cast<void**>(&out))))
      return false;
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(out), QELAdopt);
    item = QELISpecObject_var(startUp->Instanciate("Item", _container, 0), QELAdopt);
    SetCount(static_cast<int>(_first.GetValue().GetX()));
    return true;
  }
  // Only logs whether the item still stands, then re-arms the first agent so Place can take a new
  // point. The test expects yes: the member runs before the model changes are taken back.
  bool UnmakeItem(void*) {
    seenByMembers.push_back(std::string("undo, item standing ") + (Stands() ? "yes" : "no"));
    _first.InitializeAcquisition();
    return true;
  }
  // Logs only. The test expects yes, because the item is already made again when this member runs.
  void RemakeItem(void*) {
    seenByMembers.push_back(std::string("redo, item standing ") + (Stands() ? "yes" : "no"));
  }
  bool Recount(void*) {
    SetCount(static_cast<int>(_second.GetValue().GetX()));
    return true;
  }
  // The item stands when one was made and it is not marked removed.
  bool Stands() const { return item && !QELSpecObject::FromObject(item)->IsRemoved(); }
  // Writes Count through the item's attribute access, adopting the key it returns.
  void SetCount(int count) {
    QELISpecAttrAccess_var access(item);
    QELISpecAttrKey_var key(access->GetAttrKey("Count"), QELAdopt);
    access->SetInteger(key, count, 0);
  }

  QELBaseUnknown* _container;
  QELIndicationAgent _first{"first"};
  QELIndicationAgent _second{"second"};
};

class StateCommandChangesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QELApplication::MainApplication()->FlushDelayedDestructions();
    document = QELDocument::Create("UIChangesDocument");
    QELICompoundContainer_var compound(document->GetCompoundContainer());
    QELBaseUnknown* root = compound->FindContainer("RootCont");
    container = QELContainer::FromObject(root);
    root->Release();  // the document holds it
    // Loads the registered catalog into the root container, so MakeItem can find UIChangesItem
    // there.
    QELICatalogManager_var(root)->LoadCatalog("UIChanges.feat", nullptr, nullptr);
    editor = std::make_unique<QELFrmEditor>(document);
    QELFrmEditor::SetCurrentEditor(editor.get());
    harness = std::make_unique<QELCommandHarness>();
    // The harness takes the command, and the fixture never deletes it.
    command = new PlaceItemCommand(root);
    harness->Start(command);
  }
  void TearDown() override {
    // Drops the test's reference to the item before the harness, the editor and the document go.
    item = QELISpecObject_var();
    harness.reset();
    // Drops the editor steps kept for this engine before the editor that owns it is destroyed.
    QELStateCommand::ForgetEditorSteps(editor->GetNoEngine());
    QELFrmEditor::SetCurrentEditor(nullptr);
    editor.reset();
    document->Release();
  }
  int Count() {
    QELISpecAttrAccess_var access(item);
    QELISpecAttrKey_var key(access->GetAttrKey("Count"), QELAdopt);
    return access->GetInteger(key, 0);
  }
  bool Stands() {
    // Unlike the command's own check, this also needs the item to be a member of the container.
    return container->HasMember(item) && !QELSpecObject::FromObject(item)->IsRemoved();
  }

  QELDocument* document = nullptr;
  QELContainer* container = nullptr;
  std::unique_ptr<QELFrmEditor> editor;
  std::unique_ptr<QELCommandHarness> harness;
  PlaceItemCommand* command = nullptr;
  QELISpecObject_var item;
};

TEST_F(StateCommandChangesTest, UndoTakesBackTheFeatureMadeAndRedoBringsTheSameOneBack) {
  int members = container->GetMemberCount();
  ASSERT_EQ(harness->Indicate(command->First(), 3.0, 0.0), 1);
  ASSERT_STREQ(harness->CurrentState(command), "Second");
  item = command->item;
  ASSERT_TRUE(item && Stands());

  ASSERT_EQ(harness->Undo(), 1);
  EXPECT_STREQ(harness->CurrentState(command), "Place");
  EXPECT_FALSE(Stands());
  // Undo takes the item out of the container, so the member count is back to its value before the
  // pick.
  EXPECT_EQ(container->GetMemberCount(), members);

  ASSERT_EQ(harness->Redo(), 1);
  EXPECT_STREQ(harness->CurrentState(command), "Second");
  EXPECT_TRUE(Stands());
  EXPECT_EQ(command->item->GetImpl(), item->GetImpl()) << "the same feature, not a copy";
  // Count still holds 3, taken from the first x.
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(command->seenByMembers,
            (std::vector<std::string>{"undo, item standing yes", "redo, item standing yes"}))
      << "the members see the model as the action left it";
}

TEST_F(StateCommandChangesTest, EndedCommandUndoneAsOneEditorStepLeavesTheModelAsBefore) {
  int members = container->GetMemberCount();
  ASSERT_EQ(harness->Indicate(command->First(), 3.0, 0.0), 1);
  item = command->item;
  // The second point at x 7 recounts the item to 7 and ends the command. That leaves one editor
  // step, named after the command.
  ASSERT_EQ(harness->Indicate(command->Second(), 7.0, 0.0), 1);
  ASSERT_EQ(harness->IsEnded(command), 1);
  ASSERT_EQ(editor->GetNoEngine()->GetUndoSteps(), (std::vector<std::string>{"PlaceItem"}));
  harness->Flush();  // the command is gone; its step stays with the editor
  ASSERT_EQ(Count(), 7);

  const QELDiaNoEngine* engine = editor->GetNoEngine();
  ASSERT_EQ(QELStateCommand::UndoEditorStep(engine), 1);
  EXPECT_FALSE(Stands());
  EXPECT_EQ(container->GetMemberCount(), members);
  // There is only one editor step, so a second undo answers 0. Redo is likewise answered 0 below
  // once it has been replayed.
  EXPECT_EQ(QELStateCommand::UndoEditorStep(engine), 0);

  ASSERT_EQ(QELStateCommand::RedoEditorStep(engine), 1);
  EXPECT_TRUE(Stands());
  EXPECT_EQ(Count(), 7);
  EXPECT_EQ(QELStateCommand::RedoEditorStep(engine), 0);
}

}  // namespace
