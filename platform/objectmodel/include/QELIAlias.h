// The name an object shows to the user (its alias), as opposed to its internal name.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIAlias, "1B3A7E52-7C11-11D1-A26C-0000F87546FD");

class QELIAlias : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIAlias, QELBaseUnknown)
  virtual HRESULT SetAlias(const QELUnicodeString& alias) = 0;
  virtual QELUnicodeString GetAlias() = 0;
};

QEL_DECLARE_HANDLE(QELIAlias, QELBaseUnknown);
