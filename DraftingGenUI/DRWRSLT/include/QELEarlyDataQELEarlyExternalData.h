// The block of a product entry of a generative view (attribute "DrwExternalData"):
// one external link, the product.
#pragma once

#include "QELGenDrwEarlyBlock.h"
#include "QELGenDrwEarlyDataFactory.h"

class QELEarlyDataQELEarlyExternalData final
    : public QELGenDrwEarlyBlock<QELEarlyDataQELEarlyExternalData> {
 public:
  const char* GetName() override { return "QELEarlyExternalData"; }
  static QELGenDrwEarlyLayout Layout() { return {-1, -1, -1, 1}; }

 private:
  friend class QELGenDrwEarlyBlock<QELEarlyDataQELEarlyExternalData>;
  explicit QELEarlyDataQELEarlyExternalData(bool allocate) : QELGenDrwEarlyBlock(allocate) {}
};

QEL_GEN_DRW_EARLY_DATA_FACTORY(QELEarlyExternalData)
