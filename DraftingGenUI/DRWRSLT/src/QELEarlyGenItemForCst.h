// Generated items as elements of constraints and dimensions: every edge of a view
// may take them.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELEarlyGenItemForCst : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELICstElement: each answers 1.
  int IsConstrainable(int type, int mode);
  int IsDimensionable(int type);
  int IsReference();
};
