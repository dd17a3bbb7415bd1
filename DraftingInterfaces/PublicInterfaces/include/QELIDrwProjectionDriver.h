// Answered by the projection and section operators: the plane their profile defines,
// on which the view they define is generated.
#pragma once

#include "QELInterface.h"

class QELMathPlane;

QEL_DEFINE_IID(QELIDrwProjectionDriver, "81478FF5-04E5-0000-0280-030BF0000000");

class QELIDrwProjectionDriver : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwProjectionDriver, QELBaseUnknown)
  virtual QELMathPlane GetProjectionPlane() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwProjectionDriver, QELBaseUnknown);
