// The dimension's compiled sub-feature: its instance data (type, constraint, the
// lines and value sub-features as components) and its style, in blocks "DimInst" and
// "DimStyle".
#pragma once

#include "QELEarlySpecAttr.h"
#include "QELIEarlySpec.h"

class QELDrwDimensionEarly : public QELEarlySpecAttr {
  QEL_DECLARE_CLASS
 public:
  // Without blocks: what creation by type name makes before a reader gives the blocks.
  explicit QELDrwDimensionEarly(QELEarlyFeatContainer* container = nullptr);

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
  // LifeCycleObject: a compiled dimension held by a feature is not removed; otherwise
  // the constraint goes with it, with the elements made for that constraint alone,
  // unless the constraint lives in another container (it is then only let go of).
  using QELEarlySpecAttr::remove;
  void remove(int mode) override;

 private:
  QELDrwDimensionEarly(const QELDrwDimensionEarly& source, int copyMode)
      : QELEarlySpecAttr(source, copyMode) {}
  void RemoveConstraint();
  void Disconnect();
};

// Code extension of "QELDrwDimensionEarly": QELICreateInstance makes an empty one, so that a
// saved sub-feature is re-created from its type name.
class QELDrwDimensionEarlyCreate : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT CreateInstance(void** instance);
};
