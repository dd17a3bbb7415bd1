// The scripting face of how a view is generated from its 3D document: orientation,
// projection, update and breaks. Only declared here; the application implements it.
#pragma once

#include "QELInterface.h"

class QELIADrawingView;

QEL_DEFINE_IID(QELIAGenerativeViewBehavior, "E851D3EC-3412-11D1-A264-0000F87546A1");

class QELIAGenerativeViewBehavior : public QELBaseDispatch {
  QEL_DECLARE_INTERFACE(QELIAGenerativeViewBehavior, QELBaseDispatch)
  // Orients the view by the first (horizontal) and second (vertical) directions of its
  // projection plane in model space.
  virtual HRESULT DefineFrontView(double d1x, double d1y, double d1z, double d2x, double d2y, double d2z) = 0;
  virtual HRESULT DefineIsometricView(double d1x, double d1y, double d1z, double d2x, double d2y, double d2z) = 0;
  // A neighbour view of the reference view: 0 right, 1 left, 2 top, 3 bottom view.
  virtual HRESULT DefineProjectionView(QELIAGenerativeViewBehavior* reference, int type) = 0;
  // The 3D model the view is made from (a part, a product or a body).
  virtual HRESULT get_Document(QELBaseUnknown** document) = 0;
  virtual HRESULT put_Document(QELBaseUnknown* document) = 0;
  // Generates the view again from its 3D model.
  virtual HRESULT Update() = 0;
  // Keeps the view placed relative to the reference view.
  virtual HRESULT SetReferenceView(QELIADrawingView* view) = 0;
  // Further operations of the application, not named yet, keep their slots.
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
  virtual HRESULT Slot18() = 0;
  virtual HRESULT Slot19() = 0;
  virtual HRESULT Slot20() = 0;
  virtual HRESULT Slot21() = 0;
};

QEL_DECLARE_HANDLE(QELIAGenerativeViewBehavior, QELBaseDispatch);
