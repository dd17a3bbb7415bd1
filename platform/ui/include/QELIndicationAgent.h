// An agent valued by an indicated 2D point. Its mode is the set of events that value
// it: clicks (bit 1, the default), mouse moves (2), manipulations (4) and their ends
// (8). An event outside the mode is a prevaluation: the filter sees the candidate point,
// nothing is valued.
#pragma once

#include "QELDialogAgent.h"
#include "QELMathPoint2D.h"

class QELIndicationAgent : public QELDialogAgent {
  QEL_DECLARE_CLASS
 public:
  static constexpr int ClickEvents = 1;
  static constexpr int MoveEvents = 2;
  static constexpr int ManipulateEvents = 4;
  static constexpr int EndManipulateEvents = 8;

  // The command mode is the framework's, kept as given.
  explicit QELIndicationAgent(const char* name = nullptr, QELDlgEngBehavior behavior = 0,
                              int commandMode = 0);
  ~QELIndicationAgent() override;

  void SetMode(int mode) { _eventMode = mode; }
  int GetMode() const { return _eventMode; }

  // The point taken last (the candidate while a filter looks at it).
  const QELMathPoint2D& GetValue() const { return _point; }

  // An indication at (x, y) by an event of a valuation mode (ClickValuation ...
  // EndManipulateValuation) with its modifier keys: 1 when taken.
  int ReceiveIndication(double x, double y, int valuationMode = ClickValuation, int modifier = 0);

  void InitializeAcquisition() override;

 private:
  int _eventMode = ClickEvents;
  QELMathPoint2D _point;
};
