// An add-in of the drawing workbench. Declared for implementations outside the system.
#pragma once

#include "QELIWorkbenchAddin.h"

QEL_DEFINE_IID(QELIDRWFRAMEAddin, "87969569-7BE9-0000-0280-030B09000000");

class QELIDRWFRAMEAddin : public QELIWorkbenchAddin {
  QEL_DECLARE_INTERFACE(QELIDRWFRAMEAddin, QELIWorkbenchAddin)
};

QEL_DECLARE_HANDLE(QELIDRWFRAMEAddin, QELIWorkbenchAddin);
