// Lets a straight generated edge answer the sketcher's IDMLine2D: its start point and its
// direction in the view's (u, v), a unit one unless the edge is shorter than 0.001. The
// curve is read again on every call.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELDrawEdgeIDMLine2DExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrawEdgeIDMLine2DExt();
  ~QELDrawEdgeIDMLine2DExt() override;

  HRESULT GetLineData(double* origin, double* direction);
};
