// The linear dimension line: whether it is foreshortened, and its foreshortened form.
#pragma once

#include "QELIDrwDimDimensionLine.h"
#include "QELIDrwDimDimensionLineForshortened.h"

QEL_DEFINE_IID(QELIDrwDimDimensionLineLinear, "7F8839F9-CFC9-0000-0280-030BF0000000");

class QELIDrwDimDimensionLineLinear : public QELIDrwDimDimensionLine {
  QEL_DECLARE_INTERFACE(QELIDrwDimDimensionLineLinear, QELIDrwDimDimensionLine)
  // Empty when the line has never been foreshortened.
  virtual void GetForshortenedLine(QELIDrwDimDimensionLineForshortened_var& line) = 0;
  virtual unsigned char IsForshortened() = 0;
  virtual void SetForshortened(unsigned char flag) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimDimensionLineLinear, QELIDrwDimDimensionLine);
