// The side of its surface a face keeps matter on: a picked plane tells it beside its
// geometry, since one plane bounds a solid on either side.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIOrientation, "6F1C2A94-3B7E-4D15-9A62-0C8E51D7B3A4");

class QELIOrientation : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIOrientation, QELBaseUnknown)
  // 1 when the outward normal of the face bounded by the surface runs along the
  // surface's natural normal, -1 against it. The context may name that face; with
  // none, the face of the surface's factory made on it is searched. A surface that
  // bounds no face answers 1.
  virtual int GetOrientation(QELBaseUnknown* context) = 0;
};

QEL_DECLARE_HANDLE(QELIOrientation, QELBaseUnknown);
