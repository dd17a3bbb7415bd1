// The block of a generation transformation (attribute "DrwTransfoData"): twelve
// doubles, the nine matrix coefficients and the translation.
#pragma once

#include "QELGenDrwEarlyBlock.h"
#include "QELGenDrwEarlyDataFactory.h"

class QELEarlyDataQELTransfoData final : public QELGenDrwEarlyBlock<QELEarlyDataQELTransfoData> {
 public:
  const char* GetName() override { return "QELTransfoData"; }
  static QELGenDrwEarlyLayout Layout() { return {-1, 12, -1, -1}; }

 private:
  friend class QELGenDrwEarlyBlock<QELEarlyDataQELTransfoData>;
  explicit QELEarlyDataQELTransfoData(bool allocate) : QELGenDrwEarlyBlock(allocate) {}
};

QEL_GEN_DRW_EARLY_DATA_FACTORY(QELTransfoData)
