// The circular kind of dimension line: asking a dimension line for it tells whether the
// line is of this kind. It adds no operation to the dimension line.
#pragma once

#include "QELIDrwDimDimensionLine.h"

QEL_DEFINE_IID(QELIDrwDimDimensionLineCircular, "7F8839D7-8927-0000-0280-030BF0000000");

class QELIDrwDimDimensionLineCircular : public QELIDrwDimDimensionLine {
  QEL_DECLARE_INTERFACE(QELIDrwDimDimensionLineCircular, QELIDrwDimDimensionLine)
};

QEL_DECLARE_HANDLE(QELIDrwDimDimensionLineCircular, QELIDrwDimDimensionLine);
