// The builder of a view's result: for a generative view, the whole computation of its
// 2D content.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwResult, "7F883C04-1A4F-0000-0280-030BF0000000");

class QELIDrwResult : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwResult, QELBaseUnknown)
  virtual QELBaseUnknown_var Build() = 0;
  // Operations named by the view result's implementation; until then they keep their slots.
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwResult, QELBaseUnknown);
