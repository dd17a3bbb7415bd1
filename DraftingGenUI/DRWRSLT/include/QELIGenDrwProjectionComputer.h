// The place of a projection computer of view generation among the library's
// interfaces: declared so that its identifier and handle exist; nothing implements or
// calls it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIGenDrwProjectionComputer, "5BAF12E3-9B44-49CF-87D4-6B1D2F42C4C7");

class QELIGenDrwProjectionComputer : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIGenDrwProjectionComputer, QELBaseUnknown)
};

QEL_DECLARE_HANDLE(QELIGenDrwProjectionComputer, QELBaseUnknown);
