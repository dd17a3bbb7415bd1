/*
 * Gives the single frame of the process, made on the first call to GetFrame.
 */
#include "QELApplicationFrame.h"

QELApplicationFrame::QELApplicationFrame() : _mainWindow(nullptr, "QELApplicationFrame") {}

QELApplicationFrame* QELApplicationFrame::GetFrame() {
  static QELApplicationFrame frame;
  return &frame;
}
