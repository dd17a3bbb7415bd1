// A segment of space oriented from its start to its end: a straight edge.
#pragma once

#include "QELAnn3DGeoObject.h"
#include "QELAnnPoint.h"
#include "QELMathDirection.h"

class QELMathLine;

class QELAnnLine : public QELAnn3DGeoObject {
  QEL_DECLARE_CLASS
 public:
  QELAnnLine() = default;
  QELAnnLine(const QELAnnPoint& start, const QELAnnPoint& end);
  QELAnnLine(const QELAnnLine&) = default;
  QELAnnLine& operator=(const QELAnnLine&) = default;
  ~QELAnnLine() override;

  // Both ends lie in the plane.
  unsigned char IsIncluded(const QELMathPlane& plane) const override;
  // A 2D segment, or a 2D point when the ends project within the length tolerance.
  HRESULT ProjectOnPlane(const QELMathPlane& plane, QELAnn2DGeoObject*& out) const override;

  QELAnnPoint GetStartPoint() const { return _start; }
  QELAnnPoint GetEndPoint() const { return _end; }
  // The unit direction from start to end; the x axis for a segment of no length.
  QELMathDirection GetDirection() const;
  // The platform line through both ends (which must differ).
  QELMathLine AsLine() const;

 private:
  QELAnnPoint _start;
  QELAnnPoint _end;
};
