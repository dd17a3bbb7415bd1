// Feature transactions: the model changes made while a transaction is open (creations
// and removals of features, attribute values, parameter values, and records other
// libraries register), kept in order so that they can be taken back in reverse order
// and made again in order. The dialog engine opens one around each fired transition.
#pragma once

#include <memory>
#include <vector>

#include "QELBaseUnknown.h"

// A change a transaction keeps. Its three operations are counted from 0: 0 makes the
// change again (redo), 1 takes it back (undo), 2 is told that the transaction stopped
// recording. The transaction sets the state before it runs operation 1 (1) or 0 (0),
// and destroys the record when it is itself destroyed.
class QELSpecModification {
 public:
  QELSpecModification() = default;
  QELSpecModification(const QELSpecModification&) = delete;
  QELSpecModification& operator=(const QELSpecModification&) = delete;
  virtual ~QELSpecModification() = default;

  virtual void Redo() {}
  virtual void Undo() {}
  virtual void Close() {}
  // Runs the operation of that number with the state set as above; other numbers do
  // nothing.
  void Apply(int operation);
  // 1 once taken back, 0 while the change stands.
  int GetState() const { return _state; }

 protected:
  int _state = 0;
};

class QELSpecTransaction {
 public:
  QELSpecTransaction() = default;
  QELSpecTransaction(const QELSpecTransaction&) = delete;
  QELSpecTransaction& operator=(const QELSpecTransaction&) = delete;
  // Closes it when still open, then destroys its records, newest first: what they kept
  // (removed features, features whose creation was taken back) is let go.
  ~QELSpecTransaction();

  // The innermost open transaction of the process; null when none is open and while a
  // transaction is being undone or redone (replaying records nothing).
  static QELSpecTransaction* GetCurrent();

  // Open makes it the current one; Close gives the current place back to the one that
  // was current when it opened. Opening an open or undone transaction does nothing.
  void Open();
  void Close();
  int IsOpen() const { return _open ? 1 : 0; }

  // Takes the record (the transaction owns it from now on). E_INVALIDARG for null;
  // E_FAIL while the transaction is undone, the record then being destroyed at once.
  HRESULT Register(QELSpecModification* record);

  // Takes back every record, newest first (1), or makes them again, oldest first (1).
  // 0 when open, already in that state, or for Redo when never undone.
  int Undo();
  int Redo();
  int IsUndone() const { return _undone ? 1 : 0; }
  int GetRecordCount() const { return static_cast<int>(_records.size()); }

 private:
  void Replay(bool undo);

  std::vector<std::unique_ptr<QELSpecModification>> _records;
  QELSpecTransaction* _previous = nullptr;
  bool _open = false;
  bool _undone = false;
};
