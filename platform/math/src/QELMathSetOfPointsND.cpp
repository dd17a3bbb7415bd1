/*
 * Points of one fixed dimension, stored in one flat coordinate array that is only appended to.
 * Point i occupies entries i*dimension up to i*dimension+dimension-1, so the point count is
 * derived from the array size. AddPoint and FindPoint return -1 for coordinates whose length
 * differs from the dimension, and GetPoint returns an empty vector for an index out of range.
 */
#include "QELMathSetOfPointsND.h"

#include <algorithm>

// A negative dimension or tolerance is clamped to zero, and a zero dimension makes AddPoint and
// FindPoint refuse every input.
QELMathSetOfPointsND::QELMathSetOfPointsND(int dimension, double tolerance, int initialSize)
    : _dimension(std::max(dimension, 0)), _tolerance(std::max(tolerance, 0.0)) {
  // initialSize counts points, so it is multiplied by the dimension to size the coordinate array.
  if (initialSize > 0) _coordinates.reserve(static_cast<size_t>(initialSize) * _dimension);
}

int QELMathSetOfPointsND::GetNumberOfPoints() const {
  return _dimension > 0 ? static_cast<int>(_coordinates.size()) / _dimension : 0;
}

int QELMathSetOfPointsND::AddPoint(std::span<const double> coordinates) {
  if (_dimension == 0 || coordinates.size() != static_cast<size_t>(_dimension)) return -1;
  _coordinates.insert(_coordinates.end(), coordinates.begin(), coordinates.end());
  return GetNumberOfPoints() - 1;
}

int QELMathSetOfPointsND::FindPoint(std::span<const double> coordinates) const {
  if (_dimension == 0 || coordinates.size() != static_cast<size_t>(_dimension)) return -1;
  // Squared distances are compared so that no square root is needed. The boundary is inclusive,
  // and the scan goes in insertion order, so among coinciding points the first added wins.
  const double squareTolerance = _tolerance * _tolerance;
  for (int i = 0; i < GetNumberOfPoints(); ++i) {
    double square = 0.0;
    for (int k = 0; k < _dimension; ++k) {
      const double d = _coordinates[static_cast<size_t>(i) * _dimension + k] - coordinates[k];
      square += d * d;
    }
    if (square <= squareTolerance) return i;
  }
  return -1;
}

std::vector<double> QELMathSetOfPointsND::GetPoint(int index) const {
  if (index < 0 || index >= GetNumberOfPoints()) return {};
  auto first = _coordinates.begin() + static_cast<std::ptrdiff_t>(index) * _dimension;
  return std::vector<double>(first, first + _dimension);
}
