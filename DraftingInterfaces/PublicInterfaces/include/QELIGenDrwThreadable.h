// Asked of 3D elements that carry a thread. Nothing in the system implements it; the
// thread feature and the view generation fall back when an element does not answer.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

class QELMathDirection;

QEL_DEFINE_IID(QELIGenDrwThreadable, "8BBA9BC8-6850-0000-0280-030BF0000000");

class QELIGenDrwThreadable : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIGenDrwThreadable, QELBaseUnknown)
  // Nothing fixes the name. Fills *element (a face of the part) and the two doubles; the
  // first double is the thread's diameter. A negative result is a failure.
  virtual HRESULT Slot00(QELMathDirection direction, QELUnicodeString text,
                         QELBaseUnknown** element, double* first, double* second,
                         QELBaseUnknown* feature) = 0;
};

QEL_DECLARE_HANDLE(QELIGenDrwThreadable, QELBaseUnknown);
