/*
 * Models a toroidal face for annotation. It builds three equator circles (inner, medium, outer)
 * for an end-on view, and two tube sections plus the axis for a side-on view. Extract resolves a
 * user pick or a parent record to one of these, setting ElementSelector 2 for the axis, or 4 with
 * a CircleSelector naming the circle. ListGeometry lists the elements for the current view with
 * matching records and finds the extracted one among them. The pick searches store the pick's
 * distance to the chosen circle in value, which ListGeometry reports.
 */
#include "QELAnnWTorus.h"

#include <cmath>

#include "QELAnn3DGeometry.h"
#include "QELAnnAnnotable.h"
#include "QELAnnCircle.h"
#include "QELAnnLine.h"
#include "QELAnnOrienter.h"
#include "QELAnnWireTools.h"
#include "QELMathVector2D.h"

namespace tools = QELAnnWireTools;

namespace {

const char* const kSource = "DraftingFeature/DRWAnnotation/QELAnnWTorus";

// Circle selectors of a torus.
enum : int { kInner = 1, kOuter = 2, kMedium = 3, kLeft = 4, kRight = 5 };

// Appends an element with its selectors to the caller's list.
void Append(const QELAnn3DGeometry& geometry, int element, int circle, int& count,
            QELAnn3DGeometry* geometries, QELAnnAssociativity* records) {
  // The caller's arrays must have room for up to three entries per ListGeometry call.
  geometries[count] = geometry;
  records[count].ElementSelector = element;
  // CircleSelector is written only for circles; the axis entry keeps whatever the caller's record
  // held there.
  if (element == 4) records[count].CircleSelector = circle;
  ++count;
}

// The 1-based position of the listed element the record names; 0 when none.
int ListedIndex(const QELAnnAssociativity& record, int count, const QELAnnAssociativity* records) {
  for (int i = 0; i < count; ++i) {
    // Non-circle elements match on ElementSelector alone, while circles must also agree on
    // CircleSelector. For example, a record 4/kMedium in the end-on list inner, medium, outer
    // gives 2.
    bool sameCircle =
        record.ElementSelector != 4 || records[i].CircleSelector == record.CircleSelector;
    if (records[i].ElementSelector == record.ElementSelector && sameCircle) return i + 1;
  }
  return 0;
}

}  // namespace

QELAnnWTorus::QELAnnWTorus(const QELMathPlane& viewPlane, const QELAnnAnnotable* annotable)
    : QELAnnWRevol(viewPlane, annotable), torus(QELAnnSurfEval(tools::Cell(annotable)).AsTorus()) {
  if (!torus) return;
  QELAxis axis = torus->GetAxis();
  firstDirection = axis.first;
  secondDirection = axis.second;
  axisDirection = axis.third;
  centre = axis.origin;
  tubeRadius = torus->GetMinorRadius();
  centreRadius = torus->GetMajorRadius();
  // The axis segment spans the tube's height; with tube radius 3 it runs from 3 below to 3 above
  // the centre.
  axisTop = centre + axisDirection * tubeRadius;
  axisBottom = centre - axisDirection * tubeRadius;
}

QELAnnWTorus::~QELAnnWTorus() = default;

void QELAnnWTorus::Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity& record) {
  if (!torus) return;
  if (tools::IsUserSelection(annotable)) {
    QELAnnInfo info = tools::Info(annotable);
    // End-on, an axis pick has no line to show, so the medium circle, the path of the tube's
    // centre, is used instead.
    if (info == QELAnnInfoAxis && GetOrientation() != QELAnnViewing0) {
      QELAnnLine axis;
      GetAxisLine(axis);
      geometry = QELAnn3DGeometry(axis);
      record.ElementSelector = 2;
    } else if (info == QELAnnInfoAxis) {
      QELAnnCircle medium;
      GetMediumCircle(medium);
      geometry = QELAnn3DGeometry(medium);
      record.ElementSelector = 4;
      record.CircleSelector = kMedium;
    } else if (info == QELAnnInfoContour || info == QELAnnInfoAuto) {
      // FindSelected writes geometry, record and value itself; views other than end-on and side-on
      // leave them unchanged.
      FindSelected(tools::Pick(annotable), geometry, record);
    }
  } else if (tools::IsParent(annotable)) {
    // The parent's record already names the element: it is read, never rewritten.
    QELAnnAssociativity parent = tools::ParentRecord(annotable);
    // Parent codes other than 2 and 4 leave geometry untouched.
    if (parent.ElementSelector == 2) {
      QELAnnLine axis;
      GetAxisLine(axis);
      geometry = QELAnn3DGeometry(axis);
    } else if (parent.ElementSelector == 4) {
      ParentCircle(parent.CircleSelector, geometry);
    }
  }
}

