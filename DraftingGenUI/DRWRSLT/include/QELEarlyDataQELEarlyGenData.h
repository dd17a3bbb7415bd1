// The older form of the generated-item block, met only when an older document is read:
// 5 integers, 2 features, 5 external links; upgraded at once to the evolved block.
#pragma once

#include "QELGenDrwEarlyBlock.h"
#include "QELGenDrwEarlyDataFactory.h"

class QELEarlyDataQELEarlyGenData final : public QELGenDrwEarlyBlock<QELEarlyDataQELEarlyGenData> {
 public:
  const char* GetName() override { return "QELEarlyGenData"; }
  static QELGenDrwEarlyLayout Layout() { return {5, -1, 2, 5}; }
  // The evolved block holding this block's values at their new positions; the
  // external links pass to it, this block keeps none.
  QELEarlyData* Upgrade() override;

 private:
  friend class QELGenDrwEarlyBlock<QELEarlyDataQELEarlyGenData>;
  explicit QELEarlyDataQELEarlyGenData(bool allocate) : QELGenDrwEarlyBlock(allocate) {}
};

QEL_GEN_DRW_EARLY_DATA_FACTORY(QELEarlyGenData)
