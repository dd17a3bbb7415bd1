// An embedded-object site of a drawing as copy and paste sees it: it points at
// nothing, and a site pasted onto a sheet joins the sheet's current view.
#pragma once

#include "QELDrwElement.h"

// The metaclass names QELBaseUnknown as its base; the code takes the element's default
// pointed elements (none).
class QELDrwOLECCP : public QELDrwElement {
  QEL_DECLARE_CLASS
 public:
  QELDrwOLECCP() = default;
  QELDrwOLECCP(const QELDrwOLECCP&) = delete;
  QELDrwOLECCP& operator=(const QELDrwOLECCP&) = delete;
  ~QELDrwOLECCP() override = default;

  // QELIDrwElement. Only a sheet receives a site (in its current view's "OLESiteList"):
  // a view or an empty target leaves it where it is.
  void AdjustForPaste(QELISpecObject_var& target) override;
};
