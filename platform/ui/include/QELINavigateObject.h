// What an object shows in the feature tree: its texts and its children, in order.
#pragma once

#include "QELInterface.h"
#include "QELListVal.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELINavigateObject, "6A0F3B21-5C44-4E8B-9D17-2B8C4E1A7F01");

class QELINavigateObject : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELINavigateObject, QELBaseUnknown)
  virtual QELListVal<QELUnicodeString> GetIdentificators() = 0;
  virtual QELListValQELBaseUnknown_var GetChildren() = 0;
};

QEL_DECLARE_HANDLE(QELINavigateObject, QELBaseUnknown);
