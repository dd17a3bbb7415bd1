// One style attribute of a feature type: a row of the style-parameter tables that
// describe the dimension sub-features.
#pragma once

#include "QELString.h"

class StyleParameter {
 public:
  StyleParameter(QELString block, QELString name, int kind, int index, int count);
  StyleParameter(const StyleParameter& other) = default;
  StyleParameter& operator=(const StyleParameter& other) = default;
  ~StyleParameter() = default;

  QELString block;  // the feature type owning the attribute ("DimensionInstance")
  QELString name;   // the attribute name ("AngleSector", "DimensionValue", ...)
  int kind;         // 1 integer, 2 real, 3 string, 4 feature, 5 component, 6 octet
  int index;        // position among the block's values of that kind, from 1
  int count;        // number of consecutive values
};
