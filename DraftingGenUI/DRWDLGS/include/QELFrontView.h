// The command making a generative front view: the view is defined by a plane, a line and a point, two lines or three points picked on the part.
#pragma once

#include "QELCreateGenerativeView.h"

class QELFrontView : public QELCreateGenerativeView {
  QEL_DECLARE_CLASS
 public:
  QELFrontView();
  ~QELFrontView() override;
};
