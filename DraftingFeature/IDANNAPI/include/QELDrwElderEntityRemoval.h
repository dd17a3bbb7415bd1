// The Elder entity of a removed annotation or of a replaced dimension entity, kept in
// the transaction that removed it: the entity goes when the record does, unless the
// removal was taken back by then.
#pragma once

#include "QELSpecTransaction.h"
#include "QELVar.h"

class QELDrwElderEntityRemoval : public QELSpecModification {
 public:
  // Holds one reference on the entity (any interface of it) until destroyed.
  explicit QELDrwElderEntityRemoval(QELBaseUnknown* entity);
  // Removes the entity through its LifeCycleObject (mode 0) when the removal stands.
  ~QELDrwElderEntityRemoval() override;

  // Redo clears the kept flag, Undo sets it; Close changes nothing.
  void Redo() override { _kept = 0; }
  void Undo() override { _kept = 1; }
  void Close() override {}

 private:
  QELBaseUnknown_var _entity;
  int _kept = 0;
};
