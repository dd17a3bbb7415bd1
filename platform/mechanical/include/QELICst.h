// A constraint of the mechanical modeler: the elements it constrains, kept in order in
// the constraint feature's "elts" list.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELICst, "0E4B7F31-6A3C-11D1-A26C-0000F87546FD");

class QELICst : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELICst, QELBaseUnknown)
  // The first three entries of "elts"; a missing entry leaves its handle empty.
  // E_FAIL when the object is not a constraint feature.
  virtual HRESULT GetElements(QELBaseUnknown_var& first, QELBaseUnknown_var& second,
                              QELBaseUnknown_var& third) = 0;
};

QEL_DECLARE_HANDLE(QELICst, QELBaseUnknown);
