// The dimension line of a dimension (the line or arc carrying the arrows and the value),
// answered by the dimension's compiled lines and by the circular and curvilinear lines.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwDimDimensionLine, "7F8839CB-F49D-0000-0280-030BF0000000");

class QELIDrwDimDimensionLine : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimDimensionLine, QELBaseUnknown)
  virtual void GetColorAndThickness(int& color, double& thickness) = 0;
  virtual void GetSymbolColorsAndThicknesses(int& color1, double& thickness1, int& color2,
                                             double& thickness2) = 0;
  virtual unsigned char GetRepresentation() = 0;
  virtual unsigned char GetReference() = 0;
  virtual void GetSymbols(int& symbol1, int& symbol2) = 0;
  virtual unsigned char GetSymbolMode() = 0;
  virtual int GetReserved() = 0;
  virtual unsigned char GetOrientation() = 0;
  virtual double GetAngle() = 0;
  // The direction may be absent only when the stored mode is 5.
  virtual void GetRepresentationMode(int& mode, double direction[2]) = 0;
  virtual void SetColorAndThickness(int color, double thickness) = 0;
  virtual void SetSymbolColorsAndThicknesses(int color1, double thickness1, int color2,
                                             double thickness2) = 0;
  virtual void SetReservedA(int value) = 0;
  virtual void SetRepresentation(unsigned char representation) = 0;
  virtual void SetReference(unsigned char reference) = 0;
  virtual void SetSymbols(int symbol1, int symbol2) = 0;
  virtual void SetSymbolMode(unsigned char mode) = 0;
  virtual void SetReservedB(int value) = 0;
  virtual void SetOrientation(unsigned char orientation) = 0;
  virtual void SetAngle(double angle) = 0;
  virtual void SetRepresentationMode(int mode) = 0;
  virtual void GetOverrun(double& length, int& side) = 0;
  virtual void SetOverrun(double length, int side) = 0;
  // Points in view coordinates: first, second and centre of the line.
  virtual void SetDimLinePoints(const double first[2], const double second[2],
                                const double centre[2]) = 0;
  virtual void GetDimLinePoints(double first[2], double second[2], double centre[2]) = 0;
  virtual int GetOverrunSide() = 0;
  virtual void SetOverrunSide(int side) = 0;
  // Answers the positioning mode.
  virtual int GetPositioning(double& shift, int& domain) = 0;
  virtual void SetPositioningMode(int mode) = 0;
  virtual void SetPositioningShift(double shift) = 0;
  virtual void SetPositioningDomain(int domain) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimDimensionLine, QELBaseUnknown);
