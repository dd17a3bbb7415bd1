// What every data block class of view generation does the same way: its creation, its
// copy (the flag bit and a copy of each kind of content) and its size. Block is the
// concrete class; it gives its layout and name.
#pragma once

#include <new>

#include "QELGenDrwEarlyData.h"

template <class Block>
class QELGenDrwEarlyBlock : public QELGenDrwEarlyData {
 public:
  // A new block with its default content; null when memory is exhausted.
  static QELEarlyData* Create() { return new (std::nothrow) Block(true); }

  QELEarlyData* Copy(QELEarlySpecAttr* targetFeature, QELEarlyAttribute* targetAttribute,
                     int copyMode) override {
    Block* copy = new (std::nothrow) Block(false);
    if (!copy) return nullptr;
    copy->TakeStateBitOf(*this);
    CopyContentTo(*copy, targetFeature, targetAttribute, copyMode);
    return copy;
  }
  int GetSizeInBytes() override { return SizeInBytes(sizeof(Block)); }

 protected:
  QELGenDrwEarlyBlock(bool allocate) : QELGenDrwEarlyData(Block::Layout(), allocate) {}
};
