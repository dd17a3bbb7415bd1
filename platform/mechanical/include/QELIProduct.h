// A product of the product structure: an instance of a part or of a sub-assembly in
// its assembly. The drafting code so far only carries products from the generation to
// the generated items and compares them; their operations come with the product
// structure itself.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIProduct, "646CB8CF-B0BD-4FC2-A4A2-D9AE25021EE7");

class QELIProduct : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIProduct, QELBaseUnknown)
};

QEL_DECLARE_HANDLE(QELIProduct, QELBaseUnknown);
