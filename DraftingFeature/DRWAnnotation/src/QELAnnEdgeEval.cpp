/*
 * Classifies a drawing edge's geometry and hands it out in canonical form. The constructor prefers
 * the canonic curve recognised from the edge and falls back to the cell's own geometry.
 * GetEdgeType caches the first kind whose test matches, and GetCanonicalGeometry returns the typed
 * view for that kind.
 */
#include "QELAnnEdgeEval.h"

#include "GetCanonicCurveFromEdge.h"
#include "QELAnnEvalTrace.h"

QELAnnEdgeEval::QELAnnEdgeEval(const QELCell_var& cell) {
  _geometry = GetCanonicCurveFromEdge(QELEdge_var(cell), 0);
  if (_geometry)
    _canonicalCurve = dynamic_cast<QELCurve*>(static_cast<QELGeometry*>(_geometry));
  else if (cell)
    _geometry = QELGeometry_var(cell->GetGeometry());
}

QELAnnEdgeEval::~QELAnnEdgeEval() = default;

QELAnnEdgeType QELAnnEdgeEval::GetEdgeType() {
  // The kind is cached only once a test matches; while it stays undefined each call reruns the
  // tests, and the kind is traced on every call.
  if (_kind == QELAnnEdgeUndef) {
    if (AsLine())
      _kind = QELAnnEdgeLine;
    else if (AsCircle())
      _kind = QELAnnEdgeCircle;
    else if (AsEllipse())
      _kind = QELAnnEdgeEllipse;
    else if (AsCurve())
      _kind = QELAnnEdgeCurve;
  }
  QELAnnTraceEdgeType(_kind);
  return _kind;
}

QELGeometry_var QELAnnEdgeEval::GetCanonicalGeometry() {
  switch (GetEdgeType()) {
    case QELAnnEdgeLine:
      return QELGeometry_var(AsLine());
    case QELAnnEdgeCircle:
      return QELGeometry_var(AsCircle());
    case QELAnnEdgeEllipse:
      return QELGeometry_var(AsEllipse());
    case QELAnnEdgeCurve:
      return QELGeometry_var(AsCurve());
    default:
      QELAnnTraceEdgeType(QELAnnEdgeUndef);
      return QELGeometry_var();
  }
}
