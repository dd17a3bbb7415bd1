// The generation request: what a linked 3D object tells view generation about itself
// (the bodies to project, the sub-requests of a product with their positions, and
// symbolic representations such as threads). A light interface: callers query it by
// identifier, hold it through QELLightPtr and treat an object that does not answer it
// as having no request.
#pragma once

#include "QELInterface.h"

class QELDftGenBodyEntry;
class QELDftGenContext;
class QELDftGenInstanceEntry;
class QELIDftGenSRFactory;
class QELIUnknownList;

QEL_DEFINE_IID(QELIDftGenRequest, "3A6F2C1E-8B47-4D95-A0E3-57C9D1B2F864");

class QELIDftGenRequest {
  QEL_DECLARE_LIGHT_INTERFACE(QELIDftGenRequest)
  // The sub-requests with their positions, as an array made with new[] that the
  // caller frees with delete[] (which releases the requests).
  virtual HRESULT GetInstanceRequests(QELDftGenContext* context, QELDftGenInstanceEntry*& entries,
                                      int& count) = 0;
  // The bodies to project: an array made with new[] that the caller frees with
  // delete[]; 1 with count 0 (array untouched) when there is none.
  virtual HRESULT GetBodies(QELDftGenContext* context, QELDftGenBodyEntry*& entries,
                            int& count) = 0;
  // Three operations that keep the place of the symbolic representations; no caller.
  virtual HRESULT ReservedOperation2(void* unused1, void* unused2, void* unused3) = 0;
  virtual HRESULT ReservedOperation3(void* unused1, void* unused2, void* unused3, void* unused4,
                                     void* unused5) = 0;
  virtual HRESULT ReservedOperation4() = 0;
  // A new list (one reference for the caller) of the representations that answer the
  // interface named by representation, made through factory.
  virtual HRESULT GetSymbolicReps(QELDftGenContext* context, QELIDftGenSRFactory* factory,
                                  const IID& representation, QELIUnknownList*& representations) = 0;
};
