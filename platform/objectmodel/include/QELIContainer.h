// A container of objects: its name and type, and its members.
#pragma once

#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIContainer, "1B3A7E43-7C11-11D1-A26C-0000F87546FD");

class QELIContainer : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIContainer, QELBaseUnknown)
  virtual QELUnicodeString GetName() = 0;
  // The container's type name (its late type).
  virtual QELUnicodeString GetType() = 0;
  // Appends to members, in the container's order, every member offering the named
  // interface, each as that interface.
  virtual HRESULT ListMembersHere(const char* interfaceName, QELListValQELBaseUnknown_var& members) = 0;
  virtual int GetMemberCount() = 0;
};

QEL_DECLARE_HANDLE(QELIContainer, QELBaseUnknown);
