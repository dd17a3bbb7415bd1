// The factory of the property editor of detail instances: the two operations of the generic
// factory. Declared for implementations outside the system.
#pragma once

#include "QELIGenericFactory.h"

QEL_DEFINE_IID(QELIPropEditDittoFactory, "CCE7307C-2FA6-11D3-8F0B-006094EB3C22");

class QELIPropEditDittoFactory : public QELIGenericFactory {
  QEL_DECLARE_INTERFACE(QELIPropEditDittoFactory, QELIGenericFactory)
};

QEL_DECLARE_HANDLE(QELIPropEditDittoFactory, QELIGenericFactory);
