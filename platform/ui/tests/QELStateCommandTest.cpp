// The state-command framework of the dialog engine, driven through the headless
// harness: the graph semantics commands rely on, agents, undo, creation by class name
// and picks in another document.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "QEL2DPointIndication.h"
#include "QELAgentSet.h"
#include "QELApplication.h"
#include "QELCSO.h"
#include "QELCommandFactory.h"
#include "QELCommandHarness.h"
#include "QELDiaAction.h"
#include "QELDiaNoEngine.h"
#include "QELDialogState.h"
#include "QELDialogTransition.h"
#include "QELDocument.h"
#include "QELFrmEditor.h"
#include "QELIndicationAgent.h"
#include "QELMultiDocumentCommand.h"
#include "QELNotification.h"
#include "QELOtherDocumentAgent.h"
#include "QELPanelAcquisition.h"
#include "QELPathElement.h"
#include "QELPathElementAgent.h"
#include "QELRef.h"
#include "QELStateCommand.h"
#include "QELStateCondition.h"
#include "QELString.h"

// A command the workbench creates by class name with its kind, as view commands are
// (outside the anonymous namespace: its metaclass queries are exported like theirs).
class NamedViewCommand : public QELStateCommand {
  QEL_DECLARE_CLASS
 public:
  // Passes the name NamedViewCmd and behavior 64 to the base. The kind NotAGoodView makes the
  // constructor ask for its own destruction, so that command never builds a graph or runs.
  explicit NamedViewCommand(const QELString& kind)
      : QELStateCommand("NamedViewCmd", 64, 0), kind(kind) {
    if (kind == QELString("NotAGoodView")) RequestDelayedDestruction();  // a failed check
  }
  void BuildGraph() override {
    ++graphs;
    GetInitialState("State0");
  }
  // Level 0 names this class, and each higher level asks the base for one level less. That gives
  // NamedViewCommand, QELStateCommand, QELDialogAgent, then null at level 3, as the factory test
  // checks.
  const char* GetResourceFilename(int level) override {
    return level <= 0 ? "NamedViewCommand" : QELStateCommand::GetResourceFilename(level - 1);
  }
  QELString kind;
  int graphs = 0;
};
// Gives the class the metaclass queries the factory test reads. The next line makes the factory
// create it from a QELString argument, which GetArgumentType reports.
QEL_IMPLEMENT_CLASS(NamedViewCommand, QELStateCommand, Implementation, "UITests", "QELNull")
QEL_CREATE_CLASS_ARG(NamedViewCommand, QELString);

namespace {

// Makes a one-element path to leaf. While only the returned ref holds it, its ref count is 1.
QELRef<QELPathElement> PathTo(QELBaseUnknown* leaf) {
  return QELRef<QELPathElement>(new QELPathElement(leaf));
}

using Log = std::vector<std::string>;

// A command whose graph the test writes. Conditions and actions are lambdas, bound
// into the graph through members of the command as commands bind their own.
class ScriptCommand : public QELStateCommand {
 public:
  using Step = std::function<bool()>;
  // The three lambdas of one action. undo and redo may be empty.
  struct Steps {
    Step action, undo, redo;
  };

  // build writes the graph when the engine calls BuildGraph. name becomes the command's name,
  // which is also the name of its editor step.
  explicit ScriptCommand(std::function<void(ScriptCommand&)> build, const char* name = "Script")
      : QELStateCommand(name), _build(std::move(build)) {}

  // Counts calls, so the tests can check that the graph is built once per start.
  void BuildGraph() override {
    ++graphs;
    if (_build) _build(*this);
  }
  // Counts activations and answers activateAnswer. A nonzero answer leaves the command built but
  // not running.
  int Activate(QELCommand*, QELNotification*) override {
    ++activations;
    return activateAnswer;
  }
  // Counts cancels. cancelAnswer 1 makes Escape refuse and 0 lets it cancel. The engine also calls
  // this once at the command's end.
  int Cancel(QELCommand*, QELNotification*) override {
    ++cancels;
    return cancelAnswer;
  }

  // Agents (and held commands) owned by the command, deleted with it.
  template <class A, class... Args>
  A* Own(Args&&... args) {
    // The vector owns the agent for the command's life, so the returned pointer stays valid until
    // the command is deleted.
    _agents.push_back(std::make_unique<A>(std::forward<Args>(args)...));
    return static_cast<A*>(_agents.back().get());
  }
  // Stores the lambda in its own heap block and binds that block as the condition's data. Growing
  // the vector moves only the pointers, so the address Test receives stays valid.
  QELStateCondition* When(Step test) {
    _tests.push_back(std::make_unique<Step>(std::move(test)));
    return Condition(&ScriptCommand::Test, _tests.back().get());
  }
  // Without an undo (a redo) step, the action gets no undo (no redo) member.
  QELDiaAction* Do(Step action, Step undo = {}, Step redo = {}) {
    // Each Steps lives in its own heap block, so the pointer given as action data survives later
    // actions being made.
    _steps.push_back(
        std::make_unique<Steps>(Steps{std::move(action), std::move(undo), std::move(redo)}));
    Steps* steps = _steps.back().get();
    // An empty undo or redo lambda gives a null member. With no undo member, undo runs nothing of
    // this action. With no redo member, redo runs the action itself again in redo mode.
    return Action(&ScriptCommand::RunAction,
                  steps->undo ? QELDiaMethod(&ScriptCommand::RunUndo) : nullptr,
                  steps->redo ? QELDiaMethod(&ScriptCommand::RunRedo) : nullptr, steps);
  }
  // Installs the four logging hooks around the undo and redo of one action.
  void LogHooks(QELDiaAction* action) {
    action->SetBeforeUndoMethod(&ScriptCommand::BeforeUndo);
    action->SetAfterUndoMethod(&ScriptCommand::AfterUndo);
    action->SetBeforeRedoMethod(&ScriptCommand::BeforeRedo);
    action->SetAfterRedoMethod(&ScriptCommand::AfterRedo);
  }

  Log log;
  int graphs = 0, activations = 0, cancels = 0;
  // The answers Activate and Cancel give, 0 by default.
  int activateAnswer = 0, cancelAnswer = 0;

 private:
  // Condition member. data is the Step that When stored.
  bool Test(void* data) { return (*static_cast<Step*>(data))(); }
  // Action member. It maps the lambda's bool to 1 or 0.
  int RunAction(void* data) { return static_cast<Steps*>(data)->action() ? 1 : 0; }
  bool RunUndo(void* data) { return static_cast<Steps*>(data)->undo(); }
  // A redo member gives no answer.
  void RunRedo(void* data) { static_cast<Steps*>(data)->redo(); }
  void BeforeUndo(void*) { log.push_back("before undo"); }
  void AfterUndo(void*) { log.push_back("after undo"); }
  void BeforeRedo(void*) { log.push_back("before redo"); }
  void AfterRedo(void*) { log.push_back("after redo"); }

