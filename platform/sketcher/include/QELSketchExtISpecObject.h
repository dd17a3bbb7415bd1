// The sketch behaviour of a feature: its absolute axis, its 2D points, lines and
// circles, and its edition state, all kept in the feature's own attributes (added on
// first use), so that any feature type whose extension derives from this class is a
// sketch. Elements come from the catalog "Sketcher.feat" ("SketchElement" and its
// kinds "2DPoint", "2DLine", "2DCircle"), loaded into the feature's container.
#pragma once

#include "QELBaseUnknown.h"
#include "QELISpecObject.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMetaClass.h"

class QELSketchExtISpecObject : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELSketchExtISpecObject() = default;
  ~QELSketchExtISpecObject() override = default;

  // QELISketch
  HRESULT SetAbsolutAxis(const double* origin, const double* firstDirection, const double* secondDirection);
  HRESULT GetAbsolutAxis(double* origin, double* firstDirection, double* secondDirection);
  HRESULT CreatePoint(double x, double y, QELISpecObject_var& point);
  HRESULT CreateLine(double startX, double startY, double endX, double endY, QELISpecObject_var& line);
  HRESULT CreateCircle(double centerX, double centerY, double radius, QELISpecObject_var& circle);
  HRESULT GetGeometry(QELListValQELBaseUnknown_var& elements);
  HRESULT SketchToModel(double u, double v, double* point);
  int IsOpenedForEdition();
  HRESULT OpenEdition();
  HRESULT CloseEdition();

 private:
  HRESULT CreateElement(const char* type, const double* data, int count, QELISpecObject_var& element);
};

// The values of a sketch element: 2 for a point (x, y), 4 for a line (start, end), 3 for
// a circle (centre, radius); at most capacity are written. 0 for anything else.
int QELSketchElementData(QELBaseUnknown* element, double* data, int capacity);
