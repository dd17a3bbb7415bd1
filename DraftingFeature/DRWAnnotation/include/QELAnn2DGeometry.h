// The analysed 2D geometry of an element seen in a view: what the annotation expert
// makes of a face or an edge once projected into the view plane (a point, a line, a
// circle, an ellipse or a general curve), in the view plane's coordinates.
#pragma once

#include "QELMathPoint2D.h"
#include "QELTypes.h"

class QELAnn2DGeometry {
 public:
  enum Kind { None = 0, Point = 1, Line = 2, Circle = 3, Ellipse = 4, Curve = 5 };

  QELAnn2DGeometry() = default;
  static QELAnn2DGeometry MakePoint(const QELMathPoint2D& point);
  static QELAnn2DGeometry MakeLine(const QELMathPoint2D& start, const QELMathPoint2D& end);
  static QELAnn2DGeometry MakeCircle(const QELMathPoint2D& centre, double radius);
  // An ellipse or a curve keeps no shape of its own here: callers only ask its kind.
  static QELAnn2DGeometry MakeOther(Kind kind);

  // 1 point, 2 line, 3 circle, 4 ellipse, 5 curve; E_FAIL (kind 0) for an empty geometry.
  HRESULT GetGeometryType(int& kind) const;
  // E_FAIL, the outputs untouched, when the geometry is not of that kind.
  HRESULT GetPoint(QELMathPoint2D& point) const;
  HRESULT GetLine(QELMathPoint2D& start, QELMathPoint2D& end) const;
  HRESULT GetCircle(QELMathPoint2D& centre, double& radius) const;

 private:
  Kind _kind = None;
  QELMathPoint2D _first;   // the point, the line's start or the circle's centre
  QELMathPoint2D _second;  // the line's end
  double _radius = 0.0;
};
