// The path that picking an object's tree node selects.
#pragma once

#include "QELInterface.h"

class QELPathElement;

QEL_DEFINE_IID(QELINavigateObjectModify, "6A0F3B23-5C44-4E8B-9D17-2B8C4E1A7F01");

class QELINavigateObjectModify : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELINavigateObjectModify, QELBaseUnknown)
  // A new path element for the caller; output is 1 when it was made.
  virtual QELPathElement* GetPathElement(int& output) = 0;
};

QEL_DECLARE_HANDLE(QELINavigateObjectModify, QELBaseUnknown);
