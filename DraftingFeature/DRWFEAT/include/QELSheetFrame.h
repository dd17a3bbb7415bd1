// The frame of one sheet: whether the sheet's format frame is shown and how large
// the paper is, as read from the sheet's format. The sheet keeps its frame, so the
// frame does not keep its sheet alive (that would be a cycle): a sheet that goes tells
// its frame (ForgetSheet), which then answers as a frame without a sheet.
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
  void ForgetSheet() { _sheet = nullptr; }
  // 0 without a sheet or when the sheet has no format.
  int IsShown();
  // The format's sizes; 0 without a sheet or format.
  double GetHeight();
  double GetWidth();

 private:
  QELIFormatable_var Format();

  QELBaseUnknown* _sheet = nullptr;  // not held: see above
};

// A new frame already given the sheet; the handle holds its only reference.
QELISheetFrame_var CreateSheetFrame(QELISheet_var sheet);
