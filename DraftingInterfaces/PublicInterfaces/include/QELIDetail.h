// The detail operator of a detail view: its profile sketch, the view that shows its
// callout and the clipping of the view's content.
#pragma once

#include "QELInterface.h"
#include "QELIView.h"

class QELISketch_var;
class QELMathDirection;

QEL_DEFINE_IID(QELIDetail, "7F8838D7-42B3-0000-0280-030BF0000000");

class QELIDetail : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDetail, QELBaseUnknown)
  virtual HRESULT SetSketch(const QELISketch_var& sketch) = 0;
  virtual QELISketch_var GetSketch() = 0;
  virtual QELIView_var GetCalloutView() = 0;
  virtual QELMathDirection GetNormal() = 0;
  virtual HRESULT SetClipping() = 0;
  virtual HRESULT RemoveClipping() = 0;
  virtual int IsUnclipped() = 0;
};

QEL_DECLARE_HANDLE(QELIDetail, QELBaseUnknown);
