// The factory of symbolic representations (threads and the like) that view generation
// hands to the generation requests; the view result answers it.
#pragma once

#include "QELInterface.h"

class QELIDftGenSRThread;

QEL_DEFINE_IID(QELIDftGenSRFactory, "C41D7A09-5E23-4B6F-9A8C-0F2E6D3B7A15");

class QELIDftGenSRFactory : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDftGenSRFactory, QELBaseUnknown)
  // A new thread representation (one reference for the caller) of object, drawn as
  // geometry (a body); E_INVALIDARG without geometry.
  virtual HRESULT CreateThread(QELBaseUnknown* geometry, QELBaseUnknown* object,
                               QELIDftGenSRThread** thread) = 0;
};

QEL_DECLARE_HANDLE(QELIDftGenSRFactory, QELBaseUnknown);
