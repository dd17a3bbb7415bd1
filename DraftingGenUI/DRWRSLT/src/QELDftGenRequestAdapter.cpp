/*
 * Every operation of the request adapter returns E_NOTIMPL without touching its arguments, so
 * output references such as entry pointers, counts and lists keep whatever the caller put in them.
 */
#include "QELDftGenRequestAdapter.h"

HRESULT QELDftGenRequestAdapter::GetInstanceRequests(QELDftGenContext*, QELDftGenInstanceEntry*&, int&) {
  return E_NOTIMPL;
}

HRESULT QELDftGenRequestAdapter::GetBodies(QELDftGenContext*, QELDftGenBodyEntry*&, int&) { return E_NOTIMPL; }

HRESULT QELDftGenRequestAdapter::ReservedOperation2(void*, void*, void*) { return E_NOTIMPL; }

HRESULT QELDftGenRequestAdapter::ReservedOperation3(void*, void*, void*, void*, void*) { return E_NOTIMPL; }

HRESULT QELDftGenRequestAdapter::ReservedOperation4() { return E_NOTIMPL; }

HRESULT QELDftGenRequestAdapter::GetSymbolicReps(QELDftGenContext*, QELIDftGenSRFactory*, const IID&,
                                                 QELIUnknownList*&) {
  return E_NOTIMPL;
}
