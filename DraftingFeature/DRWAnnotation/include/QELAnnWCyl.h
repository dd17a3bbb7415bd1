// The characteristic wire of a cylindrical face: seen side-on its two silhouette
// edges and its axis, seen end-on its circle.
#pragma once

#include "QELAnnLine.h"
#include "QELAnnWRevol.h"
#include "QELGeometryHandles.h"

class QELAnnCircle;
class QELMathPoint2D;
class QELMathVector;

class QELAnnWCyl : public QELAnnWRevol {
 public:
  QELAnnWCyl() = default;
  QELAnnWCyl(const QELMathPlane& viewPlane, const QELAnnAnnotable* annotable);
  QELAnnWCyl(const QELAnnWCyl&) = default;
  QELAnnWCyl& operator=(const QELAnnWCyl&) = default;
  ~QELAnnWCyl() override;

  void Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity& record) override;
  QELAnnViewing GetOrientation() const override;
  void ListGeometry(int& count, QELAnn3DGeometry* geometries, QELAnnAssociativity* records,
                    int& index, double& distance) override;
  // 3D, cylinder (2).
  HRESULT GetType(QELAnnType& type, QELAnnSurfType& surfType) const override;
  // The axis over the face's extent; over the cylinder's height limits (those beyond
  // the drafting length bound taken as -10 and +10) when the modeler fails on the face.
  void GetAxisLine(QELAnnLine& line) const override;

  // The ends of the axis moved across the view by r (n x a) and by -r (n x a).
  void GetLeftEdge(QELAnnLine& line) const;
  void GetRightEdge(QELAnnLine& line) const;

 protected:
  // The full circle in the plane of the axis frame's first two directions.
  void GetCircle(QELAnnCircle& circle) const;
  // n x a, deliberately not made unit: in an oblique view the edges come nearer the
  // axis by the sine of the angle between view and axis.
  void EllipseWidth(QELMathVector& width) const;
  // As the cone's: the code of the contour line nearest the pick, -1 for other infos.
  int FindSelected(QELAnnInfo info, const QELMathPoint2D& pick, QELAnn3DGeometry& geometry);

  QELCylinder_var cylinder;
  QELAnnLine axisLine;

 private:
  // The cell behind the annotable.
  QELCell_var Cell() const;
  // The line from O + h1 a to O + h2 a over the cylinder's height limits.
  void FallbackAxisLine(QELAnnLine& line) const;
};
