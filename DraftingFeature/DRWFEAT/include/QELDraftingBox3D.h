// The extent of 3D geometry, merged like the 2D box, and the 2D box of its image on
// a plane.
#pragma once

#include "QELDraftingBox2D.h"

class QELMathPlane;
class QELMathPoint;

class QELDraftingBox3D {
 public:
  // The empty box: every coordinate 0, valid 0.
  QELDraftingBox3D() = default;
  // The box of one point.
  explicit QELDraftingBox3D(const double point[3]);
  explicit QELDraftingBox3D(const QELMathPoint& point);
  // min from the first point, max from the second, as given (low corner first).
  QELDraftingBox3D(const double low[3], const double high[3]);
  QELDraftingBox3D(const QELMathPoint& low, const QELMathPoint& high);
  QELDraftingBox3D(const QELDraftingBox3D& other) = default;
  QELDraftingBox3D& operator=(const QELDraftingBox3D& other) = default;
  ~QELDraftingBox3D() = default;

  // As QELDraftingBox2D's merges, over three axes.
  QELDraftingBox3D& operator+=(const double point[3]);
  QELDraftingBox3D& operator+=(const QELDraftingBox3D& other);

  // The box of the eight corners projected onto the plane, in the plane's (U, V)
  // coordinates from its origin; empty for an empty box.
  QELDraftingBox2D Project(const QELMathPlane& plane) const;

  // Writes the box to the "DRWFEAT" trace.
  void Dump() const;

  double xmin = 0.0;
  double ymin = 0.0;
  double zmin = 0.0;
  double xmax = 0.0;
  double ymax = 0.0;
  double zmax = 0.0;
  int valid = 0;  // 1 when the box holds at least one point
};
