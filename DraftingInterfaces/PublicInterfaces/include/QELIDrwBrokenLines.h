// The break lines of a broken view: the translation of the kept portion and the
// sketch elements of the two break lines.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwBrokenLines, "63BA0FF0-EA13-11D3-9EE1-00508B5FE4DE");

class QELIDrwBrokenLines : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwBrokenLines, QELBaseUnknown)
  // Operations named by the broken lines's implementation; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwBrokenLines, QELBaseUnknown);
