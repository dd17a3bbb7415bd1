// The thread representation: a centre line with two further operations.
#pragma once

#include "QELIDrwCenterLine.h"

QEL_DEFINE_IID(QELIDrwThread, "8341FD8F-50C4-0000-0280-030BF0000000");

class QELIDrwThread : public QELIDrwCenterLine {
  QEL_DECLARE_INTERFACE(QELIDrwThread, QELIDrwCenterLine)
  // Operations named by the thread's implementation; until then they keep their slots,
  // numbered by place after the head (inherited ones counted) so that none overrides a base's.
  // Stores the thread type always and the quadrant only when it lies in 0..4.
  virtual HRESULT SetThreadParameters(int quadrant, int threadType) = 0;
  virtual HRESULT Slot15() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwThread, QELIDrwCenterLine);
