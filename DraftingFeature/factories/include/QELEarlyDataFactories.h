// The factories of the persistent data blocks: the platform re-creates a saved block
// named N through the QELICreateInstance implementation of the late type
// "QELEarlyDataFactory" + N, a code extension that makes the factory of that kind.
#pragma once

#include "QELEarlyDataBlocks.h"

#define QEL_EARLY_DATA_FACTORY(Kind)                                    \
  class QELEarlyDataFactory##Kind : public QELEarlyDataFactory {        \
    QEL_DECLARE_CLASS                                                   \
   public:                                                              \
    QELEarlyData* CreateData() override;                                \
  };                                                                    \
  class QELEarlyDataFactoryExt##Kind : public QELBaseUnknown {          \
    QEL_DECLARE_CLASS                                                   \
   public:                                                              \
    /* QELICreateInstance: a new factory every call. */                 \
    HRESULT CreateInstance(void** instance);                            \
  };

QEL_EARLY_DATA_FACTORY(PInteger)
QEL_EARLY_DATA_FACTORY(PDouble)
QEL_EARLY_DATA_FACTORY(POctet)
QEL_EARLY_DATA_FACTORY(PBoolean)
QEL_EARLY_DATA_FACTORY(PString)
QEL_EARLY_DATA_FACTORY(PSpecObject)
QEL_EARLY_DATA_FACTORY(PSpecObjectList)
QEL_EARLY_DATA_FACTORY(PComponent)
QEL_EARLY_DATA_FACTORY(PExternal)
QEL_EARLY_DATA_FACTORY(PExternalList)
#undef QEL_EARLY_DATA_FACTORY
