// The owner mark of a drawing element, for programs outside: the view generation marks
// the dress-up it makes with the owner "GenDrw".
#pragma once

#include "QELInterface.h"

// The interface has no identifier of its own yet: this one is the project's.
QEL_DEFINE_IID(QELIOwner, "0B9D4E62-7A31-4C58-9F1E-2D6A8B3C5E71");

class QELIOwner : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIOwner, QELBaseUnknown)
  // Stores the mark in the feature's string attribute "Owner" (added when missing); a
  // null owner stores an empty mark. E_FAIL when the attribute cannot be had.
  virtual HRESULT SetOwner(const wchar_t* owner) = 0;
  // *owner: a new string the caller frees with delete[], or null when the feature has
  // no owner or an empty one.
  virtual HRESULT GetOwner(wchar_t** owner) = 0;
};

QEL_DECLARE_HANDLE(QELIOwner, QELBaseUnknown);
