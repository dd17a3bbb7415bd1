// The dimension's compiled lines: dimension line, extension lines and the geometry
// points, in blocks "DimLine", "ExtensionLine" and "DimMath" (the build adds
// "FShortLine" and "Funnel").
#pragma once

#include "QELEarlySpecAttr.h"
#include "QELIEarlySpec.h"

class QELDrwDimLinesEarly : public QELEarlySpecAttr {
  QEL_DECLARE_CLASS
 public:
  // Without blocks: what creation by type name makes before a reader gives the blocks.
  explicit QELDrwDimLinesEarly(QELEarlyFeatContainer* container = nullptr);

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
  QELDrwDimLinesEarly(const QELDrwDimLinesEarly& source, int copyMode)
      : QELEarlySpecAttr(source, copyMode) {}
};

// Code extension of "QELDrwDimLinesEarly": QELICreateInstance makes an empty one, so that a
// saved sub-feature is re-created from its type name.
class QELDrwDimLinesEarlyCreate : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT CreateInstance(void** instance);
};
