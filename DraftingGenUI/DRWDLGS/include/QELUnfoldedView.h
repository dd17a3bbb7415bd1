// The command making a generative unfolded view of a sheet-metal part, defined as a front view.
#pragma once

#include "QELCreateGenerativeView.h"

class QELUnfoldedView : public QELCreateGenerativeView {
  QEL_DECLARE_CLASS
 public:
  QELUnfoldedView();
  ~QELUnfoldedView() override;
};
