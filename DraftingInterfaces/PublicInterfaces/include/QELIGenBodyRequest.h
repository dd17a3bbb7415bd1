// Asks a body, or a part, for the solids and the 3D lines a view is generated from.
// Implemented outside the system; a failing result means no result.
#pragma once

#include "QELInterface.h"
#include "QELListPtr.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELUnicodeString.h"

class QELMathLine;

QEL_DEFINE_IID(QELIGenBodyRequest, "C553CEDE-CFD3-11D2-99B1-0004AC9617E5");

class QELIGenBodyRequest : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIGenBodyRequest, QELBaseUnknown)
  // Bodies are appended to bodies as the interface iid.
  virtual HRESULT GetBodies(const IID& iid, const QELUnicodeString& requestName, QELListValQELBaseUnknown_var& bodies) = 0;
  // The lines appended belong to the caller.
  virtual HRESULT GetLines(const QELUnicodeString& requestName, QELListPtr<QELMathLine>& lines) = 0;
};

QEL_DECLARE_HANDLE(QELIGenBodyRequest, QELBaseUnknown);
