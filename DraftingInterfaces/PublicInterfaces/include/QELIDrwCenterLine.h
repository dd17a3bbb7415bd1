// The centre line of a circle, and the base of the thread representation.
#pragma once

#include "QELInterface.h"
#include "QELISpecObject.h"
#include "QELListVal.h"

QEL_DEFINE_IID(QELIDrwCenterLine, "8219850C-3D3E-0000-0280-030BF0000000");

class QELIDrwCenterLine : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwCenterLine, QELBaseUnknown)
  // Operations named by the centre line's implementation; until then they keep their slots.
  // Adds the element to the line's references unless it is there already.
  virtual HRESULT AddReference(QELISpecObject_var element) = 0;
  // Removes the line's first reference (the element given is not used).
  virtual HRESULT RemoveReference(QELISpecObject_var element) = 0;
  // The line's references, in order.
  virtual HRESULT GetReferences(QELListVal<QELISpecObject_var>& references) = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT Slot04() = 0;
  // Replaces the element that turns the cross (may be empty), and follows its events.
  virtual HRESULT SetDirectionReference(QELISpecObject_var element) = 0;
  virtual HRESULT GetDirectionReference(QELISpecObject_var& element) = 0;
  virtual HRESULT Slot07() = 0;
  virtual HRESULT Slot08() = 0;
  virtual HRESULT Slot09() = 0;
  // E_FAIL once a computation of the line's geometry failed, else S_OK.
  virtual HRESULT GetBuildStatus() = 0;
  virtual HRESULT Slot11() = 0;
  virtual HRESULT Slot12() = 0;
  virtual HRESULT Slot13() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwCenterLine, QELBaseUnknown);
