// The position of a product in the product structure: relative to its parent, or
// composed along the path to any of its ancestors.
#pragma once

#include "QELInterface.h"

class QELMathTransformation;

QEL_DEFINE_IID(QELIMovable, "3F0A9C47-61D2-4E85-B7A3-0C5E92D4F618");

class QELIMovable;
QEL_DECLARE_HANDLE(QELIMovable, QELBaseUnknown);

class QELIMovable : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIMovable, QELBaseUnknown)
  // The position relative to reference: the position given when reference is the
  // parent; the composition along the path when it is a further ancestor; identity for
  // the product itself. Mode 1 is the only mode. E_FAIL when reference is empty or no
  // ancestor.
  virtual HRESULT GetPosition(QELMathTransformation& position, const QELIMovable_var& reference,
                              int mode) = 0;
  // Sets the position relative to the parent.
  virtual HRESULT SetPosition(const QELMathTransformation& position) = 0;
};
