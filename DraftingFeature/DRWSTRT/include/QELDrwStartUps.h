// The start-ups the drawing container hands to the sketcher.
#pragma once

#include "QELISpecObject.h"
#include "QELMetaClass.h"

// Data extension of "QELDrwCont": view start-ups.
class QELSketchStartUp : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELISpecObject_var GetStartUp(int kind);
};

// Code extension of "QELDrwCont": the 2D detail start-up.
class QELDrwDetailStartUp : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetDetailStartUp(const IID& iid, void** out, void* reserved);
};
