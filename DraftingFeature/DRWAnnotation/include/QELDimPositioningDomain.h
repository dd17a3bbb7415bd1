// Where a dimension's text or line stands relative to the element it measures.
#pragma once

enum QELDimPositioningDomain : int {
  // The value is a ratio of the element's half extent, between -1 and 1.
  QELDimPositioningInside = 0,
  // The value is the signed distance beyond the element's edge.
  QELDimPositioningOutside = 1,
  QELDimPositioningNone = 2,
};
