// The scripting face of a document. A named object like any other; the kinds of
// document add their own operations after the five it inherits.
#pragma once

#include "QELIABase.h"

QEL_DEFINE_IID(QELIADocument, "0E4B7F12-6A3C-11D1-A26C-0000F87546FD");

class QELIADocument : public QELIABase {
  QEL_DECLARE_INTERFACE(QELIADocument, QELIABase)
};

QEL_DECLARE_HANDLE(QELIADocument, QELIABase);
