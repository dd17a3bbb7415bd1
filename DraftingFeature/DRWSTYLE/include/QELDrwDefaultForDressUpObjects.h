// Default axis lines, centre lines and threads: a stored axis or centre line forgets
// the geometry it stood on; a thread keeps everything.
#pragma once

#include "QELIContainer.h"
#include "QELISpecObject.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

// Code extension of "DrwAxisLine", "DrwCenterLine", "DrwThread"; writes no trace.
class QELDrwDefaultForDressUpObjects : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELIDrwDefault
  QELISpecObject_var TransfertDefaultValue(QELUnicodeString subKind, QELIContainer_var container);
  void SetAsDefaultFeature(const char* context);
};
