// The 3D geometry that a projected axis or plane brings into the drawing, held
// through the connector that points at it.
#pragma once

#include "QELInterface.h"

class QELIConnector_var;

QEL_DEFINE_IID(QELIDrwImportedGeometry, "80058169-0104-0000-0280-030BF0000000");

class QELIDrwImportedGeometry : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwImportedGeometry, QELBaseUnknown)
  virtual HRESULT SetFace(const QELIConnector_var& connector) = 0;
  virtual QELIConnector_var GetFace() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwImportedGeometry, QELBaseUnknown);
