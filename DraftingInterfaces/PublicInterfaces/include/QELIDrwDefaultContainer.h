// The container of a drawing document's default features: one default feature per
// kind.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

class QELISpecObject_var;

QEL_DEFINE_IID(QELIDrwDefaultContainer, "82475BDD-33A7-0000-0280-030BF0000000");

class QELIDrwDefaultContainer : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDefaultContainer, QELBaseUnknown)
  // Empty when none matches.
  virtual QELISpecObject_var GetDefaultFeature(const char* typeName, const char* context, QELUnicodeString subKind) = 0;
  virtual void SetFeatureAsDefault(QELISpecObject_var feature, QELUnicodeString name) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDefaultContainer, QELBaseUnknown);
