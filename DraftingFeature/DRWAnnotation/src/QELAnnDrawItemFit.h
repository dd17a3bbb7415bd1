// The geometry a characteristic wire reads from a face's generated items: a 2D line
// stretched over the extent of the items' boxes, and the circle assembled from the
// generated circles among them.
#pragma once

#include "QELMathBox2D.h"
#include "QELMathPoint2D.h"
#include "QELMathVector2D.h"
#include "QELTypes.h"

class QELAnnCircle2D;
class QELListValQELIDrawItem_var;

// A segment from origin along a unit direction.
struct QELAnnSegment2D {
  QELMathPoint2D origin;
  QELMathVector2D direction;
  double length = 0.0;
  QELMathPoint2D End() const { return origin + direction * length; }
};

// Slides and stretches the segment along its line until it covers the feet of the
// corners of every item's box: S_OK when the result meets the items' boxes (each
// widened by half a percent), 1 when it misses them; E_INVALIDARG, the segment
// untouched, for a segment of no length or no items.
HRESULT QELAnnFitSegmentToItems(const QELListValQELIDrawItem_var* items, QELAnnSegment2D& segment);

// True when the segment has a point in the box (never for an empty box).
bool QELAnnSegmentMeetsBox(const QELAnnSegment2D& segment, const QELMathBox2D& box);

// The circle of the largest generated circle among the items, over the angles that the
// circles concentric with it cover: S_OK, or E_FAIL, the circle untouched, when no
// item is a circle.
HRESULT QELAnnCircleFromItems(const QELListValQELIDrawItem_var* items, QELAnnCircle2D& circle);
