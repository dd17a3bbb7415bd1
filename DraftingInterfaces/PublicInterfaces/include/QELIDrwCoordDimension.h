// The coordinate dimension: a simple text that shows the coordinates of a point.
#pragma once

#include "QELIDrwSimpleText.h"

QEL_DEFINE_IID(QELIDrwCoordDimension, "830C4239-DAA7-0000-0280-030BF0000000");

class QELIDrwCoordDimension : public QELIDrwSimpleText {
  QEL_DECLARE_INTERFACE(QELIDrwCoordDimension, QELIDrwSimpleText)
  virtual void GetDimensionedPosition(double& x, double& y) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwCoordDimension, QELIDrwSimpleText);
