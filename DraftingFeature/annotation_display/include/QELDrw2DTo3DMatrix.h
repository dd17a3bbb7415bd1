// The placement in space of the sheet plane that every legacy annotation rep is built
// with: one matrix for the whole process, set by whoever shows drawings in 3D. Until it
// is set, reps are built flat, without a 3D placement.
#pragma once

#include "QEL4x4Matrix.h"

class QELDrw2DTo3DMatrix {
 public:
  QELDrw2DTo3DMatrix() = default;
  ~QELDrw2DTo3DMatrix() = default;

  // Copies the matrix and marks it set; null marks it unset.
  static void Set2DTo3DMatrix(const QEL4x4Matrix* matrix);
  // The matrix while it is set, else null. Reps built afterwards read it; those built
  // before keep what they were built with.
  static const QEL4x4Matrix* Get2DTo3DMatrix();
};