  std::function<void(ScriptCommand&)> _build;
  std::vector<std::unique_ptr<QELDialogAgent>> _agents;
  std::vector<std::unique_ptr<Step>> _tests;
  std::vector<std::unique_ptr<Steps>> _steps;
};

// The sub-command an other-document agent starts in the 3D window: one pick agent "A1";
// the pick ends it and goes back to the calling agent.
QELFrmEditor* editorAtSubPick = nullptr;

// Registered below with the factory, so an other-document agent can create it by class name.
class PickSubCommand : public QELMultiDocumentCommand {
 public:
  PickSubCommand()
      : QELMultiDocumentCommand("PickSubCommand"),
        _a1(std::make_unique<QELPathElementAgent>("A1", 0x800800)) {
    // Accepts a pick of any object.
    _a1->SetElementType("QELBaseUnknown");
  }
  void BuildGraph() override {
    QELDialogState* first = GetInitialState("FirstState");
    first->AddDialogAgent(_a1.get());
    AddTransition(first, nullptr, IsOutputSetCondition(_a1.get()),
                  Action(&PickSubCommand::ReturnPickedPath));
  }
  const char* GetResourceFilename(int level) override {
    return level <= 0 ? "PickSubCommand" : QELMultiDocumentCommand::GetResourceFilename(level - 1);
  }

 private:
  // Hands back the path picked before the agent is re-armed.
  bool ReturnPickedPath(void*) {
    // Records the editor current while the sub-command runs, so the test can check the pick is
    // made in the part's editor.
    editorAtSubPick = QELFrmEditor::GetCurrentEditor();
    QELRef<QELPathElement> path(_a1->GetValue());
    // Holds the path with an extra reference across InitializeAcquisition, which drops the agent's
    // own hold on it.
    path->AddRef();
    _a1->InitializeAcquisition();
    ReturnValue(path.get());
    return true;
  }
  std::unique_ptr<QELPathElementAgent> _a1;
};
// Registered without an argument type, so GetArgumentType answers an empty string.
QEL_CREATE_CLASS(PickSubCommand);

class StateCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Deletes whatever an earlier test left queued before a new document and editor are made.
    QELApplication::MainApplication()->FlushDelayedDestructions();
    document = QELDocument::Create("UIStateCommandDocument");
    editor = std::make_unique<QELFrmEditor>(document);
    QELFrmEditor::SetCurrentEditor(editor.get());
    harness = std::make_unique<QELCommandHarness>();
  }
  void TearDown() override {
    harness.reset();  // ends what it started
    QELFrmEditor::SetCurrentEditor(nullptr);
    editor.reset();
    document->Release();
  }
  // The undo steps that ended outermost commands leave with the editor, each named after its
  // command.
  const std::vector<std::string>& EditorSteps() const {
    return editor->GetNoEngine()->GetUndoSteps();
  }

  QELDocument* document = nullptr;
  std::unique_ptr<QELFrmEditor> editor;
  std::unique_ptr<QELCommandHarness> harness;
  // A plain object and a one-element path to it, shared by the picks in each test.
  QELRef<QELBaseUnknown> object{new QELBaseUnknown()};
  QELRef<QELPathElement> path = PathTo(object.get());
};

}  // namespace

TEST_F(StateCommandTest, TheFirstHoldingTransitionFiresAndConditionsMayReArm) {
  QELPathElementAgent* pick = nullptr;
  QELPathElementAgent* next = nullptr;
  auto* command = new ScriptCommand([&](ScriptCommand& c) {
    pick = c.Own<QELPathElementAgent>("pick");
    next = c.Own<QELPathElementAgent>("next");
    QELDialogState* wait = c.GetInitialState("Wait");
    QELDialogState* a = c.AddDialogState("A");
    QELDialogState* b = c.AddDialogState("B");
    wait->AddDialogAgent(pick);
    b->AddDialogAgent(next);
    // Logs and answers false, so this transition does not fire and the next one is tried.
    c.AddTransition(wait, a, c.When([&] { return c.log.push_back("first"), false; }));
    c.AddTransition(wait, b, c.When([&] {
      c.log.push_back("second");
      pick->InitializeAcquisition();  // a condition re-arms the agent it read
      return true;
    }));
    // Never tried, because the second transition already fired, so the log holds no third.
    c.AddTransition(wait, a, c.When([&] { return c.log.push_back("third"), true; }));
    // A transition with no condition holds at once, here when next is picked in B.
    c.AddTransition(b, a);  // no condition: it holds
  });
  ASSERT_EQ(harness->Start(command), command);
  EXPECT_EQ(command->graphs, 1);
  EXPECT_EQ(command->activations, 1);
  EXPECT_STREQ(harness->CurrentState(command), "Wait");
  EXPECT_EQ(harness->Pick(next, path.get()), 0) << "not in the current state";

  EXPECT_EQ(harness->Pick(pick, path.get()), 1);
  EXPECT_EQ(command->log, (Log{"first", "second"}));
  EXPECT_STREQ(harness->CurrentState(command), "B");
  // The second condition re-armed pick, so its output is unset, yet it is still the last modified
  // agent.
  EXPECT_EQ(pick->IsOutputSet(), 0);
  EXPECT_EQ(command->IsLastModifiedAgent(pick), 1);

  EXPECT_EQ(harness->Pick(next, path.get()), 1);
  EXPECT_STREQ(harness->CurrentState(command), "A");
  EXPECT_EQ(command->IsLastModifiedAgent(next), 1);
  // Only the most recent agent counts as last modified.
  EXPECT_EQ(command->IsLastModifiedAgent(pick), 0);
}

TEST_F(StateCommandTest, AnActionAnsweringFalseKeepsTheSourceState) {
  QELIndicationAgent* point = nullptr;
  int runs = 0;
  auto* command = new ScriptCommand([&](ScriptCommand& c) {
    point = c.Own<QELIndicationAgent>("point");
    // Repeat mode lets the valued agent take a new point.
    point->SetRepeatMode(1);
    QELDialogState* wait = c.GetInitialState("Wait");
    wait->AddDialogAgent(point);
    // The action answers false on its first run and true after: 1 > 1 is false, 2 > 1 is true.
    c.AddTransition(wait, c.AddDialogState("Done"), nullptr, c.Do([&] { return ++runs > 1; }));
    c.AddTransition(wait, nullptr);  // never tried: the first transition fired
  });
  harness->Start(command);
  EXPECT_EQ(harness->Indicate(point, 1.0, 2.0), 1);
  EXPECT_EQ(runs, 1);
  EXPECT_STREQ(harness->CurrentState(command), "Wait");
  // The refused action leaves no undo step and does not end the command.
  EXPECT_EQ(command->GetUndoStepCount(), 0);
  EXPECT_EQ(command->IsEnded(), 0);
  // Repeating, the agent takes the next point while still valued.
  EXPECT_EQ(harness->Indicate(point, 3.0, 4.0), 1);
  EXPECT_EQ(point->GetValue().GetX(), 3.0);
  EXPECT_STREQ(harness->CurrentState(command), "Done");
  EXPECT_EQ(command->GetUndoStepCount(), 1);
}

