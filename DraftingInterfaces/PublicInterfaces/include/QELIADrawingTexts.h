// The scripting collection of a view's texts. Only declared here; the application
// implements it.
#pragma once

#include "QELIACollection.h"

QEL_DEFINE_IID(QELIADrawingTexts, "5C154C7A-6A7F-11D2-AD4B-00609419AF4F");

class QELIADrawingTexts : public QELIACollection {
  QEL_DECLARE_INTERFACE(QELIADrawingTexts, QELIACollection)
  // Operations named by the application's scripting definitions; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
};

QEL_DECLARE_HANDLE(QELIADrawingTexts, QELIACollection);
