// Default dimensions: neither a stored default nor a dimension made from one keeps
// the constraint it measured or its link to a legacy dimension entity.
#pragma once

#include "QELDrwDefault.h"

// Data extension of "DrwDimension".
class QELDrwDefaultForDim : public QELDrwDefault {
  QEL_DECLARE_CLASS
 public:
  QELISpecObject_var TransfertDefaultValue(QELUnicodeString subKind,
                                           QELIContainer_var container) override;
  void SetAsDefaultFeature(const char* context) override;

  // Sets no constraint in the "DimInst" block of the dimension's compiled feature
  // ("DimensionEarly") and unsets its "JeleDimElder".
  static void Clear(const QELISpecObject_var& dimension);
};