TEST_F(StateCommandTest, AnEndedCommandSetsItsHolderOutputAndTheHolderEndsAlone) {
  ScriptCommand* child = nullptr;
  QELPathElementAgent* profilePick = nullptr;
  QELIndicationAgent* place = nullptr;
  auto* holder = new ScriptCommand(
      [&](ScriptCommand& h) {
        // The child command is an agent of the holder's Profile state, and it is owned and deleted
        // through Own.
        child = h.Own<ScriptCommand>(
            [&](ScriptCommand& c) {
              profilePick = c.Own<QELPathElementAgent>("profile");
              QELDialogState* pickState = c.GetInitialState("Pick");
              pickState->AddDialogAgent(profilePick);
              // With no target state, the child ends once its pick is valued. Its end sets the
              // output that the holder's condition reads.
              c.AddTransition(pickState, nullptr, c.IsOutputSetCondition(profilePick));
            },
            "Profile dialog");
        place = h.Own<QELIndicationAgent>("place");
        QELDialogState* profile = h.GetInitialState("Profile");
        QELDialogState* placed = h.AddDialogState("Placed");
        profile->AddDialogAgent(child);
        placed->AddDialogAgent(place);
        h.AddTransition(profile, placed, h.IsOutputSetCondition(child));
        h.AddTransition(placed, nullptr, h.IsOutputSetCondition(place));
      },
      "Holder");
  harness->Start(holder);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->IsRunning(), 1) << "a held command starts with its state";
  EXPECT_STREQ(child->GetCurrentStateName(), "Pick");
  EXPECT_EQ(child->GetOutermostCommand(), holder);

  EXPECT_EQ(harness->Pick(profilePick, path.get()), 1);
  EXPECT_EQ(child->IsEnded(), 1);
  EXPECT_EQ(child->IsOutputSet(), 1);
  EXPECT_EQ(child->IsDestructionRequested(), 0) << "its holder owns it";
  EXPECT_EQ(child->cancels, 0);
  EXPECT_STREQ(harness->CurrentState(holder), "Placed");
  EXPECT_EQ(holder->IsLastModifiedAgent(child), 1);
  EXPECT_EQ(holder->GetUndoStepCount(), 2) << "the child's step and the holder's";
  // A held command's end leaves no editor step. Only the outermost command's end does, below.
  EXPECT_TRUE(EditorSteps().empty());

  EXPECT_EQ(harness->Indicate(place, 10.0, 20.0), 1);
  EXPECT_EQ(harness->IsEnded(holder), 1);
  EXPECT_EQ(holder->IsOutputSet(), 1);
  EXPECT_EQ(holder->cancels, 1) << "the end-of-command call";
  EXPECT_EQ(harness->IsDestructionRequested(holder), 1);
  EXPECT_EQ(EditorSteps(), (std::vector<std::string>{"Holder"})) << "one editor step";
  // Once ended, the holder is no longer the harness's current command.
  EXPECT_EQ(harness->GetCurrentCommand(), nullptr);
  // The flush destroys the holder, and the owned child goes with it.
  EXPECT_GE(harness->Flush(), 1);
  EXPECT_EQ(harness->IsDestroyed(holder), 1);
  // The harness still answers for the destroyed command from what it recorded.
  EXPECT_EQ(harness->IsEnded(holder), 1);
}

TEST_F(StateCommandTest, UndoWalksBackThroughAHeldCommandAndRedoReplays) {
  ScriptCommand* child = nullptr;
  QELPathElementAgent* profilePick = nullptr;
  auto* holder = new ScriptCommand([&](ScriptCommand& h) {
    child = h.Own<ScriptCommand>([&](ScriptCommand& c) {
      profilePick = c.Own<QELPathElementAgent>("profile");
      QELDialogState* pickState = c.GetInitialState("Pick");
      pickState->AddDialogAgent(profilePick);
      c.AddTransition(pickState, nullptr, c.IsOutputSetCondition(profilePick));
    });
    QELDialogState* profile = h.GetInitialState("Profile");
    profile->AddDialogAgent(child);
    h.AddTransition(profile, h.AddDialogState("Placed"), h.IsOutputSetCondition(child));
  });
  harness->Start(holder);
  harness->Pick(profilePick, path.get());
  ASSERT_STREQ(harness->CurrentState(holder), "Placed");

  // The first undo takes back the holder's transition. The child stays ended.
  EXPECT_EQ(harness->Undo(), 1);
  EXPECT_STREQ(harness->CurrentState(holder), "Profile");
  EXPECT_EQ(child->IsEnded(), 1);
  // The second undo goes into the child, which runs again in Pick with its output unset.
  EXPECT_EQ(harness->Undo(), 1);
  EXPECT_STREQ(child->GetCurrentStateName(), "Pick");
  EXPECT_EQ(child->IsRunning(), 1);
  EXPECT_EQ(child->IsOutputSet(), 0);
  // No step is left, so Undo answers 0.
  EXPECT_EQ(harness->Undo(), 0);

  // Redo replays in the same order: the child's step first, then the holder's.
  EXPECT_EQ(harness->Redo(), 1);
  EXPECT_EQ(child->IsEnded(), 1);
  EXPECT_STREQ(harness->CurrentState(holder), "Profile");
  EXPECT_EQ(harness->Redo(), 1);
  EXPECT_STREQ(harness->CurrentState(holder), "Placed");
  EXPECT_EQ(harness->Redo(), 0);
}

