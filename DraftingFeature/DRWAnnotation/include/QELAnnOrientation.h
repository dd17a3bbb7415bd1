// Point identity within the drafting tolerance, shared by the dimension descriptions,
// experts and measures.
#pragma once

// True (1) when the two 2D points (two doubles each) are closer than the length
// tolerance; 0 otherwise, and for a null point.
int AreIdentical(const double* p, const double* q);
