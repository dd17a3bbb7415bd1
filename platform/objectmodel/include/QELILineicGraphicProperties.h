// The graphic properties of a feature drawn with lines: its colour, line type and
// thickness, whether it is shown and whether it can be picked, as the visualisation
// shows it.
#pragma once

#include "QELInterface.h"

class QELLineicGraphicAttribut;

QEL_DEFINE_IID(QELILineicGraphicProperties, "5E7A1C20-3B44-4F0D-9D61-2C8E0B7A4F13");

class QELILineicGraphicProperties : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELILineicGraphicProperties, QELBaseUnknown)
  // Components 0 to 255; E_INVALIDARG, nothing changed, for any other value.
  virtual HRESULT SetColor(int red, int green, int blue) = 0;
  virtual HRESULT GetColor(int& red, int& green, int& blue) = 0;
  // Line types from 1; E_INVALIDARG for less.
  virtual HRESULT SetLineType(int lineType) = 0;
  virtual HRESULT GetLineType(int& lineType) = 0;
  // Thickness indices from 1; E_INVALIDARG for less.
  virtual HRESULT SetThickness(int thickness) = 0;
  virtual HRESULT GetThickness(int& thickness) = 0;
  // 1 shown, 0 hidden; E_INVALIDARG for any other value.
  virtual HRESULT SetShowMode(int showMode) = 0;
  virtual HRESULT GetShowMode(int& showMode) = 0;
  // 1 pickable, 0 not; E_INVALIDARG for any other value.
  virtual HRESULT SetPickMode(int pickMode) = 0;
  virtual HRESULT GetPickMode(int& pickMode) = 0;
  // Takes all five properties of another element; E_INVALIDARG for a null source.
  virtual HRESULT SetValue(QELILineicGraphicProperties* source) = 0;
  // Writes colour, line type, thickness and pick mode into the value the
  // representations draw with.
  virtual HRESULT MigrateToVisProperties(QELLineicGraphicAttribut& attribut) = 0;
};

QEL_DECLARE_HANDLE(QELILineicGraphicProperties, QELBaseUnknown);
