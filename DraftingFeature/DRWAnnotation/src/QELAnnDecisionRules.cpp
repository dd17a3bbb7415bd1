// The dimension rules of the decision expert: which types fit one pick or a pair of
// picks, from their 2D forms (in the measured plane for a true dimension) and 3D kinds,
// and the traces of what was read and proposed.
#include <cmath>
#include <memory>
#include <numbers>

#include "QELAnnCircle.h"
#include "QELAnnCircle2D.h"
#include "QELAnnDecisionExpert.h"
#include "QELAnnDecisionTrace.h"
#include "QELAnnEllipse2D.h"
#include "QELAnnLine2D.h"
#include "QELAnnPoint2D.h"
#include "QELDrwTolerance.h"
#include "QELTrace.h"

namespace {

// Every rule here compares against this one drawing length tolerance.
double Tolerance() { return GetDrwTolerance(DRW_TOL_LENGTH); }

// Equals |a||b| times the sine between them: a = (1,0) and b = (1,1) give 1·1 − 0·1 = 1; parallel
// vectors give 0.
double Cross(const double* a, const double* b) { return a[0] * b[1] - a[1] * b[0]; }

void Coords(const QELAnnPoint2D& point, double* out) { point.GetCoord(out); }

// Types are appended in list order, so the first listed is index 1 for preferred.
void Append(QELRawCollint& types, std::initializer_list<QELDrwDimType> list) {
  for (QELDrwDimType type : list) types.Append(type);
}

// Along and true length are treated alike by the rules below.
bool ViewReference(QELDrwDimRepresentation m) {
  return m == QELDrwDimReprAlong || m == QELDrwDimReprTrueLength;
}

void TraceUnknownGeometry() { QELAnnDecisionTrace().TraPrint(2, ">> ERROR: Unknown 2D geometry"); }

}  // namespace

// Fills data from pick i's first 2D geometry by its report's 2D type. A line gives direction,
// start and length; a circle gives centre, radius and closed flag; an ellipse gives its centre
// only; a point or curve gives nothing. A type whose geometry cannot be cast, or any other type,
// is traced and fails.
HRESULT QELAnnDecisionExpert::Read2D(int i, Data2D& data) {
  QELAnnReport& report = _reports[i];
  // With a measured plane the geometry is read in that plane, matching the type ComputeData read.
  _selections[i]->Get2DGeometry(report.first2DGeometry, _measPlaneFlag);
  data.kind = report.first2DType;
  const QELAnn2DGeometry& geometry = report.first2DGeometry;
  switch (data.kind) {
    case QELAnn2DLine: {
      std::unique_ptr<QELAnnLine2D> line(geometry.AsLine());
      if (!line) break;
      data.direction[0] = line->GetDirection().GetX();
      data.direction[1] = line->GetDirection().GetY();
      double end[2];
      Coords(line->GetStartPoint(), data.start);
      Coords(line->GetEndPoint(), end);
      // Start (0,0) and end (3,4) give hypot(3,4) = 5.
      data.length = std::hypot(end[0] - data.start[0], end[1] - data.start[1]);
      return S_OK;
    }
    case QELAnn2DCircle: {
      std::unique_ptr<QELAnnCircle2D> circle(geometry.AsCircle());
      if (!circle) break;
      Coords(circle->GetCenter(), data.center);
      data.radius = circle->GetRadius();
      data.closed = report.closed = circle->IsClosed() ? 1 : 0;
      return S_OK;
    }
    case QELAnn2DEllipse: {
      std::unique_ptr<QELAnnEllipse2D> ellipse(geometry.AsEllipse());
      if (!ellipse) break;
      Coords(ellipse->GetCenter(), data.center);
      return S_OK;
    }
    case QELAnn2DPoint:
    case QELAnn2DCurve:
      return S_OK;
    default:
      break;
  }
  TraceUnknownGeometry();
  return E_FAIL;
}

// preferred is a 1-based index into types.
HRESULT QELAnnDecisionExpert::OneSelectionRules(const Data2D& d, int& preferred,
                                                QELRawCollint& types) const {
  QELTrace& trace = QELAnnDecisionTrace();
  const QELAnnReport& report = _reports[0];
  const QELDrwDimRepresentation m = _representation;
  switch (d.kind) {
    case QELAnn2DPoint:
      trace.TraPrint(2, ">> ERROR: No dimension on single point");
      return E_FAIL;
    case QELAnn2DLine:
      if (report.type == QELAnnType3D) return OneLine3DRules(d, preferred, types);
      Append(types, {QELDrwDimTypeLength});
      // Only along adds edge diameter and radius after the length.
      if (m == QELDrwDimReprAlong)
        Append(types, {QELDrwDimTypeDiameterEdge, QELDrwDimTypeRadiusEdge});
      preferred = 1;
      return S_OK;
    case QELAnn2DCircle:
      // Along and true length dimension the circle itself; horizontal, vertical and direction give
      // tangent forms; any other mode fails.
      if (ViewReference(m))
        Append(types, {QELDrwDimTypeDiameter, QELDrwDimTypeRadius});
      else if (m == QELDrwDimReprHorizontal || m == QELDrwDimReprVertical ||
               m == QELDrwDimReprDirection)
        Append(types, {QELDrwDimTypeDiameterTangent, QELDrwDimTypeRadiusTangent});
      else
        return E_FAIL;
      // With the list {diameter, radius}, a closed circle prefers the diameter and an arc the
      // radius.
      preferred = d.closed ? 1 : 2;
      return S_OK;
    case QELAnn2DEllipse:
    case QELAnn2DCurve:
      trace.TraPrint(2, ">> ERROR: Curvilinear length dimension not yet implemented");
      trace.TraPrint(2, ">>        Curvature diameter dimension not yet implemented");
      trace.TraPrint(2, ">>        Curvature radius dimension not yet implemented");
      return S_OK;
    default:
      TraceUnknownGeometry();
      return E_FAIL;
  }
}

