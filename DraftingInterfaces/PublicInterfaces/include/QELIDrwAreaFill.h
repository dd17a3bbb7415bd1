// The area fill: its pattern and its contours, the external one and the internal ones,
// each a list of the break elements that bound it.
#pragma once

#include "QELInterface.h"
#include "QELListVal.h"

class QELISpecObject_var;

QEL_DEFINE_IID(QELIDrwAreaFill, "833821F9-4B81-0000-0280-030BF0000000");

class QELIDrwAreaFill : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwAreaFill, QELBaseUnknown)
  virtual void SetPattern(QELISpecObject_var pattern) = 0;
  virtual QELISpecObject_var GetPattern() = 0;
  virtual void AddContour(const QELListVal<QELISpecObject_var>& contour) = 0;
  virtual QELListVal<QELISpecObject_var> GetExternalContour() = 0;
  virtual int GetNumberOfInternalContour() = 0;
  virtual QELListVal<QELISpecObject_var> GetInternalContour(int index) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwAreaFill, QELBaseUnknown);
