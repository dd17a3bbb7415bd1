#include "QELSpecTransaction.h"

namespace {

QELSpecTransaction* current = nullptr;
int replaying = 0;

// Nothing is recorded while records are replayed, even if a subscriber told of a
// replayed change raises.
struct ReplayScope {
  ReplayScope() { ++replaying; }
  ~ReplayScope() { --replaying; }
};

}  // namespace

void QELSpecModification::Apply(int operation) {
  if (operation == 0) {
    _state = 0;
    Redo();
  } else if (operation == 1) {
    _state = 1;
    Undo();
  } else if (operation == 2) {
    Close();
  }
}

QELSpecTransaction::~QELSpecTransaction() {
  Close();
  while (!_records.empty()) _records.pop_back();
}

QELSpecTransaction* QELSpecTransaction::GetCurrent() { return replaying ? nullptr : current; }

void QELSpecTransaction::Open() {
  if (_open || _undone) return;
  _open = true;
  _previous = current;
  current = this;
}

void QELSpecTransaction::Close() {
  if (!_open) return;
  _open = false;
  // Closed out of order: the transaction opened inside it now comes back to the one
  // that was current before this one.
  if (current == this) {
    current = _previous;
  } else {
    for (QELSpecTransaction* t = current; t; t = t->_previous)
      if (t->_previous == this) t->_previous = _previous;
  }
  _previous = nullptr;
  for (auto& record : _records) record->Apply(2);
}

HRESULT QELSpecTransaction::Register(QELSpecModification* record) {
  std::unique_ptr<QELSpecModification> owned(record);
  if (!owned) return E_INVALIDARG;
  if (_undone) return E_FAIL;
  _records.push_back(std::move(owned));
  return S_OK;
}

int QELSpecTransaction::Undo() {
  if (_open || _undone) return 0;
  Replay(true);
  _undone = true;
  return 1;
}

int QELSpecTransaction::Redo() {
  if (_open || !_undone) return 0;
  Replay(false);
  _undone = false;
  return 1;
}

void QELSpecTransaction::Replay(bool undo) {
  ReplayScope scope;
  if (undo) {
    for (auto r = _records.rbegin(); r != _records.rend(); ++r) (*r)->Apply(1);
  } else {
    for (auto& record : _records) record->Apply(0);
  }
}
