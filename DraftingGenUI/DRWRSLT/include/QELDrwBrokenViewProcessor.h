// The break of a broken view: the view's generated geometry cut along its break
// lines and the pieces brought together along the break direction.
//
// Not done yet: Compute traces that it was asked and leaves the view unbroken.
#pragma once

#include "QELIDrwBreakView.h"
#include "QELIView.h"

class QELGeoFactory;

class QELDrwBrokenViewProcessor {
 public:
  // gap: the processor's own spacing option.
  QELDrwBrokenViewProcessor(const QELIView_var& view, QELGeoFactory* factory,
                            const QELIDrwBreakView_var& breakView, double gap);
  QELDrwBrokenViewProcessor(const QELDrwBrokenViewProcessor&) = delete;
  QELDrwBrokenViewProcessor& operator=(const QELDrwBrokenViewProcessor&) = delete;
  virtual ~QELDrwBrokenViewProcessor();

  // May throw a platform error.
  void Compute();

 private:
  QELIView_var _view;
  QELIDrwBreakView_var _breakView;
  double _gap = 0.0;
};
