// The generation request of an Elder model container: its bodies are the solids of
// the model's shown Fr domains; it has no sub-requests nor symbolic representations.
#pragma once

#include "QELBaseUnknown.h"
#include "QELDftGenBodyEntry.h"
#include "QELDftGenContext.h"
#include "QELDftGenInstanceEntry.h"
#include "QELMetaClass.h"

class QELIDftGenSRFactory;
class QELIUnknownList;

class QELMasterGenRequestImpl : public QELBaseUnknown {
  QEL_DECLARE_CLASS

 public:
  QELMasterGenRequestImpl() = default;
  ~QELMasterGenRequestImpl() override = default;

  HRESULT GetInstanceRequests(QELDftGenContext* context, QELDftGenInstanceEntry*& entries,
                              int& count);
  HRESULT GetBodies(QELDftGenContext* context, QELDftGenBodyEntry*& entries, int& count);
  HRESULT ReservedOperation2(void* unused1, void* unused2, void* unused3);
  HRESULT ReservedOperation3(void* unused1, void* unused2, void* unused3, void* unused4,
                             void* unused5);
  HRESULT ReservedOperation4();
  HRESULT GetSymbolicReps(QELDftGenContext* context, QELIDftGenSRFactory* factory,
                          const IID& representation, QELIUnknownList*& representations);
};
