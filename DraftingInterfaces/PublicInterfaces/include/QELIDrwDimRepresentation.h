// A drawing constraint shown as a dimension: the mechanical modeler's representation,
// plus the placement data and the computation the dimension model drives on it.
#pragma once

#include "QELIDimRepresentation.h"

class QELAnnDescription;

QEL_DEFINE_IID(QELIDrwDimRepresentation, "6F7064C4-CFB6-11D2-B88C-006094EB3D38");

class QELIDrwDimRepresentation : public QELIDimRepresentation {
  QEL_DECLARE_INTERFACE(QELIDrwDimRepresentation, QELIDimRepresentation)
  // The direction may be absent; answers the representation.
  virtual int SetLocationData(const double point[2], int representation,
                              const double* direction) = 0;
  // Answers the domain.
  virtual int SetMoveData(int mode, int domain, double offset) = 0;
  virtual void GetMoveData(int& mode, int& domain, double& offset) = 0;
  // Answers the sector.
  virtual int SetAngularSector(int sector) = 0;
  // Fills the description with the computed dimension.
  virtual void Compute(QELAnnDescription* description, int option) = 0;
  // The displayed value, set before Compute.
  virtual void SetCurrentValue(double value) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimRepresentation, QELIDimRepresentation);
