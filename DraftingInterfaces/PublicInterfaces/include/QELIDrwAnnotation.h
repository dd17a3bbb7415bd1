// The position and orientation of an annotation feature, free or tied to geometry by
// associative position and orientation features.
#pragma once

#include "QELIDrwAssociativeOrientation.h"
#include "QELIDrwAssociativePosition.h"

QEL_DEFINE_IID(QELIDrwAnnotation, "7F883947-A441-0000-0280-030BF0000000");

class QELIDrwAnnotation : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwAnnotation, QELBaseUnknown)
  virtual HRESULT InitPosition(double x, double y, double angle) = 0;
  virtual HRESULT GetPosition(double& x, double& y) = 0;
  virtual HRESULT SetPosition(double x, double y) = 0;
  virtual HRESULT Move(double dx, double dy) = 0;
  virtual double GetOrientation() = 0;
  virtual HRESULT SetOrientation(double angle) = 0;
  virtual HRESULT Rotate(double delta) = 0;
  virtual HRESULT GetAssociativePosition(QELIDrwAssociativePosition_var& position) = 0;
  // Creates the associative position on the element; 1 when the two are already linked.
  virtual int SetAssociativePosition(QELBaseUnknown_var element, double shift, int compute,
                                     int behavior, int projectingMode) = 0;
  virtual HRESULT SetAssociativePosition(QELIDrwAssociativePosition_var position) = 0;
  virtual HRESULT GetAssociativeOrientation(QELIDrwAssociativeOrientation_var& orientation) = 0;
  virtual HRESULT SetAssociativeOrientation(QELIDrwAssociativeOrientation_var orientation) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwAnnotation, QELBaseUnknown);
