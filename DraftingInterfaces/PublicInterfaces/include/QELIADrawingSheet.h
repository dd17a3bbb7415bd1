// The scripting face of a drawing sheet: its views, its updates and the dimension
// generation. Only declared here; the application implements it.
#pragma once

#include "QELIABase.h"

class QELIADrawingViews;

QEL_DEFINE_IID(QELIADrawingSheet, "709EA690-301C-11D1-AC6E-0060975414DB");

class QELIADrawingSheet : public QELIABase {
  QEL_DECLARE_INTERFACE(QELIADrawingSheet, QELIABase)
  // The sheet's views, one reference for the caller.
  virtual HRESULT GetViews(QELIADrawingViews** views) = 0;
  // Updates the views of the sheet that are not up to date.
  virtual HRESULT Update() = 0;
  // Further operations of the application, not named yet, keep their slots.
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT Slot04() = 0;
  virtual HRESULT Slot05() = 0;
  virtual HRESULT Slot06() = 0;
  virtual HRESULT Slot07() = 0;
  virtual HRESULT Slot08() = 0;
  virtual HRESULT Slot09() = 0;
  virtual HRESULT Slot10() = 0;
  virtual HRESULT Slot11() = 0;
  virtual HRESULT Slot12() = 0;
  virtual HRESULT Slot13() = 0;
  virtual HRESULT Slot14() = 0;
  virtual HRESULT Slot15() = 0;
  virtual HRESULT Slot16() = 0;
  virtual HRESULT Slot17() = 0;
};

QEL_DECLARE_HANDLE(QELIADrawingSheet, QELIABase);
