// A document's layers: which are shown, their names, the active filter and the
// current layer on which new elements are put.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELILayersAndFilters, "3C1D5A66-8E2F-4B71-9A04-6F2B1C7D0E11");

class QELILayersAndFilters : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELILayersAndFilters, QELBaseUnknown)
  // 1 when the layer is shown by the active filter.
  virtual int IsLayerVisible(int layer) = 0;
  virtual HRESULT ShowLayer(int layer, int shown) = 0;
  virtual QELUnicodeString GetLayerName(int layer) = 0;
  virtual HRESULT SetLayerName(int layer, const QELUnicodeString& name) = 0;
  virtual QELUnicodeString GetFilter() = 0;
  // Shows every layer again; the name is the filter's.
  virtual HRESULT SetFilter(const QELUnicodeString& name) = 0;
  virtual int GetCurrentLayer() = 0;
  // E_INVALIDARG for a negative layer.
  virtual HRESULT SetCurrentLayer(int layer) = 0;
};

QEL_DECLARE_HANDLE(QELILayersAndFilters, QELBaseUnknown);
