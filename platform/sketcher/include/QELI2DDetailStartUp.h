// Answered by a drawing's feature container to the sketcher: the start-up of 2D
// details. A light interface: callers query it by identifier and release the pointer.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELI2DDetailStartUp, "3C1D5A61-8E2F-4B71-9A04-6F2B1C7D0E11");

class QELI2DDetailStartUp {
  QEL_DECLARE_LIGHT_INTERFACE(QELI2DDetailStartUp)
  // *out receives the start-up as the asked interface, with a reference; E_FAIL when
  // the catalogs hold no detail start-up. reserved is not read.
  virtual HRESULT GetDetailStartUp(const IID& iid, void** out, void* reserved) = 0;
};
