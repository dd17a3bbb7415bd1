// A workbench of the application frame: its commands, its tool bar layout, the
// interface its add-ins implement and the name of its customisation interface.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIWorkbench, "6F1A5C21-3B7E-11D1-A26C-0000F87546FD");

class QELIWorkbench : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIWorkbench, QELBaseUnknown)
  virtual void CreateCommands() = 0;
  virtual QELBaseUnknown* CreateWorkbench() = 0;
  virtual const char* GetAddinInterface() = 0;
  virtual void GetCustomInterfaces(const char** names, int* count) = 0;
};

QEL_DECLARE_HANDLE(QELIWorkbench, QELBaseUnknown);
