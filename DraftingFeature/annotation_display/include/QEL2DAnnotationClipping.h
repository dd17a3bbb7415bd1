// Cuts the clippable curves of a legacy annotation by the annotation's polygons: only
// the parts of the curves that lie outside every polygon are kept for drawing.
#pragma once

#include <vector>

#include "QELMathPoint2D.h"

class QELGeoFactory;

class QEL2DAnnotationClipping {
 public:
  struct Arc {
    double cx, cy, radius, start, end;
  };  // radians
  struct Element {
    std::vector<QELMathPoint2D> polyline;
    bool isArc = false;
    Arc arc{};
  };
  // A clippable curve entity's element, in the representation's frame.
  void AddCurveElement(int entity, const Element& element);
  // One polygon entity's elements, in order.
  void AddPolygon(const std::vector<Element>& elements);
  struct Piece {
    int entity;
    bool isArc;
    QELMathPoint2D start, end;
    Arc arc;
  };
  // The parts of the clippable curves outside every polygon; false (nothing to draw)
  // when the temporary geometry container cannot be made.
  bool Compute(std::vector<Piece>& drawn);

  QEL2DAnnotationClipping() = default;
  virtual ~QEL2DAnnotationClipping() = default;

 protected:
  // The temporary container the curves are made in (the caller then holds its one
  // reference); null when it cannot be made.
  virtual QELGeoFactory* MakeContainer();

 private:
  struct CurveElement {
    int entity;
    Element element;
  };
  std::vector<CurveElement> _curves;
  std::vector<std::vector<Element>> _polygons;
};
