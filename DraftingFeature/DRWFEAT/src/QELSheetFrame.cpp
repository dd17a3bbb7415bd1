#include "QELSheetFrame.h"

#include "QELIFormatable.h"
#include "TIE_QELISheetFrame.h"

// Its own class name as late type: the dictionary finds a tie through a late type, and
// a class without one could never answer its interface.
QEL_IMPLEMENT_CLASS(QELSheetFrame, QELBaseUnknown, Implementation, "DraftingFeature")

QEL_TIE(QELISheetFrame, QELSheetFrame, 5);

QELSheetFrame::QELSheetFrame() = default;

QELSheetFrame::~QELSheetFrame() = default;

void QELSheetFrame::SetSheet(QELISheet_var sheet) { _sheet = sheet ? sheet->GetImpl() : nullptr; }

QELIFormatable_var QELSheetFrame::Format() {
  QELISheet_var sheet(_sheet);
  return sheet ? sheet->GetFormat() : QELIFormatable_var();
}

int QELSheetFrame::IsShown() {
  QELIFormatable_var format = Format();
  return format ? format->GetShowFormat() : 0;
}

double QELSheetFrame::GetHeight() {
  QELIFormatable_var format = Format();
  return format ? format->GetHeight() : 0.;
}

double QELSheetFrame::GetWidth() {
  QELIFormatable_var format = Format();
  return format ? format->GetWidth() : 0.;
}

QELISheetFrame_var CreateSheetFrame(QELISheet_var sheet) {
  QELSheetFrame* frame = new QELSheetFrame();
  frame->SetSheet(std::move(sheet));
  QELISheetFrame_var handle(frame);
  frame->Release();
  return handle;
}
