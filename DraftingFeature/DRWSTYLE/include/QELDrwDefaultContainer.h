// The default container of a drawing document ("QELDrwDefaultCont") as the drafting
// code asks it: which default feature serves a type, context and sub-kind, and making
// a given feature the default of its type.
#pragma once

#include "QELISpecObject.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

// Data extension of "QELDrwDefaultCont"; it keeps no index, the container's members
// are walked at each lookup.
class QELDrwDefaultContainer : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELIDrwDefaultContainer. With a sub-kind, the last dimension of that kind (or the
  // last simple text, balloon or datum of that type name); without one, the first
  // member of the type (or a derived type) whose father's type or "Context" is the
  // context (any member for an empty context). Empty when none matches.
  virtual QELISpecObject_var GetDefaultFeature(const char* typeName, const char* context,
                                               QELUnicodeString subKind);
  // The feature becomes the default of its type in the context of its father's type;
  // the name is not used.
  virtual void SetFeatureAsDefault(QELISpecObject_var feature, QELUnicodeString name);

 private:
  QELISpecObject_var FindBySubKind(const QELUnicodeString& subKind);
  QELISpecObject_var FindByType(const char* typeName, const char* context);
};
