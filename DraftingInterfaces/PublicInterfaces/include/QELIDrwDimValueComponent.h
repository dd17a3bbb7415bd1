// One component of a dimension value (main or dual): the entry to its dress-up, texts,
// tolerance and format, including the second format of a chamfer dimension.
#pragma once

#include "QELIDrwDimDressUp.h"
#include "QELIDrwDimFormat.h"
#include "QELIDrwDimText.h"
#include "QELIDrwDimTolerance.h"
#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwDimValueComponent, "7F883BB8-6869-0000-0280-030BF0000000");

class QELIDrwDimValueComponent : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimValueComponent, QELBaseUnknown)
  virtual QELIDrwDimDressUp_var GetDressUp() = 0;
  virtual QELIDrwDimText_var GetText() = 0;
  // Slots 02, 05, 06 and 07 have no name in the value component's implementation;
  // until they get one they keep their slots.
  virtual HRESULT Slot02() = 0;
  virtual QELIDrwDimTolerance_var GetTolerance() = 0;
  // which 1: this component's format; any other value: the chamfer second format.
  virtual QELIDrwDimFormat_var GetFormat(int which) = 0;
  virtual HRESULT Slot05() = 0;
  virtual HRESULT Slot06() = 0;
  virtual HRESULT Slot07() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimValueComponent, QELBaseUnknown);
