// Lets a generated item stand where the sketcher expects a sketch element: its sketch
// is the view that owns the item's generative view feature.
#pragma once

#include "QELBaseUnknown.h"
#include "QELISketch.h"
#include "QELMetaClass.h"

class QELSktEarlyGenItem : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELSktEarlyGenItem();
  ~QELSktEarlyGenItem() override;

  // The view that owns the item's generative feature, asked for the interface iid into
  // out (null on failure): E_FAIL for an item without a father or whose father has
  // none; the view's own refusal when it does not answer iid.
  HRESULT GetSketch(const IID& iid, void** out);
  // QELISketchElement: the same, asked for QELISketch.
  HRESULT GetSketch(QELISketch_var& sketch);
};
