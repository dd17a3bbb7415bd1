// The re-attachment of a pasted 2D detail, or of an element pasted into a detail: a
// detail pasted onto a sheet joins it with its make-up, keeping its name and place;
// any other element pasted into a view of a detail sheet joins that view's features.
#pragma once

#include "QELBaseUnknown.h"
#include "QELISpecObject.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMetaClass.h"

// Code extension of "DrwDetail" answering QELIDrwElement. A detail points at nothing.
class QELDrwDetailCCP : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwDetailCCP() = default;
  ~QELDrwDetailCCP() override = default;

  void AdjustForPaste(QELISpecObject_var& target);
  // Empties both lists; 0.
  HRESULT GetPointedElements(QELListValQELBaseUnknown_var& first,
                             QELListValQELBaseUnknown_var& second);
  // 0, without effect.
  HRESULT SetPointedElements(QELListValQELBaseUnknown_var& first,
                             QELListValQELBaseUnknown_var& second);

 private:
  static void PasteDetailOnSheet(QELBaseUnknown* detail, const QELISpecObject_var& target);
  static void PasteIntoView(QELBaseUnknown* object, const QELISpecObject_var& target);
};
