// The block of a generated item (attribute "EarlyGenItem"): 7 integers, 3 features and
// 5 external links at fixed positions, the integers growing with the provenance tags.
#pragma once

#include "QELGenDrwEarlyBlock.h"
#include "QELGenDrwEarlyDataFactory.h"

class QELEarlyDataQELEarlyGenDataEvol final
    : public QELGenDrwEarlyBlock<QELEarlyDataQELEarlyGenDataEvol> {
 public:
  const char* GetName() override { return "QELEarlyGenDataEvol"; }
  static QELGenDrwEarlyLayout Layout() { return {7, -1, 3, 5}; }

 private:
  friend class QELGenDrwEarlyBlock<QELEarlyDataQELEarlyGenDataEvol>;
  explicit QELEarlyDataQELEarlyGenDataEvol(bool allocate) : QELGenDrwEarlyBlock(allocate) {}
};

QEL_GEN_DRW_EARLY_DATA_FACTORY(QELEarlyGenDataEvol)
