// What the annotation representations share in making their primitives: a primitive
// that its input cannot make (a coordinate that is not finite, a null direction, a
// negative size) is skipped instead of ending the drawing, and so is a bound of such
// coordinates.
#pragma once

#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

#include "QEL2DCustomRep.h"
#include "QELDrwRepAttributes.h"
#include "QELMathBox2D.h"

// Adds the primitive made of the arguments with the set; answers it, or null when the
// arguments cannot make one.
template <class Primitive, class... Arguments>
Primitive* QELDrwAddGP(QEL2DCustomRep& rep, const QELGraphicAttributeSet& set,
                       Arguments&&... arguments) {
  std::unique_ptr<Primitive> primitive;
  try {
    primitive = std::make_unique<Primitive>(std::forward<Arguments>(arguments)...);
  } catch (const std::invalid_argument&) {
    return nullptr;
  }
  Primitive* added = primitive.get();
  rep.AddGP(primitive.release(), set);
  return added;
}

// Widens the rep's bound by the box (x from xmin to xmax, y from ymin to ymax, either
// order); a box with a coordinate that is not finite adds nothing.
inline void QELDrwAddBound(QEL2DCustomRep& rep, double xmin, double xmax, double ymin,
                           double ymax) {
  for (double value : {xmin, xmax, ymin, ymax})
    if (!std::isfinite(value)) return;
  QELMathBox2D box;
  box.AddInside(QELMathPoint2D(xmin, ymin));
  box.AddInside(QELMathPoint2D(xmax, ymax));
  rep.AddBoundingElement(box);
}

// Styles every primitive of the rep with the line style (colour, line type below 64 else
// 1, thickness class below 16 else 1, pickable when the pick mode is nonzero). A colour
// that is no colour (a component outside 0 to 255) leaves the rep as it is.
inline void QELDrwApplyLineicStyle(QEL2DCustomRep& rep, const QELLineicGraphicAttribut& attribut) {
  try {
    rep.QEL2DCustomRep::SetGraphicAttribut(attribut);
  } catch (const std::out_of_range&) {
  }
}
