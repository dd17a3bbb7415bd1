// The factories of the data blocks of view generation, found by the platform under
// "QELEarlyDataFactory" + the block's name when it reads a document.
#include <new>

#include "QELEarlyDataQELEarlyExternalData.h"
#include "QELEarlyDataQELEarlyGenData.h"
#include "QELEarlyDataQELEarlyGenDataEvol.h"
#include "QELEarlyDataQELEarlyShapeData.h"
#include "QELEarlyDataQELTransfoData.h"
#include "QELICreateInstance.h"
#include "QELTie.h"
#include "TIE_QELICreateInstance.h"

// For each block name, defines two classes. One is the factory class, whose CreateData calls the
// matching QELEarlyData<Name>::Create. The other is a code extension of the late type
// "QELEarlyDataFactory" plus that name, whose CreateInstance hands out a new factory. A failed
// allocation gives a null pointer and E_FAIL.
#define QEL_GEN_DRW_EARLY_DATA_FACTORY_BODY(Name)                                                \
  QEL_IMPLEMENT_CLASS(QELEarlyDataFactory##Name, QELEarlyDataFactory, Implementation,            \
                      "DraftingGenUI", "QELNULL")                                                \
  QEL_IMPLEMENT_CLASS(QELEarlyDataFactoryExt##Name, QELBaseUnknown, CodeExtension,               \
                      "DraftingGenUI", "QELEarlyDataFactory" #Name)                              \
  QEL_TIE(QELICreateInstance, QELEarlyDataFactoryExt##Name, 5);                                  \
  QELEarlyData* QELEarlyDataFactory##Name::CreateData() { return QELEarlyData##Name::Create(); } \
  HRESULT QELEarlyDataFactoryExt##Name::CreateInstance(void** instance) {                        \
    if (!instance) return E_FAIL;                                                                \
    auto* factory = new (std::nothrow) QELEarlyDataFactory##Name;                                \
    *instance = factory ? static_cast<QELBaseUnknown*>(factory) : nullptr;                       \
    return factory ? S_OK : E_FAIL;                                                              \
  }

// Each name here must match a QELEarlyData<Name> class from the includes, and the reader can only
// rebuild blocks of the five names listed.
QEL_GEN_DRW_EARLY_DATA_FACTORY_BODY(QELEarlyGenDataEvol)
QEL_GEN_DRW_EARLY_DATA_FACTORY_BODY(QELEarlyGenData)
QEL_GEN_DRW_EARLY_DATA_FACTORY_BODY(QELEarlyShapeData)
QEL_GEN_DRW_EARLY_DATA_FACTORY_BODY(QELEarlyExternalData)
QEL_GEN_DRW_EARLY_DATA_FACTORY_BODY(QELTransfoData)
