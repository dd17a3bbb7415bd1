// QELIDimRepresentation: declared with its operations by the interfaces that derive from it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDimRepresentation, "0E4B7F30-6A3C-11D1-A26C-0000F87546FD");

class QELIDimRepresentation : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDimRepresentation, QELBaseUnknown)
};

QEL_DECLARE_HANDLE(QELIDimRepresentation, QELBaseUnknown);
