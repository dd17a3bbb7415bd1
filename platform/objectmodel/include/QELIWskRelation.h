// QELIWskRelation: declared with its operations by the interfaces that derive from it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIWskRelation, "0E4B7F21-6A3C-11D1-A26C-0000F87546FD");

class QELIWskRelation : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIWskRelation, QELBaseUnknown)
};

QEL_DECLARE_HANDLE(QELIWskRelation, QELBaseUnknown);
