// The orientation of a 2D element kept on a reference element or on the view or
// sheet: a criterion, a point and an angle, and the direction point computed from them.
#pragma once

#include "QELIDrwAssociativeReference.h"
#include "QELIDrwOrientable.h"
#include "QELListPtr.h"

class QELMathPoint2D;
class QELMathDirection2D;

QEL_DEFINE_IID(QELIDrwAssociativeOrientation, "82618AE3-A913-0000-0280-030BF0000000");

class QELIDrwAssociativeOrientation : public QELIDrwAssociativeReference {
  QEL_DECLARE_INTERFACE(QELIDrwAssociativeOrientation, QELIDrwAssociativeReference)
  // angle in degrees.
  virtual HRESULT SetPointElemCriteria(const QELMathPoint2D& point, double angle) = 0;
  virtual HRESULT SetPointViewCriteria(const QELMathPoint2D& point, double angle) = 0;
  virtual HRESULT SetPointSheetCriteria(const QELMathPoint2D& point, double angle) = 0;
  virtual HRESULT SetViewElemCriteria(double first, double second) = 0;
  virtual HRESULT SetSheetElemCriteria(double first, double second) = 0;
  // 0 when it filled the lists (point/element criterion), 1 otherwise. The points
  // are new and belong to the caller.
  virtual int GetResult(QELListPtr<QELMathPoint2D>& points,
                        QELListPtr<QELMathDirection2D>& directions) = 0;
  virtual HRESULT ComputeReferenceToOrientable(QELIDrwOrientable_var& orientable) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwAssociativeOrientation, QELIDrwAssociativeReference);
