// Test interface: an item that is also an edge, to show handles and lookups
// along an interface's bases.
#pragma once

#include "QELIKernelTestItem.h"

QEL_DEFINE_IID(QELIKernelTestEdge, "A1B2C3D4-0002-0000-0280-030BF0000000");

class QELIKernelTestEdge : public QELIKernelTestItem {
  QEL_DECLARE_INTERFACE(QELIKernelTestEdge, QELIKernelTestItem)
  virtual double GetLength() const = 0;
  virtual int GetNumber(int offset) = 0;
};

QEL_DECLARE_HANDLE(QELIKernelTestEdge, QELIKernelTestItem);
