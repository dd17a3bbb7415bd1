// An agent valued by the answer of a dialog window: OK, Cancel or the window closed.
// The dialog window (or a test) hands its answer with ReceiveAnswer.
#pragma once

#include "QELDialogAgent.h"

class QELDlgObject;

class QELPanelAcquisition : public QELDialogAgent {
  QEL_DECLARE_CLASS
 public:
  enum Answer { None = 0, OK = 1, Cancel = 2, Close = 3 };

  // The dialog is not owned.
  explicit QELPanelAcquisition(QELDlgObject* dialog, const char* name = nullptr,
                               QELDlgEngBehavior behavior = 0);
  ~QELPanelAcquisition() override;

  QELDlgObject* GetDialog() const { return _dialog; }
  // The answer that valued the agent, None while it is not valued.
  Answer GetValue() const { return _answer; }
  // 1 when taken.
  int ReceiveAnswer(Answer answer);

  void InitializeAcquisition() override;

 private:
  QELDlgObject* _dialog;
  Answer _answer = None;
};
