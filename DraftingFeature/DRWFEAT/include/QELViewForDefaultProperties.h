// The graphic properties the sketcher gives new points and curves drawn in a view or a
// detail: black in a pure sketch view, else what the properties tool bar currently
// shows (black and line type and thickness 1 without a tool bar).
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

// Data extension of "View" and "DrwDetail"; no data of its own.
class QELViewForDefaultProperties : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELIDefaultPointProperties
  HRESULT GetPointColor(int& red, int& green, int& blue, int& alpha);
  HRESULT GetPointSymbol(int& symbol);
  // QELIDefaultLineicProperties
  HRESULT GetLineColor(int& red, int& green, int& blue, int& alpha);
  HRESULT GetLineType(int& lineType);
  HRESULT GetLineThickness(int& thickness);

 private:
  // The view query's result; pureSketch tells a pure sketch view (type 14).
  HRESULT ViewKind(bool& pureSketch);
};
