// The sketcher's 2D wireframe factory (QELI2DWFFactory) of sketches: turns a curve
// computed on a plane into the sketch element of the same geometry. Public so that
// other feature types that are sketches (a drawing view) offer it by deriving.
#pragma once

#include "QELBaseUnknown.h"
#include "QELISpecObject.h"
#include "QELMetaClass.h"

class QELPCurve;

class QEL2DWFFactory : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELI2DWFFactory
  HRESULT CreateFromCurve(QELPCurve* curve, QELISpecObject_var& element);
};
