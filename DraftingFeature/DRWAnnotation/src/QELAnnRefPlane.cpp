// The measure plane of a true-length dimension, from the 3D cells it measures or from
// the generated edges of the view that stand for them.
#include <cmath>
#include <stdexcept>
#include <vector>

#include "QELAnnEdgeEval.h"
#include "QELAnnExpertServices.h"
#include "QELAnnOrientation.h"
#include "QELAnnSurfEval.h"
#include "QELBRepDecode.h"
#include "QELDrwTolerance.h"
#include "QELIDrawEdge.h"
#include "QELMathAffineSpace.h"
#include "QELMathLine.h"
#include "QELMfTopoServices.h"

namespace {

double Tolerance() { return GetDrwTolerance(DRW_TOL_LENGTH); }

// The plane through origin spanned by u and v; false when they span none.
bool Span(const QELMathPoint& origin, const QELMathVector& u, const QELMathVector& v,
          QELMathPlane& plane) {
  try {
    plane = QELMathPlane(origin, QELMathDirection(u), QELMathDirection(v));
  } catch (const std::domain_error&) {
    return false;
  }
  return true;
}

// A line's second direction: across it and horizontal when it can be.
QELMathVector SecondDirection(const QELMathDirection& d) {
  const double t = Tolerance();
  if (std::abs(d.GetZ()) < t) return QELMathVector(-d.GetY(), d.GetX(), 0);
  if (d.GetX() < t && d.GetY() >= t) return QELMathVector(d.GetX(), d.GetY(), 0);
  return QELMathVector(1, 0, 0);
}

bool CurvePlane(const QELCurve_var& curve, QELMathPlane& plane) {
  if (!curve) return false;
  double start = 0, end = 0;
  curve->GetLimits(start, end);
  std::vector<QELMathPoint> points;
  for (int k = 0; k <= 9; ++k) points.push_back(curve->Eval(start + (end - start) * k / 9.0));
  QELMathAffineSpace space(points, Tolerance());
  return space.GetDimension() == 2 &&
         Span(space.GetOrigin(), space.GetVector(0), space.GetVector(1), plane);
}

bool EdgePlane(const QELCell_var& cell, QELMathPlane& plane) {
  QELAnnEdgeEval eval(cell);
  switch (eval.GetEdgeType()) {
    case QELAnnEdgeLine: {
      QELLine_var line = eval.AsLine();
      return Span(line->GetOrigin(), line->GetDirection(), SecondDirection(line->GetDirection()),
                  plane);
    }
    case QELAnnEdgeCircle:
      plane = eval.AsCircle()->GetPlane();
      return true;
    case QELAnnEdgeEllipse:
      plane = eval.AsEllipse()->GetPlane();
      return true;
    case QELAnnEdgeCurve:
      return CurvePlane(eval.AsCurve(), plane);
    default:
      return false;
  }
}

// The plane through the axis of a surface of revolution, at its middle point, that the
// view sees edge-on; false when the axis runs along the view direction.
bool AxialPlane(const QELAxis& axis, double middle, const QELMathPlane& viewPlane,
                QELMathPlane& plane) {
  const QELMathPoint m = axis.origin + axis.third * middle;
  const QELMathPlane parallelToView(m, viewPlane.GetFirstDirection(),
                                    viewPlane.GetSecondDirection());
  QELMathPlane section;
  if (!Span(m, axis.first, axis.second, section)) return false;
  QELMathLine across;
  if (!parallelToView.Intersect(section, across, Tolerance())) return false;
  return Span(m, axis.third, across.GetDirection(), plane);
}

bool FacePlane(const QELCell_var& cell, const QELMathPlane& viewPlane, QELMathPlane& plane) {
  QELAnnSurfEval eval(cell);
  double a = 0, b = 0;
  switch (eval.GetSurfType()) {
    case QELAnnSurfPlane:
      plane = eval.AsPlane()->GetMathPlane();
      return true;
    case QELAnnSurfCylinder:
      eval.AsCylinder()->GetHeightLimits(a, b);
      return AxialPlane(eval.AsCylinder()->GetAxis(), (a + b) / 2, viewPlane, plane);
    case QELAnnSurfCone: {
      QELCone_var cone = eval.AsCone();
      cone->GetGeneratrixLimits(a, b);
      const double middle = (a + b) / 2 * std::cos(cone->GetSemiAngle());
      return AxialPlane(cone->GetAxis(), middle, viewPlane, plane);
    }
    case QELAnnSurfSphere:
      plane = viewPlane;
      return true;
    default:
      return false;
  }
}

bool CellPlane(const QELCell_var& cell, const QELMathPlane& viewPlane, QELMathPlane& plane) {
  return EdgePlane(cell, plane) || FacePlane(cell, viewPlane, plane);
}

// The plane holding the lines (pa, a) and (pb, b); false for skew lines or one line.
bool TwoLinesPlane(const QELMathPoint& pa, const QELMathVector& a, const QELMathPoint& pb,
                   const QELMathVector& b, QELMathPlane& plane) {
  const double t = Tolerance();
  const QELMathVector w = pb - pa;
  if (a.Cross(b).Norm() < t) return a.Cross(w).Norm() >= t && Span(pa, a, w, plane);
  if (w.Norm() < t) return Span(pa, a, b, plane);
  if (w.Cross(a).Norm() < t) return Span(pb, a, b, plane);
  if (w.Cross(b).Norm() < t) return Span(pa, a, b, plane);
  if (w.Cross(a).Cross(w.Cross(b)).Norm() >= t) return false;
  const double e = a.Dot(b);
  const double k = (e * b.Dot(w) - a.Dot(w)) / (e * e - 1);
  return Span(pa + a * k, a, b, plane);
}

// What a dimension measures on one element: an edge of a known kind or a cylindrical
// face, as a cell.
struct Measured {
  QELCell_var cell;
  QELAnnEdgeType edge = QELAnnEdgeUndef;
  bool cylinder = false;

