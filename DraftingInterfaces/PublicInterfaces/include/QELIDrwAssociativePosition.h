// The position of a 2D element anchored on one or two reference elements: it follows
// them when they move, and falls back to a free point when they go.
#pragma once

#include "QELIDrwAssociativeReference.h"
#include "QELIDrwMarkupable.h"

QEL_DEFINE_IID(QELIDrwAssociativePosition, "7F88397D-A307-0000-0280-030BF0000000");

class QELIDrwAssociativePosition : public QELIDrwAssociativeReference {
  QEL_DECLARE_INTERFACE(QELIDrwAssociativePosition, QELIDrwAssociativeReference)
  // The computed point, in view coordinates.
  virtual HRESULT GetPosition(double& x, double& y) = 0;
  virtual int GetPositioningBehavior() = 0;
  // The setters answer 0 when the attribute existed and 1 when they had to create it.
  virtual HRESULT SetPositioningBehavior(int behavior) = 0;
  virtual double GetRelativeShift() = 0;
  virtual HRESULT SetRelativeShift(double shift) = 0;
  virtual int GetProjectingMode() = 0;
  virtual HRESULT SetProjectingMode(int mode) = 0;
  virtual HRESULT ComputeReferenceToMarkupable(QELIDrwMarkupable_var& markupable) = 0;
  // *markupable carries a reference for the caller; E_INVALIDARG for a null object.
  virtual HRESULT ComputeObjectToMarkupable(QELBaseUnknown* object,
                                            QELIDrwMarkupable** markupable) = 0;
  // 0 with one reference, 1 with two, a failure otherwise; each one handed out
  // carries a reference for the caller.
  virtual HRESULT GetReferences(QELISpecObject** primary, QELISpecObject** secondary) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwAssociativePosition, QELIDrwAssociativeReference);
