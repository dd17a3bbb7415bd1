// The view a generated item lies in: the first of its fathers that is a view (its
// generative view feature's father).
#pragma once

#include "QELBaseUnknown.h"
#include "QELIView.h"
#include "QELMetaClass.h"

class QELEarlyGenItemInView : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELIDrwEltInView: empty when no father is a view.
  QELIView_var GetParentView();
};
