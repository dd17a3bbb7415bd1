// The frame drawn around a dimension value, answered by the compiled value: the three
// frame description values shared by the main and the dual value.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwDimFrame, "7F883B36-FDF5-0000-0280-030BF0000000");

class QELIDrwDimFrame : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimFrame, QELBaseUnknown)
  // The empty operations keep slots that the frame no longer uses.
  virtual int EmptyFrameGetter0() = 0;
  virtual int GetFrameDescription1() = 0;
  virtual int GetFrameDescription2() = 0;
  virtual int GetFrameDescription3() = 0;
  virtual double EmptyFrameGetter4() = 0;
  virtual void SetFrameDescription1(int description) = 0;
  virtual void SetFrameDescription2(int description) = 0;
  virtual void SetFrameDescription3(int description) = 0;
  virtual void EmptyFrameSetter8(double value) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimFrame, QELBaseUnknown);