  explicit Measured(const QELCell_var& c) : cell(c) {
    if (cell && cell->GetDimension() == 1) edge = QELAnnEdgeEval(cell).GetEdgeType();
    if (cell && cell->GetDimension() == 2)
      cylinder = QELAnnSurfEval(cell).GetSurfType() == QELAnnSurfCylinder;
  }
  bool IsEdge() const { return edge != QELAnnEdgeUndef; }
  bool IsLine() const { return edge == QELAnnEdgeLine; }
  bool IsUsable() const { return IsEdge() || cylinder; }
  // The line of a straight edge or the axis of a cylinder.
  void GetLine(QELMathPoint& origin, QELMathVector& direction) const {
    if (IsLine()) {
      QELLine_var line = QELAnnEdgeEval(cell).AsLine();
      origin = line->GetOrigin(), direction = line->GetDirection();
    } else {
      const QELAxis axis = QELAnnSurfEval(cell).AsCylinder()->GetAxis();
      origin = axis.origin, direction = axis.third;
    }
  }
};

bool EdgeAndAxisPlane(const Measured& edge, const Measured& face, QELMathPlane& plane) {
  if (!edge.IsLine()) return false;
  QELMathPoint axisOrigin, lineOrigin;
  QELMathVector axisDirection, lineDirection;
  face.GetLine(axisOrigin, axisDirection);
  edge.GetLine(lineOrigin, lineDirection);
  return TwoLinesPlane(axisOrigin, axisDirection, lineOrigin, lineDirection, plane);
}

bool PairPlane(const Measured& first, const Measured& second, QELMathPlane& plane) {
  if (first.IsEdge() && second.IsEdge()) {
    if (!first.IsLine()) return EdgePlane(first.cell, plane);
    if (!second.IsLine()) return EdgePlane(second.cell, plane);
    QELMathPoint pa, pb;
    QELMathVector a, b;
    first.GetLine(pa, a);
    second.GetLine(pb, b);
    return TwoLinesPlane(pa, a, pb, b, plane);
  }
  if (first.IsEdge() && second.cylinder) return EdgeAndAxisPlane(first, second, plane);
  if (first.cylinder && second.IsEdge()) return EdgeAndAxisPlane(second, first, plane);
  // Two cylinders define no measure plane; neither does anything else.
  return false;
}

// The faces a generated edge was cut from, and the edges they share when they lie on
// two different surfaces (none when on one surface or not two faces).
struct Provenance {
  std::vector<QELCell_var> faces;
  std::vector<QELCell_var> sharedEdges;

