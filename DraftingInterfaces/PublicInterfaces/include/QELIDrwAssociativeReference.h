// What an associative position and an associative orientation share: the element
// they follow, the view they live in, and their recomputation.
#pragma once

#include "QELISpecObject.h"
#include "QELIView.h"
#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwAssociativeReference, "82619732-9DC3-0000-0280-030BF0000000");

class QELIDrwAssociativeReference : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwAssociativeReference, QELBaseUnknown)
  // Empty when the object follows nothing (an indication).
  virtual QELISpecObject_var GetReferenceElement() = 0;
  // Not 0 once the reference was deleted: the object stays where it was, free.
  virtual unsigned char IsWobbly() = 0;
  // primary and secondary may be null; point is two reals, or null to keep the place.
  virtual HRESULT ComputeProcess(QELBaseUnknown* primary, QELBaseUnknown* secondary,
                                 const double* point, int updateShift) = 0;
  virtual HRESULT SetReferenceView(const QELIView_var& view) = 0;
  virtual HRESULT UpdateProcess() = 0;
  virtual HRESULT ValidateModelTree() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwAssociativeReference, QELBaseUnknown);
