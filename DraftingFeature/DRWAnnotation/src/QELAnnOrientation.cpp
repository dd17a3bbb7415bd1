#include "QELAnnOrientation.h"

#include "QELDrwTolerance.h"

int AreIdentical(const double* p, const double* q) {
  if (!p || !q) return 0;
  const double t = GetDrwTolerance(DRW_TOL_LENGTH);
  const double dx = p[0] - q[0], dy = p[1] - q[1];
  return dx * dx + dy * dy < t * t ? 1 : 0;
}
