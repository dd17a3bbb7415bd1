// Default views: a stored view default keeps the view's values but not its placement,
// links, generative feature or 2D geometry; a view made from it takes its hidden-line
// mode and, when both are placed, its angle and scale.
#pragma once

#include "QELDrwDefault.h"

// Data extension of "View" and "BackgroundView"; writes no trace.
class QELDrwDefaultForView : public QELDrwDefault {
  QEL_DECLARE_CLASS
 public:
  // The sub-kind is not used.
  QELISpecObject_var TransfertDefaultValue(QELUnicodeString subKind,
                                           QELIContainer_var container) override;
  void SetAsDefaultFeature(const char* context) override;
};
