// The value of a dimension, answered by its compiled value: position, offsets, measured
// value and angle, orientation, the dual-value display and the value components.
#pragma once

#include "QELIDrwDimFakeComponent.h"
#include "QELIDrwDimValueComponent.h"
#include "QELInterface.h"

// The identifier used with QueryInterface to ask an object for this interface.
QEL_DEFINE_IID(QELIDrwDimValue, "7F883BAE-6ABB-0000-0280-030BF0000000");

class QELIDrwDimValue : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimValue, QELBaseUnknown)
  virtual void GetPosition(double point[2]) = 0;
  virtual void GetOffsets(double& along, double& across) = 0;
  virtual double GetValue() = 0;
  // No setter matches this one: the fake mode and texts are changed through the returned
  // component's own setters.
  virtual QELIDrwDimFakeComponent_var GetFakeComponent() = 0;
  // Only this and the dual component can be replaced, by SetFaceComponent and SetDualComponent;
  // each hands back a handle to its dress-up, texts, tolerance and format.
  virtual QELIDrwDimValueComponent_var GetFaceComponent() = 0;
  virtual QELIDrwDimValueComponent_var GetDualComponent() = 0;
  virtual int GetDualValueDisplay() = 0;
  virtual double GetAngle() = 0;
  virtual int GetOrientationReference() = 0;
  virtual int GetOrientation() = 0;
  // Reads the same two-element layout that GetPosition fills.
  virtual void SetPosition(const double point[2]) = 0;
  virtual void SetOffsets(double along, double across) = 0;
  virtual void SetValue(double value) = 0;
  virtual void SetAngle(double angle) = 0;
  virtual void SetOrientationReference(int reference) = 0;
  virtual void SetOrientation(int orientation) = 0;
  virtual void SetDualValueDisplay(int display) = 0;
  virtual void SetFaceComponent(QELIDrwDimValueComponent_var component) = 0;
  virtual void SetDualComponent(QELIDrwDimValueComponent_var component) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimValue, QELBaseUnknown);
