// A dotting pattern: dots at a pitch, their brightness and colour, in rows or zig-zag.
#pragma once

#include "QELIDrwPattern.h"

QEL_DEFINE_IID(QELIDrwDottingPattern, "809704E2-3022-0000-0280-030BF0000000");

class QELIDrwDottingPattern : public QELIDrwPattern {
  QEL_DECLARE_INTERFACE(QELIDrwDottingPattern, QELIDrwPattern)
  virtual HRESULT SetPitch(double pitch) = 0;
  virtual HRESULT SetBrightness(int brightness) = 0;
  virtual HRESULT SetColor(int color) = 0;
  virtual HRESULT SetZigZag(bool zigZag) = 0;
  virtual double GetPitch() = 0;
  virtual int GetBrightness() = 0;
  virtual int GetColor() = 0;
  virtual bool GetZigZag() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDottingPattern, QELIDrwPattern);
