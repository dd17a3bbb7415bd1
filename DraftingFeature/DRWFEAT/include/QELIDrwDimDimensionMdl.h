// The build-and-update interface of a dimension feature. The dimension model owns it
// and implements it; the drawing features only read a dimension's creation type
// through it, to sort a dress-up's dimensions.
#pragma once

#include "QELInterface.h"

// The dimension model has no identifier of its own yet: this one is the project's.
QEL_DEFINE_IID(QELIDrwDimDimensionMdl, "3F6C2A10-5D7E-4B21-9C3A-7E0D1B2C4F51");

class QELIDrwDimDimensionMdl : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimDimensionMdl, QELBaseUnknown)
  // 0, 1, 2 or 3 as stored; 5 for any other stored value.
  virtual int GetCreationType() = 0;
  // Operations named by the dimension model's implementation; until then they keep their slots.
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT Slot04() = 0;
  virtual HRESULT Slot05() = 0;
  // Builds the dimension again; origin tells why (17: it was pasted). 0, or -1 on failure.
  virtual int Build(int origin) = 0;
  virtual HRESULT Slot07() = 0;
  virtual HRESULT Slot08() = 0;
  virtual HRESULT Slot09() = 0;
  virtual HRESULT Slot10() = 0;
  virtual HRESULT Slot11() = 0;
  virtual HRESULT Slot12() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimDimensionMdl, QELBaseUnknown);
