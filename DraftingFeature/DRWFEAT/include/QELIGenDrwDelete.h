// Deletion of a dress-up element that the view generation made: such an element is
// hidden rather than deleted, so that the next generation does not make it again.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIGenDrwDelete, "6E5B76B5-820D-11D3-90FD-0004AC960641");

class QELIGenDrwDelete : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIGenDrwDelete, QELBaseUnknown)
  // The mode is not used (callers pass 0). 0 when the element was hidden; E_FAIL, with
  // nothing changed, when it cannot be.
  virtual HRESULT DeleteGenerated(int mode) = 0;
};

QEL_DECLARE_HANDLE(QELIGenDrwDelete, QELBaseUnknown);