  explicit Provenance(const QELIDrawEdge_var& edge) {
    QELListPtr<QELFace> found = edge->GetProvFaces();
    for (int i = 1; i <= found.Size(); ++i) faces.emplace_back(found[i]);
    if (faces.size() == 2 && faces[0] && faces[1] && !OnOneSurface(edge)) {
      std::vector<QELCell*> neighbours;
      QELMfTopoServices::GetCommonNeighbors(faces[0], faces[1], neighbours);
      for (QELCell* cell : neighbours) sharedEdges.emplace_back(cell);
    }
  }
  QELCell_var SingleFace() const { return faces.size() == 1 ? faces[0] : QELCell_var(); }
  QELCell_var FirstSharedEdge() const {
    return sharedEdges.empty() ? QELCell_var() : sharedEdges.front();
  }

 private:
  // The faces are decoded in the container of the part the edge was generated from.
  bool OnOneSurface(const QELIDrawEdge_var& edge) const {
    if (!GetPartContainer(edge->GetProduct())) return false;
    QELBody_var body = edge->GetBody();
    QELMfSurface first, second;
    return SUCCEEDED(QELBRepDecode(faces[0], body, first)) &&
           SUCCEEDED(QELBRepDecode(faces[1], body, second)) && first.IsSameSurface(second);
  }
};

bool GeneratedEdgePlane(const QELIDrawEdge_var& edge, const QELMathPlane& viewPlane,
                        QELMathPlane& plane) {
  const Provenance provenance(edge);
  if (QELCell_var face = provenance.SingleFace()) return FacePlane(face, viewPlane, plane);
  for (const QELCell_var& shared : provenance.sharedEdges)
    if (EdgePlane(shared, plane)) return true;
  return false;
}

// What a generated edge stands for in a pair: its single face, or the first edge its
// two faces share.
QELCell_var GeneratedEdgeCell(const QELIDrawEdge_var& edge) {
  if (!edge) return {};
  const Provenance provenance(edge);
  if (QELCell_var face = provenance.SingleFace()) return face;
  return provenance.FirstSharedEdge();
}

}  // namespace

HRESULT GetRefPlane(const QELMathPlane& viewPlane, const QELBaseUnknown_var& element,
                    QELMathPlane& plane) {
  QELMathPlane found;
  bool ok = false;
  if (QELCell_var cell = QELCell_var(element))
    ok = CellPlane(cell, viewPlane, found);
  else if (QELIDrawEdge_var edge = QELIDrawEdge_var(element))
    ok = GeneratedEdgePlane(edge, viewPlane, found);
  if (!ok) return E_FAIL;
  plane = found;
  return S_OK;
}

HRESULT GetRefPlane(const QELMathPlane& viewPlane, const QELBaseUnknown_var& first,
                    const QELBaseUnknown_var& second, QELMathPlane& plane) {
  if (!second) return GetRefPlane(viewPlane, first, plane);
  Measured one{QELCell_var(first)}, other{QELCell_var(second)};
  if (!one.IsUsable() || !other.IsUsable()) {
    one = Measured(GeneratedEdgeCell(QELIDrawEdge_var(first)));
    other = Measured(GeneratedEdgeCell(QELIDrawEdge_var(second)));
  }
  QELMathPlane found;
  if (!PairPlane(one, other, found)) return E_FAIL;
  plane = found;
  return S_OK;
}
