/*
 * Agent valued by 2D point indications. ReceiveIndication stores the point, then takes it only
 * when the valuation mode is a known one whose bit is set in the event mode. Otherwise it runs the
 * filter as a prevaluation.
 */
#include "QELIndicationAgent.h"

QEL_IMPLEMENT_CLASS(QELIndicationAgent, QELDialogAgent, Implementation, "DialogEngine")

QELIndicationAgent::QELIndicationAgent(const char* name, QELDlgEngBehavior behavior,
                                       int commandMode)
    : QELDialogAgent(name, behavior, commandMode) {}

QELIndicationAgent::~QELIndicationAgent() = default;

int QELIndicationAgent::ReceiveIndication(double x, double y, int valuationMode, int modifier) {
  if (!GetListeningCommand() || (IsOutputSet() && !GetRepeatMode())) return 0;
  bool known = valuationMode >= ClickValuation && valuationMode <= EndManipulateValuation;
  QELMathPoint2D previous = _point;
  _point = QELMathPoint2D(x, y);
  int taken = 0;
  // Each mode has its own bit. For example, mode 3 is taken only if bit 1 << 3 is set in the event
  // mode.
  if (known && (_eventMode & (1 << valuationMode)))
    taken = Take(modifier, valuationMode);
  else
    Prevaluate(modifier, valuationMode);
  // The stored point is restored whenever the indication is not taken, including after a
  // prevaluation.
  if (!taken) _point = previous;
  return taken;
}

void QELIndicationAgent::InitializeAcquisition() { QELDialogAgent::InitializeAcquisition(); }
