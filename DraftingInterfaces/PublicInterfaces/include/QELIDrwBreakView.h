// The broken-view operator: the break direction, the sketch that supports the break
// and the broken lines.
#pragma once

#include "QELInterface.h"
#include "QELIDrwBrokenLines.h"

class QELISketch_var;
class QELIUnknownList;
class QELMathVector2D;

QEL_DEFINE_IID(QELIDrwBreakView, "5F41ED00-EA16-11D3-9EE1-00508B5FE4DE");

class QELIDrwBreakView : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwBreakView, QELBaseUnknown)
  virtual HRESULT SetDirection(const QELMathVector2D& direction) = 0;
  virtual QELMathVector2D GetDirection() = 0;
  virtual QELISketch_var GetSketchSupport() = 0;
  // brokenLines receives, with a reference, a new list in break order.
  virtual HRESULT GetBrokenLines(int unused, QELIUnknownList*& brokenLines) = 0;
  virtual HRESULT AddBrokenLines(const QELIDrwBrokenLines_var& brokenLines) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwBreakView, QELBaseUnknown);
