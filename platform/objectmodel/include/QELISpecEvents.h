// The events a feature relays from the features its attributes hold: connected to an
// attribute, a feature passes on, as its own, every notification of the features that
// attribute holds, so that a change of a held feature reaches the holder's subscribers.
#pragma once

#include "QELInterface.h"

class QELISpecAttrKey;

QEL_DEFINE_IID(QELISpecEvents, "6A0F3C52-1D84-4E27-9B61-2C7E5D90A3F4");

class QELISpecEvents : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELISpecEvents, QELBaseUnknown)
  // Relays the features the attribute holds now, and whatever it holds after each
  // change of its value (a feature taken out of it is no longer relayed).
  // E_INVALIDARG for a null key, an attribute the feature does not have, or one that
  // holds no features (a value attribute).
  virtual HRESULT ConnectToAttribute(QELISpecAttrKey* key) = 0;
  // Stops relaying the attribute; E_FAIL when it was not relayed.
  virtual HRESULT DeconnectFromAttribute(QELISpecAttrKey* key) = 0;
  virtual int IsConnectedToAttribute(QELISpecAttrKey* key) = 0;
};

QEL_DECLARE_HANDLE(QELISpecEvents, QELBaseUnknown);
