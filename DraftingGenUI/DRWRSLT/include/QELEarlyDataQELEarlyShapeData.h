// The block of a generated shape (attribute "EarlyGenShape"): 2 integers, 1 double and
// 1 feature.
#pragma once

#include "QELGenDrwEarlyBlock.h"
#include "QELGenDrwEarlyDataFactory.h"

class QELEarlyDataQELEarlyShapeData final
    : public QELGenDrwEarlyBlock<QELEarlyDataQELEarlyShapeData> {
 public:
  const char* GetName() override { return "QELEarlyShapeData"; }
  static QELGenDrwEarlyLayout Layout() { return {2, 1, 1, -1}; }

 private:
  friend class QELGenDrwEarlyBlock<QELEarlyDataQELEarlyShapeData>;
  explicit QELEarlyDataQELEarlyShapeData(bool allocate) : QELGenDrwEarlyBlock(allocate) {}
};

QEL_GEN_DRW_EARLY_DATA_FACTORY(QELEarlyShapeData)
