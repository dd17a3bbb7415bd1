// An embedded-object site of a drawing as copy and paste sees it: it points at
// nothing, and a site pasted onto a sheet joins the sheet's current view.
#pragma once

#include "QELBaseUnknown.h"
#include "QELISpecObject.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMetaClass.h"

class QELDrwOLECCP : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwOLECCP() = default;
  QELDrwOLECCP(const QELDrwOLECCP&) = delete;
  QELDrwOLECCP& operator=(const QELDrwOLECCP&) = delete;
  ~QELDrwOLECCP() override = default;

  // QELIDrwElement. Only a sheet receives a site (in its current view's "OLESiteList"):
  // a view or an empty target leaves it where it is.
  virtual void AdjustForPaste(QELISpecObject_var& target);
  // Empties both lists; 0.
  virtual HRESULT GetPointedElements(QELListValQELBaseUnknown_var& first,
                                     QELListValQELBaseUnknown_var& second);
  // 0, without effect.
  virtual HRESULT SetPointedElements(QELListValQELBaseUnknown_var& first,
                                     QELListValQELBaseUnknown_var& second);
};
