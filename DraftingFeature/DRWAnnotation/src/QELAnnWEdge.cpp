/*
 * Extracts a 3D edge's geometry for annotation according to the edge type the annotable reports. A
 * line gives a segment between the extremities, and a circle gives an arc recognised by a
 * temporary canonic operator. An ellipse gives the full ellipse, and conics and free curves give
 * the edge's own curve. Each path falls back to canonical evaluation or to an empty geometry when
 * the modeler gives nothing. The edge is listed as a single element whose record comes from
 * ExtractedRecord.
 */
#include "QELAnnWEdge.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "QELAnn3DGeometry.h"
#include "QELAnnAnnotable.h"
#include "QELAnnCircle.h"
#include "QELAnnCurve.h"
#include "QELAnnEdgeEval.h"
#include "QELAnnEllipse.h"
#include "QELAnnLine.h"
#include "QELAnnWireTools.h"
#include "QELAnnWireTrace.h"
#include "QELException.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELTrace.h"

namespace tools = QELAnnWireTools;

namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;

// The circular arc of a modeler circle over a sweep from its start angle.
QELAnnCircle ArcOf(const QELCircle_var& circle, double sweep) {
  QELMathPlane plane = circle->GetPlane();
  double start = circle->GetStartAngle();
  // The start vector is the radius rotated by the start angle in the circle's plane. For example,
  // radius 2 at a start angle of π/2 gives twice the second direction.
  QELMathVector startVector =
      (plane.GetFirstDirection() * std::cos(start) + plane.GetSecondDirection() * std::sin(start)) *
      circle->GetRadius();
  return QELAnnCircle(circle->GetCenter(), startVector, plane.GetFirstDirection(),
                      plane.GetSecondDirection(), sweep);
}

// The whole ellipse, whatever part of it the edge covers; empty without an ellipse.
QELAnn3DGeometry WholeEllipse(const QELEllipse_var& ellipse) {
  if (!ellipse) return QELAnn3DGeometry();
  QELMathPlane plane = ellipse->GetPlane();
  return QELAnnEllipse(ellipse->GetCenter(), plane.GetFirstDirection(), plane.GetSecondDirection(),
                       ellipse->GetMajorRadius(), ellipse->GetMinorRadius(), 0.0, kFullTurn);
}

// The edge's own curve; empty without one.
QELAnn3DGeometry OwnCurve(const QELEdge_var& edge) {
  QELCurve_var curve(edge ? edge->GetCurve() : nullptr);
  if (!curve) return QELAnn3DGeometry();
  return QELAnnCurve(curve);
}

// A geometry container that lives for one recognition: whatever the recognition made
// in it is removed, then the container is closed.
class TemporaryRecognition {
 public:
  // The container tolerance of 0.001 matches the recognition operator created in Run.
  TemporaryRecognition() : _factory(VexoCreateRootContainer(nullptr, "QELGeoFactory", 0.001)) {}
  TemporaryRecognition(const TemporaryRecognition&) = delete;
  TemporaryRecognition& operator=(const TemporaryRecognition&) = delete;
  // The result is removed only when it is a new curve; when the operator returns the input curve
  // itself, that curve stays. The operator is reset before the factory is released.
  ~TemporaryRecognition() {
    if (_result && _result != _curve) _factory->Remove(_result);
    _operator.reset();
    _factory->Release();
  }

  // The canonical form of the curve (the curve itself when already canonical), or null.
  QELCurve* Run(QELCurve* curve) {
    // The input is remembered so the destructor can tell it apart from the result.
    _curve = curve;
    _operator.reset(CreateCurveToCanonic(_factory, curve, 0.001));
    // Any status other than S_OK leaves the result null.
    if (_operator->Run() == S_OK) _result = _operator->GetResult();
    return _result;
  }

 private:
  QELGeoFactory* _factory;
  std::unique_ptr<QELCurveToCanonic> _operator;
  QELCurve* _curve = nullptr;
  QELCurve* _result = nullptr;
};

}  // namespace

