// The application frame: the process's main window, parent of the dialog windows
// that belong to no other one.
#pragma once

#include "QELDlgObject.h"

class QELApplicationFrame {
 public:
  // The frame of the process, made on first use and kept until the process ends.
  static QELApplicationFrame* GetFrame();
  QELDlgObject* GetMainWindow() { return &_mainWindow; }

 private:
  QELApplicationFrame();
  QELDlgObject _mainWindow;
};
