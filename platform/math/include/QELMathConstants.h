// Constants shared by the mathematics of the platform.
#pragma once

// Below this length a vector is taken as null: it has no direction to give.
inline constexpr double QELEpsilon = 1.0e-12;

inline constexpr double QELPI = 3.14159265358979323846;
inline constexpr double QELDegreeToRadian = QELPI / 180.0;
inline constexpr double QELRadianToDegree = 180.0 / QELPI;
