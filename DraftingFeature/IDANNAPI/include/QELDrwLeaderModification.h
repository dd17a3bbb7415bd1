// A change of a leader, kept in the transaction that made it: taking the change back
// or making it again tells the leader's annotation that it was modified, so that it is
// updated and drawn again.
#pragma once

#include "QELIModelEvents.h"
#include "QELSpecTransaction.h"

class QELDrwLeaderModification : public QELSpecModification {
 public:
  // The model events of the leader's annotation; empty ones make a record that tells
  // nobody.
  explicit QELDrwLeaderModification(QELIModelEvents_var fatherEvents);

  void Redo() override { TellFather(); }
  void Undo() override { TellFather(); }
  void Close() override {}

 private:
  void TellFather();

  QELIModelEvents_var _fatherEvents;
};
