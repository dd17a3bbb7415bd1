// The scripting face of a drawing view: its place, angle, scale, generative behaviour
// and activation. Only declared here; the application implements it.
#pragma once

#include "QELIABase.h"

class QELIAGenerativeViewBehavior;

QEL_DEFINE_IID(QELIADrawingView, "D11EB5C8-340D-11D1-A264-0000F87546A1");

class QELIADrawingView : public QELIABase {
  QEL_DECLARE_INTERFACE(QELIADrawingView, QELIABase)
  // Position of the view's origin on the sheet, scale and angle (radians).
  virtual HRESULT get_X(double* x) = 0;
  virtual HRESULT put_X(double x) = 0;
  virtual HRESULT get_Y(double* y) = 0;
  virtual HRESULT put_Y(double y) = 0;
  virtual HRESULT get_Scale(double* scale) = 0;
  virtual HRESULT put_Scale(double scale) = 0;
  virtual HRESULT get_Angle(double* angle) = 0;
  virtual HRESULT put_Angle(double angle) = 0;
  // One reference for the caller.
  virtual HRESULT GetGenerativeBehavior(QELIAGenerativeViewBehavior** behavior) = 0;
  // Further operations of the application, not named yet, keep their slots.
  virtual HRESULT Slot09() = 0;
  virtual HRESULT Slot10() = 0;
  virtual HRESULT Slot11() = 0;
  virtual HRESULT Slot12() = 0;
  virtual HRESULT Slot13() = 0;
  virtual HRESULT Slot14() = 0;
  virtual HRESULT Slot15() = 0;
  virtual HRESULT Slot16() = 0;
  virtual HRESULT Slot17() = 0;
  virtual HRESULT Slot18() = 0;
  // Makes the view the active one.
  virtual HRESULT Activate() = 0;
};

QEL_DECLARE_HANDLE(QELIADrawingView, QELIABase);
