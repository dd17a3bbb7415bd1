// Triangulation of an area bounded by contours, for renders that fill areas as
// triangles (QELRender::DrawTessellatedArea).
#pragma once

// coordinates: x, y pairs of every point, contour after contour (pointCounts[k]
// points for contour k). contourKinds[k]: 1 an outer contour, 0 a hole; a hole
// belongs to the outer contour that holds its first point. Either orientation is
// accepted.
//
// On return, count triangles: corner 1, 2 and 3 of triangle i are the points
// first[i], second[i] and third[i] (indexes from 0 in coordinates), counter-clockwise.
// The arrays are made with new[] and the caller deletes them with delete[]; with no
// triangle they are null. No contour gives no triangle.
//
// std::invalid_argument for a negative contour count, null arrays, a contour of fewer
// than three points, a coordinate that is not finite, a kind other than 0 or 1, or
// holes without an outer contour.
void Tesselation(const float* coordinates, int nbContours, const int* contourKinds,
                 const int* pointCounts, int& count, int*& first, int*& second, int*& third);
