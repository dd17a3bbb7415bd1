/*
 * Maps each drawing tolerance kind to a fixed value, with 0.0 for a value outside the enumeration.
 */
#include "QELDrwTolerance.h"

double GetDrwTolerance(DrwToleranceType kind) {
  switch (kind) {
    case DRW_TOL_INFINITE:
      return 100000.0;
    case DRW_TOL_LENGTH:
      return 0.001;
    case DRW_TOL_COARSE:
    case DRW_TOL_COARSE2:
      return 0.1;
    case DRW_TOL_NUMERIC:
      return 1e-9;
    case DRW_TOL_ANGLE:
      return 1e-6;
  }
  return 0.0;
}
