// The factory of the property editor of sheets: the two operations of the generic
// factory. Declared for implementations outside the system.
#pragma once

#include "QELIGenericFactory.h"

QEL_DEFINE_IID(QELIPropEditSheetFactory, "7F883CC4-1929-0000-0280-030BF0000000");

class QELIPropEditSheetFactory : public QELIGenericFactory {
  QEL_DECLARE_INTERFACE(QELIPropEditSheetFactory, QELIGenericFactory)
};

QEL_DECLARE_HANDLE(QELIPropEditSheetFactory, QELIGenericFactory);
