/*
 * Annotates a spherical face. A sphere always reports an end-on view and is shown by its outline
 * circle in the view plane or by its centre point. Extract maps axis picks and parent codes 2 or 3
 * to the centre, and contour picks or code 4 to the outline. ListGeometry lists only the outline
 * and measures how far the pick lies from it.
 */
#include "QELAnnWSphere.h"

#include <cmath>

#include "QELAnn3DGeometry.h"
#include "QELAnnAnnotable.h"
#include "QELAnnCircle.h"
#include "QELAnnPoint.h"
#include "QELAnnWireTools.h"

namespace tools = QELAnnWireTools;

QELAnnWSphere::QELAnnWSphere(const QELMathPlane& viewPlane, const QELAnnAnnotable* annotable)
    : QELAnnWire(viewPlane, annotable), sphere(QELAnnSurfEval(tools::Cell(annotable)).AsSphere()) {}

QELAnnWSphere::~QELAnnWSphere() = default;

void QELAnnWSphere::Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity& record) {
  if (!sphere) return;
  record.ElementSelector = 3;
  // -1 means no choice yet; a user selection with any other info keeps the default code 3 but sets
  // no geometry.
  int selector = -1;
  if (tools::IsUserSelection(annotable)) {
    QELAnnInfo info = tools::Info(annotable);
    if (info == QELAnnInfoAxis) selector = 2;
    if (info == QELAnnInfoContour || info == QELAnnInfoAuto) selector = 4;
    if (selector >= 0) record.ElementSelector = selector;
  } else if (tools::IsParent(annotable)) {
    // Parent codes other than 2, 3 or 4 leave geometry untouched.
    selector = record.ElementSelector = tools::ParentRecord(annotable).ElementSelector;
  }
  if (selector == 2 || selector == 3) {
    QELAnnPoint center;
    GetCenter(center);
    geometry = QELAnn3DGeometry(center);
  } else if (selector == 4) {
    QELAnnCircle circle;
    GetCircle(circle);
    geometry = QELAnn3DGeometry(circle);
  }
}

QELAnnViewing QELAnnWSphere::GetOrientation() const { return QELAnnViewing0; }

void QELAnnWSphere::ListGeometry(int& count, QELAnn3DGeometry* geometries,
                                 QELAnnAssociativity* records, int& index, double& distance) {
  count = 0;
  index = 0;
  if (sphere) {
    QELAnnCircle circle;
    GetCircle(circle);
    geometries[0] = QELAnn3DGeometry(circle);
    records[0].ElementSelector = 4;
    count = index = 1;
    MeasurePick();
  }
  distance = value;
}

HRESULT QELAnnWSphere::GetType(QELAnnType& type, QELAnnSurfType& surfType) const {
  type = QELAnnType3D;
  surfType = QELAnnSurfSphere;
  return S_OK;
}

void QELAnnWSphere::GetCenter(QELAnnPoint& center) const {
  if (sphere) center = QELAnnPoint(sphere->GetAxis().origin);
}

void QELAnnWSphere::GetCircle(QELAnnCircle& circle) const {
  if (!sphere) return;
  // The outline uses the view plane's own directions, so it is the silhouette whatever the view.
  circle = tools::FullCircle(sphere->GetAxis().origin, sphere->GetRadius(),
                             viewPlane.GetFirstDirection(), viewPlane.GetSecondDirection());
}

void QELAnnWSphere::MeasurePick() {
  QELMathPoint2D pick;
  // Without a pick, value keeps what it held.
  if (!tools::GetPick(annotable, pick)) return;
  QELMathPoint2D centre = tools::InPlane(sphere->GetAxis().origin, viewPlane);
  // The distance from the pick to the projected centre, minus the radius, taken as an absolute
  // value. With radius 5, a pick 7 away and a pick 3 away both give 2.
  value = std::abs(sphere->GetRadius() - pick.DistanceTo(centre));
}
