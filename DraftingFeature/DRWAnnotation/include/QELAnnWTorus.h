// The characteristic wire of a toroidal face: seen from above its inner, medium and
// outer circles; seen from the side its two tube sections and its axis.
#pragma once

#include "QELAnnWRevol.h"
#include "QELGeometryHandles.h"
#include "QELMathDirection.h"
#include "QELMathPoint.h"

class QELAnnCircle;
class QELMathPoint2D;

class QELAnnWTorus : public QELAnnWRevol {
 public:
  QELAnnWTorus() = default;
  QELAnnWTorus(const QELMathPlane& viewPlane, const QELAnnAnnotable* annotable);
  QELAnnWTorus(const QELAnnWTorus&) = default;
  QELAnnWTorus& operator=(const QELAnnWTorus&) = default;
  ~QELAnnWTorus() override;

  void Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity& record) override;
  QELAnnViewing GetOrientation() const override;
  void ListGeometry(int& count, QELAnn3DGeometry* geometries, QELAnnAssociativity* records,
                    int& index, double& distance) override;
  // 3D, torus (5).
  HRESULT GetType(QELAnnType& type, QELAnnSurfType& surfType) const override;
  // From axisTop to axisBottom: 2r along the axis through the centre.
  void GetAxisLine(QELAnnLine& line) const override;

 protected:
  // Full circles in the equatorial plane: radii R + r, R - r and R.
  void GetOuterCircle(QELAnnCircle& circle) const;
  void GetInnerCircle(QELAnnCircle& circle) const;
  void GetMediumCircle(QELAnnCircle& circle) const;
  // The tube sections seen from the side, centred at centre + R s and centre - R s
  // with s = n x a.
  void GetLeftCircle(QELAnnCircle& circle) const;
  void GetRightCircle(QELAnnCircle& circle) const;
  // The circle nearest the pick in an end-on view (none on a tie), the section on the
  // pick's side in a side-on view; nothing in an oblique one. Writes the record's
  // selectors and value when a circle is chosen.
  void FindSelected(const QELMathPoint2D& pick, QELAnn3DGeometry& geometry,
                    QELAnnAssociativity& record);

  QELTorus_var torus;
  double tubeRadius = 0.0;
  double centreRadius = 0.0;
  QELMathDirection firstDirection{1.0, 0.0, 0.0};
  QELMathDirection secondDirection{0.0, 1.0, 0.0};
  QELMathDirection axisDirection{0.0, 0.0, 1.0};
  QELMathPoint centre;
  QELMathPoint axisTop;
  QELMathPoint axisBottom;

 private:
  // A full circle in the equatorial plane.
  void EquatorCircle(double radius, QELAnnCircle& circle) const;
  // A tube section centred at centre + side R (n x a).
  void SectionCircle(double side, QELAnnCircle& circle) const;
  void FindEndOn(const QELMathPoint2D& pick, QELAnn3DGeometry& geometry,
                 QELAnnAssociativity& record);
  void FindSideOn(const QELMathPoint2D& pick, QELAnn3DGeometry& geometry,
                  QELAnnAssociativity& record);
  // The circle of a parent record's circle selector in the current viewing; raises the
  // drafting error when that viewing has no such circle.
  void ParentCircle(int circleSelector, QELAnn3DGeometry& geometry) const;
};
