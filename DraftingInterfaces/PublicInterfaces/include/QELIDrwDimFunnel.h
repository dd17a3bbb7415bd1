// The funnel of a dimension's extension lines: its angle, height, width, mode and side.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwDimFunnel, "7F883B4A-2FBE-0000-0280-030BF0000000");

class QELIDrwDimFunnel : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimFunnel, QELBaseUnknown)
  virtual double GetFunnelAngle() = 0;
  virtual double GetFunnelHeight() = 0;
  virtual double GetFunnelWidth() = 0;
  virtual int GetFunnelMode() = 0;
  virtual int GetFunnelSide() = 0;
  virtual void SetFunnelAngle(double angle) = 0;
  virtual void SetFunnelHeight(double height) = 0;
  virtual void SetFunnelWidth(double width) = 0;
  virtual void SetFunnelMode(int mode) = 0;
  virtual void SetFunnelSide(int side) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimFunnel, QELBaseUnknown);
