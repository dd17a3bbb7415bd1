// The characteristic wire of a conical face: seen side-on its two silhouette edges and
// its axis, seen end-on the circle of its larger limit.
#pragma once

#include "QELAnnLine.h"
#include "QELAnnWRevol.h"
#include "QELGeometryHandles.h"
#include "QELMathDirection.h"
#include "QELMathPoint.h"

class QELAnnCircle;
class QELMathPoint2D;
class QELMathVector;

class QELAnnWCone : public QELAnnWRevol {
 public:
  QELAnnWCone() = default;
  QELAnnWCone(const QELMathPlane& viewPlane, const QELAnnAnnotable* annotable);
  QELAnnWCone(const QELAnnWCone&) = default;
  QELAnnWCone& operator=(const QELAnnWCone&) = default;
  ~QELAnnWCone() override;

  void Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity& record) override;
  QELAnnViewing GetOrientation() const override;
  void ListGeometry(int& count, QELAnn3DGeometry* geometries, QELAnnAssociativity* records,
                    int& index, double& distance) override;
  // 3D, cone (3).
  HRESULT GetType(QELAnnType& type, QELAnnSurfType& surfType) const override;
  void GetAxisLine(QELAnnLine& line) const override;

  // The silhouettes between the two limits; seen along the axis there are none and a
  // drafting error is raised.
  void GetLeftEdge(QELAnnLine& line) const;
  void GetRightEdge(QELAnnLine& line) const;

 protected:
  // The half-widths of the cone at its two limits across the view (r1 and r2 along
  // n x a made unit); raises the drafting error when n x a is shorter than 0.001.
  void WidthVectors(QELMathVector& startWidth, QELMathVector& endWidth) const;
  // The contour line nearest the pick (info 0: an edge, info 2: an edge or the axis):
  // its code (0 left, 1 right, 2 axis), with its distance into value; -1 and nothing
  // written for any other info.
  int FindSelected(QELAnnInfo info, const QELMathPoint2D& pick, QELAnn3DGeometry& geometry);
  // The cone seen end-on: the full circle of the larger limit radius.
  void GetCircle(QELAnnCircle& circle) const;

  QELCone_var cone;
  QELAnnLine axisLine;
  double startLength = 0.0;
  double endLength = 0.0;
  QELMathDirection firstDirection{1.0, 0.0, 0.0};
  QELMathDirection secondDirection{0.0, 1.0, 0.0};
  QELMathDirection axisDirection{0.0, 0.0, 1.0};
  QELMathPoint origin;
  QELMathPoint axisStart;
  QELMathPoint axisEnd;
  double startRadius = 0.0;
  double endRadius = 0.0;
};
