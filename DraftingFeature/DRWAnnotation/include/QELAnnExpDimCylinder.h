// The experts of radius and diameter dimensions of a cylinder seen side-on: measured
// between its two silhouette edges (from one face), or between two parallel segments
// of the view. The base finds the two silhouettes and places the dimension line; each
// subclass draws its own dimension between them.
#pragma once

#include "QELAnnExpert.h"

class QELAnnExpDimCylinder : public QELAnnExpert {
 public:
  ~QELAnnExpDimCylinder() override;

 protected:
  QELAnnExpDimCylinder(QELDrwDimType type, const QELMathPlane& viewPlane, int& nbAnnotables,
                       QELAnnAnnotable** annotables, const QELMathPoint2D* point,
                       QELDimPositioningMode mode);
  QELAnnExpDimCylinder(QELDrwDimType type, const QELMathPlane& viewPlane, int& nbAnnotables,
                       QELAnnAnnotable** annotables, double positioningValue,
                       QELDimPositioningDomain domain, QELDimPositioningMode mode);

  // A cylinder face seen side-on, or two segments of the view.
  HRESULT CheckLocalRules() override;
  HRESULT DispatchOperator3D2D() override;
  // The face's silhouette the pick aims at, then the other one.
  HRESULT Generate3D() override;
  HRESULT Generate2D() override;
  // Two parallel segments.
  HRESULT CheckLocal2DRules() override;

  // Where the dimension stands: the extension direction N (along the silhouettes), one
  // anchor on each silhouette and the position of the dimension line. A representation
  // outside 1 to 5 or a positioning mode outside 0 to 2 raises a drafting error.
  struct Placement {
    Pair N, A1, A2, P;
  };
  Placement Place();
  // Whether segment i (0 or 1) contains the point.
  bool OnSegment(int i, const double* point) const;

 private:
  // The anchors for positioning point P, and the value and domain P stands for.
  void PlaceAtPoint(Placement& placement);
  // The anchors of the picks or records, and the position they give.
  void PlaceByValue(Placement& placement);
  // The data that anchors segment i: its own selection's.
  void Anchor(int i, const Pair& direction, Pair& anchor);
  int PositioningIndex() const;
};

// The radius of the cylinder: from the axis (halfway between the silhouettes) to one.
class QELAnnExpDimRadiusCylinder : public QELAnnExpDimCylinder {
 public:
  QELAnnExpDimRadiusCylinder(const QELMathPlane& viewPlane, int& nbAnnotables,
                             QELAnnAnnotable** annotables, const QELMathPoint2D* point,
                             QELDimPositioningMode mode);
  QELAnnExpDimRadiusCylinder(const QELMathPlane& viewPlane, int& nbAnnotables,
                             QELAnnAnnotable** annotables, double positioningValue,
                             QELDimPositioningDomain domain, QELDimPositioningMode mode);
  ~QELAnnExpDimRadiusCylinder() override;

 protected:
  HRESULT ComputeDimension() override;
};

// The diameter of the cylinder: from one silhouette to the other.
class QELAnnExpDimDiameterCylinder : public QELAnnExpDimCylinder {
 public:
  QELAnnExpDimDiameterCylinder(const QELMathPlane& viewPlane, int& nbAnnotables,
                               QELAnnAnnotable** annotables, const QELMathPoint2D* point,
                               QELDimPositioningMode mode);
  QELAnnExpDimDiameterCylinder(const QELMathPlane& viewPlane, int& nbAnnotables,
                               QELAnnAnnotable** annotables, double positioningValue,
                               QELDimPositioningDomain domain, QELDimPositioningMode mode);
  ~QELAnnExpDimDiameterCylinder() override;

 protected:
  HRESULT ComputeDimension() override;
};
