// The command making a generative isometric view: one pick of any element of the part.
#pragma once

#include "QELCreateGenerativeView.h"

class QELIsomView : public QELCreateGenerativeView {
  QEL_DECLARE_CLASS
 public:
  QELIsomView();
  ~QELIsomView() override;
};
