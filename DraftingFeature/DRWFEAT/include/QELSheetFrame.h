// The frame of one sheet: whether the sheet's format frame is shown and how large
// the paper is, as read from the sheet's format.
#pragma once

#include "QELBaseUnknown.h"
#include "QELISheet.h"
#include "QELISheetFrame.h"
#include "QELMetaClass.h"

class QELSheetFrame : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Starts without a sheet.
  QELSheetFrame();
  ~QELSheetFrame() override;

  // QELISheetFrame
  void SetSheet(QELISheet_var sheet);
  // 0 without a sheet or when the sheet has no format.
  int IsShown();
  // The format's sizes; 0 without a sheet or format.
  double GetHeight();
  double GetWidth();

 private:
  QELIFormatable_var Format();

  QELISheet_var _sheet;
};

// A new frame already given the sheet; the handle holds its only reference.
QELISheetFrame_var CreateSheetFrame(QELISheet_var sheet);
