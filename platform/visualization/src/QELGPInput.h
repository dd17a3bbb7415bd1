// Checks of the values callers hand to primitives and representations: bad input is
// refused with std::invalid_argument before anything is stored.
#pragma once

#include <vector>

#include "QELMathPoint2D.h"

// Raises unless value is a finite number.
void QELCheckFinite(double value, const char* who);
// The count points of an array of x, y pairs; raises for a null array with points, a
// count below minimum or a coordinate that is not finite.
std::vector<QELMathPoint2D> QELReadPoints(const float* points, int count, int minimum, const char* who);
