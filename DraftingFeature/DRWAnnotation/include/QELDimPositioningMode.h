// Which of the measured elements places a dimension line.
#pragma once

enum QELDimPositioningMode : int {
  QELDimPositioningFirst = 0,
  QELDimPositioningFirstToo = 1,  // also the first element
  QELDimPositioningSecond = 2,
  QELDimPositioningBoth = 3,  // refused by the experts
};
