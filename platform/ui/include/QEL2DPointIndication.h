// A point indication of the drafting user interface: an indication agent on one view
// (its coordinates are the view's) or on none (sheet coordinates). The coordinates an
// event brings are those the agent answers: headless, no window converts them.
// Activate mode: valued by clicks; move mode: valued as the cursor moves; SetMode takes
// the indication agent's event bits (3: clicks and moves, 15: every event).
#pragma once

#include "QELIndicationAgent.h"
#include "QELVar.h"

class QEL2DPointIndication : public QELIndicationAgent {
  QEL_DECLARE_CLASS
 public:
  // The view is held while the agent lives; null: the sheet.
  explicit QEL2DPointIndication(QELBaseUnknown* view = nullptr,
                                const char* name = "QEL2DPointIndication");
  ~QEL2DPointIndication() override;

  QELBaseUnknown* GetView() const { return _view; }
  void SetActivateMode() { SetMode(ClickEvents); }
  void SetMoveMode() { SetMode(MoveEvents); }

  float GetX() const { return static_cast<float>(GetValue().GetX()); }
  float GetY() const { return static_cast<float>(GetValue().GetY()); }
  // Which kind of event valued the agent last (1 yes, 0 no); 0 while not valued.
  int Activate() const { return IsValuedBy(ClickValuation); }
  int Move() const { return IsValuedBy(MoveValuation); }
  int Manipulate() const { return IsValuedBy(ManipulateValuation); }
  int EndManipulate() const { return IsValuedBy(EndManipulateValuation); }

 private:
  int IsValuedBy(int valuationMode) const {
    return IsOutputSet() && GetValuationMode() == valuationMode ? 1 : 0;
  }
  QELBaseUnknown_var _view;
};
