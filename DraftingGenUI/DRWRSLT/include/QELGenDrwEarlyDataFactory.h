// Declares the factory of a data block of view generation and the code extension that
// makes it: the platform re-creates a saved block named N through the
// QELICreateInstance of the late type "QELEarlyDataFactory" + N.
#pragma once

#include "QELEarlyData.h"
#include "QELMetaClass.h"

#define QEL_GEN_DRW_EARLY_DATA_FACTORY(Name)                     \
  class QELEarlyDataFactory##Name : public QELEarlyDataFactory { \
    QEL_DECLARE_CLASS                                            \
   public:                                                       \
    QELEarlyData* CreateData() override;                         \
  };                                                             \
  class QELEarlyDataFactoryExt##Name : public QELBaseUnknown {   \
    QEL_DECLARE_CLASS                                            \
   public:                                                       \
    /* QELICreateInstance: a new factory every call. */          \
    HRESULT CreateInstance(void** instance);                     \
  };
