// The axis line: the features it references and the geometry of its line.
#pragma once

#include "QELInterface.h"
#include "QELListVal.h"

#include "QELISpecObject.h"

QEL_DEFINE_IID(QELIDrwAxisLine, "821B4254-AEFB-0000-0280-030BF0000000");

class QELIDrwAxisLine : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwAxisLine, QELBaseUnknown)
  // Operations named by the axis line's implementation; until then they keep their slots.
  // Adds the element to the line's references unless it is there already.
  virtual HRESULT AddReference(QELISpecObject_var element) = 0;
  // Removes the line's first reference (the element given is not used).
  virtual HRESULT RemoveReference(QELISpecObject_var element) = 0;
  virtual HRESULT GetReferences(QELListVal<QELISpecObject_var>& references) = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT GetAxisLineInfo() = 0;  // signature set by its implementation
  virtual HRESULT Slot05() = 0;
  virtual HRESULT Slot06() = 0;
  virtual HRESULT Slot07() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwAxisLine, QELBaseUnknown);
