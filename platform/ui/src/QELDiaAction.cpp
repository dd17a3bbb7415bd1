/*
 * Runs one undoable step. The step is either a leaf that calls its stored functions on its command
 * and data, or a pair of child actions. A pair executes and redoes first then second, and undoes
 * in reverse order. Before and after hooks wrap every undo and redo.
 */
#include "QELDiaAction.h"

int QELDiaAction::IsNoUndo() const {
  if (_noUndo) return 1;
  // A pair counts as no-undo as soon as either child is.
  return (_first && _first->IsNoUndo()) || (_second && _second->IsNoUndo()) ? 1 : 0;
}

bool QELDiaAction::Execute() {
  if (_first || _second) {
    if (_first && !_first->Execute()) return false;
    // When the first child fails, the second is never executed.
    return !_second || _second->Execute();
  }
  return _action(_command, _data);
}

void QELDiaAction::Undo() {
  _beforeUndo(_command, _data);
  if (_first || _second) {
    if (_second) _second->Undo();
    if (_first) _first->Undo();
  } else {
    _undo(_command, _data);
  }
  _afterUndo(_command, _data);
}

void QELDiaAction::Redo() {
  _beforeRedo(_command, _data);
  if (_first || _second) {
    if (_first) _first->Redo();
    if (_second) _second->Redo();
  } else if (_redo) {
    _redo(_command, _data);
  } else {
    _action(_command, _data);  // the command is in redo mode
  }
  _afterRedo(_command, _data);
}
