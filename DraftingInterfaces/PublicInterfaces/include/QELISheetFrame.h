// The frame of a sheet, answered by a frame object made for a sheet: whether it is
// shown and its size.
#pragma once

#include "QELISheet.h"

QEL_DEFINE_IID(QELISheetFrame, "433FED40-22AD-11D1-AC6C-0060975414DB");

class QELISheetFrame : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELISheetFrame, QELBaseUnknown)
  virtual void SetSheet(QELISheet_var sheet) = 0;
  virtual int IsShown() = 0;
  virtual double GetHeight() = 0;
  virtual double GetWidth() = 0;
};

QEL_DECLARE_HANDLE(QELISheetFrame, QELBaseUnknown);
