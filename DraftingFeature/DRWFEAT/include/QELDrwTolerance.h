// The numeric tolerances of the drafting libraries, in one place.
#pragma once

enum DrwToleranceType {
  DRW_TOL_INFINITE = 0,  // beyond it a length or coordinate counts as unbounded
  DRW_TOL_LENGTH = 1,    // length and point coincidence
  DRW_TOL_COARSE = 2,
  DRW_TOL_NUMERIC = 3,   // numerical zero
  DRW_TOL_ANGLE = 4,     // angles and curve parameters
  DRW_TOL_COARSE2 = 5,
};

// 0 for a kind outside the enumeration.
double GetDrwTolerance(DrwToleranceType kind);
