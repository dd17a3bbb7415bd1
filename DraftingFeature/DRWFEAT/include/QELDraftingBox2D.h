// The extent of 2D geometry: a box that starts empty and grows as points and other
// boxes are merged into it. The fields are read directly by whoever uses the extent.
#pragma once

class QELDraftingBox2D {
 public:
  // The empty box: every coordinate 0, valid 0.
  QELDraftingBox2D() = default;
  // The box of one point (x, y).
  explicit QELDraftingBox2D(const double point[2]);
  // min from the first point, max from the second, as given: callers pass the low
  // corner first, and nothing reorders them here.
  QELDraftingBox2D(const double low[2], const double high[2]);
  ~QELDraftingBox2D() = default;

  // Merging: an empty box becomes the point (or the other box); otherwise each axis
  // widens as needed. A box that is not valid merges nothing. A null point or a
  // coordinate that is not a number raises std::invalid_argument and the box stays
  // as it was.
  QELDraftingBox2D& operator+=(const double point[2]);
  QELDraftingBox2D& operator+=(const QELDraftingBox2D& other);

  // Writes the box to the "DRWFEAT" trace.
  void Dump() const;

  double xmin = 0.0;
  double ymin = 0.0;
  double xmax = 0.0;
  double ymax = 0.0;
  int valid = 0;  // 1 when the box holds at least one point
};
