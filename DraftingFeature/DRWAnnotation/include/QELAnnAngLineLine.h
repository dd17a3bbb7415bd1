// The angle measure: the angle between two lines about the point where they cross (the
// midpoint of their nearest ends when they are parallel), in one of the eight sectors
// the two half-lines of each line form, chosen from the picks or requested.
#pragma once

#include "QELAnnMeasure.h"
#include "QELDrwDimAngleSector.h"
#include "QELMathLine2D.h"

class QELAnnAngLineLine : public QELAnnMeasure {
 public:
  // Modes of SetAngleMode.
  enum Mode : int {
    FixedSector = 0,      // the requested sector
    AutomaticSector = 1,  // the sector the picks fall in
    CounterClockwise = 2  // automatic, the lines put in counter-clockwise order (initial)
  };

  QELAnnAngLineLine(int nbGeometry, const QELAnn2DGeometry* geometries,
                    const std::optional<Pair>* pickPoints,
                    const QELAnnAssociativity* associativities);
  ~QELAnnAngLineLine() override;

  // An ANGLE; both geometries must be lines ("InvalidEltTypeError"), crossing or
  // parallel. The records' AngleSector receives the sector computed before this call.
  QELAnnDescription Compute(int nbRecords, QELAnnAssociativity* records) override;

  // Mode 2 is ignored; mode 0 also keeps the sector. Takes effect at the first Compute.
  virtual void SetAngleMode(int mode, QELDrwDimAngleSector sector);
  // The sector found by the first Compute; -1 before.
  virtual QELDrwDimAngleSector GetComputedSector() const;

 private:
  // One measured line: its ends, its reference point (where the angle's side runs) and
  // the infinite line through it.
  struct Side {
    QELMathPoint2D start, end, reference;
    QELMathLine2D line;
  };

  void Prepare();
  void TakeLines();
  void FindVertex();
  void ChooseAutomaticSector();
  void PlaceRequestedSector();
  // Lays out the dimension line and extension lines of the prepared sector.
  void Place(QELAnnDescription& description) const;
  QELMathPoint2D DefaultPosition() const;
  // The extension line of one side: where it meets the line, and whether it is drawn.
  static void PlaceExtLine(const Side& side, const QELMathPoint2D& ldc, double* ldr, int& display);

  Side sides[2];
  QELMathPoint2D vertex;
  int angleMode = CounterClockwise;
  int requestedSector = QELDrwDimAngleSectorAuto;
  int computedSector = QELDrwDimAngleSectorAuto;
  int prepared = 0;
  int parallel = 0;
};
