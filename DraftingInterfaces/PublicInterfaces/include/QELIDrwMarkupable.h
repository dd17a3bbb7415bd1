// What an element offers to things anchored on it: the local point of a view point, the
// view point of a local point, and the element's hot points. Behaviour and projecting
// mode pass through the associative position uninterpreted; the element reads them.
#pragma once

#include "QELInterface.h"
#include "QELListPtr.h"

class QELMathPoint2D;

QEL_DEFINE_IID(QELIDrwMarkupable, "81E388CA-DD9E-0000-0280-030BF0000000");

class QELIDrwMarkupable : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwMarkupable, QELBaseUnknown)
  virtual HRESULT ComputeLocalPoint(QELMathPoint2D& localPoint, double& delta,
                                    const QELMathPoint2D& viewPoint, int behavior,
                                    int projectingMode) = 0;
  virtual HRESULT ComputeViewPoint(QELMathPoint2D& viewPoint, const QELMathPoint2D& localPoint,
                                   double delta, int behavior, int projectingMode) = 0;
  // The points are new and belong to the caller.
  virtual HRESULT GetHotPoints(QELListPtr<QELMathPoint2D>& points) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwMarkupable, QELBaseUnknown);
