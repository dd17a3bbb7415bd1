// The adapter behind QELILineicGraphicProperties: a data extension of a feature that
// keeps the feature's lineic graphic properties, one per feature, living as long as
// it. Every feature gets one; an element type with its own rules derives from it and
// overrides the operations it needs. A new feature is drawn white, solid (line type
// 1), thickness 1, shown and pickable.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELILineicGraphicProperties;
class QELLineicGraphicAttribut;

class QELExtILineicGraphicProperties : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELExtILineicGraphicProperties() = default;

  virtual HRESULT SetColor(int red, int green, int blue);
  virtual HRESULT GetColor(int& red, int& green, int& blue);
  virtual HRESULT SetLineType(int lineType);
  virtual HRESULT GetLineType(int& lineType);
  virtual HRESULT SetThickness(int thickness);
  virtual HRESULT GetThickness(int& thickness);
  virtual HRESULT SetShowMode(int showMode);
  virtual HRESULT GetShowMode(int& showMode);
  virtual HRESULT SetPickMode(int pickMode);
  virtual HRESULT GetPickMode(int& pickMode);
  // Reads the five properties of the source, refuses them all when one is out of
  // range, then writes them through this element's own setters, so an element that
  // passes its properties on (to a frame, to leaders) does so here too.
  virtual HRESULT SetValue(QELILineicGraphicProperties* source);
  // Fills the attribute from this element's own getters.
  virtual HRESULT MigrateToVisProperties(QELLineicGraphicAttribut& attribut);

 private:
  int _red = 255, _green = 255, _blue = 255;
  int _lineType = 1;
  int _thickness = 1;
  int _showMode = 1;
  int _pickMode = 1;
};