TEST_F(StateCommandTest, AHeldCommandReArmedStartsAgainInItsInitialState) {
  ScriptCommand* child = nullptr;
  QELPathElementAgent* profilePick = nullptr;
  bool valid = false;
  auto* holder = new ScriptCommand([&](ScriptCommand& h) {
    child = h.Own<ScriptCommand>([&](ScriptCommand& c) {
      profilePick = c.Own<QELPathElementAgent>("profile");
      QELDialogState* pickState = c.GetInitialState("Pick");
      pickState->AddDialogAgent(profilePick);
      // The enter action clears the profile pick each time Pick is entered, including on a
      // restart.
      pickState->SetEnterAction(c.Do([&] {
        c.log.push_back("enter Pick");
        profilePick->InitializeAcquisition();
        return true;
      }));
      c.AddTransition(pickState, nullptr, c.IsOutputSetCondition(profilePick));
    });
    QELDialogState* profile = h.GetInitialState("Profile");
    profile->AddDialogAgent(child);
    profile->SetLeaveAction(h.Do([&] { return h.log.push_back("leave Profile"), true; }));
    // A profile that fails validation is cleared and the dialog starts again.
    h.AddTransition(profile, profile,
                    h.AndCondition(h.IsOutputSetCondition(child), h.When([&] { return !valid; })),
                    h.Do([&] {
                      // Re-arming the child restarts it in its initial state, so its enter action
                      // runs again.
                      child->InitializeAcquisition();
                      return true;
                    }));
    h.AddTransition(profile, h.AddDialogState("Placed"), h.IsOutputSetCondition(child));
  });
  harness->Start(holder);
  EXPECT_EQ(child->log, (Log{"enter Pick"}));

  EXPECT_EQ(harness->Pick(profilePick, path.get()), 1);
  EXPECT_STREQ(harness->CurrentState(holder), "Profile");
  EXPECT_EQ(holder->log, (Log{"leave Profile"})) << "a self transition leaves its state";
  EXPECT_EQ(child->IsRunning(), 1);
  EXPECT_EQ(child->IsOutputSet(), 0);
  EXPECT_STREQ(child->GetCurrentStateName(), "Pick");
  EXPECT_EQ(child->log, (Log{"enter Pick", "enter Pick"}));

  valid = true;
  // With valid true, the self transition's condition fails and the transition to Placed fires.
  EXPECT_EQ(harness->Pick(profilePick, path.get()), 1);
  EXPECT_STREQ(harness->CurrentState(holder), "Placed");
  EXPECT_EQ(child->IsEnded(), 1);
}

TEST_F(StateCommandTest, EachFiredTransitionIsOneUndoStepWithItsHooks) {
  QELPathElementAgent *first = nullptr, *second = nullptr;
  ScriptCommand* self = nullptr;
  auto* command = new ScriptCommand([&](ScriptCommand& c) {
    self = &c;
    first = c.Own<QELPathElementAgent>("first");
    second = c.Own<QELPathElementAgent>("second");
    QELDialogState* s0 = c.GetInitialState("S0");
    QELDialogState* s1 = c.AddDialogState("S1");
    s0->AddDialogAgent(first);
    s1->AddDialogAgent(second);
    // This action has all three members, and LogHooks adds the four hooks.
    QELDiaAction* withAll = c.Do([&] { return c.log.push_back("do a"), true; },
                                 [&] { return c.log.push_back("undo a"), true; },
                                 [&] { return c.log.push_back("redo a"), true; });
    c.LogHooks(withAll);
    c.AddTransition(s0, s1, nullptr, withAll);
    // Without a redo member the action itself runs again, in redo mode.
    c.AddTransition(s1, c.AddDialogState("S2"), nullptr, c.Do([&] {
      c.log.push_back("do b, redo mode " + std::to_string(c.IsRedoMode()));
      return true;
    }));
  });
  harness->Start(command);
  harness->Pick(first, path.get());
  harness->Pick(second, path.get());
  ASSERT_STREQ(harness->CurrentState(command), "S2");
  EXPECT_EQ(command->GetUndoStepCount(), 2);
  // Clears the forward run's log, so only the undo calls are checked.
  command->log.clear();

  EXPECT_EQ(harness->Undo(), 1);
  EXPECT_STREQ(harness->CurrentState(command), "S1");
  EXPECT_TRUE(command->log.empty()) << "the second action has no undo member and no hooks";
  EXPECT_EQ(harness->Undo(), 1);
  EXPECT_STREQ(harness->CurrentState(command), "S0");
  EXPECT_EQ(command->log, (Log{"before undo", "undo a", "after undo"}));
  EXPECT_EQ(harness->Undo(), 0);
  EXPECT_EQ(command->GetRedoStepCount(), 2);
  command->log.clear();

  EXPECT_EQ(harness->Redo(), 1);
  EXPECT_STREQ(harness->CurrentState(command), "S1");
  EXPECT_EQ(harness->Redo(), 1);
  EXPECT_STREQ(harness->CurrentState(command), "S2");
  // b has no redo member, so its action runs again with IsRedoMode 1, and the mode reads 0
  // afterwards.
  EXPECT_EQ(command->log, (Log{"before redo", "redo a", "after redo", "do b, redo mode 1"}));
  EXPECT_EQ(command->IsRedoMode(), 0);
  EXPECT_EQ(harness->Redo(), 0);

  // A new step forgets what could be redone.
  harness->Undo();
  EXPECT_EQ(command->GetRedoStepCount(), 1);
  // Re-arms second so it can be picked again in S1. The new step drops the one left to redo,
  // giving 2 undo steps and 0 redo steps.
  second->InitializeAcquisition();
  harness->Pick(second, path.get());
  EXPECT_EQ(command->GetRedoStepCount(), 0);
  EXPECT_EQ(command->GetUndoStepCount(), 2);
}

TEST_F(StateCommandTest, AnActionDeclaringNoUndoLeavesNoStep) {
  QELPathElementAgent* pick = nullptr;
  auto* command = new ScriptCommand([&](ScriptCommand& c) {
    pick = c.Own<QELPathElementAgent>("pick");
    pick->SetRepeatMode(1);
    QELDialogState* wait = c.GetInitialState("Wait");
    QELDialogState* next = c.AddDialogState("Next");
    wait->AddDialogAgent(pick);
    // The same repeating agent is in both states, so each pick fires the next transition.
    next->AddDialogAgent(pick);
    QELDiaAction* plain = c.Do([] { return true; });
    QELDiaAction* noUndo = c.Do([] { return true; });
    noUndo->DeclareNoUndo();
    c.AddTransition(wait, next, nullptr, noUndo);
    // Made of an action that declares no undo: no undo either.
    c.AddTransition(next, wait, nullptr, c.AndAction(plain, noUndo));
  });
  harness->Start(command);
  EXPECT_EQ(harness->Pick(pick, path.get()), 1);
  EXPECT_STREQ(harness->CurrentState(command), "Next");
  EXPECT_EQ(harness->Pick(pick, path.get()), 1);
  EXPECT_STREQ(harness->CurrentState(command), "Wait");
  // Neither transition left a step, so Undo answers 0 and the state stays Wait.
  EXPECT_EQ(command->GetUndoStepCount(), 0);
  EXPECT_EQ(harness->Undo(), 0);
  EXPECT_STREQ(harness->CurrentState(command), "Wait");
}

