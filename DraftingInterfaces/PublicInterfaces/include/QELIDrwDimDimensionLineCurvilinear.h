// The curvilinear kind of dimension line: asking a dimension line for it tells whether
// the line is of this kind. It adds no operation to the dimension line.
#pragma once

#include "QELIDrwDimDimensionLine.h"

QEL_DEFINE_IID(QELIDrwDimDimensionLineCurvilinear, "7F8839E2-89DA-0000-0280-030BF0000000");

class QELIDrwDimDimensionLineCurvilinear : public QELIDrwDimDimensionLine {
  QEL_DECLARE_INTERFACE(QELIDrwDimDimensionLineCurvilinear, QELIDrwDimDimensionLine)
};

QEL_DECLARE_HANDLE(QELIDrwDimDimensionLineCurvilinear, QELIDrwDimDimensionLine);
