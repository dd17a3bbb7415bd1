/*
 * Models a cylindrical face for annotation. The constructor computes the axis segment once from
 * the face's parameter limits, and the silhouette edges are that segment shifted by the radius
 * across the view. Extract resolves the user's pick or the parent's ElementSelector to a line or,
 * seen end-on, the full circle. ListGeometry lists the circle end-on, or the two edges and the
 * axis side-on. When the face limits throw, a bounded segment from the cylinder's height limits is
 * used instead.
 */
#include "QELAnnWCyl.h"

#include <cmath>

#include "QELAnn3DGeometry.h"
#include "QELAnnAnnotable.h"
#include "QELAnnCircle.h"
#include "QELAnnOrienter.h"
#include "QELAnnWireTools.h"
#include "QELAnnWireTrace.h"
#include "QELDrwTolerance.h"
#include "QELException.h"
#include "QELMathLine.h"
#include "QELTrace.h"

namespace tools = QELAnnWireTools;

QELAnnWCyl::QELAnnWCyl(const QELMathPlane& viewPlane, const QELAnnAnnotable* annotable)
    : QELAnnWRevol(viewPlane, annotable),
      cylinder(QELAnnSurfEval(tools::Cell(annotable)).AsCylinder()) {
  // axisLine must be set here because both edge getters offset it. If GetAxisLine returns early,
  // the edges are built on a default line.
  if (Cell()) GetAxisLine(axisLine);
}

QELAnnWCyl::~QELAnnWCyl() = default;

