// The layer an element lies on, and whether its document's layer filter shows it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELILayer, "3C1D5A65-8E2F-4B71-9A04-6F2B1C7D0E11");

class QELILayer : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELILayer, QELBaseUnknown)
  // 0 when set, 1 when the element cannot hold a layer.
  virtual int SetLayer(int layer) = 0;
  virtual int GetLayer() = 0;
  // 1 when the element's layer is shown (also when no filter says otherwise).
  virtual int IsLayerShown() = 0;
};

QEL_DECLARE_HANDLE(QELILayer, QELBaseUnknown);