TEST_F(StateCommandTest, CombinedConditionsAndActionsStopAtTheDecidingAnswer) {
  QELPathElementAgent* pick = nullptr;
  auto* command = new ScriptCommand([&](ScriptCommand& c) {
    pick = c.Own<QELPathElementAgent>("pick");
    pick->SetRepeatMode(1);
    QELDialogState* wait = c.GetInitialState("Wait");
    wait->AddDialogAgent(pick);
    // A condition that logs its name and answers the given value.
    auto test = [&c](const char* name, bool answer) {
      return c.When([&c, name, answer] { return c.log.push_back(name), answer; });
    };
    // An action that logs its name, answers the given value, and has an undo member.
    auto step = [&c](const char* name, bool answer) {
      return c.Do([&c, name, answer] { return c.log.push_back(name), answer; },
                  [&c, name] { return c.log.push_back(std::string("undo ") + name), true; });
    };
    // And stops at a false first part, Or at a true one; Not inverts.
    c.AddTransition(wait, c.AddDialogState("Never"),
                    c.AndCondition(test("and1", false), test("and2", true)));
    c.AddTransition(wait, c.AddDialogState("NotEither"), c.NotCondition(test("not", true)));
    QELDialogState* done = c.AddDialogState("Done");
    QELDiaAction* refused = c.AndAction(step("refusing", false), step("unreached", true));
    c.AddTransition(wait, done, c.OrCondition(test("or1", true), test("or2", false)), refused);
    c.AddTransition(wait, done, nullptr, c.AndAction(step("x", true), step("y", true)));
  });
  harness->Start(command);
  harness->Pick(pick, path.get());
  // Trace: and1 is false, so the And stops before and2. not gets true and answers false. or1 is
  // true, so the Or stops before or2 and the third transition holds. Its And action stops at
  // refusing, and the fourth transition is never tried.
  EXPECT_EQ(command->log, (Log{"and1", "not", "or1", "refusing"}));
  EXPECT_STREQ(harness->CurrentState(command), "Wait") << "the And action answered false";

  // The same pick again: the first holding transition is still the Or one.
  command->log.clear();
  harness->Pick(pick, path.get());
  EXPECT_EQ(command->log, (Log{"and1", "not", "or1", "refusing"}));
}

TEST_F(StateCommandTest, AndActionRunsInOrderAndUndoesInReverse) {
  QELPathElementAgent* pick = nullptr;
  auto* command = new ScriptCommand([&](ScriptCommand& c) {
    pick = c.Own<QELPathElementAgent>("pick");
    QELDialogState* wait = c.GetInitialState("Wait");
    wait->AddDialogAgent(pick);
    auto step = [&c](const char* name) {
      return c.Do([&c, name] { return c.log.push_back(name), true; },
                  [&c, name] { return c.log.push_back(std::string("undo ") + name), true; });
    };
    c.AddTransition(wait, c.AddDialogState("Done"), nullptr, c.AndAction(step("x"), step("y")));
  });
  harness->Start(command);
  harness->Pick(pick, path.get());
  EXPECT_STREQ(harness->CurrentState(command), "Done");
  harness->Undo();
  // Undo runs an And action's members in reverse, so y is undone before x.
  EXPECT_EQ(command->log, (Log{"x", "y", "undo y", "undo x"}));
}

TEST_F(StateCommandTest, AnAgentKeepsItsValueUntilItIsReArmed) {
  QELPathElementAgent* pick = nullptr;
  auto* command = new ScriptCommand([&](ScriptCommand& c) {
    pick = c.Own<QELPathElementAgent>("pick");
    QELDialogState* wait = c.GetInitialState("Wait");
    wait->AddDialogAgent(pick);
    // A condition that never holds keeps the command in Wait, so the agent's value can be checked.
    c.AddTransition(wait, c.AddDialogState("Never"), c.When([] { return false; }));
  });
  harness->Start(command);
  QELRef<QELBaseUnknown> other(new QELBaseUnknown());
  QELRef<QELPathElement> otherPath = PathTo(other.get());

  EXPECT_EQ(harness->Pick(pick, path.get()), 1);
  EXPECT_EQ(pick->IsOutputSet(), 1);
  EXPECT_EQ(harness->Pick(pick, otherPath.get()), 0) << "valued, it takes nothing more";
  EXPECT_EQ(pick->GetValue(), path.get());
  EXPECT_EQ(path->GetRefCount(), 2u) << "the agent holds its value";

  pick->InitializeAcquisition();
  EXPECT_EQ(pick->IsOutputSet(), 0);
  EXPECT_EQ(pick->GetValue(), nullptr);
  EXPECT_EQ(path->GetRefCount(), 1u);
  // The pick's modifier keys are kept with the value. ControlModifier reads back as 4.
  EXPECT_EQ(harness->Pick(pick, otherPath.get(), QELDialogAgent::ControlModifier), 1);
  EXPECT_EQ(pick->GetValue(), otherPath.get());
  EXPECT_EQ(pick->GetLastModifier(), 4);
}

TEST_F(StateCommandTest, ASelectionClientIsFirstValuedFromTheCurrentSelection) {
  QELRef<QELBaseUnknown> second(new QELBaseUnknown());
  QELRef<QELPathElement> selectedPath = PathTo(second.get());
  // The selection holds a plain object and a path, both added before the command starts.
  editor->GetCSO()->AddElement(object.get());
  editor->GetCSO()->AddElement(selectedPath.get());
  QELPathElementAgent *client = nullptr, *other = nullptr;
  auto* command = new ScriptCommand([&](ScriptCommand& c) {
    client = c.Own<QELPathElementAgent>("client");
    other = c.Own<QELPathElementAgent>("other");
    // Marks client as the agent valued from the current selection when the command starts.
    c.AddCSOClient(client);
    QELDialogState* wait = c.GetInitialState("waitForSelection");
    wait->AddDialogAgent(other);
    wait->AddDialogAgent(client);
    c.AddTransition(wait, nullptr, c.IsOutputSetCondition(client));
  });
  harness->Start(command);
  EXPECT_EQ(harness->IsEnded(command), 1) << "the selection made before the start ran it";
  ASSERT_EQ(client->GetListOfValues().size(), 2u);
  // A plain selected object is wrapped in a path whose leaf is that object.
  EXPECT_EQ(client->GetValue()->GetLeaf(), object.get());
  EXPECT_EQ(client->GetListOfValues()[1], selectedPath.get())
      << "a selected path is taken as it is";
  // other is not a selection client, so it stays unvalued.
  EXPECT_EQ(other->IsOutputSet(), 0);
  // Taking the selection leaves it unchanged, with both elements.
  EXPECT_EQ(editor->GetCSO()->GetSize(), 2);
}

