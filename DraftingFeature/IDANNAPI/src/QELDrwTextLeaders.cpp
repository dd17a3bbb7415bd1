// Where leaders attach to a rich text: the anchor points around the box its display
// gives, by the shape of its frame, and the stub that leaves each of them.
#include <cmath>
#include <memory>

#include "QELDrwLeaderAnchorPoints.h"
#include "QELDrwServices.h"
#include "QELDrwText.h"
#include "QELIDftElementWithLeader.h"
#include "QELIDrwAnnFrame.h"
#include "QELMathPoint2D.h"
#include "QELMathTransformation2D.h"
#include "QELMathVector2D.h"

namespace {

// 1 for a drawing whose standard is not "ISO": its unframed texts take leaders at mid-height.
int StandardFlag(QELBaseUnknown* text) {
  return DRW_GET_STANDARD(QELBaseUnknown_var(text)) == QELUnicodeString("ISO") ? 0 : 1;
}

// The stub directions of a frame shape, in anchor order; none for shapes without stubs.
void AppendDirections(int frameType, int count, QELListPtr<QELMathVector2D>& directions) {
  const double c = std::cos(M_PI / 4.), s = std::sin(M_PI / 4.);
  auto add = [&](double x, double y) { directions.Append(new QELMathVector2D(x, y)); };
  switch (frameType) {
    case 1: case 2: case 7: case 8: case 9:
      // Left column, top middle, right column, bottom middle.
      for (int i = 1; i <= count && i <= 8; ++i) {
        if (i == 1 || i == 4 || i == 6) add(-1., 0.);
        else if (i == 2) add(0., 1.);
        else if (i == 7) add(0., -1.);
        else add(1., 0.);
      }
      break;
    case 3: case 4: case 5: case 11:
      for (auto [x, y] : {std::pair{-1., 0.}, {-c, s}, {0., 1.}, {c, s}, {1., 0.}, {c, -s},
                          {0., -1.}, {-c, -s}})
        add(x, y);
      break;
    case 6:
      for (auto [x, y] : {std::pair{-1., 0.}, {-c, s}, {0., 1.}, {c, s}, {1., 0.}, {0., -1.}})
        add(x, y);
      break;
    default:
      break;  // frame 10 and shapes above 11 have anchor points but no stubs
  }
}

}  // namespace

int QELDrwText::LeaderFrameType() {
  QELIDrwAnnFrame_var frame = GetGlobalframe();
  int type = 0;
  if (frame) frame->GetFrameType(type);
  return type;
}

HRESULT QELDrwText::GetLeaderAnchorPoints(QELListPtr<QELMathPoint2D>& points,
                                         QELRawCollint& kinds) {
  double xmin = 0., xmax = 0., ymin = 0., ymax = 0.;
  QELMathTransformation2D* raw = nullptr;
  ComputeTextBox(xmin, xmax, ymin, ymax, 2, raw);
  std::unique_ptr<QELMathTransformation2D> toView(raw);
  int frameType = LeaderFrameType();
  bool standard = true;
  if (QELIDftElementWithLeader_var published(GetImpl()); published)
    published->GetLeaderStandard(standard);
  if (standard) frameType = -frameType;
  const int first = points.Size() + 1;
  GetListOfLAP(static_cast<float>(xmin), static_cast<float>(xmax), static_cast<float>(ymin),
               static_cast<float>(ymax), frameType, points, StandardFlag(GetImpl()));
  if (!toView) return S_OK;
  for (int i = first; i <= points.Size(); ++i) {
    if (points[i]) *points[i] = *toView * *points[i];
    kinds.Append(1);
  }
  return S_OK;
}

HRESULT QELDrwText::GetAnchorLeaderDirections(QELRawColldouble& deltas,
                                             QELListPtr<QELMathVector2D>& directions) {
  QELRawColldouble lengths;
  if (FAILED(GetAnchorLeaderDelta(lengths)) || lengths.Size() == 0) {
    // Without stub lengths of its own a text leaves its two sides by 3 mm.
    deltas.Append(3.);
    deltas.Append(3.);
    directions.Append(new QELMathVector2D(-1., 0.));
    directions.Append(new QELMathVector2D(1., 0.));
    return S_OK;
  }
  for (int i = 1; i <= lengths.Size(); ++i) deltas.Append(lengths[i]);
  const int frameType = LeaderFrameType();
  if (frameType == 0 || lengths.Size() == 2) {
    directions.Append(new QELMathVector2D(-1., 0.));
    directions.Append(new QELMathVector2D(1., 0.));
    return S_OK;
  }
  AppendDirections(frameType, lengths.Size(), directions);
  return S_OK;
}
