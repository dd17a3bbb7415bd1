// Default features: a drawing keeps, in its default container, one feature per kind
// whose values new features of that kind start from.
#pragma once

#include "QELIContainer.h"
#include "QELISpecObject.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

// Code extension of every drawing feature and start-up ("DrawingFeature").
class QELDrwDefault : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELIDrwDefault
  // Makes a copy of this feature the default of its kind in its drawing.
  void SetAsDefaultFeature(const char* context);
  // A copy, named name, of the drawing's default feature of this start-up's kind,
  // made in container; with an empty container, the session's default feature in the
  // session's drawing container. Empty when there is no default of that kind.
  QELISpecObject_var TransfertDefaultValue(QELUnicodeString name, QELIContainer_var container);
};
