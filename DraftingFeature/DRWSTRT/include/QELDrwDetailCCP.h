// The re-attachment of a pasted 2D detail, or of an element pasted into a detail: a
// detail pasted onto a sheet joins it with its make-up, keeping its name and place;
// any other element pasted into a view of a detail sheet joins that view's features.
#pragma once

#include "QELDrwElement.h"

// Code extension of "DrwDetail" answering QELIDrwElement. A detail points at nothing:
// the code takes the element's default pointed elements, while the metaclass names
// QELBaseUnknown as its base.
class QELDrwDetailCCP : public QELDrwElement {
  QEL_DECLARE_CLASS
 public:
  QELDrwDetailCCP() = default;
  ~QELDrwDetailCCP() override = default;

  void AdjustForPaste(QELISpecObject_var& target) override;

 private:
  static void PasteDetailOnSheet(QELBaseUnknown* detail, const QELISpecObject_var& target);
  static void PasteIntoView(QELBaseUnknown* object, const QELISpecObject_var& target);
};
