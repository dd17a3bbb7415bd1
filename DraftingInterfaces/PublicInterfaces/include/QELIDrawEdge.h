// A generated edge of a generative view. Generated items register this interface
// only; it adds nothing, so asking them for the item interface reaches the same
// operations.
#pragma once

#include "QELIDrawItem.h"

QEL_DEFINE_IID(QELIDrawEdge, "7F8838F0-EFDB-0000-0280-030BF0000000");

class QELIDrawEdge : public QELIDrawItem {
  QEL_DECLARE_INTERFACE(QELIDrawEdge, QELIDrawItem)
};

QEL_DECLARE_HANDLE(QELIDrawEdge, QELIDrawItem);
