// The factory of the property editor of views: the two operations of the generic
// factory. Declared for implementations outside the system.
#pragma once

#include "QELIGenericFactory.h"

QEL_DEFINE_IID(QELIPropEditViewFactory, "7F883CD1-6F5C-0000-0280-030BF0000000");

class QELIPropEditViewFactory : public QELIGenericFactory {
  QEL_DECLARE_INTERFACE(QELIPropEditViewFactory, QELIGenericFactory)
};

QEL_DECLARE_HANDLE(QELIPropEditViewFactory, QELIGenericFactory);
