#include "QELAnnWPlane.h"

#include <algorithm>

#include "QELAnn3DGeometry.h"
#include "QELAnnAnnotable.h"
#include "QELAnnLine.h"
#include "QELAnnOrienter.h"
#include "QELAnnWireTools.h"
#include "QELMathLine.h"

namespace tools = QELAnnWireTools;

namespace {

// Half the length of the trace segment, and how far along the trace its centre is looked for.
const double kHalfLength = 2.0;
const double kSearchBound = 1000.0;

}  // namespace

QELAnnWPlane::QELAnnWPlane(const QELMathPlane& viewPlane, const QELAnnAnnotable* annotable)
    : QELAnnWire(viewPlane, annotable), plane(QELAnnSurfEval(tools::Cell(annotable)).AsPlane()) {}

QELAnnWPlane::~QELAnnWPlane() = default;

void QELAnnWPlane::Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity&) {
  if (!plane || GetOrientation() != QELAnnViewing0) return;
  QELMathPlane face = plane->GetMathPlane();
  QELMathLine trace;
  if (!face.Intersect(viewPlane, trace)) return;
  const QELMathPoint& start = trace.GetOrigin();
  const QELMathDirection& along = trace.GetDirection();
  // The parameter of the trace point nearest the plane's origin.
  double foot = std::clamp(along.Dot(face.GetOrigin() - start), -kSearchBound, kSearchBound);
  QELAnnLine line(start + along * (foot - kHalfLength), start + along * (foot + kHalfLength));
  geometry = QELAnn3DGeometry(line);
  if (tools::IsUserSelection(annotable))
    value = tools::DistanceToLine(line, viewPlane, tools::Pick(annotable));
}

QELAnnViewing QELAnnWPlane::GetOrientation() const {
  if (!plane) return QELAnnViewing3;
  // A plane faces the view when its normal runs along the view direction.
  switch (
      QELAnnOrienter::GetOrientation(viewPlane.GetNormal(), plane->GetMathPlane().GetNormal())) {
    case QELAnnViewing0:
      return QELAnnViewing1;
    case QELAnnViewing1:
      return QELAnnViewing0;
    default:
      return QELAnnViewing2;
  }
}

void QELAnnWPlane::ListGeometry(int& count, QELAnn3DGeometry* geometries,
                                QELAnnAssociativity* records, int& index, double& distance) {
  records[0] = ExtractedRecord(&geometries[0]);
  count = index = 1;
  distance = value;
}

HRESULT QELAnnWPlane::GetType(QELAnnType& type, QELAnnSurfType& surfType) const {
  type = QELAnnType3D;
  surfType = QELAnnSurfPlane;
  return S_OK;
}
