// The default properties of a kind of feature: making a feature the default of its
// kind, and creating a feature with the defaults of its kind.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

class QELIContainer_var;
class QELISpecObject_var;

QEL_DEFINE_IID(QELIDrwDefault, "824D7294-8FF3-0000-0280-030BF0000000");

class QELIDrwDefault : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDefault, QELBaseUnknown)
  virtual void SetAsDefaultFeature(const char* context) = 0;
  // Empty when the drawing holds no default feature of that kind; an empty container
  // means the session's drawing container.
  virtual QELISpecObject_var TransfertDefaultValue(QELUnicodeString subKind, QELIContainer_var container) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDefault, QELBaseUnknown);
