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

  // QELISketchElement: the view's QELISketch; E_FAIL, the handle emptied, for an item
  // without a father or whose father has none; the view's refusal when it is no sketch.
  HRESULT GetSketch(QELISketch_var& sketch);
};
