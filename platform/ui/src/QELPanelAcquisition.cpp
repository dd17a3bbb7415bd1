/*
 * Agent valued by a panel's answer. A non-None answer is stored and taken as a click, and the
 * previous answer is restored when the agent is not listening or the filter refuses.
 */
#include "QELPanelAcquisition.h"

QEL_IMPLEMENT_CLASS(QELPanelAcquisition, QELDialogAgent, Implementation, "DialogEngine")

QELPanelAcquisition::QELPanelAcquisition(QELDlgObject* dialog, const char* name,
                                         QELDlgEngBehavior behavior)
    : QELDialogAgent(name, behavior), _dialog(dialog) {}

QELPanelAcquisition::~QELPanelAcquisition() = default;

int QELPanelAcquisition::ReceiveAnswer(Answer answer) {
  if (answer == None || !CanTakeInput()) return 0;
  Answer previous = _answer;
  _answer = answer;
  if (Take(0, ClickValuation)) return 1;
  _answer = previous;
  return 0;
}

void QELPanelAcquisition::InitializeAcquisition() {
  QELDialogAgent::InitializeAcquisition();
  // Set after the base reset, so no answer survives into the next acquisition.
  _answer = None;
}