TEST_F(StateCommandTest, AFilterOrTheElementTypesRefuseAValue) {
  QELIndicationAgent* point = nullptr;
  QELPathElementAgent* typed = nullptr;
  std::vector<double> seen;
  // Adds a filter member that records each candidate's x and accepts only positive values.
  struct FilterCommand : ScriptCommand {
    using ScriptCommand::ScriptCommand;
    std::vector<double>* seen = nullptr;
    bool RightOfAxis(QELDialogAgent* agent, void*) {
      double x = static_cast<QELIndicationAgent*>(agent)->GetValue().GetX();
      seen->push_back(x);
      return x > 0.0;
    }
  };
  auto* command = new FilterCommand([&](ScriptCommand& c) {
    point = c.Own<QELIndicationAgent>("point");
    typed = c.Own<QELPathElementAgent>("typed");
    // Only elements of this type are accepted.
    typed->SetElementType("QELIContainerOfDocument");
    point->SetFilter(c.Filter(&FilterCommand::RightOfAxis));
    QELDialogState* wait = c.GetInitialState("Wait");
    wait->AddDialogAgent(point);
    wait->AddDialogAgent(typed);
  });
  // Set after construction, which works because the filter runs only once the harness has started
  // the command.
  command->seen = &seen;
  harness->Start(command);

  // The filter refuses x -1, so the agent gets no value and no agent is last modified.
  EXPECT_EQ(harness->Indicate(point, -1.0, 5.0), 0);
  EXPECT_EQ(point->IsOutputSet(), 0);
  EXPECT_EQ(command->GetLastModifiedAgent(), nullptr);
  EXPECT_EQ(harness->Indicate(point, 2.0, 5.0), 1);
  EXPECT_EQ(seen, (std::vector<double>{-1.0, 2.0})) << "the filter sees the candidate";
  EXPECT_EQ(point->GetValue().GetX(), 2.0);

  EXPECT_EQ(harness->Pick(typed, path.get()), 0) << "a plain object is no container of document";
  QELRef<QELPathElement> documentPath = PathTo(document);
  documentPath->AddChildElement(object.get());  // searched from the leaf up
  // Of the two candidate paths, only the one holding the document passes, so the list of values
  // holds just that path.
  EXPECT_EQ(harness->Pick(typed, {path.get(), documentPath.get()}), 1);
  EXPECT_EQ(typed->GetListOfValues(), (std::vector<QELPathElement*>{documentPath.get()}));
}

TEST_F(StateCommandTest, ACommandStartsByItsClassNameWithItsArgument) {
  EXPECT_EQ(QELCommandFactory::IsRegistered("NamedViewCommand"), 1);
  EXPECT_STREQ(QELCommandFactory::GetArgumentType("NamedViewCommand"), "QELString");
  EXPECT_STREQ(QELCommandFactory::GetArgumentType("PickSubCommand"), "");
  // An unregistered class name starts nothing.
  EXPECT_EQ(harness->Start("NoSuchCommand"), nullptr);

  // The second argument is given to the constructor as the kind.
  auto* command = static_cast<NamedViewCommand*>(harness->Start("NamedViewCommand", "SectionView"));
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->kind, QELString("SectionView"));
  EXPECT_EQ(command->graphs, 1);
  EXPECT_STREQ(harness->CurrentState(command), "State0");
  EXPECT_STREQ(command->GetName(), "NamedViewCmd");
  // 64 is the behavior passed to the base constructor.
  EXPECT_EQ(command->GetBehavior(), 64u);
  EXPECT_EQ(command->IsAKindOf("QELStateCommand"), 1);
  EXPECT_STREQ(command->IsA(), "NamedViewCommand");
  EXPECT_EQ(harness->GetCurrentCommand(), command);
  const char* chain[] = {"NamedViewCommand", "QELStateCommand", "QELDialogAgent", nullptr};
  for (int level = 0; level < 4; ++level)
    EXPECT_STREQ(command->GetResourceFilename(level), chain[level]) << level;
  EXPECT_EQ(command->StartDialog(), 1) << "it runs already";
  EXPECT_EQ(command->graphs, 1);

  // A constructor check that fails asks for the destruction: no graph, no activation.
  auto* refused =
      static_cast<NamedViewCommand*>(harness->Start("NamedViewCommand", "NotAGoodView"));
  ASSERT_NE(refused, nullptr);
  // The constructor's destruction request keeps the harness from building the graph and
  // activating.
  EXPECT_EQ(refused->graphs, 0);
  EXPECT_EQ(refused->IsRunning(), 0);
  EXPECT_EQ(harness->IsDestructionRequested(refused), 1);
  harness->Flush();
  EXPECT_EQ(harness->IsDestroyed(refused), 1);
  // The flush destroys only the refused command. The running one stays.
  EXPECT_EQ(harness->IsDestroyed(command), 0);
}

TEST_F(StateCommandTest, AnOtherDocumentAgentRunsItsSubCommandAndTakesTheReturnedPath) {
  QELDocument* part = QELDocument::Create("UIStateCommandPart");
  auto partEditor = std::make_unique<QELFrmEditor>(part);
  QELOtherDocumentAgent* fsur = nullptr;
  auto* command = new ScriptCommand([&](ScriptCommand& c) {
    // The agent names its sub-command class and library. A pick through it creates PickSubCommand
    // from QELDraftingGenUI.
    fsur = c.Own<QELOtherDocumentAgent>("Fsur", "PickSubCommand", "QELDraftingGenUI", 0x800800);
    fsur->SetElementType("QELBaseUnknown");
    QELDialogState* null = c.GetInitialState("NullState");
    null->AddDialogAgent(fsur);
    c.AddTransition(null, c.AddDialogState("FirstState"), c.IsOutputSetCondition(fsur));
  });
  harness->Start(command);
  EXPECT_STREQ(fsur->GetSubCommandLibrary(), "QELDraftingGenUI");
  // The number of factory creations so far, so the test can count the one this pick makes.
  std::size_t creations = QELCommandFactory::GetCreations().size();

  const int modifier = QELDialogAgent::ShiftModifier | QELDialogAgent::ControlModifier;
  // The pick is made in the part's editor. It runs the sub-command there, and the sub-command's A1
  // pick returns the path to fsur.
  EXPECT_EQ(harness->OtherDocPick(fsur, path.get(), modifier, partEditor.get()), 1);
  EXPECT_EQ(fsur->GetValue(), path.get());
  EXPECT_EQ(fsur->GetLastModifier(), modifier) << "the pick's keys come back with the path";
  EXPECT_STREQ(harness->CurrentState(command), "FirstState");
  EXPECT_EQ(editorAtSubPick, partEditor.get()) << "the sub-command picks in the part's window";
  // The calling editor is current again after the sub-command.
  EXPECT_EQ(QELFrmEditor::GetCurrentEditor(), editor.get());
  ASSERT_EQ(QELCommandFactory::GetCreations().size(), creations + 1);
  EXPECT_EQ(QELCommandFactory::GetCreations().back(), "QELDraftingGenUI/PickSubCommand");
  QELMultiDocumentCommand* sub = fsur->GetSubCommand();
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->IsEnded(), 1);
  // The ended sub-command has asked for its destruction. The flush below clears the agent's
  // pointer to it.
  EXPECT_EQ(sub->IsDestructionRequested(), 1);
  EXPECT_EQ(sub->GetCallingAgent(), fsur);
  EXPECT_TRUE(EditorSteps().empty() && partEditor->GetNoEngine()->GetUndoSteps().empty())
      << "a pick in another document leaves no editor step";
  EXPECT_EQ(harness->OtherDocPick(fsur, path.get()), 0) << "valued, the agent starts nothing";

  harness->Flush();
  EXPECT_EQ(fsur->GetSubCommand(), nullptr);
  // The harness and the part's editor end before the part's document is released.
  harness.reset();
  partEditor.reset();
  part->Release();
}

