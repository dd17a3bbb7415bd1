// Which dimension types a reading of the picks allows in the solution search, and in
// which representation modes each is worth trying.
#include "QELAnnSolutionRules.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "QELAnnCircle2D.h"
#include "QELAnnEllipse2D.h"
#include "QELAnnLine2D.h"
#include "QELAnnPoint2D.h"
#include "QELDrwDimType.h"
#include "QELDrwTolerance.h"

namespace {

// The mask combinations used below are: both view axes; every drawn mode, meaning along the
// element or along either axis; every drawn mode plus true dimension; and element or true
// dimension only.
constexpr int kViewAxes = QELAnnMaskHorizontal | QELAnnMaskVertical;
constexpr int kDrawn = QELAnnMaskElement | kViewAxes;
constexpr int kAnyMode = kDrawn | QELAnnMaskTrue;
constexpr int kElementOrTrue = QELAnnMaskElement | QELAnnMaskTrue;

// What the rules read of a report's first 2D geometry.
struct Shape2D {
  // Only the fields of the read kind are filled. Lines fill start and a unit direction, circles
  // fill center, radius and closed, and ellipses fill center; the rest stay zero.
  QELAnn2DType kind = QELAnn2DNone;
  double direction[2] = {0.0, 0.0};
  double start[2] = {0.0, 0.0};
  double center[2] = {0.0, 0.0};
  double radius = 0.0;
  bool closed = false;
};

using Entries = std::initializer_list<std::pair<QELDrwDimType, int>>;

// Keeps types and masks parallel: the i-th mask gives the modes to try for the i-th type.
void Append(QELRawCollint& types, QELRawCollint& masks, Entries entries) {
  for (const auto& [type, mask] : entries) {
    types.Append(type);
    masks.Append(mask);
  }
}

// The 2D cross product is zero for parallel vectors; for unit vectors it is the sine of their
// angle, so (1,0) with (0,1) gives 1.
double Cross(const double* a, const double* b) { return a[0] * b[1] - a[1] * b[0]; }

bool ReadLine(const QELAnn2DGeometry& geometry, Shape2D& shape) {
  std::unique_ptr<QELAnnLine2D> line(geometry.AsLine());
  if (!line) return false;
  double end[2];
  line->GetStartPoint().GetCoord(shape.start);
  line->GetEndPoint().GetCoord(end);
  // A face seen edge-on down its axis projects to a single point: no line to measure.
  const double length = std::hypot(end[0] - shape.start[0], end[1] - shape.start[1]);
  if (length < GetDrwTolerance(DRW_TOL_LENGTH)) return false;
  // The direction is normalized so that later cross products compare with a length tolerance. For
  // example, start (0,0) and end (3,4) give length 5 and direction (0.6,0.8).
  shape.direction[0] = (end[0] - shape.start[0]) / length;
  shape.direction[1] = (end[1] - shape.start[1]) / length;
  return true;
}

bool ReadCircle(const QELAnn2DGeometry& geometry, Shape2D& shape) {
  std::unique_ptr<QELAnnCircle2D> circle(geometry.AsCircle());
  if (!circle) return false;
  circle->GetCenter().GetCoord(shape.center);
  shape.radius = circle->GetRadius();
  shape.closed = circle->IsClosed();
  return true;
}

bool ReadEllipse(const QELAnn2DGeometry& geometry, Shape2D& shape) {
  std::unique_ptr<QELAnnEllipse2D> ellipse(geometry.AsEllipse());
  if (!ellipse) return false;
  ellipse->GetCenter().GetCoord(shape.center);
  return true;
}

bool Read(const QELAnnReport& report, Shape2D& shape) {
  // The kind is recorded before reading, so it is set even when the read fails.
  shape.kind = report.first2DType;
  switch (shape.kind) {
    case QELAnn2DLine:
      return ReadLine(report.first2DGeometry, shape);
    case QELAnn2DCircle:
      return ReadCircle(report.first2DGeometry, shape);
    case QELAnn2DEllipse:
      return ReadEllipse(report.first2DGeometry, shape);
    case QELAnn2DPoint:
    case QELAnn2DCurve:
      // Points and curves carry no data for the rules, and any other kind makes the whole proposal
      // fail.
      return true;
    default:
      return false;
  }
}

HRESULT OneEdgeTypes(const QELAnnReport& report, QELRawCollint& types, QELRawCollint& masks) {
  switch (report.edgeType) {
    case QELAnnEdgeLine:
    case QELAnnEdgeEllipse:
    case QELAnnEdgeConic:
    case QELAnnEdgeCurve:
      return Append(types, masks, {{QELDrwDimTypeLength, kAnyMode}}), S_OK;
    // A circular edge offers diameter and radius only along the element or in true dimension, and
    // length only along the view axes. Every other known edge kind gets length alone.
    case QELAnnEdgeCircle:
      Append(types, masks,
             {{QELDrwDimTypeDiameterEdge, kElementOrTrue},
              {QELDrwDimTypeRadiusEdge, kElementOrTrue},
              {QELDrwDimTypeLength, kViewAxes}});
      return S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT OneFaceTypes(const QELAnnReport& report, QELRawCollint& types, QELRawCollint& masks) {
  // When a cutting profile is present and axisInSection is 0, cylinders and cones fall back to
  // length only.
  const bool cut = report.cuttingProfile && report.axisInSection == 0;
  switch (report.surfType) {
    case QELAnnSurfPlane:
      if (report.cuttingProfile) Append(types, masks, {{QELDrwDimTypeLength, kAnyMode}});
      // A plane face without a cutting profile succeeds with nothing appended, which the caller
      // turns into preferred -1.
      return S_OK;
    case QELAnnSurfCylinder:
      if (cut) return Append(types, masks, {{QELDrwDimTypeLength, kAnyMode}}), S_OK;
      Append(types, masks,
             {{QELDrwDimTypeDiameterCylinder, kElementOrTrue},
              {QELDrwDimTypeRadiusCylinder, kElementOrTrue},
              {QELDrwDimTypeLength, kAnyMode}});
      return S_OK;
    case QELAnnSurfCone:
      if (cut) return Append(types, masks, {{QELDrwDimTypeLength, kAnyMode}}), S_OK;
      Append(types, masks, {{QELDrwDimTypeAngle, kElementOrTrue}, {QELDrwDimTypeLength, kAnyMode}});
      return S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT OneLineTypes(const QELAnnReport& report, QELRawCollint& types, QELRawCollint& masks) {
  // Any report that is not 3D gets length in the drawn modes, plus edge diameter and radius along
  // the element.
  if (report.type != QELAnnType3D) {
    Append(types, masks,
           {{QELDrwDimTypeLength, kDrawn},
            {QELDrwDimTypeDiameterEdge, QELAnnMaskElement},
            {QELDrwDimTypeRadiusEdge, QELAnnMaskElement}});
    return S_OK;
  }
  if (report.type3D == QELAnn3DEdge) return OneEdgeTypes(report, types, masks);
  if (report.type3D == QELAnn3DFace) return OneFaceTypes(report, types, masks);
  return E_FAIL;
}

HRESULT OneCircleTypes(const QELAnnReport& report, const Shape2D& shape, int& preferred,
                       QELRawCollint& types, QELRawCollint& masks) {
  if (report.type != QELAnnType2D && report.type != QELAnnType3D) return E_FAIL;
  // A drawn circle is measured along itself; a 3D one also in true dimension.
  const int whole = report.type == QELAnnType2D ? QELAnnMaskElement : kElementOrTrue;
  Append(types, masks,
         {{QELDrwDimTypeDiameter, whole},
          {QELDrwDimTypeRadius, whole},
          {QELDrwDimTypeDiameterTangent, kViewAxes},
          {QELDrwDimTypeRadiusTangent, kViewAxes}});
  // The diameter is preferred (1) for a closed circle and the radius (2) for an arc, matching the
  // order the two were appended above.
  preferred = shape.closed ? 1 : 2;
  return S_OK;
}

HRESULT OneReportTypes(const QELAnnReport& report, const Shape2D& shape, int& preferred,
                       QELRawCollint& types, QELRawCollint& masks) {
  switch (shape.kind) {
    case QELAnn2DLine: {
      const HRESULT result = OneLineTypes(report, types, masks);
      // Preferred is 1 only when the rules succeed and listed at least one type; it is -1
      // otherwise.
      preferred = SUCCEEDED(result) && types.Size() > 0 ? 1 : -1;
      return result;
    }
    case QELAnn2DCircle:
      return OneCircleTypes(report, shape, preferred, types, masks);
    case QELAnn2DEllipse:
    case QELAnn2DCurve:
      // Ellipses and curves alone succeed with no types, and preferred stays at the -1 set by
      // ProposeSolutionTypes.
      return S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT TwoLineTypes(const QELAnnReport* reports, const Shape2D& a, const Shape2D& b,
                     QELRawCollint& types, QELRawCollint& masks) {
  const double tol = GetDrwTolerance(DRW_TOL_LENGTH);
  // When both reports have origin 4, every entry here is offered in true dimension only, except
  // the collinear angle, which then takes the drawn modes.
  const bool bothInRefPlane = reports[0].origin == 4 && reports[1].origin == 4;
  const int m = bothInRefPlane ? QELAnnMaskTrue : kDrawn;
  const bool plane0 = reports[0].surfType == QELAnnSurfPlane;
  const bool plane1 = reports[1].surfType == QELAnnSurfPlane;
  // Lines that are not parallel get an angle. For example, directions (1,0) and (0.6,0.8) have a
  // cross product of 0.8, well above the tolerance.
  if (std::fabs(Cross(a.direction, b.direction)) >= tol) {
    Append(types, masks, {{QELDrwDimTypeAngle, m}});
    if (!plane0 && !plane1) Append(types, masks, {{QELDrwDimTypeDistance, m}});
    return S_OK;
  }
  const double offset[2] = {b.start[0] - a.start[0], b.start[1] - a.start[1]};
  // Because a.direction is a unit vector, this cross product is the distance of b's start from
  // line a. With a from (0,0) along (1,0), b starting at (5,0) is collinear, while b starting at
  // (5,2) is 2 away and gets a distance.
  if (std::fabs(Cross(a.direction, offset)) < tol) {
    Append(types, masks, {{QELDrwDimTypeAngle, bothInRefPlane ? kDrawn : QELAnnMaskTrue}});
    return S_OK;
  }
  // Two parallel plane faces are measured only along the element, unless both reports have origin
  // 4.
  const int k = bothInRefPlane ? QELAnnMaskTrue : (plane0 && plane1 ? QELAnnMaskElement : kDrawn);
  Append(types, masks, {{QELDrwDimTypeDistance, k}});
  // Two drawn lines may be the silhouettes of a cylinder.
  if (reports[0].type == QELAnnType2D && reports[1].type == QELAnnType2D)
    Append(types, masks,
           {{QELDrwDimTypeDiameterCylinder, QELAnnMaskElement},
            {QELDrwDimTypeRadiusCylinder, QELAnnMaskElement}});
  return S_OK;
}

HRESULT TwoReportTypes(const QELAnnReport* reports, const Shape2D& a, const Shape2D& b,
                       int& preferred, QELRawCollint& types, QELRawCollint& masks) {
  const double tol = GetDrwTolerance(DRW_TOL_LENGTH);
  // Sorting the kinds makes the result independent of the order of the two picks.
  const QELAnn2DType lo = std::min(a.kind, b.kind), hi = std::max(a.kind, b.kind);
  const int m = reports[0].origin == 4 && reports[1].origin == 4 ? QELAnnMaskTrue : kDrawn;
  // The centers are only filled for circles and ellipses, so apart matters only in those tests.
  const double apart = std::hypot(a.center[0] - b.center[0], a.center[1] - b.center[1]);
  preferred = 1;
  if (lo == QELAnn2DLine && hi == QELAnn2DLine) return TwoLineTypes(reports, a, b, types, masks);
  const bool sameCircle = lo == QELAnn2DCircle && hi == QELAnn2DCircle && apart <= tol &&
                          std::fabs(a.radius - b.radius) < tol;
  const bool concentricEllipses = lo == QELAnn2DEllipse && hi == QELAnn2DEllipse && apart < tol;
  // Identical circles and concentric ellipses offer nothing. Kinds ordered before Point or after
  // Curve in the enum also fail. Any other pair gets a distance.
  if (sameCircle || concentricEllipses || lo < QELAnn2DPoint || hi > QELAnn2DCurve) {
    preferred = -1;
    return E_FAIL;
  }
  Append(types, masks, {{QELDrwDimTypeDistance, m}});
  return S_OK;
}

}  // namespace

HRESULT ProposeSolutionTypes(int count, const QELAnnReport* reports, int& preferred,
                             QELRawCollint& types, QELRawCollint& masks) {
  // Preferred is reset before any check, so every failure leaves it at -1. Types and masks are
  // only appended to, never cleared.
  preferred = -1;
  if (count < 1 || count > 2 || !reports) return E_FAIL;
  Shape2D shapes[2];
  for (int i = 0; i < count; ++i)
    if (!Read(reports[i], shapes[i])) return E_FAIL;
  if (count == 1) return OneReportTypes(reports[0], shapes[0], preferred, types, masks);
  return TwoReportTypes(reports, shapes[0], shapes[1], preferred, types, masks);
}

// Maps a mask to its representation code: 1 gives 0, 4 gives 3, 6 gives 1, 7 gives 5 and 8 gives
// 4. Any other mask is returned unchanged, so 2 gives 2.
int RepresentationCode(int mask) {
  switch (mask) {
    case 1:
      return 0;
    case 4:
      return 3;
    case 6:
      return 1;
    case 7:
      return 5;
    case 8:
      return 4;
    default:
      return mask;
  }
}

int RepresentationMask(int representation) {
  // This table inverts RepresentationCode for codes 0 to 5. For example, code 1 gives mask 6, and
  // RepresentationCode(6) gives 1 back. Codes outside that range give 0.
  static const int masks[] = {1, 6, 2, 4, 8, 7};
  return representation >= 0 && representation <= 5 ? masks[representation] : 0;
}
