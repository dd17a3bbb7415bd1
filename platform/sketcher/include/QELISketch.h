// A sketch: 2D geometry drawn in a plane of 3D space given by its absolute axis (an
// origin and two directions), and the edition state the sketcher opens and closes.
#pragma once

#include "QELISpecObject.h"
#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"

QEL_DEFINE_IID(QELISketch, "3C1D5A64-8E2F-4B71-9A04-6F2B1C7D0E11");

class QELISketch : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELISketch, QELBaseUnknown)
  // Three coordinates each. The directions are made unit and the second one square to
  // the first; E_INVALIDARG, the axis unchanged, for a missing, null, infinite or
  // parallel direction.
  virtual HRESULT SetAbsolutAxis(const double* origin, const double* firstDirection,
                                 const double* secondDirection) = 0;
  // The world axis (origin 0, directions x and y) until one is set.
  virtual HRESULT GetAbsolutAxis(double* origin, double* firstDirection, double* secondDirection) = 0;
  // New elements are components of the sketch, in its geometry list.
  virtual HRESULT CreatePoint(double x, double y, QELISpecObject_var& point) = 0;
  virtual HRESULT CreateLine(double startX, double startY, double endX, double endY,
                             QELISpecObject_var& line) = 0;
  // E_INVALIDARG for a radius that is not positive.
  virtual HRESULT CreateCircle(double centerX, double centerY, double radius, QELISpecObject_var& circle) = 0;
  // The elements in their order of creation.
  virtual HRESULT GetGeometry(QELListValQELBaseUnknown_var& elements) = 0;
  // A point of the sketch plane in 3D: origin + u·first + v·second.
  virtual HRESULT SketchToModel(double u, double v, double* point) = 0;
  virtual int IsOpenedForEdition() = 0;
  virtual HRESULT OpenEdition() = 0;
  // E_FAIL when the sketch was not open.
  virtual HRESULT CloseEdition() = 0;
};

QEL_DECLARE_HANDLE(QELISketch, QELBaseUnknown);
