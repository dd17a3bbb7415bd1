// The graphic properties of a feature drawn with lines: its colour, line type and
// thickness, as the visualisation shows it.
#pragma once

#include "QELInterface.h"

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
};

QEL_DECLARE_HANDLE(QELILineicGraphicProperties, QELBaseUnknown);
