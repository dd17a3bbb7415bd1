// The scripting face of the page setup of a document's printing. A named object like
// any other; the kinds of document add their own settings after the five it inherits.
#pragma once

#include "QELIABase.h"

QEL_DEFINE_IID(QELIAPageSetup, "0E4B7F13-6A3C-11D1-A26C-0000F87546FD");

class QELIAPageSetup : public QELIABase {
  QEL_DECLARE_INTERFACE(QELIAPageSetup, QELIABase)
};

QEL_DECLARE_HANDLE(QELIAPageSetup, QELIABase);
