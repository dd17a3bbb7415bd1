// How a chamfer dimension is represented. The descriptions and the chamfer expert act
// on the two values named here; any other value leaves a description as it is.
#pragma once

enum QELDrwDimChfRepType : int {
  // Measured from the sharp corner that the chamfer cut away.
  QELDrwDimChfRepCorner = 2,
  // The length of the chamfer itself.
  QELDrwDimChfRepLength = 3,
};
