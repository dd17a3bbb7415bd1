// The display format of a knowledge parameter: given to a parameter (QELIWskParm
// SetFormat), it makes the text the parameter shows from the parameter's value.
#pragma once

#include "QELIWskParm.h"
#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIParmFormat, "0E4B7F28-6A3C-11D1-A26C-0000F87546FD");

class QELIParmFormat : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIParmFormat, QELBaseUnknown)
  // The text the parameter shows. While it runs, the parameter's own Show answers its
  // unformatted text, so that the format can read the value it shows.
  virtual QELUnicodeString Show(const QELIWskParm_var& parameter) = 0;
};

QEL_DECLARE_HANDLE(QELIParmFormat, QELBaseUnknown);
