#include "QELAnn2DGeometry.h"

QELAnn2DGeometry QELAnn2DGeometry::MakePoint(const QELMathPoint2D& point) {
  QELAnn2DGeometry geometry;
  geometry._kind = Point;
  geometry._first = point;
  return geometry;
}

QELAnn2DGeometry QELAnn2DGeometry::MakeLine(const QELMathPoint2D& start,
                                            const QELMathPoint2D& end) {
  QELAnn2DGeometry geometry;
  geometry._kind = Line;
  geometry._first = start;
  geometry._second = end;
  return geometry;
}

QELAnn2DGeometry QELAnn2DGeometry::MakeCircle(const QELMathPoint2D& centre, double radius) {
  QELAnn2DGeometry geometry;
  geometry._kind = Circle;
  geometry._first = centre;
  geometry._radius = radius;
  return geometry;
}

QELAnn2DGeometry QELAnn2DGeometry::MakeOther(Kind kind) {
  QELAnn2DGeometry geometry;
  geometry._kind = kind == Ellipse || kind == Curve ? kind : None;
  return geometry;
}

HRESULT QELAnn2DGeometry::GetGeometryType(int& kind) const {
  kind = _kind;
  return _kind == None ? E_FAIL : S_OK;
}

HRESULT QELAnn2DGeometry::GetPoint(QELMathPoint2D& point) const {
  if (_kind != Point) return E_FAIL;
  point = _first;
  return S_OK;
}

HRESULT QELAnn2DGeometry::GetLine(QELMathPoint2D& start, QELMathPoint2D& end) const {
  if (_kind != Line) return E_FAIL;
  start = _first;
  end = _second;
  return S_OK;
}

HRESULT QELAnn2DGeometry::GetCircle(QELMathPoint2D& centre, double& radius) const {
  if (_kind != Circle) return E_FAIL;
  centre = _first;
  radius = _radius;
  return S_OK;
}
