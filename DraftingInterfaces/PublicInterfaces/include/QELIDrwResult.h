// The builder of a view's result: for a generative view, the whole computation of its
// 2D content.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwResult, "7F883C04-1A4F-0000-0280-030BF0000000");

class QELIDrwResult : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwResult, QELBaseUnknown)
  virtual QELBaseUnknown_var Build() = 0;
  // For a view: its generative view feature (empty when it has none); for that feature:
  // the result itself.
  virtual QELBaseUnknown_var GetResult() = 0;
  // True when the generative view feature holds generated geometry.
  virtual bool HasGeneratedGeometry() = 0;
  virtual void SetBuildFlag() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwResult, QELBaseUnknown);
