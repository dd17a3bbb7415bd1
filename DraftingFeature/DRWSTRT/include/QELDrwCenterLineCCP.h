// Copy and paste of the centre line: its pointed elements are its references that are
// connectors, re-pointed to their copies after a paste; pasted onto geometry it
// re-targets itself and joins the view's dress-up.
#pragma once

#include "QELDrwElement.h"

class QELDrwCenterLineCCP : public QELDrwElementCCP {
  QEL_DECLARE_CLASS
 public:
  QELDrwCenterLineCCP() = default;
  ~QELDrwCenterLineCCP() override = default;

  // QELIDrwElement
  void AdjustForPaste(QELISpecObject_var& target);
  // first: the references that are connectors, in order; second: empty. 0.
  virtual HRESULT GetPointedElements(QELListValQELBaseUnknown_var& first,
                                     QELListValQELBaseUnknown_var& second);
  // Each current connector is replaced by the entry of the same rank of first; second
  // is not used. 0, or E_FAIL when the current connectors cannot be read.
  virtual HRESULT SetPointedElements(QELListValQELBaseUnknown_var& first,
                                     QELListValQELBaseUnknown_var& second);
};
