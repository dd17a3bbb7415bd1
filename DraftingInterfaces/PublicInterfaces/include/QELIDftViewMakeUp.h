// The make-up that places a view on its sheet: frame, position, scale and angle, and
// the relation that keeps the position relative to another view. A light interface:
// callers query it by identifier and release the pointer they get.
#pragma once

#include "QELInterface.h"
#include "QELIView.h"

QEL_DEFINE_IID(QELIDftViewMakeUp, "1C52B850-F7C8-11D2-B7F0-0008C70FC9DC");

class QELIDftViewMakeUp {
  QEL_DECLARE_LIGHT_INTERFACE(QELIDftViewMakeUp)
  virtual HRESULT ReservedOperation1(void** unused) = 0;
  virtual HRESULT GetScale(double& scale) = 0;
  virtual HRESULT GetAngle(double& angle) = 0;
  virtual HRESULT GetPosition(double& x, double& y) = 0;
  virtual HRESULT SetScale(double scale) = 0;
  virtual HRESULT SetAngle(double angle) = 0;
  virtual HRESULT SetPosition(double x, double y) = 0;
  virtual HRESULT GetFrameVisu(int& visible) = 0;
  virtual HRESULT SetFrameVisu(int visible) = 0;
  virtual HRESULT ReservedOperation2(void* unused) = 0;
  virtual HRESULT ReservedOperation3(void* unused) = 0;
  virtual HRESULT SetRelation(QELIDftViewMakeUp* reference, void* unused1, void* unused2) = 0;
  virtual HRESULT ReservedOperation4() = 0;
  // reference and relation are handed out with a reference each, when there is a relation.
  virtual HRESULT GetRelation(QELIDftViewMakeUp*& reference, void* unused, QELBaseUnknown*& relation) = 0;
  virtual HRESULT GetView(QELIView*& view) = 0;
};
