// QELIACollection: declared with its operations by the interfaces that derive from it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIACollection, "0E4B7F11-6A3C-11D1-A26C-0000F87546FD");

class QELIACollection : public QELBaseDispatch {
  QEL_DECLARE_INTERFACE(QELIACollection, QELBaseDispatch)
};

QEL_DECLARE_HANDLE(QELIACollection, QELBaseDispatch);
