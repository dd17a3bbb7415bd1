// How an annotation or a dimension holds on to the element it measures or points
// at. The annotation expert, the dimension model, the connectors and the dimension
// commands set and read these values; the record only carries them.
#pragma once

class QELAnnAssociativity {
 public:
  QELAnnAssociativity() = default;
  QELAnnAssociativity(const QELAnnAssociativity& other) = default;
  QELAnnAssociativity& operator=(const QELAnnAssociativity& other) = default;
  virtual ~QELAnnAssociativity() = default;

  // Declaration order is part of the record: callers store the values by position.
  int ElementSelector = 3;  // 0 left silhouette, 1 right silhouette, 2 axis or centre, 3 nothing particular, 4 a circle
  int PointKind = 3;        // 0/1 first/second tangent point, 2 centre, 3 the extremity below
  int CircleSelector = 0;   // circle of a torus
  int CellFlag = 1;         // 2 asks for a choice among candidate cells
  double Real1 = 0.0;       // the three reals are only stored and copied
  double Real2 = 0.0;
  double Real3 = 0.0;
  int Extremity = 4;        // 0 start, 1 end, 2 middle, 4 none
  double CurveParameter = 0.0;
  int AngleSector = -1;     // -1: automatic
};
