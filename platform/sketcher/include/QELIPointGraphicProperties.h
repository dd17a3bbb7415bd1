// The graphic properties of a point: its colour and its symbol, as the visualisation
// shows it. Offered by whatever carries point properties (a properties tool bar).
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIPointGraphicProperties, "3C1D5A82-8E2F-4B71-9A04-6F2B1C7D0E11");

class QELIPointGraphicProperties : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIPointGraphicProperties, QELBaseUnknown)
  // Components 0 to 255; E_INVALIDARG, nothing changed, for any other value.
  virtual HRESULT SetColor(int red, int green, int blue) = 0;
  virtual HRESULT GetColor(int& red, int& green, int& blue) = 0;
  // Symbols from 1; E_INVALIDARG for less.
  virtual HRESULT SetSymbol(int symbol) = 0;
  virtual HRESULT GetSymbol(int& symbol) = 0;
};

QEL_DECLARE_HANDLE(QELIPointGraphicProperties, QELBaseUnknown);
