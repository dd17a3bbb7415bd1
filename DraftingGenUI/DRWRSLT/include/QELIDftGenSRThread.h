// A thread as view generation draws it: the geometry that stands for the thread (an
// object whose implementation is a body) and the 3D object the thread belongs to.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDftGenSRThread, "8E5B3F72-1C9A-4D06-B7E4-92A6F0C3D581");

class QELIDftGenSRThread : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDftGenSRThread, QELBaseUnknown)
  // The geometry with one reference for the caller; E_FAIL when there is none.
  virtual HRESULT GetGeometry(QELBaseUnknown** geometry) = 0;
  // The represented object with one reference for the caller; E_FAIL when there is none.
  virtual HRESULT GetObject(QELBaseUnknown** object) = 0;
};

QEL_DECLARE_HANDLE(QELIDftGenSRThread, QELBaseUnknown);
