// Lets an elliptic generated edge answer the sketcher's IDMEllipse2D: its centre in the
// view's (u, v), a (cos t, sin t) along its major axis (at angle t) and b (-sin t, cos t) along its
// minor one. The curve is read again on every call.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELDrawEdgeIDMEllipse2DExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrawEdgeIDMEllipse2DExt();
  ~QELDrawEdgeIDMEllipse2DExt() override;

  HRESULT GetEllipseData(double* centre, double* firstAxis, double* secondAxis);
};