// A 3D element seen as a segment: an edge measured along, a circular edge seen
// edge-on, or a face seen edge-on, possibly cut by the section.
HRESULT QELAnnDecisionExpert::OneLine3DRules(const Data2D& d, int& preferred,
                                             QELRawCollint& types) const {
  const QELAnnReport& report = _reports[0];
  const QELDrwDimRepresentation m = _representation;
  // A representation outside 1 to 5 succeeds with no types and preferred untouched.
  if (m <= 0 || m > 5) return S_OK;
  preferred = 1;
  // Outside along and true length, only the length is offered.
  if (!ViewReference(m)) return Append(types, {QELDrwDimTypeLength}), S_OK;
  // Cut means the pick lies on a cutting profile with axisInSection 0.
  const bool cut = report.cuttingProfile && report.axisInSection == 0;
  if (report.type3D == QELAnn3DEdge) {
    switch (report.edgeType) {
      case QELAnnEdgeCircle: {
        // Without a circle in the wireframe reading, the radius defaults to the seen length and
        // the angle to a full turn.
        double r = d.length, a = 2.0 * std::numbers::pi;
        if (std::unique_ptr<QELAnnCircle> circle{report.wireframeGeometry.AsCircle()}) {
          r = circle->GetRadius();
          a = circle->GetAngle();
        }
        // A quarter arc of radius 10 seen edge-on is about 14.14 long: 2r − L ≈ 5.86 and the angle
        // π/2 both clear the tolerance, so the length follows diameter and radius.
        Append(types, {QELDrwDimTypeDiameterEdge, QELDrwDimTypeRadiusEdge});
        // A half circle or a whole one seen edge-on spans its diameter: its length
        // would repeat the diameter.
        if (std::fabs(2.0 * r - d.length) >= Tolerance() &&
            std::fabs(a - std::numbers::pi) >= Tolerance())
          Append(types, {QELDrwDimTypeLength});
        return S_OK;
      }
      case QELAnnEdgeLine:
      case QELAnnEdgeEllipse:
      case QELAnnEdgeConic:
      case QELAnnEdgeCurve:
        return Append(types, {QELDrwDimTypeLength}), S_OK;
      default:
        // An unknown edge kind offers nothing and fails.
        preferred = -1;
        return E_FAIL;
    }
  }
  if (report.type3D != QELAnn3DFace) {
    preferred = -1;
    return E_FAIL;
  }
  switch (report.surfType) {
    case QELAnnSurfUndef:
      return Append(types, {QELDrwDimTypeLength}), S_OK;
    case QELAnnSurfPlane:
      // A plane face gets a length only on a cutting profile; otherwise it falls through to no
      // types.
      if (report.cuttingProfile) return Append(types, {QELDrwDimTypeLength}), S_OK;
      break;
    case QELAnnSurfCylinder:
      // A cut cylinder keeps only the length; otherwise diameter and radius come before it.
      if (cut) return Append(types, {QELDrwDimTypeLength}), S_OK;
      Append(types,
             {QELDrwDimTypeDiameterCylinder, QELDrwDimTypeRadiusCylinder, QELDrwDimTypeLength});
      return S_OK;
    case QELAnnSurfCone:
      if (cut) return Append(types, {QELDrwDimTypeLength}), S_OK;
      return Append(types, {QELDrwDimTypeAngle, QELDrwDimTypeLength}), S_OK;
    default:
      break;
  }
  // Uncut planes and unhandled surfaces succeed with no types and preferred -1.
  preferred = -1;
  return S_OK;
}

