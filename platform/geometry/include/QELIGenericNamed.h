// The naming state of a geometric object: callers record 0 when they store (or find
// again) the object, 1 or 2 when what referred to it goes away. The object keeps the
// last value recorded (-1 until one is).
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIGenericNamed, "19688E90-98EA-45BF-8AF7-D81BA563F216");

class QELIGenericNamed : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIGenericNamed, QELBaseUnknown)
  virtual HRESULT SetNamingState(int state) = 0;
  virtual int GetNamingState() = 0;
};

QEL_DECLARE_HANDLE(QELIGenericNamed, QELBaseUnknown);
