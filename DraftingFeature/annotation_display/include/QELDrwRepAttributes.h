// The attribute sets that the annotation representations give their primitives and
// themselves, and the thickness classes that an element's thickness falls into.
// Word 1: not pickable (bit 0), thickness class (bits 8-11), a fixed field (bits 12-15:
// 4 in primitive sets, 0 in a representation's own set), line type (bits 16-23),
// colour index (bits 24-31: 255 takes the true colour of word 2, 253 is the default).
#pragma once

#include "QELGraphicAttributeSet.h"

// A primitive's set before any styling: colour index 253, line type 1, thickness field 0,
// fixed field 4, no flag, opaque black.
inline QELGraphicAttributeSet QELDrwDefaultPrimitiveSet() { return QELGraphicAttributeSet(); }

// A representation's own set: colour index 253, line type 1, thickness class 1, fixed
// field 0, no flag, opaque black.
inline QELGraphicAttributeSet QELDrwRepresentationSet() {
  return QELGraphicAttributeSet(0xFD010100u, 0x000000FFu);
}

// A primitive's set drawn in the true colour (red, green, blue, opaque): colour index
// 255. A component outside 0 to 255 raises std::out_of_range.
inline QELGraphicAttributeSet QELDrwTrueColourSet(int red, int green, int blue) {
  QELGraphicAttributeSet set;
  set.SetColorRGBA(red, green, blue, 255);
  set.SetColorIndex(255);
  return set;
}

// The class of a thickness in millimetres: below 0.35 gives 1, then one class more for
// each further 0.35, up to 6 from 1.75 on.
inline int QELDrwThicknessClass(double millimetres) {
  const double limits[] = {0.35, 0.7, 1.05, 1.4, 1.75};
  int thicknessClass = 1;
  for (double limit : limits)
    if (!(millimetres < limit)) ++thicknessClass;
  return thicknessClass;
}
