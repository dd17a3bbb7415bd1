// The extension lines of a dimension: graphic values, gap and overrun, the visibility of
// the left and right line, and their three points.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwDimExtensionLine, "7F883AAE-2AEB-0000-0280-030BF0000000");

class QELIDrwDimExtensionLine : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimExtensionLine, QELBaseUnknown)
  virtual void GetColorAndThickness(int& color, double& thickness) = 0;
  virtual double GetGap() = 0;
  virtual double GetOverrun() = 0;
  virtual int GetReserved() = 0;
  virtual void SetColorAndThickness(int color, double thickness) = 0;
  virtual void SetGap(double gap) = 0;
  virtual void SetOverrun(double overrun) = 0;
  virtual void SetReservedB(int value) = 0;
  virtual void SetVisibility(int left, int right) = 0;
  virtual void GetVisibility(int& left, int& right) = 0;
  // Points in view coordinates: first, second and third extension-line point.
  virtual void GetExtLinePoints(double first[2], double second[2], double third[2]) = 0;
  virtual void SetExtLinePoints(const double first[2], const double second[2],
                                const double third[2]) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimExtensionLine, QELBaseUnknown);
