// The dimension's compiled value: value, value style, the main value component and
// main tolerance, in blocks "DimValInst", "DimValStyle", "DimValCompMain" and
// "DimTolMain".
#pragma once

#include "QELEarlySpecAttr.h"
#include "QELIEarlySpec.h"

class QELDrwDimValueEarly : public QELEarlySpecAttr {
  QEL_DECLARE_CLASS
 public:
  // Without blocks: what creation by type name makes before a reader gives the blocks.
  explicit QELDrwDimValueEarly(QELEarlyFeatContainer* container = nullptr);

  // A new sub-feature in container (none for none) with its blocks and their creation
  // defaults; the handle holds the caller's one reference. Null when it cannot be made.
  static QELIEarlySpec_var GetInstance(QELBaseUnknown* container);

  QELEarlySpecAttr* Copy(int copyMode) override;
  int GetSizeInBytes() override { return QELEarlySpecAttr::GetSizeInBytes(); }
  QELEarlySpecDescription* GetDescription() override;
  int IsVolatil() override { return 0; }
  // Every block is kept with size 1024 (in place of 0 or 1), quality 1 and flag 1.
  HRESULT AddAttribute(QELEarlyData* block, const QELUnicodeString& name, int size, int quality,
                       int flag) override;

 private:
  QELDrwDimValueEarly(const QELDrwDimValueEarly& source, int copyMode)
      : QELEarlySpecAttr(source, copyMode) {}
};

// Code extension of "QELDrwDimValueEarly": QELICreateInstance makes an empty one, so that a
// saved sub-feature is re-created from its type name.
class QELDrwDimValueEarlyCreate : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT CreateInstance(void** instance);
};
