// What the generation requests share: every operation of QELIDftGenRequest answers
// E_NOTIMPL until a request of a kind of document gives its own.
#pragma once

#include "QELBaseUnknown.h"

class QELDftGenContext;
class QELDftGenBodyEntry;
class QELDftGenInstanceEntry;
class QELIDftGenSRFactory;
class QELIUnknownList;

class QELDftGenRequestAdapter : public QELBaseUnknown {
 public:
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
