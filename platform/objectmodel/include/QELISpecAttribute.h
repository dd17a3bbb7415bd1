// One attribute of a feature as an object of its own: its name, the feature it belongs
// to, and the items it holds, read from the feature when asked. It answers no removal:
// letting go of it leaves the feature's attribute as it is.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

class QELISpecObject;

QEL_DEFINE_IID(QELISpecAttribute, "1B3A7E8B-7C11-11D1-A26C-0000F87546FD");

class QELISpecAttribute : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELISpecAttribute, QELBaseUnknown)
  virtual QELUnicodeString GetName() = 0;
  // The feature holding the attribute, with a reference; null once it is removed.
  virtual QELISpecObject* GetFeature() = 0;
  // The number of items: a list's size; 1 or 0 for a single value, set or not.
  virtual int GetListSize() = 0;
  // The feature or outside object at a position counted from 1 (1 for a single value),
  // with a reference; null outside 1..GetListSize or for a value of another kind.
  virtual QELBaseUnknown* GetItem(int position) = 0;
};

QEL_DECLARE_HANDLE(QELISpecAttribute, QELBaseUnknown);
