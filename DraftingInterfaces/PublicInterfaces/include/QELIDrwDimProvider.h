// Answered by views: makes a dimension of the view for a constraint, so that the
// platform can show its constraints as drawing dimensions.
#pragma once

#include "QELInterface.h"

class QELIDimCst_var;
class QELIDimDimensionStyle_var;

QEL_DEFINE_IID(QELIDrwDimProvider, "804C0862-6C39-0000-0280-030BF0000000");

class QELIDrwDimProvider : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimProvider, QELBaseUnknown)
  // Empty when the constraint's type has no dimension kind.
  virtual QELIDimDimensionStyle_var GetDimensionStyle(QELIDimCst_var constraint) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimProvider, QELBaseUnknown);
