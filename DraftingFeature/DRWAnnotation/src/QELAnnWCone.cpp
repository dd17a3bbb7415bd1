/*
 * Models a conical face for annotation. The constructor caches the cone's frame, the radii at both
 * generatrix limits and an axis segment; the silhouette edges, the axis and the base circle in the
 * view are built from these. Extract picks the element the user pointed at or the one the parent's
 * record names, and stores its code in ElementSelector. ListGeometry offers the left edge, the
 * right edge and the axis when the view is side-on. FindSelected stores the pick distance in
 * value, which ListGeometry reports.
 */
#include "QELAnnWCone.h"

#include <algorithm>
#include <cmath>

#include "QELAnn3DGeometry.h"
#include "QELAnnAnnotable.h"
#include "QELAnnAssociativity.h"
#include "QELAnnCircle.h"
#include "QELAnnOrienter.h"
#include "QELAnnWireTools.h"

namespace tools = QELAnnWireTools;

QELAnnWCone::QELAnnWCone(const QELMathPlane& viewPlane, const QELAnnAnnotable* annotable)
    : QELAnnWRevol(viewPlane, annotable), cone(QELAnnSurfEval(tools::Cell(annotable)).AsCone()) {
  // Without a cone every cached member keeps its default, and Extract and GetOrientation return
  // early on the same test.
  if (!cone) return;
  QELAxis axis = cone->GetAxis();
  firstDirection = axis.first;
  secondDirection = axis.second;
  axisDirection = axis.third;
  origin = axis.origin;
  cone->GetGeneratrixLimits(startLength, endLength);
  startRadius = cone->GetRadiusAtLength(startLength);
  endRadius = cone->GetRadiusAtLength(endLength);
  // A generatrix length projects on the axis by the cosine of the half-angle.
  double cosAlpha = std::cos(cone->GetSemiAngle());
  // Example: a half-angle of 60° and a start length of 10 put axisStart 5 along the axis from the
  // origin.
  axisStart = origin + axisDirection * (cosAlpha * startLength);
  axisEnd = origin + axisDirection * (cosAlpha * endLength);
  axisLine = QELAnnLine(axisStart, axisEnd);
}

QELAnnWCone::~QELAnnWCone() = default;

void QELAnnWCone::Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity& record) {
  if (!cone) return;
  // 3 is the code kept when nothing more specific is found; 2 marks the axis.
  record.ElementSelector = 3;
  if (tools::IsUserSelection(annotable)) {
    QELAnnInfo info = tools::Info(annotable);
    if (info == QELAnnInfoAxis) {
      geometry = QELAnn3DGeometry(axisLine);
      record.ElementSelector = 2;
    } else if (info == QELAnnInfoContour || info == QELAnnInfoAuto) {
      QELAnnViewing viewing = QELAnnViewing3;
      annotable->GetOrientation(viewing);
      // Seen along its axis the cone shows as a circle. Otherwise the pick chooses among the
      // contour lines, and only a non-negative code replaces the default.
      if (viewing != QELAnnViewing0) {
        int code = FindSelected(info, tools::Pick(annotable), geometry);
        if (code >= 0) record.ElementSelector = code;
      } else {
        QELAnnCircle circle;
        GetCircle(circle);
        geometry = QELAnn3DGeometry(circle);
      }
    }
  } else if (tools::IsParent(annotable)) {
    // The parent's code is copied: 0 gives the left edge, 1 the right edge, and any other code the
    // axis.
    record.ElementSelector = tools::ParentRecord(annotable).ElementSelector;
    QELAnnLine line = axisLine;
    if (record.ElementSelector == 0) GetLeftEdge(line);
    if (record.ElementSelector == 1) GetRightEdge(line);
    geometry = QELAnn3DGeometry(line);
  }
}

QELAnnViewing QELAnnWCone::GetOrientation() const {
  if (!cone) return QELAnnViewing3;
  return QELAnnOrienter::GetOrientation(viewPlane.GetNormal(), axisDirection);
}

void QELAnnWCone::ListGeometry(int& count, QELAnn3DGeometry* geometries,
                               QELAnnAssociativity* records, int& index, double& distance) {
  count = 0;
  index = 0;
  // Only a side-on view lists the three lines. Other views leave count at 0, while distance still
  // reports the last measured value.
  if (GetOrientation() == QELAnnViewing1) {
    QELAnnLine lines[3];
    GetLeftEdge(lines[0]);
    GetRightEdge(lines[1]);
    lines[2] = axisLine;
    tools::ListContour(lines, count, geometries, records);
    index = tools::ContourIndex(ExtractedRecord().ElementSelector);
  }
  distance = value;
}

HRESULT QELAnnWCone::GetType(QELAnnType& type, QELAnnSurfType& surfType) const {
  type = QELAnnType3D;
  surfType = QELAnnSurfCone;
  return S_OK;
}

void QELAnnWCone::GetAxisLine(QELAnnLine& line) const { line = axisLine; }

void QELAnnWCone::GetLeftEdge(QELAnnLine& line) const {
  QELMathVector startWidth, endWidth;
  WidthVectors(startWidth, endWidth);
  line = QELAnnLine(axisStart + startWidth, axisEnd + endWidth);
}

void QELAnnWCone::GetRightEdge(QELAnnLine& line) const {
  QELMathVector startWidth, endWidth;
  WidthVectors(startWidth, endWidth);
  line = QELAnnLine(axisStart - startWidth, axisEnd - endWidth);
}

// The offset is the view normal crossed with the axis, normalised and scaled to each end's radius.
// A radius of 5 therefore gives an offset of length 5 whatever the angle between view and axis, as
// long as the cross product is not nearly zero.
void QELAnnWCone::WidthVectors(QELMathVector& startWidth, QELMathVector& endWidth) const {
  QELMathVector across = viewPlane.GetNormal().Cross(axisDirection);
  double length = across.Norm();
  // Seen along its axis the cone has no silhouette.
  if (length < 0.001) tools::Raise("DraftingFeature/DRWAnnotation/QELAnnWCone", __LINE__);
  startWidth = across * (startRadius / length);
  endWidth = across * (endRadius / length);
}

int QELAnnWCone::FindSelected(QELAnnInfo info, const QELMathPoint2D& pick,
                              QELAnn3DGeometry& geometry) {
  // Any other info gives -1, which Extract treats as keeping the default code.
  if (info != QELAnnInfoContour && info != QELAnnInfoAuto) return -1;
  QELAnnLine lines[3];
  GetLeftEdge(lines[0]);
  GetRightEdge(lines[1]);
  lines[2] = axisLine;
  return tools::FindContour(info, pick, viewPlane, lines, geometry, value);
}

// Uses the larger of the two end radii, centred on the axis origin in the frame's first and second
// directions.
void QELAnnWCone::GetCircle(QELAnnCircle& circle) const {
  circle =
      tools::FullCircle(origin, std::max(startRadius, endRadius), firstDirection, secondDirection);
}
