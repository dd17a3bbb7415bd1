// A configuration of the drawing workbench. Declared for implementations outside the
// system; it has no handle: callers ask for it by identifier and release it.
#pragma once

#include "QELIWorkbench.h"

QEL_DEFINE_IID(QELIDRWFRAMEConfiguration, "80A11F0F-B018-0000-0280-020D55000000");

class QELIDRWFRAMEConfiguration : public QELIWorkbench {
  QEL_DECLARE_INTERFACE(QELIDRWFRAMEConfiguration, QELIWorkbench)
};
