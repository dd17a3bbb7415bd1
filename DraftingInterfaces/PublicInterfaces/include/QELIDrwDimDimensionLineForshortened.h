// The foreshortened dimension line: where the value sits, how the line is oriented and
// the angle and symbol size of its break.
#pragma once

#include "QELIDrwDimDimensionLine.h"

QEL_DEFINE_IID(QELIDrwDimDimensionLineForshortened, "7F8839EE-0CB8-0000-0280-030BF0000000");

class QELIDrwDimDimensionLineForshortened : public QELIDrwDimDimensionLine {
  QEL_DECLARE_INTERFACE(QELIDrwDimDimensionLineForshortened, QELIDrwDimDimensionLine)
  virtual int GetValueLocationMode() = 0;
  virtual int GetOrientationMode() = 0;
  virtual double GetFShortAngle() = 0;
  virtual double GetSymbolScale() = 0;
  virtual double GetSymbolRatio() = 0;
  virtual void SetValueLocationMode(int mode) = 0;
  virtual void SetOrientationMode(int mode) = 0;
  virtual void SetFShortAngle(double angle) = 0;
  virtual void SetSymbolScale(double scale) = 0;
  virtual void SetSymbolRatio(double ratio) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimDimensionLineForshortened, QELIDrwDimDimensionLine);