QELAnnViewing QELAnnWTorus::GetOrientation() const {
  if (!torus) return QELAnnViewing3;
  return QELAnnOrienter::GetOrientation(viewPlane.GetNormal(), axisDirection);
}

void QELAnnWTorus::ListGeometry(int& count, QELAnn3DGeometry* geometries,
                                QELAnnAssociativity* records, int& index, double& distance) {
  count = 0;
  index = 0;
  QELAnnViewing viewing = GetOrientation();
  QELAnnCircle circles[3];
  if (viewing == QELAnnViewing0) {
    GetInnerCircle(circles[0]);
    GetMediumCircle(circles[1]);
    GetOuterCircle(circles[2]);
    // Listing order is inner, medium, outer, so indexes 1 to 3 follow that order, unlike the
    // outer-first order FindEndOn searches in.
    const int selectors[3] = {kInner, kMedium, kOuter};
    for (int i = 0; i < 3; ++i) Append(circles[i], 4, selectors[i], count, geometries, records);
  } else if (viewing == QELAnnViewing1) {
    GetLeftCircle(circles[0]);
    GetRightCircle(circles[1]);
    QELAnnLine axis;
    GetAxisLine(axis);
    Append(circles[0], 4, kLeft, count, geometries, records);
    Append(circles[1], 4, kRight, count, geometries, records);
    // The axis is appended with circle 0, which Append ignores for non-circle codes.
    Append(axis, 2, 0, count, geometries, records);
  }
  // index stays 0 when the extracted record matches no listed element.
  if (count > 0) index = ListedIndex(ExtractedRecord(), count, records);
  distance = value;
}

HRESULT QELAnnWTorus::GetType(QELAnnType& type, QELAnnSurfType& surfType) const {
  type = QELAnnType3D;
  surfType = QELAnnSurfTorus;
  return S_OK;
}

void QELAnnWTorus::GetAxisLine(QELAnnLine& line) const { line = QELAnnLine(axisTop, axisBottom); }

void QELAnnWTorus::GetOuterCircle(QELAnnCircle& circle) const {
  EquatorCircle(centreRadius + tubeRadius, circle);
}

// Example: centre radius 10 and tube radius 3 give inner 7, medium 10 and outer 13.
void QELAnnWTorus::GetInnerCircle(QELAnnCircle& circle) const {
  EquatorCircle(centreRadius - tubeRadius, circle);
}

void QELAnnWTorus::GetMediumCircle(QELAnnCircle& circle) const {
  EquatorCircle(centreRadius, circle);
}

void QELAnnWTorus::GetLeftCircle(QELAnnCircle& circle) const { SectionCircle(1.0, circle); }

void QELAnnWTorus::GetRightCircle(QELAnnCircle& circle) const { SectionCircle(-1.0, circle); }

void QELAnnWTorus::FindSelected(const QELMathPoint2D& pick, QELAnn3DGeometry& geometry,
                                QELAnnAssociativity& record) {
  switch (GetOrientation()) {
    case QELAnnViewing0:
      FindEndOn(pick, geometry, record);
      break;
    case QELAnnViewing1:
      FindSideOn(pick, geometry, record);
      break;
    default:
      break;
  }
}

void QELAnnWTorus::EquatorCircle(double radius, QELAnnCircle& circle) const {
  circle = tools::FullCircle(centre, radius, firstDirection, secondDirection);
}

