// The post-processing of a generated view: the axis lines and centre lines of the
// revolution faces of its instances' bodies.
//
// Not done yet: ExtractCenterAndAxisLines traces what it was asked for and makes no
// line.
#pragma once

#include "QELIView.h"
#include "QELListPtrQELDocumentInstance.h"

class QELDrwPartPostprocessor {
 public:
  QELDrwPartPostprocessor() = default;
  QELDrwPartPostprocessor(const QELDrwPartPostprocessor&) = delete;
  QELDrwPartPostprocessor& operator=(const QELDrwPartPostprocessor&) = delete;
  virtual ~QELDrwPartPostprocessor() = default;

  void SetView(const QELIView_var& view) { _view = view; }
  // mode: 0 axis and centre lines, 1 axis lines only, 2 centre lines only, -1 none.
  void ExtractCenterAndAxisLines(const QELListPtrQELDocumentInstance& groups, int mode,
                                 int centreLines);

 private:
  QELIView_var _view;
};
