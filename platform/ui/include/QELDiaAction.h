// An action of a transition (or a state's entry or leave action), made and owned by a
// state command (Action, AndAction): a member run when the transition fires (false
// keeps the command in the source state), an undo member run when the step is undone,
// a redo member run when it is redone (without one, the action member runs again with
// the command in redo mode, IsRedoMode), and hooks around undo and redo. An action
// that declares no undo makes its transition leave no undo step.
#pragma once

#include "QELDiaMethod.h"

class QELStateCommand;

class QELDiaAction {
 public:
  void SetBeforeUndoMethod(QELDiaMethod method) { _beforeUndo = std::move(method); }
  void SetAfterUndoMethod(QELDiaMethod method) { _afterUndo = std::move(method); }
  void SetBeforeRedoMethod(QELDiaMethod method) { _beforeRedo = std::move(method); }
  void SetAfterRedoMethod(QELDiaMethod method) { _afterRedo = std::move(method); }
  void DeclareNoUndo() { _noUndo = true; }
  // 1 when the action, or an action it is made of, declared no undo.
  int IsNoUndo() const;

  // The engine's calls. An AndAction runs its first action, then its second when the
  // first answered true; it undoes the second before the first and redoes in order.
  bool Execute();
  void Undo();
  void Redo();

  QELDiaAction(const QELDiaAction&) = delete;
  QELDiaAction& operator=(const QELDiaAction&) = delete;
  ~QELDiaAction() = default;

 private:
  friend class QELStateCommand;
  QELDiaAction(QELStateCommand* command, QELDiaMethod action, QELDiaMethod undo, QELDiaMethod redo,
               void* data)
      : _command(command),
        _action(std::move(action)),
        _undo(std::move(undo)),
        _redo(std::move(redo)),
        _data(data) {}
  QELDiaAction(QELStateCommand* command, QELDiaAction* first, QELDiaAction* second)
      : _command(command), _data(nullptr), _first(first), _second(second) {}

  QELStateCommand* _command;
  QELDiaMethod _action;
  QELDiaMethod _undo;
  QELDiaMethod _redo;
  void* _data;
  QELDiaAction* _first = nullptr;  // AndAction parts, owned by the command
  QELDiaAction* _second = nullptr;
  QELDiaMethod _beforeUndo, _afterUndo, _beforeRedo, _afterRedo;
  bool _noUndo = false;
};
