// Creates complex texts in a view for the commands and the drawing import: a new
// "DrwText" of the draft catalog, put in the view's dress-up and announced to the
// view's listeners. Keeps no state.
#pragma once

#include "QELIDrwText.h"
#include "QELISpecObject.h"
#include "QELIView.h"

class QELDrwTextFactory {
 public:
  QELDrwTextFactory() = default;
  QELDrwTextFactory(const QELDrwTextFactory& other) = default;
  QELDrwTextFactory& operator=(const QELDrwTextFactory& other);
  ~QELDrwTextFactory() = default;

  // In the view, or in the current view of the current sheet when none is given. Empty,
  // and nothing made, when there is no such view, the view has no dress-up to hold the
  // text, or the draft catalog has no text.
  static QELIDrwText_var CreateCpxText(const QELIView_var& view);
  // As above, the text placed at (x, y).
  static QELIDrwText_var CreateCpxText(double& x, double& y, const QELIView_var& view);
  // Kind 0: the feature was created (its father hears of it and passes its events on);
  // any other kind: it changed.
  static void SendEvent(const QELISpecObject_var& feature, int kind);

 private:
  int _reserved = 0;
};
