// What an element that an associative orientation refers to offers: the points and
// directions that define an orientation relative to the view, to the element, or both.
#pragma once

#include "QELInterface.h"
#include "QELListPtr.h"

class QELMathDirection2D;
class QELMathPoint2D;

QEL_DEFINE_IID(QELIDrwOrientable, "8265ACD8-B2E1-0000-0280-030BF0000000");

class QELIDrwOrientable : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwOrientable, QELBaseUnknown)
  // Each appends new points and directions, which the caller deletes, and answers how
  // many results it gave (0 for none).
  virtual int GetViewDirPoint(const QELMathPoint2D& point, double angle,
                              QELListPtr<QELMathPoint2D>& points,
                              QELListPtr<QELMathDirection2D>& directions) = 0;
  virtual int GetElemDirPoint(const QELMathPoint2D& point, double angle,
                              QELListPtr<QELMathPoint2D>& points,
                              QELListPtr<QELMathDirection2D>& directions) = 0;
  virtual int GetViewElemDirPoint(double viewAngle, double elemAngle,
                                  QELListPtr<QELMathPoint2D>& points,
                                  QELListPtr<QELMathDirection2D>& directions) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwOrientable, QELBaseUnknown);
