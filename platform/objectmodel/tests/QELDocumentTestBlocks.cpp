/*
 * Implements the test blocks and the light-weight feature, and registers creators so each can be
 * made from a type name, as a reader asks. The names registered are "OMDocLight",
 * "QELEarlyDataFactoryOMDocBlock" and "QELEarlyDataFactoryOMDocOldBlock". An old block is turned
 * into the newer block by Upgrade, which multiplies each integer by ten.
 */
#include "QELDocumentTestBlocks.h"

#include "QELICreateInstance.h"
#include "QELMetaClass.h"
#include "QELTie.h"
#include "TIE_QELICreateInstance.h"

// Makes an empty block of the same class, then lets the base copy the content into it.
QELEarlyData* OMDocBlock::Copy(QELEarlySpecAttr* feature, QELEarlyAttribute* attribute, int mode) {
  auto* copy = new OMDocBlock;
  CopyContentTo(*copy, feature, attribute, mode);
  return copy;
}

// Any integer read may come from a damaged file: the product wraps instead of
// overflowing.
QELEarlyData* OMDocOldBlock::Upgrade() {
  auto* newer = new OMDocBlock;
  int value = 0;
  // Reads positions from 1 until GetInteger fails, so the new block keeps as many integers as the
  // old one had; for example, 1 and 2 become 10 and 20.
  for (int i = 1; SUCCEEDED(GetInteger(value, i)); ++i)
    newer->SetInteger(static_cast<int>(static_cast<unsigned>(value) * 10u), i);
  return newer;
}

// Each new feature starts with the block "Main" (size 4, quality 2, flag 1) set as current.
OMDocLight::OMDocLight(QELEarlyFeatContainer* container) : QELEarlySpecAttr("OMDocLight", container) {
  AddAttribute(new OMDocBlock, "Main", 4, 2, 1);
  SetCurrentAttribute("Main");
}
QEL_IMPLEMENT_CLASS(OMDocLight, QELEarlySpecAttr, Implementation, "ObjectModelTests", "OMDocLight")

// What makes a new "OMDocLight" by its type name, as a reader asks.
class OMDocLightCreate : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // The feature is made with no container, the constructor's default.
  HRESULT CreateInstance(void** out) {
    *out = static_cast<QELBaseUnknown*>(new OMDocLight);
    return S_OK;
  }
};
QEL_IMPLEMENT_CLASS(OMDocLightCreate, QELBaseUnknown, CodeExtension, "ObjectModelTests", "OMDocLight")
QEL_TIE(QELICreateInstance, OMDocLightCreate, 5);

// Each registered factory extension hands out one of these, which makes new blocks of the given
// class.
template <class Block>
class OMDocBlockFactory : public QELEarlyDataFactory {
 public:
  QELEarlyData* CreateData() override { return new Block; }
};
class OMDocBlockFactoryExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT CreateInstance(void** out) {
    *out = static_cast<QELBaseUnknown*>(new OMDocBlockFactory<OMDocBlock>);
    return S_OK;
  }
};
// The type name is "QELEarlyDataFactory" followed by the block's name.
QEL_IMPLEMENT_CLASS(OMDocBlockFactoryExt, QELBaseUnknown, CodeExtension, "ObjectModelTests",
                    "QELEarlyDataFactoryOMDocBlock")
QEL_TIE(QELICreateInstance, OMDocBlockFactoryExt, 5);
class OMDocOldBlockFactoryExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT CreateInstance(void** out) {
    *out = static_cast<QELBaseUnknown*>(new OMDocBlockFactory<OMDocOldBlock>);
    return S_OK;
  }
};
QEL_IMPLEMENT_CLASS(OMDocOldBlockFactoryExt, QELBaseUnknown, CodeExtension, "ObjectModelTests",
                    "QELEarlyDataFactoryOMDocOldBlock")
QEL_TIE(QELICreateInstance, OMDocOldBlockFactoryExt, 5);
