// The projection operator of an auxiliary view: a profile line in a sketch, the side
// of it the view looks towards, and the plane the view is generated on.
#pragma once

#include "QELBaseUnknown.h"
#include "QELISketch.h"
#include "QELIView.h"
#include "QELMathDirection.h"
#include "QELMathPlane.h"
#include "QELMathPoint.h"
#include "QELMetaClass.h"

class QELProjectionExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELProjectionExt() = default;
  ~QELProjectionExt() override = default;

  // QELIProjection
  HRESULT SetProjection(const QELISketch_var& sketch, const QELMathDirection& direction);
  // points needs room for GetProfilePointCount() points.
  HRESULT GetProfile(QELMathPoint* points, QELMathDirection& direction);
  QELISketch_var GetSketch();
  QELIView_var GetCalloutView();

  // QELIDrwProjectionDriver
  QELMathPlane GetProjectionPlane();

  // The number of points GetProfile writes: one more than the sketch has readable
  // lines, 0 without any.
  int GetProfilePointCount();

 private:
  int _state = 0;
};