TEST_F(StateCommandTest, AnUnknownSubCommandStartsNothing) {
  QELOtherDocumentAgent* agent = nullptr;
  auto* command = new ScriptCommand([&](ScriptCommand& c) {
    agent = c.Own<QELOtherDocumentAgent>("Fsur", "NoSuchSubCommand", "QELDraftingGenUI");
    c.GetInitialState("NullState")->AddDialogAgent(agent);
  });
  harness->Start(command);
  // An unknown class name makes StartSubCommand answer null, and the pick then values nothing.
  EXPECT_EQ(agent->StartSubCommand(), nullptr);
  EXPECT_EQ(harness->OtherDocPick(agent, path.get()), 0);
  EXPECT_EQ(agent->IsOutputSet(), 0);
}

TEST_F(StateCommandTest, EscapeCancelsTheCommandUnlessItRefuses) {
  auto* command = new ScriptCommand([](ScriptCommand& c) { c.GetInitialState("Wait"); });
  command->cancelAnswer = 1;
  harness->Start(command);
  // cancelAnswer 1 refuses, so Escape answers 0 and the command keeps running in Wait.
  EXPECT_EQ(harness->Escape(), 0);
  EXPECT_EQ(command->IsRunning(), 1);
  EXPECT_STREQ(harness->CurrentState(command), "Wait");
  command->cancelAnswer = 0;
  EXPECT_EQ(harness->Escape(), 1);
  // Both Escapes called Cancel: the refused one and this one.
  EXPECT_EQ(command->cancels, 2);
  EXPECT_EQ(harness->IsCancelled(command), 1);
  // Cancelled is not ended. The command is queued for destruction and leaves no editor step.
  EXPECT_EQ(harness->IsEnded(command), 0);
  EXPECT_EQ(harness->IsDestructionRequested(command), 1);
  EXPECT_STREQ(harness->CurrentState(command), "");
  EXPECT_TRUE(EditorSteps().empty());
  EXPECT_EQ(harness->Escape(), 0) << "nothing runs any more";
  harness->Flush();
  // The harness still reports the command as cancelled after the flush.
  EXPECT_EQ(harness->IsCancelled(command), 1);
}

TEST_F(StateCommandTest, ARefusedActivationLeavesTheCommandNotRunning) {
  QELPathElementAgent* pick = nullptr;
  auto* command = new ScriptCommand([&](ScriptCommand& c) {
    pick = c.Own<QELPathElementAgent>("pick");
    c.GetInitialState("Wait")->AddDialogAgent(pick);
  });
  // A nonzero Activate answer: the graph is built, but the command never runs and picks are
  // refused.
  command->activateAnswer = 1;
  harness->Start(command);
  EXPECT_EQ(command->graphs, 1);
  EXPECT_EQ(command->IsRunning(), 0);
  EXPECT_STREQ(harness->CurrentState(command), "");
  EXPECT_EQ(harness->Pick(pick, path.get()), 0);
}

TEST_F(StateCommandTest, PointIndicationsAreValuedByTheEventsOfTheirMode) {
  QEL2DPointIndication *click = nullptr, *follow = nullptr;
  std::vector<int> prevalued;
  struct TrackingCommand : ScriptCommand {
    using ScriptCommand::ScriptCommand;
    // A filter member that records the valuation mode at each call and accepts.
    std::vector<int>* prevalued = nullptr;
    bool Track(QELDialogAgent* agent, void*) {
      prevalued->push_back(agent->GetValuationMode());
      return true;
    }
  };
  auto* command = new TrackingCommand([&](ScriptCommand& c) {
    // click belongs to the document's view and follow to none.
    click = c.Own<QEL2DPointIndication>(document, "P1");
    follow = c.Own<QEL2DPointIndication>(nullptr, "P2");
    // click is valued by clicks and follow by moves. follow repeats, so each move values it again.
    click->SetActivateMode();
    click->SetFilter(c.Filter(&TrackingCommand::Track));
    follow->SetMoveMode();
    follow->SetRepeatMode(1);
    QELDialogState* place = c.GetInitialState("Place");
    place->AddDialogAgent(click);
    place->AddDialogAgent(follow);
    c.AddTransition(place, place, c.IsLastModifiedAgentCondition(follow));
    c.AddTransition(place, nullptr, c.IsLastModifiedAgentCondition(click));
  });
  command->prevalued = &prevalued;
  harness->Start(command);
  EXPECT_EQ(click->GetView(), document);
  EXPECT_EQ(follow->GetView(), nullptr);

  // A move over click prevalues it: the filter runs with MoveValuation, but the output stays
  // unset.
  EXPECT_EQ(harness->Indicate(click, 1.5, 2.5, QELCommandHarness::Move), 0);
  EXPECT_EQ(prevalued, (std::vector<int>{QELDialogAgent::MoveValuation})) << "a prevaluation";
  EXPECT_EQ(click->IsOutputSet(), 0);
  // A click is not follow's event, so it is refused.
  EXPECT_EQ(harness->Indicate(follow, 1.5, 2.5, QELCommandHarness::Click), 0);
  EXPECT_EQ(harness->Indicate(follow, 1.5, 2.5, QELCommandHarness::Move), 1);
  EXPECT_EQ(harness->Indicate(follow, 3.5, 4.5, QELCommandHarness::Move), 1);
  EXPECT_EQ(follow->Move(), 1);
  EXPECT_EQ(follow->Activate(), 0);
  EXPECT_FLOAT_EQ(follow->GetX(), 3.5f);
  EXPECT_STREQ(harness->CurrentState(command), "Place");
  // Each accepted move fired the self transition, one undo step each, for 2 in all.
  EXPECT_EQ(command->GetUndoStepCount(), 2);

  EXPECT_EQ(
      harness->Indicate(click, 7.0, 8.0, QELCommandHarness::Click, QELDialogAgent::ShiftModifier),
      1);
  EXPECT_EQ(click->Activate(), 1);
  // ShiftModifier reads back as 1.
  EXPECT_EQ(click->GetLastModifier(), 1);
  EXPECT_FLOAT_EQ(click->GetY(), 8.0f);
  EXPECT_EQ(harness->IsEnded(command), 1);
}

// An agent that shows something while its state is current (as a preview does): the
// engine activates it on entering the state and cancels it on leaving, ending or being
// cancelled.
namespace {
// Records each Activate and Cancel with the name of the calling command, or none.
class ShowingAgent : public QELIndicationAgent {
 public:
  // Mode 3 is passed to the base. The test reads it back through QELCommand::GetMode.
  explicit ShowingAgent(Log* log) : QELIndicationAgent("Shown", 0, 3), _log(log) {}
  int Activate(QELCommand* from, QELNotification*) override {
    _log->push_back(std::string("activate from ") + (from ? from->GetName() : "none"));
    return 0;
  }
  int Cancel(QELCommand* from, QELNotification*) override {
    _log->push_back(std::string("cancel from ") + (from ? from->GetName() : "none"));
    return 0;
  }

