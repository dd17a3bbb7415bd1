// What kind of curve an edge is (a line, a circle, an ellipse, a free curve), with its
// canonical curve. A short-lived value that keeps the geometry alive while it lives.
#pragma once

#include "QELGeometryHandles.h"

enum QELAnnEdgeType : int {
  QELAnnEdgeUndef = 0,
  QELAnnEdgeLine = 1,
  QELAnnEdgeCircle = 2,
  QELAnnEdgeEllipse = 3,
  QELAnnEdgeConic = 4,
  QELAnnEdgeCurve = 5,
};

class QELAnnEdgeEval {
 public:
  QELAnnEdgeEval() = default;
  explicit QELAnnEdgeEval(const QELCell_var& cell);
  QELAnnEdgeEval(const QELAnnEdgeEval&) = default;
  QELAnnEdgeEval& operator=(const QELAnnEdgeEval&) = default;
  virtual ~QELAnnEdgeEval();

  // The canonical curve as that kind; empty without one or of another kind.
  QELLine_var AsLine() const { return QELLine_var(_canonicalCurve); }
  QELCircle_var AsCircle() const { return QELCircle_var(_canonicalCurve); }
  QELEllipse_var AsEllipse() const { return QELEllipse_var(_canonicalCurve); }
  QELConic_var AsConic() const { return QELConic_var(_canonicalCurve); }
  // The edge's geometry as a curve.
  QELCurve_var AsCurve() const { return QELCurve_var(_geometry); }

  // Classified on first call (never 4), traced at every call; 0 is computed again.
  QELAnnEdgeType GetEdgeType();
  // The line, circle, ellipse or curve of the kind; empty (and traced) for kind 0.
  QELGeometry_var GetCanonicalGeometry();

 private:
  QELGeometry_var _geometry;
  QELCurve* _canonicalCurve = nullptr;  // the geometry seen as a curve; _geometry keeps it
  QELAnnEdgeType _kind = QELAnnEdgeUndef;
};
