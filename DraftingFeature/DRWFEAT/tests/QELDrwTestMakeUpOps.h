// The operations of a view make-up for test stand-ins that answer QELIDftViewMakeUp:
// each answers "not implemented"; a stand-in redefines what its test reads.
#pragma once

#include "QELIDftViewMakeUp.h"
#include "QELIView.h"

struct DrwTestMakeUpOps {
  HRESULT ReservedOperation1(void**) { return E_NOTIMPL; }
  HRESULT GetScale(double&) { return E_NOTIMPL; }
  HRESULT GetAngle(double&) { return E_NOTIMPL; }
  HRESULT GetPosition(double&, double&) { return E_NOTIMPL; }
  HRESULT SetScale(double) { return E_NOTIMPL; }
  HRESULT SetAngle(double) { return E_NOTIMPL; }
  HRESULT SetPosition(double, double) { return E_NOTIMPL; }
  HRESULT GetFrameVisu(int&) { return E_NOTIMPL; }
  HRESULT SetFrameVisu(int) { return E_NOTIMPL; }
  HRESULT ReservedOperation2(void*) { return E_NOTIMPL; }
  HRESULT ReservedOperation3(void*) { return E_NOTIMPL; }
  HRESULT SetRelation(QELIDftViewMakeUp*, void*, void*) { return E_NOTIMPL; }
  HRESULT ReservedOperation4() { return E_NOTIMPL; }
  HRESULT GetRelation(QELIDftViewMakeUp*&, void*, QELBaseUnknown*&) { return E_NOTIMPL; }
  HRESULT GetView(QELIView*&) { return E_NOTIMPL; }
};
