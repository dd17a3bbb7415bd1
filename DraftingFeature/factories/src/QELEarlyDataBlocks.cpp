// The ready-made compiled data blocks and the factories of their persistent kinds.
#include "QELEarlyDataBlocks.h"

#include <new>

#include "QELEarlyDataFactories.h"
#include "QELICreateInstance.h"
#include "TIE_QELICreateInstance.h"

// Defines Create, Copy and GetSizeInBytes for one data kind. Create and Copy return null instead
// of throwing when allocation fails. Copy starts from a Bare instance, takes this block's state
// bit, then lets CopyContentTo fill it for the target feature and attribute in the given copy
// mode. GetSizeInBytes puts the kind's own RealMemCost in place of the base QELEasyEarlyData one
// and keeps the rest of the base's count: if the base reports its RealMemCost plus 40, the kind
// reports its own RealMemCost plus 40.
#define QEL_EARLY_DATA_KIND_BODY(Kind)                                                          \
  QELEarlyData* QELEarlyData##Kind::Create() {                                                  \
    try {                                                                                       \
      return new QELEarlyData##Kind();                                                          \
    } catch (const std::bad_alloc&) {                                                           \
      return nullptr;                                                                           \
    }                                                                                           \
  }                                                                                             \
  QELEarlyData* QELEarlyData##Kind::Copy(QELEarlySpecAttr* targetFeature,                       \
                                         QELEarlyAttribute* targetAttribute, int copyMode) {    \
    try {                                                                                       \
      auto* copy = new QELEarlyData##Kind(Bare{});                                              \
      copy->TakeStateBitOf(*this);                                                              \
      CopyContentTo(*copy, targetFeature, targetAttribute, copyMode);                           \
      return copy;                                                                              \
    } catch (const std::bad_alloc&) {                                                           \
      return nullptr;                                                                           \
    }                                                                                           \
  }                                                                                             \
  int QELEarlyData##Kind::GetSizeInBytes() {                                                    \
    return RealMemCost(sizeof(QELEarlyData##Kind)) + QELEasyEarlyData::GetSizeInBytes() -       \
           RealMemCost(sizeof(QELEasyEarlyData));                                               \
  }

// Each kind has a P and a V form and both get these bodies; the factory bodies below are made only
// for the ten P kinds. Each factory's code extension answers QELICreateInstance; CreateInstance
// returns E_FAIL for a null out pointer, or stores null and returns E_FAIL when allocation fails.
// The factory's CreateData makes a data block of its own kind.
QEL_EARLY_DATA_KIND_BODY(PInteger)
QEL_EARLY_DATA_KIND_BODY(VInteger)
QEL_EARLY_DATA_KIND_BODY(PDouble)
QEL_EARLY_DATA_KIND_BODY(VDouble)
QEL_EARLY_DATA_KIND_BODY(POctet)
QEL_EARLY_DATA_KIND_BODY(VOctet)
QEL_EARLY_DATA_KIND_BODY(PBoolean)
QEL_EARLY_DATA_KIND_BODY(VBoolean)
QEL_EARLY_DATA_KIND_BODY(PString)
QEL_EARLY_DATA_KIND_BODY(VString)
QEL_EARLY_DATA_KIND_BODY(PSpecObject)
QEL_EARLY_DATA_KIND_BODY(VSpecObject)
QEL_EARLY_DATA_KIND_BODY(PSpecObjectList)
QEL_EARLY_DATA_KIND_BODY(VSpecObjectList)
QEL_EARLY_DATA_KIND_BODY(PComponent)
QEL_EARLY_DATA_KIND_BODY(VComponent)
QEL_EARLY_DATA_KIND_BODY(PExternal)
QEL_EARLY_DATA_KIND_BODY(VExternal)
QEL_EARLY_DATA_KIND_BODY(PExternalList)
QEL_EARLY_DATA_KIND_BODY(VExternalList)

#define QEL_EARLY_DATA_FACTORY_BODY(Kind)                                                        \
  QEL_IMPLEMENT_CLASS(QELEarlyDataFactory##Kind, QELEarlyDataFactory, Implementation,            \
                      "DraftingFeature", "QELNull")                                              \
  QEL_IMPLEMENT_CLASS(QELEarlyDataFactoryExt##Kind, QELBaseUnknown, CodeExtension,               \
                      "DraftingFeature", "QELEarlyDataFactory" #Kind)                            \
  QEL_TIE(QELICreateInstance, QELEarlyDataFactoryExt##Kind, 5);                                  \
  QELEarlyData* QELEarlyDataFactory##Kind::CreateData() { return QELEarlyData##Kind::Create(); } \
  HRESULT QELEarlyDataFactoryExt##Kind::CreateInstance(void** instance) {                        \
    if (!instance) return E_FAIL;                                                                \
    auto* factory = new (std::nothrow) QELEarlyDataFactory##Kind;                                \
    *instance = static_cast<QELBaseUnknown*>(factory);                                           \
    return factory ? S_OK : E_FAIL;                                                              \
  }

QEL_EARLY_DATA_FACTORY_BODY(PInteger)
QEL_EARLY_DATA_FACTORY_BODY(PDouble)
QEL_EARLY_DATA_FACTORY_BODY(POctet)
QEL_EARLY_DATA_FACTORY_BODY(PBoolean)
QEL_EARLY_DATA_FACTORY_BODY(PString)
QEL_EARLY_DATA_FACTORY_BODY(PSpecObject)
QEL_EARLY_DATA_FACTORY_BODY(PSpecObjectList)
QEL_EARLY_DATA_FACTORY_BODY(PComponent)
QEL_EARLY_DATA_FACTORY_BODY(PExternal)
QEL_EARLY_DATA_FACTORY_BODY(PExternalList)
