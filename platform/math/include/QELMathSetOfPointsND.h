// A set of points of N-dimensional space with a coincidence tolerance: points are
// added in order and found again by their coordinates, so that callers can tell
// whether a point lies on one already known.
#pragma once

#include <span>
#include <vector>

class QELMathSetOfPointsND {
 public:
  // dimension below 1 makes a set that accepts no point; a negative tolerance counts
  // as 0. initialSize only reserves room.
  explicit QELMathSetOfPointsND(int dimension, double tolerance = 0.0, int initialSize = 0);

  int GetDimension() const { return _dimension; }
  double GetTolerance() const { return _tolerance; }
  int GetNumberOfPoints() const;

  // Appends a point: its index (from 0), or -1 when the coordinates are not of the
  // set's dimension.
  int AddPoint(std::span<const double> coordinates);
  // Index of the first point within the tolerance (Euclidean distance) of the given
  // coordinates, or -1 when none is (or the coordinates are not of the dimension).
  int FindPoint(std::span<const double> coordinates) const;
  // The coordinates of point index; empty for an index out of range.
  std::vector<double> GetPoint(int index) const;

 private:
  int _dimension = 0;
  double _tolerance = 0.0;
  std::vector<double> _coordinates;  // point after point
};
