// A factory of the pattern property editor, for editors made outside the system; its
// operations are those of the generic factory.
#pragma once

#include "QELIGenericFactory.h"

QEL_DEFINE_IID(QELIPropEditPatternFactory, "8004B536-C460-0000-0280-020D55000000");

class QELIPropEditPatternFactory : public QELIGenericFactory {
  QEL_DECLARE_INTERFACE(QELIPropEditPatternFactory, QELIGenericFactory)
};

QEL_DECLARE_HANDLE(QELIPropEditPatternFactory, QELIGenericFactory);
