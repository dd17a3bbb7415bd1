// Navigation from a feature to the features around it, used to find a feature's last
// scope. Implemented outside the system; the search gives up when it is not offered.
#pragma once

#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELISpecNavigator, "0430F746-2DF1-11D3-B8B6-006094EB3D38");

class QELISpecNavigator : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELISpecNavigator, QELBaseUnknown)
  // Never called in the system: its name is free.
  virtual HRESULT Slot00() = 0;
  // 0 on success.
  virtual int GetFathers(const QELBaseUnknown_var& object, QELListValQELBaseUnknown_var& fathers) = 0;
  // next: the next object up; scope: the scope under scopeName. 0 on success.
  virtual int GetNextAndScope(const QELUnicodeString& scopeName, QELBaseUnknown_var& next, QELBaseUnknown_var& scope) = 0;
};

QEL_DECLARE_HANDLE(QELISpecNavigator, QELBaseUnknown);
