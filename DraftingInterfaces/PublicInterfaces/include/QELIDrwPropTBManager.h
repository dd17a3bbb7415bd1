// The properties tool bar of the drafting user interface. Implemented outside the
// system; callers do without it when the active object does not offer it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwPropTBManager, "8A3C0D23-AC4E-0000-0280-030BF0000000");

class QELIDrwPropTBManager : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwPropTBManager, QELBaseUnknown)
  // Nothing in the system calls the other three: their names are free.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  // The object that carries the tool bar's current point or line graphic properties.
  virtual QELBaseUnknown_var GetCurrentProperties() = 0;
  virtual HRESULT Slot03() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwPropTBManager, QELBaseUnknown);
