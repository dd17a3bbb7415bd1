// The projection operator of a view defined by projection: its profile sketch and
// the view that shows its callout.
#pragma once

#include "QELInterface.h"
#include "QELIView.h"

class QELISketch_var;
class QELMathDirection;
class QELMathPoint;

QEL_DEFINE_IID(QELIProjection, "7F883CAF-5E52-0000-0280-030BF0000000");

class QELIProjection : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIProjection, QELBaseUnknown)
  virtual HRESULT SetProjection(const QELISketch_var& sketch, const QELMathDirection& direction) = 0;
  // points must have room for the whole profile (one point more than the sketch has lines).
  virtual HRESULT GetProfile(QELMathPoint* points, QELMathDirection& direction) = 0;
  virtual QELISketch_var GetSketch() = 0;
  virtual QELIView_var GetCalloutView() = 0;
};

QEL_DECLARE_HANDLE(QELIProjection, QELBaseUnknown);