void QELAnnWCyl::Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity& record) {
  if (!cylinder) return;
  record.ElementSelector = 3;
  if (tools::IsUserSelection(annotable)) {
    QELAnnInfo info = tools::Info(annotable);
    if (info == QELAnnInfoAxis) {
      geometry = QELAnn3DGeometry(axisLine);
      record.ElementSelector = 2;
    } else if (info == QELAnnInfoContour || info == QELAnnInfoAuto) {
      QELAnnViewing viewing = QELAnnViewing3;
      annotable->GetOrientation(viewPlane, viewing);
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
    record.ElementSelector = tools::ParentRecord(annotable).ElementSelector;
    QELAnnLine line;
    QELAnnCircle circle;
    // End-on, the circle is used whatever the parent's code. Otherwise 0 and 1 pick the edges and
    // 2 or 3 the axis; any other code leaves geometry untouched.
    if (GetOrientation() == QELAnnViewing0) {
      GetCircle(circle);
      geometry = QELAnn3DGeometry(circle);
    } else if (record.ElementSelector == 0) {
      GetLeftEdge(line);
      geometry = QELAnn3DGeometry(line);
    } else if (record.ElementSelector == 1) {
      GetRightEdge(line);
      geometry = QELAnn3DGeometry(line);
    } else if (record.ElementSelector == 2 || record.ElementSelector == 3) {
      geometry = QELAnn3DGeometry(axisLine);
    }
  }
}

QELAnnViewing QELAnnWCyl::GetOrientation() const {
  if (!cylinder) return QELAnnViewing3;
  return QELAnnOrienter::GetOrientation(viewPlane.GetNormal(), cylinder->GetAxis().third);
}

void QELAnnWCyl::ListGeometry(int& count, QELAnn3DGeometry* geometries,
                              QELAnnAssociativity* records, int& index, double& distance) {
  count = 0;
  index = 0;
  QELAnnViewing viewing = GetOrientation();
  // End-on, the single circle is listed as the current element, index 1.
  if (viewing == QELAnnViewing0) {
    QELAnnCircle circle;
    GetCircle(circle);
    geometries[count++] = QELAnn3DGeometry(circle);
    index = 1;
  } else if (viewing == QELAnnViewing1) {
    QELAnnLine lines[3];
    GetLeftEdge(lines[0]);
    GetRightEdge(lines[1]);
    lines[2] = axisLine;
    tools::ListContour(lines, count, geometries, records);
    index = tools::ContourIndex(ExtractedRecord().ElementSelector);
  }
  distance = value;
}

HRESULT QELAnnWCyl::GetType(QELAnnType& type, QELAnnSurfType& surfType) const {
  type = QELAnnType3D;
  surfType = QELAnnSurfCylinder;
  return S_OK;
}

void QELAnnWCyl::GetAxisLine(QELAnnLine& line) const {
  if (!cylinder) return;
  // Projects the surface points at the two parameter corners onto the axis, so the segment spans
  // the face's height. For example, corners at axial heights 0 and 40 give a segment of length 40
  // along the axis direction.
  try {
    QELFace_var face(static_cast<QELCell*>(Cell()));
    double uMin = 0.0, uMax = 0.0, vMin = 0.0, vMax = 0.0;
    if (!face || FAILED(face->GetLimits(uMin, uMax, vMin, vMax))) return;
    // A failed GetLimits or inverted limits return with line unchanged, without reaching the
    // fallback.
    if (uMin > uMax || vMin > vMax) return;
    QELAxis axis = cylinder->GetAxis();
    QELMathLine onAxis(axis.origin, axis.third);
    line = QELAnnLine(onAxis.Project(cylinder->Eval(uMin, vMin)),
                      onAxis.Project(cylinder->Eval(uMax, vMax)));
  } catch (QELException& error) {
    QELAnnWireTrace().TraPrint("cylinder axis over its height limits: %s", error.what());
    FallbackAxisLine(line);
  }
}

void QELAnnWCyl::GetLeftEdge(QELAnnLine& line) const {
  if (!cylinder) return;
  QELMathVector width;
  EllipseWidth(width);
  // EllipseWidth is not normalised, so the offset is the radius times the sine of the angle
  // between view normal and axis. A radius of 10 gives 10 at 90° and 5 at 30°.
  width *= cylinder->GetRadius();
  line = QELAnnLine(axisLine.GetStartPoint().AsPoint() + width,
                    axisLine.GetEndPoint().AsPoint() + width);
}

void QELAnnWCyl::GetRightEdge(QELAnnLine& line) const {
  if (!cylinder) return;
  QELMathVector width;
  EllipseWidth(width);
  // The same offset negated puts the right edge on the opposite side of the axis.
  width *= -cylinder->GetRadius();
  line = QELAnnLine(axisLine.GetStartPoint().AsPoint() + width,
                    axisLine.GetEndPoint().AsPoint() + width);
}

// The circle sits at the axis origin, not at either end of axisLine.
void QELAnnWCyl::GetCircle(QELAnnCircle& circle) const {
  if (!cylinder) return;
  QELAxis axis = cylinder->GetAxis();
  circle = tools::FullCircle(axis.origin, cylinder->GetRadius(), axis.first, axis.second);
}

void QELAnnWCyl::EllipseWidth(QELMathVector& width) const {
  if (!cylinder) return;
  width = viewPlane.GetNormal().Cross(cylinder->GetAxis().third);
}

int QELAnnWCyl::FindSelected(QELAnnInfo info, const QELMathPoint2D& pick,
                             QELAnn3DGeometry& geometry) {
  if (info != QELAnnInfoContour && info != QELAnnInfoAuto) return -1;
  QELAnnLine lines[3];
  GetLeftEdge(lines[0]);
  GetRightEdge(lines[1]);
  lines[2] = axisLine;
  return tools::FindContour(info, pick, viewPlane, lines, geometry, value);
}

QELCell_var QELAnnWCyl::Cell() const { return tools::Cell(annotable); }

// Reached only from the exception path of GetAxisLine, after cylinder has been tested non-null.
void QELAnnWCyl::FallbackAxisLine(QELAnnLine& line) const {
  QELAxis axis = cylinder->GetAxis();
  double start = 0.0, end = 0.0;
  cylinder->GetHeightLimits(start, end);
  // An unbounded cylinder gets a short axis about its origin.
  double bound = GetDrwTolerance(DRW_TOL_INFINITE);
  // Each limit beyond the infinite tolerance is replaced on its own, so a half-infinite cylinder
  // keeps its finite end. For example, limits 0 and 1e12 give a segment from 0 to 10.
  if (std::abs(start) > bound) start = -10.0;
  if (std::abs(end) > bound) end = 10.0;
  line = QELAnnLine(axis.origin + axis.third * start, axis.origin + axis.third * end);
}
