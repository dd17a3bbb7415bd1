// Lets a circular generated edge answer the sketcher's IDMCircle2D: its centre in the
// view's (u, v) and its radius. The curve is read again on every call.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELDrawEdgeIDMCircle2DExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrawEdgeIDMCircle2DExt();
  ~QELDrawEdgeIDMCircle2DExt() override;

  HRESULT GetCircleData(double* centre, double* radius);
};
