/*
 * Keeps the father's model-events handle so TellFather can send it a modify notification; with a
 * null handle, nothing is sent.
 */
#include "QELDrwLeaderModification.h"

#include "QELNotification.h"

QELDrwLeaderModification::QELDrwLeaderModification(QELIModelEvents_var fatherEvents)
    : _fatherEvents(std::move(fatherEvents)) {}

void QELDrwLeaderModification::TellFather() {
  if (!_fatherEvents) return;
  auto* modified = new QELModify(_fatherEvents->GetImpl(), 1);
  QELBaseUnknown_var held(modified, QELAdopt);
  _fatherEvents->Dispatch(modified);
}
