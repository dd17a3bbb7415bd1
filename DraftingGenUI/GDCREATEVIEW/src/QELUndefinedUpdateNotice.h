// The notice a view creation shows when the new view's update state cannot be told
// (its 3D document carries no update stamp). It is shown at once over the drawing
// window; once the user acknowledges it, it ends itself and redraws the current sheet.
#pragma once

#include "QELDlgNotify.h"

class QELUndefinedUpdateNotice : public QELDlgNotify {
 public:
  // Shows a new notice; it lives until it is acknowledged.
  static void Show();

 private:
  QELUndefinedUpdateNotice();
  ~QELUndefinedUpdateNotice() override = default;
  void OnAnswer(Answer answer);

  bool _redraw = false;
};
