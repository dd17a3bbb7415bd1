// The points around a text's box where a leader may attach, which depend on the shape of
// the text's frame, and the choice of the point a leader attaches to. Shared by the texts
// and by the display of annotations.
#pragma once

#include "QELListPtr.h"
#include "QELRawColl.h"

class QEL2DBoundingBox;
class QELMathPoint2D;
class QELMathVector2D;

// Appends the anchor points of the box (xmin, xmax, ymin, ymax) for the frame type, in
// the order leaders number them; the caller frees the points. A negative frame type asks
// for the two-point set of its absolute value without margin. standard is 1 for a drawing
// whose standard is not "ISO", 0 for "ISO"; it places the points of a text without frame.
void GetListOfLAP(float xmin, float xmax, float ymin, float ymax, int frameType,
                  QELListPtr<QELMathPoint2D>& points, int standard);
void GetListOfLAP(const QEL2DBoundingBox& box, int frameType, QELListPtr<QELMathPoint2D>& points,
                  int standard);

// Chooses where a leader that ends at point attaches to the box given by boxPoints (two
// or four points: the first is the low corner, the last the high one; any other count
// changes nothing). index 0 (or one beyond the anchor points, or negative) takes the
// anchor point nearest to point, the later one of equally near points; index k takes
// anchor point k; index comes back as the anchor used.
// p1: the anchor point moved by its stub (length k of lengths along direction k, when
// both lists hold a k-th entry); p2: the point where the stub leaves the text: the
// anchor point itself, or for a text without frame (frameType <= 0) the other of its two
// anchor points, unless standard is 1 or (frameType < 0 and keepOpposite is 0).
void GetNearestAnchorPoint(const QELListPtr<QELMathPoint2D>& boxPoints, int frameType,
                           const QELMathPoint2D& point, QELMathPoint2D& p1, QELMathPoint2D& p2,
                           int& index, const QELListPtr<QELMathVector2D>* directions,
                           const QELRawColldouble* lengths, int standard, int keepOpposite = 0);