// side is +1 for the left section and -1 for the right.
void QELAnnWTorus::SectionCircle(double side, QELAnnCircle& circle) const {
  // across lies in the view plane, perpendicular to the axis. Its length is the sine of the
  // view-to-axis angle, so side-on it is 1 and the sections sit centreRadius out on either side.
  QELMathVector across = viewPlane.GetNormal().Cross(axisDirection);
  // middle is the torus centre, recomputed from the two axis ends.
  QELMathPoint middle = axisBottom + (axisTop - axisBottom) * 0.5;
  circle = tools::FullCircle(middle + across * (side * centreRadius), tubeRadius,
                             QELMathDirection(across), axisDirection);
}

void QELAnnWTorus::FindEndOn(const QELMathPoint2D& pick, QELAnn3DGeometry& geometry,
                             QELAnnAssociativity& record) {
  record.ElementSelector = 4;
  // d is the pick's distance from the projected centre, and each gap is how far d is from a
  // circle's radius. For example, radii 13, 10 and 7 with d 12 give gaps 1, 2 and 5, so the outer
  // circle is chosen with value 1.
  double d = tools::InPlane(centre, viewPlane).DistanceTo(pick);
  const int selectors[3] = {kOuter, kMedium, kInner};
  const double radii[3] = {centreRadius + tubeRadius, centreRadius, centreRadius - tubeRadius};
  double gaps[3];
  for (int i = 0; i < 3; ++i) gaps[i] = std::abs(d - radii[i]);
  // On a tie no circle is strictly nearest, and geometry, CircleSelector and value keep their
  // earlier contents while ElementSelector is already 4. For example, d of 11.5 gives gaps 1.5,
  // 1.5 and 4.5.
  for (int i = 0; i < 3; ++i) {
    // Only a circle strictly nearer than both others is chosen.
    if (gaps[i] >= gaps[(i + 1) % 3] || gaps[i] >= gaps[(i + 2) % 3]) continue;
    geometry =
        QELAnn3DGeometry(tools::FullCircle(centre, radii[i], firstDirection, secondDirection));
    record.CircleSelector = selectors[i];
    value = gaps[i];
  }
}

void QELAnnWTorus::FindSideOn(const QELMathPoint2D& pick, QELAnn3DGeometry& geometry,
                              QELAnnAssociativity& record) {
  record.ElementSelector = 4;
  QELMathVector towardsPick;
  // The pick's offset from the centre is lifted back to 3D, and its sign along view normal × axis
  // picks the side. This is the same vector SectionCircle uses to place the left section.
  QELAnn3DGeometry::Vector2DTo3D(pick - tools::InPlane(centre, viewPlane), viewPlane, towardsPick);
  bool left = towardsPick.Dot(viewPlane.GetNormal().Cross(axisDirection)) > 0.0;
  QELAnnCircle section;
  if (left)
    GetLeftCircle(section);
  else
    GetRightCircle(section);
  geometry = QELAnn3DGeometry(section);
  record.CircleSelector = left ? kLeft : kRight;
  // value is how far the pick lies from the section's outline; a pick 4 from the section centre
  // with tube radius 3 gives 1.
  value = std::abs(tools::InPlane(section.GetCenter(), viewPlane).DistanceTo(pick) - tubeRadius);
}

void QELAnnWTorus::ParentCircle(int circleSelector, QELAnn3DGeometry& geometry) const {
  QELAnnViewing viewing = GetOrientation();
  QELAnnCircle circle;
  // Circle codes are valid only in the view that lists them: inner, outer and medium end-on, left
  // and right side-on. Any other pairing raises.
  if (viewing == QELAnnViewing0 && circleSelector == kInner)
    GetInnerCircle(circle);
  else if (viewing == QELAnnViewing0 && circleSelector == kOuter)
    GetOuterCircle(circle);
  else if (viewing == QELAnnViewing0 && circleSelector == kMedium)
    GetMediumCircle(circle);
  else if (viewing == QELAnnViewing1 && circleSelector == kLeft)
    GetLeftCircle(circle);
  else if (viewing == QELAnnViewing1 && circleSelector == kRight)
    GetRightCircle(circle);
  else
    tools::Raise(kSource, __LINE__);  // no such circle in this viewing
  geometry = QELAnn3DGeometry(circle);
}
