// The sketcher's factory of 2D details, answered by feature containers: a new detail
// made from the detail start-up the container hands the sketcher (QELI2DDetailStartUp).
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELI2DDetailFactory, "3C1D5A81-8E2F-4B71-9A04-6F2B1C7D0E11");

class QELI2DDetailFactory : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELI2DDetailFactory, QELBaseUnknown)
  // *out receives the new detail as the asked interface, with the caller's reference.
  // E_INVALIDARG for a null out pointer; E_FAIL when the container has no detail
  // start-up, or when the detail does not answer iid (it is removed again). mode is not
  // read.
  virtual HRESULT Create2DDetail(const IID& iid, void** out, int mode) = 0;
};

QEL_DECLARE_HANDLE(QELI2DDetailFactory, QELBaseUnknown);