HRESULT QELAnnDecisionExpert::TwoSelectionRules(const Data2D& d1, const Data2D& d2, int& preferred,
                                                QELRawCollint& types) const {
  QELTrace& trace = QELAnnDecisionTrace();
  // Sorting the two kinds makes the pair order-free; the final range test relies on the order of
  // the 2D type values.
  const QELAnn2DType lo = std::min(d1.kind, d2.kind), hi = std::max(d1.kind, d2.kind);
  const double tol = Tolerance();
  // Centres are filled only for circles and ellipses, the only pairs that use this distance.
  const double apart = std::hypot(d1.center[0] - d2.center[0], d1.center[1] - d2.center[1]);
  preferred = 1;
  if (lo == QELAnn2DLine && hi == QELAnn2DLine) return TwoLineRules(d1, d2, preferred, types);
  if (lo == QELAnn2DCircle && hi == QELAnn2DCircle && apart < tol) {
    // Concentric circles of radii 5 and 8 differ by 3 and get an offset; equal radii fail.
    if (std::fabs(d1.radius - d2.radius) >= tol) return Append(types, {QELDrwDimTypeOffset}), S_OK;
    preferred = -1;
    return E_FAIL;
  }
  if (lo == QELAnn2DEllipse && hi == QELAnn2DEllipse && apart < tol) {
    trace.TraPrint(2, ">> Concentric ellipses");
    trace.TraPrint(2, ">> ERROR: Offset dimension not yet implemented");
    preferred = -1;
    return E_FAIL;
  }
  // Two curves are traced, then fall through to a distance.
  if (lo == QELAnn2DCurve && hi == QELAnn2DCurve)
    trace.TraPrint(2, ">> Offset dimension not yet implemented");
  // Any other pair of kinds from point to curve gets a distance.
  if (lo >= QELAnn2DPoint && hi <= QELAnn2DCurve)
    return Append(types, {QELDrwDimTypeDistance}), S_OK;
  TraceUnknownGeometry();
  preferred = -1;
  return E_FAIL;
}

HRESULT QELAnnDecisionExpert::TwoLineRules(const Data2D& d1, const Data2D& d2, int& preferred,
                                           QELRawCollint& types) const {
  const double tol = Tolerance();
  const double cross = std::fabs(Cross(d1.direction, d2.direction));
  // Parallel lines get only a distance; others get distance then angle, with the angle preferred.
  if (!ViewReference(_representation)) {
    if (cross <= tol) return Append(types, {QELDrwDimTypeDistance}), S_OK;
    preferred = 2;
    return Append(types, {QELDrwDimTypeDistance, QELDrwDimTypeAngle}), S_OK;
  }
  // Crossing lines list the angle first, so preferred 1 is the angle.
  if (cross >= tol) return Append(types, {QELDrwDimTypeAngle, QELDrwDimTypeDistance}), S_OK;
  const double offset[2] = {d2.start[0] - d1.start[0], d2.start[1] - d1.start[1]};
  // Direction (1,0) and starts (0,0) and (4,2) give 1·2 − 0·4 = 2, so the second start is off the
  // first line and a distance is offered.
  if (std::fabs(Cross(d1.direction, offset)) < tol)
    return Append(types, {QELDrwDimTypeAngle}), S_OK;
  Append(types, {QELDrwDimTypeDistance});
  // Two drawn lines may be the silhouettes of a cylinder.
  if (_reports[0].type == QELAnnType2D && _reports[1].type == QELAnnType2D)
    Append(types, {QELDrwDimTypeDiameterCylinder, QELDrwDimTypeRadiusCylinder});
  return S_OK;
}

void QELAnnDecisionExpert::TraceSelection(int i) const {
  QELTrace& trace = QELAnnDecisionTrace();
  const QELAnnReport& report = _reports[i];
  if (report.type == QELAnnType2D) {
    trace.TraPrint(2, ">> The selection type is 2D");
  } else if (report.type == QELAnnType3D) {
    QELAnn3DType kind;
    QELAnnSurfType surface;
    QELAnnEdgeType edge;
    // For a 3D pick the kinds are read from the selection, not the report.
    _selections[i]->Get3DType(kind);
    _selections[i]->GetSurfType(surface);
    _selections[i]->GetEdgeType(edge);
    trace.TraPrint(2, ">> The selection type is 3D");
    trace.TraPrint(2, ">> 3D type: %s", QELAnn3DTypeName(kind));
    trace.TraPrint(2, ">> Surface type: %s", QELAnnSurfTypeName(surface));
    trace.TraPrint(2, ">> Edge type: %s", QELAnnEdgeTypeName(edge));
  } else {
    trace.TraPrint(2, ">> The selection type is UNKNOWN");
  }
  QELAnn2DType kind;
  // The 2D type is read in the measured plane when one is set.
  _selections[i]->Get2DType(kind, _measPlaneFlag);
  trace.TraPrint(2, ">> 2D type: %s", QELAnn2DTypeName(kind));
}

void QELAnnDecisionExpert::TraceList(int preferred, const QELRawCollint& types) const {
  QELTrace& trace = QELAnnDecisionTrace();
  for (int i = 1; i <= types.Size(); ++i)
    trace.TraPrint(2, "Dimension type %d: %s", i, QELDrwDimTypeName(types[i]));
  // types counts from 1; preferred is traced only when it indexes the list.
  if (preferred > 0 && preferred <= types.Size())
    trace.TraPrint(2, "The preferencial dimension type is %s", QELDrwDimTypeName(types[preferred]));
}

// One trace for the whole decision expert, built on first use.
QELTrace& QELAnnDecisionTrace() {
  static QELTrace trace("AnnDecisionExpert", "[AnnDecisionExpert] ", 0, "STDERR", 1024);
  return trace;
}
