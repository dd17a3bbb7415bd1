// The platform side of a connector: the link from an object (a drawing element) to the
// 3D geometry it stands on, and the placement of that geometry in its assembly.
#pragma once

#include "QELInterface.h"

class QELMathTransformation;

QEL_DEFINE_IID(QELIConnector, "0E4B7F33-6A3C-11D1-A26C-0000F87546FD");

class QELIConnector : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIConnector, QELBaseUnknown)
  // Slot00 to Slot04: named by the connector's implementation.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT Slot04() = 0;
  // The placement of the geometry in its assembly: a new transformation the caller
  // deletes, or null when the geometry is not in an assembly.
  virtual HRESULT GetAssemblyTransformation(QELMathTransformation*& transformation) = 0;
};

QEL_DECLARE_HANDLE(QELIConnector, QELBaseUnknown);
