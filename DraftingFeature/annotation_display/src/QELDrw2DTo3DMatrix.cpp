/*
 * Keeps one process-wide 2D-to-3D placement matrix. Set copies the given matrix, or clears it when
 * given null; Get returns the held copy's address, or null while none is set.
 */
#include "QELDrw2DTo3DMatrix.h"

namespace {

struct PlacementHolder {
  QEL4x4Matrix matrix;
  int set = 0;
};

PlacementHolder& Holder() {
  static PlacementHolder holder;
  return holder;
}

}  // namespace

void QELDrw2DTo3DMatrix::Set2DTo3DMatrix(const QEL4x4Matrix* matrix) {
  PlacementHolder& holder = Holder();
  holder.set = matrix ? 1 : 0;
  if (matrix) holder.matrix = *matrix;
}

const QEL4x4Matrix* QELDrw2DTo3DMatrix::Get2DTo3DMatrix() {
  PlacementHolder& holder = Holder();
  return holder.set ? &holder.matrix : nullptr;
}
