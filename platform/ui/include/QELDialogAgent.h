// An agent of the dialog engine: what a state of a state command waits for (a pick, a
// point, a dialog's answer, a notification, another command's end). An agent is valued
// by one input and keeps that value until InitializeAcquisition re-arms it; while
// valued it takes no other input unless it repeats. Valued, it tells the command in
// whose current state it stands, which then tries that state's transitions.
//
// Agents are platform objects (metaclass, interfaces) and commands: their owner deletes
// them or asks for their delayed destruction. Behaviours are opaque flag sets, kept as
// given.
//
// An agent that shows something while its state is current (a preview) builds it in
// Activate and takes it down in Cancel: the engine activates the agents of a state when
// the command enters it and cancels them when the command leaves it (state commands
// held in a state are started and cancelled as commands instead).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "QELCommand.h"
#include "QELEventSubscriber.h"
#include "QELMetaClass.h"

class QELAgentSet;
class QELCSO;
class QELDialogAgentFilter;
class QELDialogState;
class QELDlgObject;
class QELNotification;
class QELStateCommand;

using QELDlgEngBehavior = std::uint64_t;

class QELDialogAgent : public QELCommand, public QELEventSubscriber {
  QEL_DECLARE_CLASS
 public:
  // Modifier keys of the event that valued an agent.
  static constexpr int ShiftModifier = 1;
  static constexpr int ControlModifier = 4;
  // How the last valuation came: a click, a mouse move, a manipulation or its end.
  enum ValuationMode {
    ClickValuation = 0,
    MoveValuation = 1,
    ManipulateValuation = 2,
    EndManipulateValuation = 3
  };

  // The mode is the framework's command mode, kept as given.
  explicit QELDialogAgent(const char* name = nullptr, QELDlgEngBehavior behavior = 0, int mode = 0);
  ~QELDialogAgent() override;

  void SetBehavior(QELDlgEngBehavior behavior) { _behavior = behavior; }
  QELDlgEngBehavior GetBehavior() const { return _behavior; }
  // A repeating agent takes a new input while valued; the new value replaces the old.
  void SetRepeatMode(int repeat) { _repeat = repeat != 0; }
  int GetRepeatMode() const { return _repeat ? 1 : 0; }
  // The filter an input must pass for the agent to take it (not owned: the command
  // that made it owns it). Null: every input passes.
  void SetFilter(QELDialogAgentFilter* filter) { _filter = filter; }
  QELDialogAgentFilter* GetFilter() const { return _filter; }

  // Notifications of that class (or derived) from that source value the agent; a null
  // source means any source.
  void AcceptOnNotify(QELCommand* source, const char* notificationClass);
  void AcceptOnNotify(QELDlgObject* source, const char* notificationClass);
  void AcceptOnNotify(std::nullptr_t, const char* notificationClass);
  // Offers a notification sent by a source: 1 when the agent took it (a declared
  // source and class match, the agent waits for input and its filter passes).
  int ReceiveNotification(QELCommand* source, QELNotification* notification);
  int ReceiveNotification(QELDlgObject* source, QELNotification* notification);
  // The notification that valued the agent last, while it is valued (no reference
  // added).
  QELNotification* GetLastNotification() const { return _notification; }

  // Values the agent from code, as an input without a value would: 1 when taken.
  int Accept();

  // The platform command's life, 0 to go on: nothing by default. The engine calls
  // Activate (from the command whose state is entered) and Cancel (when the command
  // leaves that state, ends or is cancelled); headless it never calls Desactivate.
  virtual int Activate(QELCommand* from, QELNotification* notification);
  virtual int Desactivate(QELCommand* from, QELNotification* notification);
  virtual int Cancel(QELCommand* from, QELNotification* notification);

  virtual int IsOutputSet() const { return _valued ? 1 : 0; }
  // Forgets the value: the agent waits for input again.
  virtual void InitializeAcquisition();

  // The modifier keys (Shift 1, Ctrl 4) and the valuation mode of the last input taken.
  int GetLastModifier() const { return _modifier; }
  int GetValuationMode() const { return _mode; }

  // The running command in whose current state the agent stands (itself or through an
  // agent set), or null: only then does it take input.
  QELStateCommand* GetListeningCommand() const;
  // 1 when the agent listens and is armed (not valued, or repeating).
  int CanTakeInput() const;

  // Resource files of the agent, most derived first: "QELDialogAgent" at level 0 and
  // below, nothing (null) past the platform's chain.
  virtual const char* GetResourceFilename(int level);

 protected:
  // The common end of every valuation: the derived agent has put the candidate value in
  // place; the modifier and mode are set, the filter asked, and when it passes the agent
  // is valued and its command told. 0 when refused: the caller restores its value.
  int Take(int modifier, int mode);
  // An input the agent does not take (a mouse move on an agent valued by clicks): its
  // filter still sees the candidate (the caller restores it afterwards), nothing is
  // valued.
  void Prevaluate(int modifier, int mode);
  // AddCSOClient: the current selection offered once, when a state holding the agent is
  // first entered while the selection is not empty. Nothing by default.
  virtual void TakeSelection(QELCSO* selection);

 private:
  friend class QELAgentSet;
  friend class QELDialogState;
  friend class QELStateCommand;

  struct Acceptance {
    const void* source;  // identity only; null: any
    std::string notificationClass;
  };
  int ReceiveFrom(const void* source, QELNotification* notification);
  void SetNotification(QELNotification* notification);
  void ForgetState(QELDialogState* state);
  void ForgetSet(QELAgentSet* set);

  QELDlgEngBehavior _behavior;
  bool _repeat = false;
  bool _valued = false;
  int _modifier = 0;
  int _mode = ClickValuation;
  QELDialogAgentFilter* _filter = nullptr;
  std::vector<Acceptance> _acceptances;
  QELNotification* _notification = nullptr;  // held
  // Where the agent stands: the command whose states hold it, those states, the sets.
  QELStateCommand* _owner = nullptr;
  std::vector<QELDialogState*> _states;
  std::vector<QELAgentSet*> _sets;
  bool _csoClient = false;
  bool _csoOffered = false;
};
