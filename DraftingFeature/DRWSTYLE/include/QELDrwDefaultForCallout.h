// Default callouts: a transferred callout carries the default's values but not its
// texts, which its creator makes for it.
#pragma once

#include "QELDrwDefault.h"

// Data extension of "DrwSectionCallout", "DrwProjectionCallout", "DrwDetailCallout".
class QELDrwDefaultForCallout : public QELDrwDefault {
  QEL_DECLARE_CLASS
 public:
  QELISpecObject_var TransfertDefaultValue(QELUnicodeString subKind,
                                           QELIContainer_var container) override;
  void SetAsDefaultFeature(const char* context) override;
};
