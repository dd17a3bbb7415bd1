// The frame drawn around an annotation or one of its sub-texts.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwAnnFrame, "7F883927-EB17-0000-0280-030BF0000000");

class QELIDrwAnnFrame : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwAnnFrame, QELBaseUnknown)
  // Operations named by the frame's implementation; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwAnnFrame, QELBaseUnknown);
