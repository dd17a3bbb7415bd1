// An add-in of a workbench of the application frame: it contributes commands and
// tool bars to the workbench it is declared for.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIWorkbenchAddin, "6F1A5C20-3B7E-11D1-A26C-0000F87546FD");

class QELIWorkbenchAddin : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIWorkbenchAddin, QELBaseUnknown)
  virtual void CreateCommands() = 0;
  virtual QELBaseUnknown* CreateToolbars() = 0;
};

QEL_DECLARE_HANDLE(QELIWorkbenchAddin, QELBaseUnknown);