 private:
  Log* _log;
};
}  // namespace

TEST_F(StateCommandTest, AgentsOfAStateAreActivatedOnEntryAndCancelledWhenItIsLeft) {
  // Runs the same graph twice: once ending through other, once cancelled by Escape in Last.
  for (bool escape : {false, true}) {
    Log log;
    ShowingAgent *shown = nullptr, *other = nullptr;
    QELIndicationAgent* again = nullptr;
    auto* command = new ScriptCommand([&](ScriptCommand& c) {
      shown = c.Own<ShowingAgent>(&log);
      other = c.Own<ShowingAgent>(&log);
      again = c.Own<QELIndicationAgent>("Again");
      QELDialogState* first = c.GetInitialState("First");
      QELDialogState* last = c.AddDialogState("Last");
      first->AddDialogAgent(shown);
      first->AddDialogAgent(again);
      last->AddDialogAgent(other);
      c.AddTransition(first, first, c.IsLastModifiedAgentCondition(again),
                      c.Do([&] { return log.push_back("stay"), true; }));
      c.AddTransition(first, last, c.IsLastModifiedAgentCondition(shown),
                      c.Do([&] { return log.push_back("leave"), true; }));
      c.AddTransition(last, nullptr, c.IsLastModifiedAgentCondition(other),
                      c.Do([&] { return log.push_back("end"), true; }));
    });
    harness->Start(command);
    EXPECT_EQ(shown->QELCommand::GetMode(), 3) << "the command mode given";
    EXPECT_EQ(harness->Indicate(again, 1, 1), 1);
    EXPECT_EQ(log, (Log{"activate from Script", "stay"})) << "a transition back stays up";
    EXPECT_EQ(harness->Indicate(shown, 2, 2), 1);
    if (escape) {
      EXPECT_EQ(harness->Escape(), 1);
      // Leaving First runs the leave action, then cancels shown. Entering Last activates other,
      // and Escape cancels other.
      EXPECT_EQ(log, (Log{"activate from Script", "stay", "leave", "cancel from Script",
                          "activate from Script", "cancel from Script"}));
      continue;
    }
    EXPECT_EQ(harness->Indicate(other, 3, 3), 1);
    EXPECT_EQ(harness->IsEnded(command), 1);
    // Ending runs the end action before other is cancelled.
    EXPECT_EQ(log, (Log{"activate from Script", "stay", "leave", "cancel from Script",
                        "activate from Script", "end", "cancel from Script"}));
  }
}

TEST_F(StateCommandTest, AgentSetsPanelsAndNotificationsValueTheirAgents) {
  QELAgentSet* set = nullptr;
  QELPathElementAgent* member = nullptr;
  QELIndicationAgent* point = nullptr;
  QELPanelAcquisition* panel = nullptr;
  QELDialogAgent* listener = nullptr;
  QELDlgObject dialog(nullptr, "Dialog");
  auto* source = new ScriptCommand([](ScriptCommand&) {}, "Source");
  auto* command = new ScriptCommand([&](ScriptCommand& c) {
    // An agent set with its two member agents.
    set = c.Own<QELAgentSet>("AgentSet", 0x1000);
    point = c.Own<QELIndicationAgent>("point");
    member = c.Own<QELPathElementAgent>("member");
    set->AddAgent(point);
    set->AddAgent(member);
    panel = c.Own<QELPanelAcquisition>(&dialog, "DialBoxAcq");
    listener = c.Own<QELDialogAgent>("listener");
    // listener is valued only by QELModify notifications from source.
    listener->AcceptOnNotify(source, "QELModify");
    QELDialogState* first = c.GetInitialState("First");
    QELDialogState* second = c.AddDialogState("Second");
    QELDialogState* third = c.AddDialogState("Third");
    first->AddDialogAgent(set);
    second->AddDialogAgent(panel);
    third->AddDialogAgent(listener);
    // Both conditions hold after member is picked: picking a member values its set and makes the
    // set last modified as well.
    c.AddTransition(first, second,
                    c.AndCondition(c.IsLastModifiedAgentCondition(member),
                                   c.IsLastModifiedAgentCondition(set)));
    c.AddTransition(second, third, c.IsOutputSetCondition(panel));
    c.AddTransition(third, nullptr, c.IsLastModifiedAgentCondition(listener, "QELModify"));
  });
  harness->Start(command);
  EXPECT_EQ(set->IsOutputSet(), 0);
  EXPECT_EQ(harness->Pick(member, path.get()), 1) << "a member listens with its set";
  EXPECT_EQ(set->IsOutputSet(), 1);
  EXPECT_STREQ(harness->CurrentState(command), "Second");
  EXPECT_EQ(harness->Indicate(point, 0, 0), 0) << "the set's state is left";

  // Answering the panel with Cancel values it with that answer and fires the transition to Third.
  EXPECT_EQ(harness->Panel(panel, QELPanelAcquisition::Cancel), 1);
  EXPECT_EQ(panel->GetValue(), QELPanelAcquisition::Cancel);
  EXPECT_EQ(panel->GetDialog(), &dialog);
  EXPECT_STREQ(harness->CurrentState(command), "Third");

  QELRef<QELNotification> modify(new QELModify(object.get()));
  QELRef<QELNotification> create(new QELCreate(object.get(), nullptr));
  EXPECT_EQ(harness->Send(command, modify.get()), 0) << "another source";
  EXPECT_EQ(harness->Send(source, create.get()), 0) << "another class";
  EXPECT_EQ(harness->Send(source, modify.get()), 1);
  EXPECT_EQ(listener->GetLastNotification(), modify.get());
  EXPECT_EQ(harness->IsEnded(command), 1);
  // source was never given to the harness, so it is queued for destruction by hand.
  source->RequestDelayedDestruction();
}

TEST_F(StateCommandTest, TheHarnessEndsWhatItStartedAndListsTheNotifyBoxes) {
  auto* command = new ScriptCommand([](ScriptCommand& c) { c.GetInitialState("Wait"); });
  harness->Start(command);
  // A notify box shown while a command runs appears in the harness's list of boxes.
  auto* box = new QELDlgNotify(nullptr, "QELDrwError.NotAGoodView", 0);
  box->DisplayBlocked("Not a good view", "Error");
  box->RequestDelayedDestruction();
  std::vector<QELDlgNotify::Record> boxes = harness->GetNotifyBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].identifier, "QELDrwError.NotAGoodView");
  // IsAlive checks the pointer together with this serial, so a new object made at the same address
  // does not count as the command.
  unsigned long serial = command->GetSerial();
  // Resetting the harness ends and destroys the command it started.
  harness.reset();
  EXPECT_EQ(QELStateCommand::IsAlive(command, serial), 0);
}