QELAnnWEdge::~QELAnnWEdge() = default;

void QELAnnWEdge::Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity&) {
  if (!annotable) return;
  QELAnn3DType kind = QELAnn3DNone;
  annotable->Get3DType(kind);
  // Only annotables typed as 3D edges are handled; anything else leaves geometry as the caller
  // passed it.
  if (kind != QELAnn3DEdge) return;
  QELAnnEdgeType edgeKind = QELAnnEdgeUndef;
  annotable->GetEdgeType(edgeKind);
  QELCell_var cell = tools::Cell(annotable);
  QELAnnLine line;
  QELAnnCircle circle;
  switch (edgeKind) {
    case QELAnnEdgeLine:
      ExtractLine(line);
      geometry = QELAnn3DGeometry(line);
      break;
    case QELAnnEdgeCircle:
      ExtractCircle(circle);
      geometry = QELAnn3DGeometry(circle);
      break;
    case QELAnnEdgeEllipse:
      geometry = WholeEllipse(QELAnnEdgeEval(cell).AsEllipse());
      break;
    case QELAnnEdgeConic:
    case QELAnnEdgeCurve:
      geometry = OwnCurve(QELEdge_var(static_cast<QELCell*>(cell)));
      break;
    // An undefined edge type clears geometry.
    default:
      geometry = QELAnn3DGeometry();
      break;
  }
}

QELAnnViewing QELAnnWEdge::GetOrientation() const { return QELAnnViewing1; }

void QELAnnWEdge::ListGeometry(int& count, QELAnn3DGeometry* geometries,
                               QELAnnAssociativity* records, int& index, double& distance) {
  // ExtractedRecord is handed the first geometry slot, so the caller's arrays must hold at least
  // one entry.
  records[0] = ExtractedRecord(&geometries[0]);
  count = index = 1;
  distance = value;
}

HRESULT QELAnnWEdge::GetType(QELAnnType& type, QELAnnSurfType& surfType) const {
  type = QELAnnType3D;
  surfType = QELAnnSurfUndef;
  return S_OK;
}

void QELAnnWEdge::ExtractLine(QELAnnLine& line) const {
  QELCell_var cell = tools::Cell(annotable);
  QELEdge_var edge(static_cast<QELCell*>(cell));
  QELMathPoint start, end;
  try {
    // A failed status and an exception both lead to the canonical fallback below.
    if (edge && SUCCEEDED(edge->GetExtremities(start, end))) {
      line = QELAnnLine(start, end);
      return;
    }
  } catch (QELException& error) {
    QELAnnWireTrace().TraPrint("edge extremities refused: %s", error.what());
  }
  // The modeler has no extremities: the canonical line over its limits stands in.
  QELLine_var canonical = QELAnnEdgeEval(cell).AsLine();
  if (!canonical) return;
  double first = 0.0, last = 0.0;
  canonical->GetLimits(first, last);
  line = QELAnnLine(canonical->Eval(first), canonical->Eval(last));
}

void QELAnnWEdge::ExtractCircle(QELAnnCircle& circle) const {
  QELCell_var cell = tools::Cell(annotable);
  QELEdge_var edge(static_cast<QELCell*>(cell));
  // The recognition lives until the function returns, so the recognised circle stays in its
  // container while ArcOf reads it.
  TemporaryRecognition recognition;
  try {
    QELCircle_var arc(edge ? recognition.Run(edge->GetCurve()) : nullptr);
    if (arc) {
      // The sweep is the end angle minus the start angle; for example, 0 to π/2 gives a quarter
      // arc.
      circle = ArcOf(arc, arc->GetEndAngle() - arc->GetStartAngle());
      return;
    }
  } catch (QELException& error) {
    QELAnnWireTrace().TraPrint("circle recognition refused: %s", error.what());
  }
  // Without a recognised arc the whole canonical circle stands in.
  if (QELCircle_var canonical = QELAnnEdgeEval(cell).AsCircle())
    circle = ArcOf(canonical, kFullTurn);
}
